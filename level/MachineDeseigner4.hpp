#pragma once
#include <vector>

#include "level/MachineDeseignerBase.hpp"

// The kitchen loader of area 3: juicer, four deep fryer slots, pav bhaji
// machine, idli maker, the raw samosa and wada trays with their
// pre-assemblers, and the topping trays.
class MachineDeseigner4 : public MachineDeseignerBase {
 public:
  static inline dw::Ref<MachineDeseigner4> _instance;
  static MachineDeseigner4* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  // Deep fryer slots in placement order; the pre-assemblers search them.
  MachineList deepFryerMachines;
  // Each holds its pre-assembler as the first entry, or nothing.
  MachineList samosaAssembler;
  MachineList wadaAssembler;

  const MachineList& DeepFryerMachines() const { return deepFryerMachines; }
  // The pre-assemblers the raw trays hand their portions to; nullptr when
  // the kitchen has none.
  Machine* SamosaAssembler() const {
    return samosaAssembler.empty() ? nullptr : samosaAssembler.front().get();
  }
  Machine* WadaAssembler() const { return wadaAssembler.empty() ? nullptr : wadaAssembler.front().get(); }

  void Awake() override { _instance = this; }
  int ServedArea() const override { return 3; }
  void loadMachines(MACHINE_IDS machineId) override;
  void loadIngredient(INGREDIENTS_IDS ingId) override;
  std::vector<PlannedUnit> UnitsFor(MACHINE_IDS kind) const override;
  std::vector<PlannedUnit> UnitsFor(INGREDIENTS_IDS ingId) const override;

  void loadJuicer();
  void LoadDeepFryerMachines();
  void LoadPavBhajiMachines();
  void loadIdliMaker();

 private:
  // The pre-assembler of a raw tray, placed after the tray whether or not the
  // tray itself was found.
  void loadUnfriedAssembler(const KitchenPartRule& rule, MachineList& list, std::optional<dw::Vector3> scale);

 protected:
  const KitchenPartRule* TrayOf(INGREDIENTS_IDS ingId) const override;
};
