#pragma once
#include <vector>

#include "level/MachineDeseignerBase.hpp"

// The kitchen loader of area 1: hot chocolate maker, four ovens, doughnut
// maker, the pizza base, topping and ice-cream scoop trays, and the
// ice-cream container that comes with the pista tray.
class MachineDeseigner2 : public MachineDeseignerBase {
 public:
  static inline dw::Ref<MachineDeseigner2> _instance;
  static MachineDeseigner2* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  // Configured: copied once, at its own place, when the pista tray is placed.
  dw::Template IceCreamContainerPrefeb;
  // Oven units in placement order; the pizza base trays search them.
  MachineList ovenMachines;

  const MachineList& OvenMachines() const { return ovenMachines; }

  void Awake() override { _instance = this; }
  int ServedArea() const override { return 1; }
  void loadMachines(MACHINE_IDS machineId) override;
  void loadIngredient(INGREDIENTS_IDS ingId) override;
  using MachineDeseignerBase::UnitsFor;
  std::vector<PlannedUnit> UnitsFor(MACHINE_IDS kind) const override;

  void loadChocolateMachine();
  void LoadOvenMachines();
  void loadDoughnutMakerMachine();

 protected:
  const KitchenPartRule* TrayOf(INGREDIENTS_IDS ingId) const override;
};
