/*
 * Answers upgrade limits, unlock levels, row lists and prices, and picks the next recommended
 * upgrade. Awake must run first, since it copies the design tables into table_, where the limit
 * and row lookups read. Each of these checks its id before using it as an index. The
 * recommendation methods walk the current area's priority list and compare its entries with the
 * progress that table_queries reports, which in turn asks this class for the maximum levels.
 */
#include "data/UpgradeDeseigner.hpp"

#include "data/DesignCatalog.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "data/TableQueries.hpp"
#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(UpgradeDeseigner);

namespace {
// Turns an id into an array position without a check, so callers must test the id first; a
// negative one would become a huge index.
size_t Index(MACHINE_IDS id) { return static_cast<size_t>(id); }
size_t Index(INGREDIENTS_IDS id) { return static_cast<size_t>(id); }
}  // namespace

void UpgradeDeseigner::Awake() {
  table_ = DesignTables::Current().upgrades;
  // The recommendation methods read this public copy, not the one inside table_, so a change to
  // one does not reach the other.
  RecommendedList = table_.RecommendedList;
}

int UpgradeDeseigner::GetIngredientMaxUpgradeLevel(INGREDIENTS_IDS ingId) const {
  return design_ids::IsIngredient(ingId) ? table_.foodMax[Index(ingId)] : 0;
}

int UpgradeDeseigner::GetIngredientUnlockLevel(INGREDIENTS_IDS ingId) const {
  return design_ids::IsIngredient(ingId) ? table_.foodUnlock[Index(ingId)] : 0;
}

// Only kinds the catalog lists as upgradable are used as an index; other machine ids answer 0.
int UpgradeDeseigner::GetMachineMaxUpgradeLevel(MACHINE_IDS machine) const {
  return design_catalog::FindUpgradableMachine(machine) ? table_.machineMax[Index(machine)] : 0;
}

int UpgradeDeseigner::GetMachineUnlockLevel(MACHINE_IDS machine) const {
  return design_catalog::FindUpgradableMachine(machine) ? table_.machineUnlock[Index(machine)] : 0;
}

// Stoves get nullptr here and plain machines get it from GetSpecialUpgradeList, so for an
// upgradable kind just one of the two gives a list. The pointer leads into table_ and must not
// outlive this object.
const std::vector<UPGRADE_DATA>* UpgradeDeseigner::GetUpgradeList(MACHINE_IDS machineId) const {
  const auto* kind = design_catalog::FindUpgradableMachine(machineId);
  return kind && !kind->stove ? &table_.plainRows[Index(machineId)] : nullptr;
}

const std::vector<STOVE_UPGRADE_DATA>* UpgradeDeseigner::GetSpecialUpgradeList(MACHINE_IDS machineId) const {
  const auto* kind = design_catalog::FindUpgradableMachine(machineId);
  return kind && kind->stove ? &table_.stoveRows[Index(machineId)] : nullptr;
}

const UPGRADE_DATA* UpgradeDeseigner::GetUpgradeRow(MACHINE_IDS machineId, int upgradeLevel) const {
  const auto* list = GetUpgradeList(machineId);
  if (!list) return nullptr;
  // The catalog entry can be used without a null test, because a list was returned only for a kind
  // the catalog knows.
  return design_lookup::EntryAt(*list, upgradeLevel, [&] {
    return std::string(design_catalog::FindUpgradableMachine(machineId)->rowList);
  });
}

const STOVE_UPGRADE_DATA* UpgradeDeseigner::GetSpecialUpgradeRow(MACHINE_IDS machineId,
                                                                 int upgradeLevel) const {
  const auto* list = GetSpecialUpgradeList(machineId);
  if (!list) return nullptr;
  return design_lookup::EntryAt(*list, upgradeLevel, [&] {
    return std::string(design_catalog::FindUpgradableMachine(machineId)->rowList);
  });
}

