#pragma once
#include <vector>

#include "level/MachineDeseignerBase.hpp"

// The kitchen loader of area 4: melon soda machine, cake oven, sushi maker,
// three fish fryers, the grill, three noodle fryers, the refrigerator, and
// the fish, noodle and topping trays.
class MachineDeseigner5 : public MachineDeseignerBase {
 public:
  static inline dw::Ref<MachineDeseigner5> _instance;
  static MachineDeseigner5* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  // Fryer units in placement order, one list per kind; the fish and noodle trays search them.
  MachineList fishFryerMachines;
  MachineList noodleFryerMachines;

  const MachineList& FishFryerMachines() const { return fishFryerMachines; }
  const MachineList& NoodleFryerMachines() const { return noodleFryerMachines; }

  void Awake() override { _instance = this; }
  int ServedArea() const override { return 4; }
  void loadMachines(MACHINE_IDS machineId) override;
  using MachineDeseignerBase::UnitsFor;
  std::vector<PlannedUnit> UnitsFor(MACHINE_IDS kind) const override;

  void loadMelonSodaMachine();
  void loadCakeOvenMachine();
  void loadSushiMakerMachine();
  void LoadFishFryerMachines();
  void loadGrileMachine();
  void LoadNoodleFryerMachines();
  void loadRefrigerator();

 protected:
  // The other foods of the area come from their machines.
  const KitchenPartRule* TrayOf(INGREDIENTS_IDS ingId) const override;
};
