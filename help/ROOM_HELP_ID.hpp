#pragma once

// The help of the decoration rooms and what its steps point at.
enum class ROOM_HELP_ID : int {
  NONE = -1,
  HELP_INTRO = 0,
};

enum class ROOM_HELP_POSTION_ID : int {
  HELP_POS_NONE = 0,
  HELP_POS_CHAIR_ICON = 1,
  HELP_POS_CHAIR_UNLOCK = 2,
  HELP_POS_CHAIR_VARIATION_INFO = 3,
  HELP_POS_CHAIR_TICK = 4,
  HELP_POS_POT_ICON = 5,
  HELP_POS_POT_UNLOCK = 6,
};
