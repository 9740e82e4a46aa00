/*
 * Supplies the machine-specific answers for an upgrade list tile. Lock state and levels are looked
 * up by machineId on each call, so the tile holds no copy that could go stale. The selection lives
 * in Constant with one entry per area, so choosing a machine in one area leaves the choices of the
 * others alone.
 */
#include "progression/MachineListItemInfo.hpp"

#include "core/Constant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "progression/FoodUpgradeManager.hpp"

namespace {
int Area() { return LevelDesigner::Instance()->AreaIndex(); }
// Guards each index into the selection list, below zero as well as past its end.
bool Known(int area) { return area >= 0 && area < static_cast<int>(Constant::CurrentSelectedMachine.size()); }
}  // namespace

bool MachineListItemInfo::Unlocked() const { return UpgradeDeseigner::Instance()->IsMachineUnlocked(machineId); }
int MachineListItemInfo::Level() const { return GameData::Instance()->GetMachineUpgradeLevel(machineId); }
int MachineListItemInfo::MaxLevel() const { return UpgradeDeseigner::Instance()->GetMachineMaxUpgradeLevel(machineId); }

bool MachineListItemInfo::IsAreaSelection() const {
  const int area = Area();
  // The range test has to stay first, as it stops the index from being evaluated for an unknown
  // area.
  return Known(area) && Constant::CurrentSelectedMachine[static_cast<size_t>(area)] == machineId;
}

void MachineListItemInfo::StoreSelection() const {
  const int area = Area();
  // For an unknown area the choice is dropped without notice.
  if (Known(area)) Constant::CurrentSelectedMachine[static_cast<size_t>(area)] = machineId;
}

// One value for the whole game, not one per area like the selection.
bool MachineListItemInfo::IsRecommended() const { return Constant::CurrentRecommendedMachine == machineId; }

void MachineListItemInfo::ApplyPicture(int upgradeLevel) {
  if (!MachineImageObject) return;
  FoodUpgradeManager::ApplyMachinePicture(machineId, MachineImageObject->transform(), upgradeLevel,
                                          upgrade_pictures::Use::Tile);
}

DISHWOLD_COMPONENT(MachineListItemInfo)
    .base<UpgradeListTile>()
    .field("machineId", &MachineListItemInfo::machineId)
    .field("MachineImageObject", &MachineListItemInfo::MachineImageObject);
