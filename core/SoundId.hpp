#pragma once
#include <string>

// Every sound and music piece the game plays, by the ids the sound list names.
enum class SoundId : int {
  NONE = -1,
  SPLASH_MUSIC = 0,
  INGAME_MUSIC = 1,
  BUTTON_PRESS_SOUND = 2,
  UNLOCK_SOUND = 3,
  UPGRADE_SOUND = 4,
  DISH_READY_SOUND = 5,
  TIMER_RED_SOUND = 6,
  LEVEL_UP_SOUND = 7,
  CONFLTY_BLAST_SOUND = 8,
  VICTORY_STAR_SOUND = 9,
  GARBAGE_SOUND = 10,
  POPUP_OPEN_CLOSE_SOUND = 11,
  OVEN_COOKING_SOUND = 12,
  OVEN_STOP_SOUND = 13,
  GRILE_COOKING_SOUND = 14,
  STOVE_AND_SAUCE_COOKING_SOUND = 15,
  TEA_FEELING_SOUND = 16,
  COIN_COLLECT_SOUND = 17,
  COIN_ADD_SOUND = 18,
  TEA_START_FEELING_SOUND = 19,
  WIN_SOUND = 20,
  LOOSE_SOUND = 21,
  STAR_AT_HUD_SOUND = 22,
  OBJECTIVE_SOUND = 23,
  GIRL_1 = 24,
  GIRL_2 = 25,
  GIRL_3 = 26,
  MAN_1 = 27,
  MAN_2 = 28,
  WOMEN_1 = 29,
  WOMEN_2 = 30,
  WOMEN_3 = 31,
  SENIOR_MAN_1 = 32,
  SENIOR_MAN_2 = 33,
  CHEER_UP_SOUND = 34,
  LOADING_SOUND = 35,
  LOGO_SOUND = 36,
  KEY_UNLOCK_SOUND = 37,
  ROOM_DECOR_UNLOCK_SOUND = 38,
  LOVE_BAR_SOUND = 39,
  ReceipeAdd_SOUND = 40,
  Dustbin_SOUND = 41,
  ItemDelivery_SOUND = 42,
  StartPopup_SOUND = 43,
  Tap_SOUND = 44,
  BONUS_GAMEPLAY_SOUND = 45,
  BONUS_PREMIUM_PACK_SOUND = 46,
  ERROR_SOUND = 47,
};

// The number of ids from SPLASH_MUSIC up.
constexpr int kSoundIdCount = 48;

// The id's name ("COIN_ADD_SOUND"); the number for a value outside the list.
std::string SoundIdName(SoundId id);
// The id of a name, or NONE when no id has it.
SoundId SoundIdFromName(const std::string& name);
// The three background pieces: the splash and map music, the level music and the bonus music.
constexpr bool IsMusicId(SoundId id) {
  return id == SoundId::SPLASH_MUSIC || id == SoundId::INGAME_MUSIC || id == SoundId::BONUS_GAMEPLAY_SOUND;
}
