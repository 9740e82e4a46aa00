#pragma once
#include <vector>

#include "level/MachineDeseignerBase.hpp"

// The kitchen loader of area 7: wine maker, three duck fryers, the oven,
// macaroon and sweet-dish makers, and the potato, salad, rice and pasta trays.
class MachineDeseigner8 : public MachineDeseignerBase {
 public:
  static inline dw::Ref<MachineDeseigner8> _instance;
  static MachineDeseigner8* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  // Duck fryers in placement order.
  MachineList duckFryerMachines;

  void Awake() override { _instance = this; }
  int ServedArea() const override { return 7; }
  void loadMachines(MACHINE_IDS machineId) override;
  using MachineDeseignerBase::UnitsFor;
  std::vector<PlannedUnit> UnitsFor(MACHINE_IDS kind) const override;

  void loadWineMachine();
  void LoadDuckFryerMachines();
  void loadOvenMachine();
  void loadMacroonMachine();
  void loadSweetDishMachine();
  // The scale of a duck fryer; 1 on all axes for any other unit.
  static dw::Vector3 getDuckFryerlocaleScale(ALL_MACHINE_IDS machineId);

 protected:
  // The other foods of the area come from their machines.
  const KitchenPartRule* TrayOf(INGREDIENTS_IDS ingId) const override;
};
