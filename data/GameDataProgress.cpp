/*
 * Reads and changes the player's progress, decides what is unlocked, and keeps the counters that
 * run across starts. Level access goes from area record to level to sub-level through LevelAt and
 * SubLevelAt, whose null result the accessors turn into 0, LOCKED or no write. The
 * current-position accessors build on the same lookups, so changing the current level also changes
 * which sub-level they refer to. MoveToNextLevel depends on that and must move the position in a
 * fixed order. Progress lives in gameData, while purchase flags and counters go to the
 * preferences.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameDataInternal.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Log.hpp"
#include "engine/Math.hpp"
#include "engine/platform/Preferences.hpp"
#include "telemetry/CustomAnalytics.hpp"

using gamedata_detail::PrefInt;
using gamedata_detail::SetPrefBool;
using gamedata_detail::SetPrefInt;

namespace {

// Another game of the maker is installed (an empty name is no game).
bool IsGameInstalled(const std::string& package) {
  return !package.empty() && VexelConstant::CheckPackageGameIsPresent(package);
}

// May be null, so its users here test it before asking for keys.
LevelDesigner* Levels() { return LevelDesigner::Instance(); }

int AreaWinKeys(int area) {
  LevelDesigner* levels = Levels();
  return levels ? levels->GetAreaWinKeyCount(area) : 0;
}

int AreaMaxKeys(int area) {
  LevelDesigner* levels = Levels();
  return levels ? levels->GetAreaMaxKeyCount(area) : 0;
}

}  // namespace

// ------------------------------------------------------------------ records

LEVEL_INFO* GameData::LevelAt(int areaIndex, int level) {
  // Gives null for a missing area or level. The pointer leads into the levelInfo vector, so it
  // must not be kept across a change of that vector's size.
  AreaRecord* record = AreaAt(areaIndex);
  if (!record) return nullptr;
  std::vector<LEVEL_INFO>& levels = record->base().levelInfo;
  // The test for a negative level comes first, because the cast to size_t would turn -1 into a
  // huge index.
  if (level < 0 || static_cast<size_t>(level) >= levels.size()) {
    dw::Log::Once(dw::LogLevel::Error, "no level " + std::to_string(areaIndex) + "/" + std::to_string(level),
                  "No level " + std::to_string(level) + " in area " + std::to_string(areaIndex) + " of " +
                      std::to_string(levels.size()));
    return nullptr;
  }
  return &levels[static_cast<size_t>(level)];
}

// Relies on LevelAt for the area and level, which has already logged a bad one, so only the
// sub-level range is reported here.
SUB_LEVEL_INFO* GameData::SubLevelAt(int areaIndex, int level, int subLevel) {
  LEVEL_INFO* info = LevelAt(areaIndex, level);
  if (!info) return nullptr;
  if (subLevel < 0 || subLevel >= LEVEL_INFO::kSubLevels) {
    dw::Log::Once(dw::LogLevel::Error, "no sub-level " + std::to_string(subLevel),
                  "No sub-level " + std::to_string(subLevel) + " in level " + std::to_string(level) + " of area " +
                      std::to_string(areaIndex));
    return nullptr;
  }
  return &info->subLevelInfo[static_cast<size_t>(subLevel)];
}

// ------------------------------------------------------------------ current position

int GameData::UserCurrentLevel() {
  // The current level is a zero-based index, while unlockedLevel is a count: with 4 levels
  // unlocked the last playable index is 3.
  AreaRecord* record = CurrentAreaRecord();
  return record ? record->base().userCurrentLevel : 0;
}

void GameData::UserCurrentLevel(int value) {
  if (AreaRecord* record = CurrentAreaRecord()) record->base().userCurrentLevel = value;
}

int GameData::UserCurrentSubLevel() {
  // Each level remembers its own current sub-level, so this answer follows the current level.
  LEVEL_INFO* level = LevelAt(CurrentAreaIndex(), UserCurrentLevel());
  return level ? level->userCurrentSubLevel : 0;
}

void GameData::UserCurrentSubLevel(int value) {
  if (LEVEL_INFO* level = LevelAt(CurrentAreaIndex(), UserCurrentLevel())) level->userCurrentSubLevel = value;
}

int GameData::UnlockedLevel() { return GetAreaUnlockedLevel(CurrentAreaIndex()); }

void GameData::UnlockedLevel(int value) {
  if (AreaRecord* record = CurrentAreaRecord()) record->base().unlockedLevel = value;
}

int GameData::MaxLevels() {
  AreaRecord* record = CurrentAreaRecord();
  return record ? static_cast<int>(record->base().levelInfo.size()) : 0;
}

LEVEL_STATUS GameData::LevelStatus() { return GetLevelStatus(UserCurrentLevel()); }
void GameData::LevelStatus(LEVEL_STATUS value) { setLevelStatus(UserCurrentLevel(), value); }

LEVEL_STATUS GameData::SubLevelStatus() { return GetSubLevelStatus(UserCurrentLevel(), UserCurrentSubLevel()); }
void GameData::SubLevelStatus(LEVEL_STATUS value) {
  SetSubLevelStatus(UserCurrentLevel(), value, UserCurrentSubLevel());
}

int GameData::StarCount() {
  SUB_LEVEL_INFO* sub = SubLevelAt(CurrentAreaIndex(), UserCurrentLevel(), UserCurrentSubLevel());
  return sub ? sub->starValue : 0;
}
void GameData::StarCount(int value) {
  if (SUB_LEVEL_INFO* sub = SubLevelAt(CurrentAreaIndex(), UserCurrentLevel(), UserCurrentSubLevel()))
    sub->starValue = value;
}

int GameData::TargetEarned() {
  SUB_LEVEL_INFO* sub = SubLevelAt(CurrentAreaIndex(), UserCurrentLevel(), UserCurrentSubLevel());
  return sub ? sub->coinsEarned : 0;
}
void GameData::TargetEarned(int value) {
  if (SUB_LEVEL_INFO* sub = SubLevelAt(CurrentAreaIndex(), UserCurrentLevel(), UserCurrentSubLevel()))
    sub->coinsEarned = value;
}

int GameData::LevelPlayedCount() {
  return LevelStartCount(CurrentAreaIndex(), UserCurrentLevel(), UserCurrentSubLevel());
}
void GameData::IncrementLevelPlayedCount() {
  if (SUB_LEVEL_INFO* sub = SubLevelAt(CurrentAreaIndex(), UserCurrentLevel(), UserCurrentSubLevel()))
    sub->levelPlayedCount = dw::math::SaturatingAdd(sub->levelPlayedCount, 1);
}

// Returns a copy; changing it does not touch the record. New entries go in through
// AddReceipeToList.
std::vector<RECEIPE_ID> GameData::UsedReceipeList() {
  AreaRecord* record = CurrentAreaRecord();
  return record ? record->base().usedRecipeIds : std::vector<RECEIPE_ID>{};
}

// True only when the recipe was newly added. A repeat or a missing area record gives false, so the
// list holds no duplicates from here and keeps the order of first use.
bool GameData::AddReceipeToList(RECEIPE_ID recId) {
  AreaRecord* record = CurrentAreaRecord();
  if (!record) return false;
  std::vector<RECEIPE_ID>& used = record->base().usedRecipeIds;
  if (std::find(used.begin(), used.end(), recId) != used.end()) return false;
  used.push_back(recId);
  return true;
}

LEVEL_STATUS GameData::GetLevelStatus(int level) { return GetLevelStatus(CurrentAreaIndex(), level); }

void GameData::setLevelStatus(int level, LEVEL_STATUS levelstatus) {
  if (LEVEL_INFO* info = LevelAt(CurrentAreaIndex(), level)) info->levelStatus = levelstatus;
}

LEVEL_STATUS GameData::GetSubLevelStatus(int level, int subLevel) {
  return GetSubLevelStatus(CurrentAreaIndex(), level, subLevel);
}

// The status stands between the level and the sub-level in the parameter list, unlike in the
// getter, which takes the two indices side by side.
void GameData::SetSubLevelStatus(int level, LEVEL_STATUS levelstatus, int subLevel) {
  if (SUB_LEVEL_INFO* sub = SubLevelAt(CurrentAreaIndex(), level, subLevel)) sub->subLevelStatus = levelstatus;
}

// Reads the stored stars directly and so ignores AllAreaUnlock, which the overload with an area
// index obeys. MoveToNextLevel uses this one, so its unlocking rests on stars really won.
int GameData::GetSubLevelStarCount(int level, int sublevel) {
  SUB_LEVEL_INFO* sub = SubLevelAt(CurrentAreaIndex(), level, sublevel);
  return sub ? sub->starValue : 0;
}

int GameData::GetSubLevelStarCount(int sublevel) { return GetSubLevelStarCount(UserCurrentLevel(), sublevel); }

int GameData::GetSubLevelCoinEarned(int sublevel) {
  SUB_LEVEL_INFO* sub = SubLevelAt(CurrentAreaIndex(), UserCurrentLevel(), sublevel);
  return sub ? sub->coinsEarned : 0;
}

// ------------------------------------------------------------------ any area

int GameData::GetAreaUnlockedLevel(int areaIndex) {
  AreaRecord* record = AreaAt(areaIndex);
  return record ? record->base().unlockedLevel : 0;
}

// The level's current sub-level index doubles as the measure of how far its sub-levels are open; 0
// also stands for a missing level.
int GameData::getUnlockedSubLevel(int areaIndex, int levelIndex) {
  LEVEL_INFO* level = LevelAt(areaIndex, levelIndex);
  return level ? level->userCurrentSubLevel : 0;
}

LEVEL_STATUS GameData::GetLevelStatus(int areaIndex, int level) {
  LEVEL_INFO* info = LevelAt(areaIndex, level);
  return info ? info->levelStatus : LEVEL_STATUS::LOCKED;
}

LEVEL_STATUS GameData::GetSubLevelStatus(int areaIndex, int level, int subLevel) {
  SUB_LEVEL_INFO* sub = SubLevelAt(areaIndex, level, subLevel);
  return sub ? sub->subLevelStatus : LEVEL_STATUS::LOCKED;
}

int GameData::GetSubLevelStarCount(int areaIndex, int level, int sublevel) {
  // Comes before the lookup, so with everything unlocked even an index without a record counts as
  // having a star.
  if (AllAreaUnlock) return 1;
  SUB_LEVEL_INFO* sub = SubLevelAt(areaIndex, level, sublevel);
  return sub ? sub->starValue : 0;
}

int GameData::LevelStartCount(int areaIndex, int levelIndex, int subLevelIndex) {
  SUB_LEVEL_INFO* sub = SubLevelAt(areaIndex, levelIndex, subLevelIndex);
  return sub ? sub->levelPlayedCount : 0;
}

// Adds the stars of all sub-levels in the area, whether or not their level is unlocked.
int GameData::GetAreaStarCount(int areaIndex) {
  AreaRecord* record = AreaAt(areaIndex);
  if (!record) return 0;
  int stars = 0;
  for (const LEVEL_INFO& level : record->base().levelInfo)
    for (const SUB_LEVEL_INFO& sub : level.subLevelInfo) stars = dw::math::SaturatingAdd(stars, sub.starValue);
  return stars;
}

// Three stars count per level: an area of 10 levels has a maximum of 30.
int GameData::GetAreaMaxStarCount(int areaIndex) {
  AreaRecord* record = AreaAt(areaIndex);
  return record ? 3 * static_cast<int>(record->base().levelInfo.size()) : 0;
}

// Adds the unlocked levels of the open areas: two open areas with 10 and 4 give 14. The area count
// is capped at the number of records to keep the index in range, and an empty sum becomes 1, so
// the result is never 0.
int GameData::MaxUnlockedLevel() {
  int sum = 0;
  const int areas = std::min(gameData.UnlockedAreaCount, static_cast<int>(gameData.areas.size()));
  for (int area = 0; area < areas; ++area)
    sum = dw::math::SaturatingAdd(sum, gameData.areas[static_cast<size_t>(area)].base().unlockedLevel);
  return sum == 0 ? 1 : sum;
}

// ------------------------------------------------------------------ unlocks

// Area a opens once area a - 1's won keys reach its key count. Only areas the
// game has records of can open.
bool GameData::IsAreaUnlocked(int AreaIndex) {
  // The first area needs no keys and is open even before any area record exists.
  if (AreaIndex == 0) return true;
  if (AreaIndex < 0 || AreaIndex > VexelConstant::MaxAreaOpen - 1) return false;
  if (static_cast<size_t>(AreaIndex) >= gameData.areas.size()) return false;
  // The range checks above guarantee that AreaIndex - 1 is a valid earlier area. Reaching the
  // count exactly is enough.
  return AreaWinKeys(AreaIndex - 1) >= AreaMaxKeys(AreaIndex - 1);
}

// Starts at 1 for area 0, which the loop leaves out because it is open regardless. With areas 1
// and 2 open the result is 3.
int GameData::GetUnlockedAreaCardCount() {
  int cards = 1;
  for (int area = 1; area < VexelConstant::MaxAreaOpen; ++area)
    if (IsAreaUnlocked(area)) ++cards;
  return cards;
}

// Needs a second area open and at least 2 unlocked levels in area 1.
bool GameData::IsDecorRoomUnlocked() { return GetUnlockedAreaCardCount() > 1 && GetAreaUnlockedLevel(1) > 1; }

// The same pattern as the decor room but further on: area 1 must have at least 15 unlocked levels.
bool GameData::IsDailyTaskUnlocked() { return GetUnlockedAreaCardCount() > 1 && GetAreaUnlockedLevel(1) > 14; }

// The dress with Dress_Id1 stands for the whole feature: it opens when that item's own unlock
// point is reached, and stays locked if the card is not found.
bool GameData::IsAvtarUnlocked() {
  GAME_DATA::DressData* dress = gameData.avatardata.getCard(DressIdType::Dress_Id1);
  return dress && dress->IsUnlocked();
}

bool GameData::IsHardCodedLevel(int levelNumber) {
  const auto& lists = TaskDesigner::Instance()->AreaHardCodedLevel;
  const int area = CurrentAreaIndex();
  if (area < 0 || static_cast<size_t>(area) >= lists.size()) return false;
  const std::vector<int>& levels = lists[static_cast<size_t>(area)].HarcodedLevel;
  // The list holds level numbers counted from 1 while levelNumber is a zero-based index, so index
  // 0 is looked up as 1.
  return std::find(levels.begin(), levels.end(), levelNumber + 1) != levels.end();
}

// The unlock point is counted from 1 and turned into indices here. For area 2, level 5, sub-level
// 1 it takes 2 open areas, an unlocked level of at least 5 in area index 1, a current sub-level of
// at least 0 in level index 4, and a star in sub-level index 0. The cheap area check runs first
// and ends the test early.
bool GameData::IsAvatarItemUnlocked(int unLockAtArea, int unLockAtLevel, int unLockAtSubLevel) {
  return GetUnlockedAreaCardCount() >= unLockAtArea && GetUnlockedLevel(unLockAtArea - 1) >= unLockAtLevel &&
         getUnlockedSubLevel(unLockAtArea - 1, unLockAtLevel - 1) >= unLockAtSubLevel - 1 &&
         GetSubLevelStarCount(unLockAtArea - 1, unLockAtLevel - 1, unLockAtSubLevel - 1) != 0;
}

// The body stands in this source file, so the instantiations below are what make it available to
// other files. A new item id type needs its own line there, or its IsUnlocked will not link.
template <class IdType>
bool GAME_DATA::AvatarItem<IdType>::IsUnlocked() const {
  GameData* data = GameData::Instance();
  return data && data->IsAvatarItemUnlocked(UnLockAtArea, UnLockAtLevel, UnLockAtSubLevel);
}
template bool GAME_DATA::AvatarItem<DressIdType>::IsUnlocked() const;
template bool GAME_DATA::AvatarItem<HairIdType>::IsUnlocked() const;
template bool GAME_DATA::AvatarItem<HatIdType>::IsUnlocked() const;
template bool GAME_DATA::AvatarItem<GoggleIdType>::IsUnlocked() const;

// True while at least one room has not been rewarded yet; with no rooms at all it is false.
bool GameData::IsRoomAvailable() {
  for (int room = 0; room < gameData.MAX_ROOM_COUNT; ++room)
    if (!gameData.IsRoomDataRewarded(room)) return true;
  return false;
}

// Starts at 1, so one room counts as unlocked before any reward: two rewarded rooms give 3.
int GameData::GetUnlockedRoomCount() {
  int count = 1;
  for (int room = 0; room < gameData.MAX_ROOM_COUNT; ++room)
    if (gameData.IsRoomDataRewarded(room)) ++count;
  return count;
}

// The flag is kept in the preferences, not in the save file, and is flushed at once so that a
// purchase does not wait for a later save. An index outside IsPurchasedArea is logged and changes
// nothing.
void GameData::PurchaseArea(int AreaIndex) {
  if (AreaIndex < 0 || static_cast<size_t>(AreaIndex) >= IsPurchasedArea.size()) {
    dw::Log::Warning("No purchase flag for area " + std::to_string(AreaIndex));
    return;
  }
  IsPurchasedArea[static_cast<size_t>(AreaIndex)] = true;
  SetPrefBool("IsPurchasedArea" + std::to_string(AreaIndex), true);
  dw::PlayerPrefs::Save();
}

// ------------------------------------------------------------------ after a won sub-level

void GameData::MoveToNextLevel() {
  LevelDesigner* levels = Levels();
  const int area = CurrentAreaIndex();
  const bool keyed = levels && levels->IsKeyAvailable();
  // Taken before anything moves, so SelectionLevel keeps the level just played.
  SelectionLevel = UserCurrentLevel();

  if (AreaWinKeys(area) >= AreaMaxKeys(area))
    if (CustomAnalytics* analytics = CustomAnalytics::Instance()) analytics->LocationCompleted(area);
  if (GetAreaStarCount(area) >= GetAreaMaxStarCount(area))
    if (CustomAnalytics* analytics = CustomAnalytics::Instance()) analytics->LocationStarsAchieved(area);

  // -1 means that no level is to be kept; otherwise it holds the level the player returns to at
  // the end.
  int stayLevel = -1;
  // Only a sub-level won with a star moves on, and the limit of 1 keeps the index from going past
  // 2.
  if (StarCount() != 0 && UserCurrentSubLevel() <= 1) {
    UserCurrentSubLevel(UserCurrentSubLevel() + 1);
    // The position has just moved, so this reads the next sub-level. Only a LOCKED one is changed,
    // which leaves the status of one opened earlier alone when an old sub-level is replayed.
    if (SubLevelStatus() == LEVEL_STATUS::LOCKED) {
      SubLevelStatus(LEVEL_STATUS::GOING_TO_UNLOCKED);
      if (!keyed) {
        stayLevel = UserCurrentLevel();
        GameRewardDesigner::OpenObjectiveScreen = true;
      }
    }
  }

  bool opened = false;
  // Opens a level only if the one played is the last unlocked and another follows. With 4 of 10
  // unlocked, playing index 3 qualifies, while replaying index 1 does not.
  if (UnlockedLevel() < MaxLevels() && UnlockedLevel() == UserCurrentLevel() + 1) {
    // One unlocked sub-level with a star is enough. The break is needed because the body moves the
    // current level, and a further pass would test the new level instead.
    for (int sub = 0; sub < LEVEL_INFO::kSubLevels; ++sub) {
      if (GetSubLevelStatus(UserCurrentLevel(), sub) == LEVEL_STATUS::LOCKED ||
          GetSubLevelStarCount(UserCurrentLevel(), sub) == 0)
        continue;
      UnlockedLevel(UnlockedLevel() + 1);
      // The current level must move before the calls below, since LevelStatus and
      // UserCurrentSubLevel act on whichever level is current.
      UserCurrentLevel(UserCurrentLevel() + 1);
      LevelStatus(LEVEL_STATUS::GOING_TO_UNLOCKED);
      UserCurrentSubLevel(0);
      if (GetSubLevelStatus(UserCurrentLevel(), 0) == LEVEL_STATUS::LOCKED)
        SetSubLevelStatus(UserCurrentLevel(), LEVEL_STATUS::GOING_TO_UNLOCKED, 0);
      opened = true;
      break;
    }
  }

  // Without a key, a newly opened sub-level wins over a newly opened level: from index 3 the loop
  // may have moved to 4, yet stayLevel brings the player back to 3, and level 4 stays unlocked.
  // Otherwise the player goes to the last unlocked level. With a key, a level just opened is
  // already current, so only the other case needs setting.
  if (!keyed)
    UserCurrentLevel(stayLevel != -1 ? stayLevel : UnlockedLevel() - 1);
  else if (!opened)
    UserCurrentLevel(UnlockedLevel() - 1);
}

// ------------------------------------------------------------------ start counters

bool GameData::isRateUsAvailable() {
  if (rateNever) return false;
  const int level = UserCurrentLevel();
  // Levels are zero-based: in area 0 this first holds at index 7, then 9, 11 and so on; in later
  // areas any odd index will do. Once activated, the prompt no longer depends on the level.
  if ((CurrentAreaIndex() > 0 || level >= 7) && level % 2 != 0) {
    if (!rateActivated) {
      rateActivated = true;
      SetPrefBool("PB_rateactivated", true);
      dw::PlayerPrefs::Save();
    }
  }
  // A counter of 0 means the prompt is due. Setting it to 1 before returning keeps the next call
  // from asking again.
  if (rateActivated && rateCounter == 0) {
    rateCounter = 1;
    rateUsShownCounter = dw::math::SaturatingAdd(rateUsShownCounter, 1);
    SetPrefInt("PB_counter", rateCounter);
    SetPrefInt("PB_rateUsShownCounter", rateUsShownCounter);
    dw::PlayerPrefs::Save();
    // The sixth showing is the last: it still returns true, but SetRateNever makes later calls
    // stop at the top.
    if (rateUsShownCounter > 5) SetRateNever();
    return true;
  }
  // Coming straight from the rating screen does not count as a step towards the next prompt.
  if (!rateActivated || Constant::PrevousState() == Constant::RATE_US_SCREEN) return false;
  rateCounter = dw::math::SaturatingAdd(rateCounter, 1);
  if (rateUsShownCounter > 5) return false;
  // Sets the distance between prompts. After the first two showings the counter goes 1, 2, then 3
  // wraps to 0, so the third call asks again. After later showings it runs up to 5 and wraps at 6,
  // so the sixth call asks. The wrapping call itself returns false.
  const int wrapAbove = rateUsShownCounter <= 2 ? 2 : 5;
  if (rateCounter > wrapAbove) rateCounter = 0;
  SetPrefInt("PB_counter", rateCounter);
  dw::PlayerPrefs::Save();
  return false;
}

// The stored value reads as "never ask": PB_rate is true once prompts are off.
void GameData::SetRateNever() {
  rateNever = true;
  SetPrefBool("PB_rate", true);
  dw::PlayerPrefs::Save();
}

// A reward also marks the game as present, which CheckLadlecoveInfo takes into account when
// choosing the promotion. Clearing it changes the record in memory only and leaves the presence
// flag as it was.
void GameData::SaveLadlecoveInfo(bool rewarded) {
  gameData.IsLadlecoveGameRewarded = rewarded;
  if (!rewarded) return;
  IsLadlecoveGamePresent = true;
  saveData();
}

void GameData::SaveTillbrookInfo(bool rewarded) {
  gameData.IsTillbrookGameRewarded = rewarded;
  if (!rewarded) return;
  IsTillbrookGamePresent = true;
  saveData();
}

// Saves for either value of flag, so withdrawing a room reward reaches the save as well.
void GameData::SetRoomDataRewarded(int roomId, bool flag) {
  gameData.SetRoomDataRewarded(roomId, flag);
  saveData();
}

void GameData::SetRoomIntroduced(int roomId, bool flag) {
  gameData.SetRoomIntroduced(roomId, flag);
  saveData();
}

namespace {

// The next number of a start counter whose even and odd values alternate:
// past the highest int it counts on from 0, which keeps the alternation.
int NextStart(int stored, const char* key) {
  if (stored < 0) {
    dw::Log::Once(dw::LogLevel::Warning, std::string("pref range ") + key,
                  std::string("Preference ") + key + " is negative (" + std::to_string(stored) + "); counting from 0");
    return 0;
  }
  // The highest int is odd and 0 is even, so the step between them keeps the alternation and
  // avoids signed overflow.
  return stored == std::numeric_limits<int>::max() ? 0 : stored + 1;
}

}  // namespace

// Counts once for each time IncrementHint is raised, since it lowers the flag itself. Without a
// readable stored value the current hintCounter is written unchanged.
void GameData::IncrementHintCounter() {
  if (!IncrementHint) return;
  int stored = 0;
  if (PrefInt("hintCounter", stored)) hintCounter = NextStart(stored, "hintCounter");
  SetPrefInt("hintCounter", hintCounter);
  IncrementHint = false;
}

// A missing or malformed counter starts at 0, and each later call moves it on by one, so the
// preferred promotion changes from call to call.
void GameData::CheckLadlecoveInfo() {
  int stored = 0;
  CrossPromoCounter = PrefInt(_CrossPromoCounter, stored) ? NextStart(stored, "CrossPromoCounter") : 0;
  SetPrefInt(_CrossPromoCounter, CrossPromoCounter);
  dw::PlayerPrefs::Save();

  // A rewarded game counts as present even when its package is not found. Both flags must be set
  // before the choice below, where parity decides if both or neither are present.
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
