#pragma once

// Where on the map a press happens, for the map help's gate, and what a map
// help step points at.
enum class MAP_HELP_POSTION_ID : int {
  HELP_POS_NONE = 0,
  HELP_POS_PLAY = 1,
  HELP_POS_LEVEL = 2,
  HELP_POS_START = 3,
  HELP_POS_UPGRADE = 4,
  HELP_POS_MACHINE_ITEM = 5,
  HELP_POS_BUTTON = 6,
  HELP_POS_MACHINE_PURCHASE_ITEM = 7,
  HELP_POS_INTRO = 8,
  HELP_POS_AVTAR = 9,
  HELP_POS_NO_BURN = 10,
  HELP_POS_EXTRA_TIP = 11,
  HELP_POS_INSTANT_COOK = 12,
  HELP_POS_CARD_OPEN = 13,
  HELP_POS_DAILY_TASK = 14,
  HELP_POS_DECOR_ROOM = 15,
  HELP_POS_DECOR_ROOM_CARD = 16,
  HELP_POS_LEVEL_6B = 17,
};
