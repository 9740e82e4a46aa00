/*
 * Answers the design tables' questions about progress and upgrades by forwarding them to the
 * GameData facade, and finds title texts by field name. Record and Level test whether the save
 * holds the area or level asked about, and most questions go to the facade only after that test. A
 * failed test gives a neutral answer: 0, locked, or no action for a setter. Questions without an
 * area argument use the index held by LevelDesigner.
 */
#include "data/TableQueries.hpp"

#include <unordered_map>

#include "core/Singleton.hpp"
#include "core/StringConstant.hpp"
#include "data/DesignCatalog.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"

namespace table_queries {
namespace {

GameData* Data() { return Singleton<GameData>::Instance(); }

// Falls back to area 0 when there is no LevelDesigner.
int CurrentAreaIndex() {
  LevelDesigner* levels = LevelDesigner::Instance();
  return levels ? levels->areaIndex : 0;
}

// The pointer leads into the save's own area list, so use it at once and do not keep it across
// changes to that list.
AreaRecord* Record(int area) {
  GameData* data = Data();
  if (!data || area < 0 || static_cast<size_t>(area) >= data->gameData.areas.size()) return nullptr;
  return &data->gameData.areas[static_cast<size_t>(area)];
}

// Checks the area through Record first, then the level index, so a null result covers both misses.
LEVEL_INFO* Level(int area, int level) {
  AreaRecord* record = Record(area);
  if (!record) return nullptr;
  auto& levels = record->base().levelInfo;
  if (level < 0 || static_cast<size_t>(level) >= levels.size()) return nullptr;
  return &levels[static_cast<size_t>(level)];
}

}  // namespace

std::vector<int> ConfiguredAreaLevelCounts(bool onlyExisting) {
  GameData* data = onlyExisting ? dw::Engine::Current().FindObjectOfType<GameData>(true) : Data();
  return data ? data->maxLevels : std::vector<int>{};
}

// The facade owns the id-to-field maps; the tables only stay silent where the
// save has no record of the area yet.
int IngredientUpgradeLevel(INGREDIENTS_IDS id) {
  // The area is read once, so the test and the question concern the same one. A record that was
  // found also proves that Data() is not null.
  int area = CurrentAreaIndex();
  return Record(area) ? Data()->GetIngredientUpgradeLevel(id, area) : 0;
}

int MachineUpgradeLevel(MACHINE_IDS id) {
  int area = CurrentAreaIndex();
  return Record(area) ? Data()->GetMachineUpgradeLevel(id, area) : 0;
}

// Reaching the maximum counts: with a maximum of 3, level 2 is false and level 3 is true. An id
// whose maximum is 0, or a missing upgrade table, makes level 0 count as fully upgraded.
bool IsIngredientMaxUpgraded(INGREDIENTS_IDS id) {
  UpgradeDeseigner* table = UpgradeDeseigner::Instance();
  return IngredientUpgradeLevel(id) >= (table ? table->GetIngredientMaxUpgradeLevel(id) : 0);
}

bool IsMachineMaxUpgraded(MACHINE_IDS id) {
  UpgradeDeseigner* table = UpgradeDeseigner::Instance();
  return MachineUpgradeLevel(id) >= (table ? table->GetMachineMaxUpgradeLevel(id) : 0);
}

int UnlockedLevel() { return AreaUnlockedLevel(CurrentAreaIndex()); }

// Passes the area on without the Record test that the other setters make.
void CurrentArea(int area) {
  if (GameData* data = Data()) data->CurrentArea(area);
}

int UserCurrentLevel() {
  GameData* data = Data();
  return data && Record(CurrentAreaIndex()) ? data->UserCurrentLevel() : 0;
}

void UserCurrentLevel(int level) {
  GameData* data = Data();
  if (data && Record(CurrentAreaIndex())) data->UserCurrentLevel(level);
}

// The questions below stay quiet where the save has no such record, as the
// tables ask them freely; the facade would log each miss.
int UserCurrentSubLevel() {
  // Needs the record of the saved level as well as the area's, unlike UserCurrentLevel, which
  // needs only the area.
  GameData* data = Data();
  return data && Level(CurrentAreaIndex(), UserCurrentLevel()) ? data->UserCurrentSubLevel() : 0;
}

void UserCurrentSubLevel(int subLevel) {
  GameData* data = Data();
  if (data && Level(CurrentAreaIndex(), UserCurrentLevel())) data->UserCurrentSubLevel(subLevel);
}

int AreaUnlockedLevel(int area) {
  GameData* data = Data();
  return data && Record(area) ? data->GetAreaUnlockedLevel(area) : 0;
}

bool IsSubLevelLocked(int area, int level, int subLevel) {
  GameData* data = Data();
  // The sub-level range is checked here too. A missing level reads as locked, in step with
  // SubLevelStarCount, which gives it 0 stars.
  if (!data || !Level(area, level) || subLevel < 0 || subLevel >= LEVEL_INFO::kSubLevels) return true;
  return data->GetSubLevelStatus(area, level, subLevel) == LEVEL_STATUS::LOCKED;
}

int SubLevelStarCount(int area, int level, int subLevel) {
  GameData* data = Data();
  if (!data || !Level(area, level) || subLevel < 0 || subLevel >= LEVEL_INFO::kSubLevels) return 0;
  return data->GetSubLevelStarCount(area, level, subLevel);
}

std::string TitleText(std::string_view field) {
  const std::string* text = TitleField(field);
  return text ? *text : std::string();
}

const std::string* TitleField(std::string_view field) {
  if (field.empty()) return nullptr;
  // The fields by name, gathered once; the texts themselves are read at each call.
  static const std::unordered_map<std::string_view, const std::string*> byName = [] {
    std::unordered_map<std::string_view, const std::string*> map;
    // The keys are views, so the characters behind each name must outlive this static map. Entries
    // without a field are skipped, and of two equal names the first one stays.
    for (const auto& e : StringConstant::Entries())
      if (e.field) map.emplace(e.name, e.field);
    return map;
  }();
  auto it = byName.find(field);
  return it == byName.end() ? nullptr : it->second;
}

}  // namespace table_queries