// Food prices come from the recipe table, not from table_. An id that is no ingredient, or a
// missing recipe table, gives a price of 0.
int UpgradeDeseigner::GetFoodUpgradePice(INGREDIENTS_IDS ingId, int upgradeLevel) const {
  if (!design_ids::IsIngredient(ingId)) return 0;
  ReceipeDeseigner* recipes = ReceipeDeseigner::Instance();
  if (!recipes) return 0;
  // The two base foods of area 0 and the juice keep their upgrade prices in the dish's row.
  switch (ingId) {
    case INGREDIENTS_IDS::Coconut:
      return recipes->GetReceipeUpgradePrice(RECEIPE_ID::COCONUT_WATER, upgradeLevel);
    case INGREDIENTS_IDS::Potato:
      return recipes->GetReceipeUpgradePrice(RECEIPE_ID::POTATO_CHIPS, upgradeLevel);
    case INGREDIENTS_IDS::R3_Juice:
      return recipes->GetReceipeUpgradePrice(RECEIPE_ID::R3_JUICE, upgradeLevel);
    default:
      return recipes->GetIngredientUpgradePrice(ingId, upgradeLevel);
  }
}

// With an unlock level of 5, 4 open levels answer false and 5 answer true. An id that is no
// ingredient has unlock level 0, so it counts as unlocked even with no level open.
bool UpgradeDeseigner::IsFoodUnlocked(INGREDIENTS_IDS ing) const {
  return table_queries::UnlockedLevel() >= GetIngredientUnlockLevel(ing);
}

bool UpgradeDeseigner::IsMachineUnlocked(MACHINE_IDS machine) const {
  return table_queries::UnlockedLevel() >= GetMachineUnlockLevel(machine);
}

// Take a food at level 1 with a maximum of 3. An entry for upgrade 2 from level 6 applies once 6
// levels are open; entries for upgrade 1 or 3 are passed over whatever is open.
bool UpgradeDeseigner::IsFoodRecommended(INGREDIENTS_IDS ingId, int FoodUpgrade, int FoodLevel) const {
  if (table_queries::IsIngredientMaxUpgraded(ingId)) return false;
  if (FoodUpgrade != table_queries::IngredientUpgradeLevel(ingId) + 1) return false;
  return table_queries::UnlockedLevel() >= FoodLevel;
}

bool UpgradeDeseigner::IsMachineRecommended(MACHINE_IDS machine, int MachineUpgrade, int MachineLevel) const {
  if (table_queries::IsMachineMaxUpgraded(machine)) return false;
  if (MachineUpgrade != table_queries::MachineUpgradeLevel(machine) + 1) return false;
  return table_queries::UnlockedLevel() >= MachineLevel;
}

// Gives nullptr without a LevelDesigner or an entry for its area, and the callers then recommend
// nothing.
const RECOMMENDED_DATA* UpgradeDeseigner::CurrentAreaList() const {
  LevelDesigner* levels = LevelDesigner::Instance();
  if (!levels) return nullptr;
  return design_lookup::EntryAt(RecommendedList, levels->areaIndex,
                                [] { return std::string("RecommendedList"); });
}

// The order of the list is the priority: the first entry that applies wins, even when later ones
// apply too.
INGREDIENTS_IDS UpgradeDeseigner::GetRecommendedFood() const {
  if (const RECOMMENDED_DATA* list = CurrentAreaList())
    for (const auto& entry : list->DishPriorityList)
      if (IsFoodRecommended(entry.FoodId, entry.UpgradeId, entry.LevelId)) return entry.FoodId;
  return INGREDIENTS_IDS::None;
}

// Works through MachinePriorityList in the same way, independently of the food choice, so both can
// have a recommendation at once.
MACHINE_IDS UpgradeDeseigner::GetRecommendedMachine() const {
  if (const RECOMMENDED_DATA* list = CurrentAreaList())
    for (const auto& entry : list->MachinePriorityList)
      if (IsMachineRecommended(entry.MachineId, entry.UpgradeId, entry.LevelId)) return entry.MachineId;
  return MACHINE_IDS::NONE;
}
