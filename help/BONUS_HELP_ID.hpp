#pragma once

// The helps of the bonus level and what their steps point at.
enum class BONUS_HELP_ID : int {
  NONE = -1,
  HELP_INTRO = 0,
  HELP_TRASH = 1,
};

enum class BONUS_HELP_POSTION_ID : int {
  HELP_POS_NONE = 0,
  HELP_POS_RECIPE = 1,
  HELP_POS_TRASH = 2,
};
