#pragma once
#include <string_view>

// The configured sounds, by id: three music ids (SPLASH_MUSIC, INGAME_MUSIC,
// BONUS_GAMEPLAY_SOUND) and the sound effects.
#define DW_SOUND_IDS(X)      \
  X(SPLASH_MUSIC)            \
  X(INGAME_MUSIC)            \
  X(BUTTON_PRESS_SOUND)      \
  X(UNLOCK_SOUND)            \
  X(UPGRADE_SOUND)           \
  X(DISH_READY_SOUND)        \
  X(TIMER_RED_SOUND)         \
  X(LEVEL_UP_SOUND)          \
  X(CONFLTY_BLAST_SOUND)     \
  X(VICTORY_STAR_SOUND)      \
  X(GARBAGE_SOUND)           \
  X(POPUP_OPEN_CLOSE_SOUND)  \
  X(OVEN_COOKING_SOUND)      \
  X(OVEN_STOP_SOUND)         \
  X(GRILE_COOKING_SOUND)     \
  X(STOVE_AND_SAUCE_COOKING_SOUND) \
  X(TEA_FEELING_SOUND)       \
  X(COIN_COLLECT_SOUND)      \
  X(COIN_ADD_SOUND)          \
  X(TEA_START_FEELING_SOUND) \
  X(WIN_SOUND)               \
  X(LOOSE_SOUND)             \
  X(STAR_AT_HUD_SOUND)       \
  X(OBJECTIVE_SOUND)         \
  X(GIRL_1)                  \
  X(GIRL_2)                  \
  X(GIRL_3)                  \
  X(MAN_1)                   \
  X(MAN_2)                   \
  X(WOMEN_1)                 \
  X(WOMEN_2)                 \
  X(WOMEN_3)                 \
  X(SENIOR_MAN_1)            \
  X(SENIOR_MAN_2)            \
  X(CHEER_UP_SOUND)          \
  X(LOADING_SOUND)           \
  X(LOGO_SOUND)              \
  X(KEY_UNLOCK_SOUND)        \
  X(ROOM_DECOR_UNLOCK_SOUND) \
  X(LOVE_BAR_SOUND)          \
  X(ReceipeAdd_SOUND)        \
  X(Dustbin_SOUND)           \
  X(ItemDelivery_SOUND)      \
  X(StartPopup_SOUND)        \
  X(Tap_SOUND)               \
  X(BONUS_GAMEPLAY_SOUND)    \
  X(BONUS_PREMIUM_PACK_SOUND) \
  X(ERROR_SOUND)

#define DW_SOUND_ID_ENUMERATOR(name) name,
enum class SoundId : int { NONE = -1, DW_SOUND_IDS(DW_SOUND_ID_ENUMERATOR) };
#undef DW_SOUND_ID_ENUMERATOR

namespace sound_ids {
inline constexpr int kSoundIdCount = 48;
// The enumerator's own name; "NONE" for -1 and the empty text out of range.
std::string_view Name(SoundId id);
}  // namespace sound_ids
