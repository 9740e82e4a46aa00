#pragma once
#include <vector>

#include "level/MachineDeseignerBase.hpp"

// The kitchen loader of area 5: beer machine, burger, hot dog and fried
// chicken stoves, pastry and ice-cream makers, and the fries and coke trays.
// Every part here is a single unit.
class MachineDeseigner6 : public MachineDeseignerBase {
 public:
  static inline dw::Ref<MachineDeseigner6> _instance;
  static MachineDeseigner6* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  void Awake() override { _instance = this; }
  int ServedArea() const override { return 5; }
  void loadMachines(MACHINE_IDS machineId) override;
  using MachineDeseignerBase::UnitsFor;
  std::vector<PlannedUnit> UnitsFor(MACHINE_IDS kind) const override;

  void loadBeerMachine();
  void loadBurgerMachine();
  void loadHotdogMachine();
  void loadFriedChickenMachine();
  void loadPestryMachine();
  void loadIceCreamMachine();

 protected:
  // The other foods of the area come from their machines.
  const KitchenPartRule* TrayOf(INGREDIENTS_IDS ingId) const override;
};
