#pragma once
#include <vector>

#include "level/MachineDeseignerBase.hpp"

// The kitchen loader of area 0: coconut machine, two chip fryers, the waffle
// machine with its batter tray, and the potato, sauce and waffle topping trays.
class MachineDeseigner1 : public MachineDeseignerBase {
 public:
  static inline dw::Ref<MachineDeseigner1> _instance;
  // The loader of area 0 created last; nullptr when none stands in the scenes.
  static MachineDeseigner1* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  // Chip fryer units in placement order; the potato tray searches them.
  MachineList chipFryerMachines;
  // The waffle machine and the batter tray placed last.
  dw::Ref<Machine> waffleBatterMachine;
  dw::Ref<Machine> waffleBatter;

  const MachineList& ChipFryerMachines() const { return chipFryerMachines; }
  Machine* WaffleBatterMachine() const { return waffleBatterMachine.get(); }
  Machine* WaffleBatter() const { return waffleBatter.get(); }

  void Awake() override { _instance = this; }
  int ServedArea() const override { return 0; }
  void loadMachines(MACHINE_IDS machineId) override;
  void loadIngredient(INGREDIENTS_IDS ingId) override;
  using MachineDeseignerBase::UnitsFor;
  std::vector<PlannedUnit> UnitsFor(MACHINE_IDS kind) const override;

  void loadCoconutMachine();
  void LoadChipFryerMachines();
  // The batter tray, then the waffle machine; either may be missing.
  void loadWaffleMachine();

 protected:
  const KitchenPartRule* TrayOf(INGREDIENTS_IDS ingId) const override;
};
