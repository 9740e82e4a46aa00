/*
 * Copies the level rows and speeds out of the design tables on waking and then answers questions
 * about one sub-level at a time. Reads of the current row join the area held here with the level
 * and sub-level held by table_queries, so the same call can answer differently once the player's
 * position moves. The key queries walk an area's levels and match the table's key flags with the
 * locks and stars in table_queries. Before Awake has run, areaData is empty and look-ups find no
 * row.
 */
#include "data/LevelDesigner.hpp"

#include "data/TableQueries.hpp"
#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(LevelDesigner);

namespace {
// Getters that return a list by reference need an object that outlives the call when there is no
// row; these two serve as that empty answer.
const std::vector<CUSTOMER_DATA> kNoCustomers;
const std::vector<int> kNoValues;
}  // namespace

void LevelDesigner::Awake() {
  const auto& levels = DesignTables::Current().levels;
  ChefWalkSpeed = levels.ChefWalkSpeed;
  CustomerWalkSpeed = levels.CustomerWalkSpeed;
  CustomerSpawnDelayForExtraCustomer = levels.CustomerSpawnDelayForExtraCustomer;
  areaData = levels.areaData;
}

// Called for its effect alone: the returned tables are dropped, and areaData stays the copy made
// in Awake.
void LevelDesigner::Start() { DesignTables::Current(); }

// Goes down area, level and sub-level in turn and stops at the first index without an entry, so no
// deeper list is read through a null pointer. The lambdas name the list for the log message. The
// result points into areaData and holds only as long as that vector is left unchanged.
const SUB_LEVEL_DATA* LevelDesigner::GetSubLevelData(int area, int level, int subLevel) const {
  const AREA_DATA* a = design_lookup::EntryAt(areaData, area, [] { return std::string("areaData"); });
  if (!a) return nullptr;
  const LEVEL_DATA* l = design_lookup::EntryAt(a->levelData, level,
                                               [&] { return "levelData of area " + std::to_string(area); });
  if (!l) return nullptr;
  return design_lookup::EntryAt(l->subLevelData, subLevel, [&] {
    return "subLevelData of area " + std::to_string(area) + " level " + std::to_string(level);
  });
}

// Looked up afresh on each call, with nothing cached, so a change of level or sub-level shows in
// the next getter.
const SUB_LEVEL_DATA* LevelDesigner::CurrentRow() const {
  return GetSubLevelData(areaIndex, LevelIndex(), SubLevelIndex());
}

float LevelDesigner::PatienceTimeDecreasePer() const {
  const auto* r = CurrentRow();
  return r ? r->PatienceTimeDecreasePer : 0.0f;
}
int LevelDesigner::MaxCountForLevelEasy() const {
  const auto* r = CurrentRow();
  return r ? r->LevelEasyMaxRetryCount : 0;
}
bool LevelDesigner::IsRandomCutomerId() const {
  const auto* r = CurrentRow();
  return r && r->AllowRandomCustomerId;
}
bool LevelDesigner::IsRandomStandLoction() const {
  const auto* r = CurrentRow();
  return r && r->AllowRandomCustomerLocID;
}
bool LevelDesigner::ISShuffleCustomerListPermission() const {
  const auto* r = CurrentRow();
  return r && r->ShuffleCustomerListPermission;
}
bool LevelDesigner::IsSuperStoveOn() const {
  const auto* r = CurrentRow();
  return r && r->SuperStoveOn;
}
int LevelDesigner::WinXp() const {
  const auto* r = CurrentRow();
  return r ? r->WinXp : 0;
}
float LevelDesigner::MaxLevelTime() const {
  const auto* r = CurrentRow();
  return r ? r->MaxLevelTime : 0.0f;
}
float LevelDesigner::CustomerMinLongerDelay() const {
  const auto* r = CurrentRow();
  return r ? r->CustomerMinLongerDelay : 0.0f;
}
float LevelDesigner::CustomerMaxLongerDelay() const {
  const auto* r = CurrentRow();
  return r ? r->CustomerMaxLongerDelay : 0.0f;
}
float LevelDesigner::CustomerShorterDelay() const {
  const auto* r = CurrentRow();
  return r ? r->CustomerShorterDelay : 0.0f;
}
float LevelDesigner::CustomerShorterDelayAddOn() const {
  const auto* r = CurrentRow();
  return r ? r->CustomerShorterDelayAddOn : 0.0f;
}
int LevelDesigner::CustomerMaxSlotOpen() const {
  const auto* r = CurrentRow();
  return r ? r->CustomerMaxSlotOpen : 0;
}
int LevelDesigner::MaxCustomerToSPawnAtFirstTime() const {
  const auto* r = CurrentRow();
  return r ? r->MaxCustomerToSpawnAtFirstTime : 0;
}
// NONE stands for a missing row here, where the numeric getters answer 0.
LEVEL_TARGET_TYPE LevelDesigner::LevelTargetType() {
  const auto* r = CurrentRow();
  return r ? r->LevelTargetType : LEVEL_TARGET_TYPE::NONE;
}
int LevelDesigner::MaxLevelTarget() const {
  const auto* r = CurrentRow();
  return r ? r->MaxLevelTarget : 0;
}
bool LevelDesigner::IsDontBurn() const {
  const auto* r = CurrentRow();
  return r && r->DontBurn;
}
bool LevelDesigner::IsDontWaste() const {
  const auto* r = CurrentRow();
  return r && r->DontWaste;
}
bool LevelDesigner::IsKeyAvailable() const {
  const auto* r = CurrentRow();
  return r && r->IsKeyAvailable;
}
const std::vector<CUSTOMER_DATA>& LevelDesigner::GetCustomerData() const {
  const auto* r = CurrentRow();
  return r ? r->currentCustomers : kNoCustomers;
}
const std::vector<CUSTOMER_DATA>& LevelDesigner::GetVipCustomerData() const {
  const auto* r = CurrentRow();
  return r ? r->currentVipCustomers : kNoCustomers;
}
float LevelDesigner::ComboResetTime() const {
  const auto* r = CurrentRow();
  return r ? r->ComboTime : 0.0f;
}
const std::vector<int>& LevelDesigner::ComboValuesList() const {
  const auto* r = CurrentRow();
  return r ? r->ComboValues : kNoValues;
}
int LevelDesigner::GetVipTip() const {
  const auto* r = CurrentRow();
  return r ? r->VipTip : 0;
}

