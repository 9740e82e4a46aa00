#include <algorithm>
#include <string>

#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameDataInternal.hpp"
#include "engine/platform/Preferences.hpp"

using gamedata_detail::PrefInt;
using gamedata_detail::SetPrefBool;
using gamedata_detail::SetPrefInt;

namespace {

// Whether every sub-level of every level of the area is won. The key marks
// of the level table are not read here, so an area counts as done only once
// all of it is won, which covers all of its key sub-levels.
bool AreaFullyWon(const AreaRecord* record) {
  if (!record) return false;
  for (const LEVEL_INFO& level : record->base().levelInfo) {
    if (level.levelStatus == LEVEL_STATUS::LOCKED) return false;
    for (const SUB_LEVEL_INFO& sub : level.subLevelInfo)
      if (sub.subLevelStatus == LEVEL_STATUS::LOCKED || sub.starValue == 0) return false;
  }
  return true;
}

// Another game of the maker is installed. This build has no list of the
// device's packages, so none is.
bool IsGameInstalled(const std::string&) { return false; }

}  // namespace

int GameData::GetUnlockedAreaCardCount() {
  int cards = 1;
  const int open = std::min(VexelConstant::MaxAreaOpen, static_cast<int>(gameData.areas.size()));
  for (int area = 1; area < open; ++area)
    if (AreaFullyWon(&gameData.areas[static_cast<size_t>(area - 1)])) ++cards;
  return cards;
}

int GameData::GetAreaUnlockedLevel(int areaIndex) {
  if (areaIndex < 0 || static_cast<size_t>(areaIndex) >= gameData.areas.size()) return 0;
  return gameData.areas[static_cast<size_t>(areaIndex)].base().unlockedLevel;
}

bool GameData::IsDecorRoomUnlocked() { return GetUnlockedAreaCardCount() > 1 && GetAreaUnlockedLevel(1) > 1; }

bool GameData::IsRoomAvailable() {
  for (int room = 0; room < gameData.MAX_ROOM_COUNT; ++room)
    if (!gameData.IsRoomDataRewarded(room)) return true;
  return false;
}

void GameData::IncrementHintCounter() {
  if (!IncrementHint) return;
  int stored = 0;
  if (PrefInt("hintCounter", stored)) hintCounter = stored + 1;
  SetPrefInt("hintCounter", hintCounter);
  IncrementHint = false;
}

void GameData::CheckLadlecoveInfo() {
  int stored = 0;
  CrossPromoCounter = PrefInt(_CrossPromoCounter, stored) ? stored + 1 : 0;
  SetPrefInt(_CrossPromoCounter, CrossPromoCounter);
  dw::PlayerPrefs::Save();

  IsLadlecoveGamePresent = IsGameInstalled(config_.LadlecovePackage) || gameData.IsLadlecoveGameRewarded;
  IsTillbrookGamePresent = IsGameInstalled(config_.TillbrookPackage) || gameData.IsTillbrookGameRewarded;
  // 0 promotes the Ladlecove game, 1 the Tillbrook game; one already present yields to the other.
  if (CrossPromoCounter % 2 != 0)
    VexelConstant::CROSS_PROMO_ID = (IsTillbrookGamePresent && !IsLadlecoveGamePresent) ? 0 : 1;
  else
    VexelConstant::CROSS_PROMO_ID = (IsLadlecoveGamePresent && !IsTillbrookGamePresent) ? 1 : 0;
}

void GameData::SocloseHelpShown(bool value) {
  socloseHelpShown = value;
  SetPrefBool("socloseHelpShown", value);
  dw::PlayerPrefs::Save();
}
