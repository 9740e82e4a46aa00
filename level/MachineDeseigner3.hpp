#pragma once
#include <vector>

#include "level/MachineDeseignerBase.hpp"

// The kitchen loader of area 2: soda freezer, custard bowl, three clam-soup
// bowls, four grills, ham maker, and the fish, lobster, bread and topping trays.
class MachineDeseigner3 : public MachineDeseignerBase {
 public:
  static inline dw::Ref<MachineDeseigner3> _instance;
  static MachineDeseigner3* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  // Grill units in placement order; the fish and lobster trays search them.
  MachineList grilMachines;
  // Clam-soup bowls in placement order.
  MachineList clamSoupBowls;

  const MachineList& GrilMachines() const { return grilMachines; }

  void Awake() override { _instance = this; }
  int ServedArea() const override { return 2; }
  void loadMachines(MACHINE_IDS machineId) override;
  using MachineDeseignerBase::UnitsFor;
  std::vector<PlannedUnit> UnitsFor(MACHINE_IDS kind) const override;

  void loadSodaFreezerMachine();
  void loadCustardMakerMachine();
  void loadClamSoupBowls();
  void LoadGrillMachines();
  void loadHamMakerMachine();
  // The scale of a grill unit; 1 on all axes for any other unit.
  static dw::Vector3 getGrilllocaleScale(ALL_MACHINE_IDS machineId);

 protected:
  // Soda, Custard and Clamp_soup come from their machines.
  const KitchenPartRule* TrayOf(INGREDIENTS_IDS ingId) const override;
};
