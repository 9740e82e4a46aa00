#pragma once
#include "core/Singleton.hpp"
#include "engine/Object.hpp"

// Builds the kitchen of the current sub-level through its area's loader.
class MachineDeseigner : public Singleton<MachineDeseigner> {
 public:
  // Builds the kitchen of LevelDesigner's current area, level and sub-level.
  void StartLevel();
  void initLevel(int currentArea, int currentLevel, int currentSubLevel);
};

// The kitchen loaders of the eight areas, one in each gameplay scene.
class MachineDeseigner1 : public dw::Component {};
class MachineDeseigner2 : public dw::Component {};
class MachineDeseigner3 : public dw::Component {};
class MachineDeseigner4 : public dw::Component {};
class MachineDeseigner5 : public dw::Component {};
class MachineDeseigner6 : public dw::Component {};
class MachineDeseigner7 : public dw::Component {};
class MachineDeseigner8 : public dw::Component {};