// Both copies of the area must change together: CurrentRow reads areaIndex, while table_queries
// keeps its own.
void LevelDesigner::AreaIndex(int value) {
  areaIndex = value;
  table_queries::CurrentArea(value);
}

int LevelDesigner::LevelIndex() const { return table_queries::UserCurrentLevel(); }
void LevelDesigner::LevelIndex(int value) { table_queries::UserCurrentLevel(value); }
int LevelDesigner::SubLevelIndex() const { return table_queries::UserCurrentSubLevel(); }
void LevelDesigner::SubLevelIndex(int value) { table_queries::UserCurrentSubLevel(value); }

// A time limit of 0 means untimed, which is also the answer for a missing row.
bool LevelDesigner::IsTimerLevel(int area, int level, int subLevel) const {
  const auto* r = GetSubLevelData(area, level, subLevel);
  return r && r->MaxLevelTime > 0;
}

bool LevelDesigner::IsKeyPresent(int level, int subLevel) const {
  return IsKeyPresent(areaIndex, level, subLevel);
}

bool LevelDesigner::IsKeyPresent(int area, int level, int subLevel) const {
  const auto* r = GetSubLevelData(area, level, subLevel);
  return r && r->IsKeyAvailable;
}

// Tests the bounds itself instead of calling GetSubLevelData, since the key loops probe sub-levels
// 0 to 2 of each level and a level with fewer rows would otherwise be logged.
bool LevelDesigner::IsKeyRow(int area, int level, int subLevel) const {
  if (area < 0 || static_cast<size_t>(area) >= areaData.size()) return false;
  const auto& levels = areaData[static_cast<size_t>(area)].levelData;
  if (level < 0 || static_cast<size_t>(level) >= levels.size()) return false;
  const auto& subs = levels[static_cast<size_t>(level)].subLevelData;
  if (subLevel < 0 || static_cast<size_t>(subLevel) >= subs.size()) return false;
  return subs[static_cast<size_t>(subLevel)].IsKeyAvailable;
}

// The configured level count bounds the walk, not the table's size. With 10 configured levels and
// rows for 8, levels 0 to 7 are counted and the walk ends at level 8.
int LevelDesigner::GetAreaMaxKeyCount(int area) const {
  std::vector<int> counts = table_queries::ConfiguredAreaLevelCounts();
  if (area < 0 || static_cast<size_t>(area) >= counts.size()) return 0;
  int count = 0;
  for (int level = 0; level < counts[static_cast<size_t>(area)]; ++level) {
    // A configured level the table lacks counts no key; GetSubLevelData logs it once.
    if (!GetSubLevelData(area, level, 0)) break;
    for (int sub = 0; sub < 3; ++sub)
      if (IsKeyRow(area, level, sub)) ++count;
  }
  return count;
}

// Sub-level 0 stands for the whole level in this test. With 5 open levels and rows for levels 0 to
// 2, level 3 fails and the result is 3, which callers use as an exclusive upper bound.
int LevelDesigner::OpenLevelsInTable(int area) const {
  int open = table_queries::AreaUnlockedLevel(area);
  for (int level = 0; level < open; ++level)
    if (!GetSubLevelData(area, level, 0)) return level;  // logged once
  return open;
}

// One star is enough to count a key as won, and a sub-level with three stars still adds only 1.
int LevelDesigner::GetAreaWinKeyCount(int area) const {
  int count = 0;
  int open = OpenLevelsInTable(area);
  for (int level = 0; level < open; ++level)
    for (int sub = 0; sub < 3; ++sub)
      if (!table_queries::IsSubLevelLocked(area, level, sub) && IsKeyRow(area, level, sub) &&
          table_queries::SubLevelStarCount(area, level, sub) > 0)
        ++count;
  return count;
}

// Two passes, so that a playable key beats an earlier locked one. If level 0 has its unwon key in
// a locked sub-level and level 1 has one in an opened sub-level, the answer is 1, not 0.
int LevelDesigner::GetNextKeyLevel(int area) const {
  int open = OpenLevelsInTable(area);
  for (int level = 0; level < open; ++level)
    for (int sub = 0; sub < 3; ++sub)
      if (!table_queries::IsSubLevelLocked(area, level, sub) && IsKeyRow(area, level, sub) &&
          table_queries::SubLevelStarCount(area, level, sub) == 0)
        return level;
  // Reached only when no opened key is left to win; the lock test is dropped, but the search stays
  // within the open levels.
  for (int level = 0; level < open; ++level)
    for (int sub = 0; sub < 3; ++sub)
      if (IsKeyRow(area, level, sub) && table_queries::SubLevelStarCount(area, level, sub) == 0) return level;
  return -1;
}
