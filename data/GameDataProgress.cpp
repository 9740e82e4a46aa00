#include <string>

#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameDataInternal.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/platform/Preferences.hpp"

using gamedata_detail::PrefInt;
using gamedata_detail::SetPrefBool;
using gamedata_detail::SetPrefInt;

namespace {

// The area's won keys reach its key count, which opens the next area.
bool AreaKeysWon(int area) {
  LevelDesigner* levels = Singleton<LevelDesigner>::Instance();
  return levels->GetAreaWinKeyCount(area) >= levels->GetAreaMaxKeyCount(area);
}

// Another game of the maker is installed (an empty name is no game).
bool IsGameInstalled(const std::string& package) {
  return !package.empty() && VexelConstant::CheckPackageGameIsPresent(package);
}

}  // namespace

int GameData::GetUnlockedAreaCardCount() {
  int cards = 1;
  for (int area = 1; area < VexelConstant::MaxAreaOpen; ++area)
    if (AreaKeysWon(area - 1)) ++cards;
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

void GameData::SetRoomDataRewarded(int roomId, bool flag) {
  gameData.SetRoomDataRewarded(roomId, flag);
  saveData();
}

void GameData::SetRoomIntroduced(int roomId, bool flag) {
  gameData.SetRoomIntroduced(roomId, flag);
  saveData();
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
