#include "level/MachineDeseigner.hpp"

#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"

void MachineDeseigner::StartLevel() {
  LevelDesigner& design = *LevelDesigner::Instance();
  initLevel(design.AreaIndex(), design.LevelIndex(), design.SubLevelIndex());
}

// The loaders place the parts.
void MachineDeseigner::initLevel(int, int, int) {}

DISHWOLD_COMPONENT(MachineDeseigner);
DISHWOLD_COMPONENT(MachineDeseigner1);
DISHWOLD_COMPONENT(MachineDeseigner2);
DISHWOLD_COMPONENT(MachineDeseigner3);
DISHWOLD_COMPONENT(MachineDeseigner4);
DISHWOLD_COMPONENT(MachineDeseigner5);
DISHWOLD_COMPONENT(MachineDeseigner6);
DISHWOLD_COMPONENT(MachineDeseigner7);
DISHWOLD_COMPONENT(MachineDeseigner8);
