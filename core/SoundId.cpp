/*
 * Maps sound ids to names through a table generated from the same macro list that is counted here.
 */
#include "core/SoundId.hpp"

#include <array>

namespace sound_ids {
namespace {
#define DW_SOUND_ID_NAME(name) #name,
constexpr std::array<std::string_view, kSoundIdCount> kNames{DW_SOUND_IDS(DW_SOUND_ID_NAME)};
#undef DW_SOUND_ID_NAME
#define DW_SOUND_ID_COUNT(name) +1
// Each list entry expands to +1, so a length other than kSoundIdCount stops the build.
static_assert(0 DW_SOUND_IDS(DW_SOUND_ID_COUNT) == kSoundIdCount);
#undef DW_SOUND_ID_COUNT
}  // namespace

std::string_view Name(SoundId id) {
  int v = static_cast<int>(id);
  if (v == -1) return "NONE";
  return v >= 0 && v < kSoundIdCount ? kNames[static_cast<size_t>(v)] : std::string_view();
}

}  // namespace sound_ids
