#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "level/Machine.hpp"

// Builds the kitchen of the current sub-level through its area's loader.
class MachineDeseigner : public Singleton<MachineDeseigner> {
 public:
  // Builds the kitchen of LevelDesigner's current area, level and sub-level.
  void StartLevel();
  void initLevel(int currentArea, int currentLevel, int currentSubLevel);
};

// The kitchen loaders of the eight areas, one in each gameplay scene. Each
// keeps the units several trays share, in placement order; `Instance` is
// the loader of its class that woke last.
#define DW_KITCHEN_LOADER_INSTANCE(T)                   \
 public:                                                \
  static inline dw::Ref<T> _instance;                   \
  static T* Instance() { return _instance.get(); }      \
  static void ResetStatics() { _instance.reset(); }     \
  void Awake() override { _instance = this; }

using MachineList = std::vector<dw::Ref<Machine>>;

class MachineDeseigner1 : public dw::Component {
  DW_KITCHEN_LOADER_INSTANCE(MachineDeseigner1)
  MachineList chipFryerMachines;
  const MachineList& ChipFryerMachines() const { return chipFryerMachines; }
  // The batter tray beside the waffle machine.
  dw::Ref<Machine> waffleBatter;
  Machine* WaffleBatter() const { return waffleBatter.get(); }
};
class MachineDeseigner2 : public dw::Component {
  DW_KITCHEN_LOADER_INSTANCE(MachineDeseigner2)
  MachineList ovenMachines;
  const MachineList& OvenMachines() const { return ovenMachines; }
};
class MachineDeseigner3 : public dw::Component {
  DW_KITCHEN_LOADER_INSTANCE(MachineDeseigner3)
  MachineList grilMachines;
  const MachineList& GrilMachines() const { return grilMachines; }
};
class MachineDeseigner4 : public dw::Component {
  DW_KITCHEN_LOADER_INSTANCE(MachineDeseigner4)
  MachineList deepFryerMachines;
  MachineList samosaAssembler;
  MachineList wadaAssembler;
  const MachineList& DeepFryerMachines() const { return deepFryerMachines; }
  // The first entry of the list; nullptr while it is empty.
  Machine* SamosaAssembler() const { return samosaAssembler.empty() ? nullptr : samosaAssembler.front().get(); }
  Machine* WadaAssembler() const { return wadaAssembler.empty() ? nullptr : wadaAssembler.front().get(); }
};
class MachineDeseigner5 : public dw::Component {
  DW_KITCHEN_LOADER_INSTANCE(MachineDeseigner5)
  MachineList fishFryerMachines;
  MachineList noodleFryerMachines;
  const MachineList& FishFryerMachines() const { return fishFryerMachines; }
  const MachineList& NoodleFryerMachines() const { return noodleFryerMachines; }
};
class MachineDeseigner6 : public dw::Component {};
class MachineDeseigner7 : public dw::Component {
  DW_KITCHEN_LOADER_INSTANCE(MachineDeseigner7)
  MachineList tacoMachines;
  MachineList churosMachines;
  const MachineList& TacoMachines() const { return tacoMachines; }
  const MachineList& ChurosMachines() const { return churosMachines; }
};
class MachineDeseigner8 : public dw::Component {};

#undef DW_KITCHEN_LOADER_INSTANCE
