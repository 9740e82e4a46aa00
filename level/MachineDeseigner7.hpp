#pragma once
#include <vector>

#include "level/MachineDeseignerBase.hpp"

// The kitchen loader of area 6: cocktail machine, the taco packer with four
// taco stoves, two churros stoves, and the taco shell, churros dough and
// topping trays.
class MachineDeseigner7 : public MachineDeseignerBase {
 public:
  static inline dw::Ref<MachineDeseigner7> _instance;
  static MachineDeseigner7* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  // Stoves in placement order; the churros dough and taco shell trays search them.
  MachineList churosMachines;
  MachineList tacoMachines;

  const MachineList& ChurosMachines() const { return churosMachines; }
  const MachineList& TacoMachines() const { return tacoMachines; }

  void Awake() override { _instance = this; }
  int ServedArea() const override { return 6; }
  void loadMachines(MACHINE_IDS machineId) override;
  using MachineDeseignerBase::UnitsFor;
  std::vector<PlannedUnit> UnitsFor(MACHINE_IDS kind) const override;

  void loadCocktailMachine();
  // The taco packer first, then the taco stoves.
  void LoadTacoMachines();
  void loadTacoContainerMachine();
  void LoadChurosMachines();
  // The scale of a churros stove; 1 on all axes for any other unit.
  static dw::Vector3 getChuroslocaleScale(ALL_MACHINE_IDS machineId);

 protected:
  // The taco fillings belong to the packer; the cocktail to its machine.
  const KitchenPartRule* TrayOf(INGREDIENTS_IDS ingId) const override;
};
