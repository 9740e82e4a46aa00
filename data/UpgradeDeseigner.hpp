#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "data/DesignIds.hpp"
#include "data/DesignTables.hpp"

// The read-only table of coin upgrades: for every upgradable machine kind
// and food its highest upgrade level and the level count from which it is
// offered; for every upgradable machine one row per upgrade level (stoves
// have their own row shape); and per area the priority lists from which the
// next recommended upgrade is picked. Ids without an upgrade answer 0 or no list.
class UpgradeDeseigner : public Singleton<UpgradeDeseigner> {
 public:
  // entry = area
  std::vector<RECOMMENDED_DATA> RecommendedList;

  // Takes the content's values over the creation values.
  void Awake() override;

  int GetIngredientMaxUpgradeLevel(INGREDIENTS_IDS ingId) const;
  int GetIngredientUnlockLevel(INGREDIENTS_IDS ingId) const;
  int GetMachineMaxUpgradeLevel(MACHINE_IDS machine) const;
  int GetMachineUnlockLevel(MACHINE_IDS machine) const;

  // The table's own row lists (entry = upgrade level), or nullptr: plain rows
  // for the non-stove kinds, stove rows for the 13 stove kinds.
  const std::vector<UPGRADE_DATA>* GetUpgradeList(MACHINE_IDS machineId) const;
  const std::vector<STOVE_UPGRADE_DATA>* GetSpecialUpgradeList(MACHINE_IDS machineId) const;
  // One row of those lists; nullptr (logged once) when the list has no such level.
  const UPGRADE_DATA* GetUpgradeRow(MACHINE_IDS machineId, int upgradeLevel) const;
  const STOVE_UPGRADE_DATA* GetSpecialUpgradeRow(MACHINE_IDS machineId, int upgradeLevel) const;

  // Coins that buying upgrade level upgradeLevel of a food costs.
  int GetFoodUpgradePice(INGREDIENTS_IDS ingId, int upgradeLevel) const;

  bool IsFoodUnlocked(INGREDIENTS_IDS ing) const;
  bool IsMachineUnlocked(MACHINE_IDS machine) const;

  // An entry of a priority list applies when the item is not fully upgraded,
  // the entry names exactly its next level, and enough levels are open.
  bool IsFoodRecommended(INGREDIENTS_IDS ingId, int FoodUpgrade, int FoodLevel) const;
  bool IsMachineRecommended(MACHINE_IDS machine, int MachineUpgrade, int MachineLevel) const;
  // The first applying entry of the current area's list; None / NONE when none applies.
  INGREDIENTS_IDS GetRecommendedFood() const;
  MACHINE_IDS GetRecommendedMachine() const;

 private:
  const RECOMMENDED_DATA* CurrentAreaList() const;

  UpgradeTableContent table_;
};
