#pragma once
#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

class Machine;

// Builds the kitchen of the current sub-level through its area's loader.
class MachineDeseigner : public Singleton<MachineDeseigner> {
 public:
  // Builds the kitchen of LevelDesigner's current area, level and sub-level.
  void StartLevel();
  void initLevel(int currentArea, int currentLevel, int currentSubLevel);
};

// The kitchen loaders of the eight areas, one in each gameplay scene.
class MachineDeseigner1 : public dw::Component {
 public:
  static inline dw::Ref<MachineDeseigner1> _instance;
  // The loader of area 0 created last; nullptr when none stands in the scenes.
  static MachineDeseigner1* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  // The batter tray beside the waffle machine.
  dw::Ref<Machine> waffleBatter;
  Machine* WaffleBatter() const { return waffleBatter.get(); }

  void Awake() override { _instance = this; }
};
class MachineDeseigner2 : public dw::Component {};
class MachineDeseigner3 : public dw::Component {};
class MachineDeseigner4 : public dw::Component {};
class MachineDeseigner5 : public dw::Component {};
class MachineDeseigner6 : public dw::Component {};
class MachineDeseigner7 : public dw::Component {};
class MachineDeseigner8 : public dw::Component {};
