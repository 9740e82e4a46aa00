#include "kitchen/FlavourAssemblers.hpp"

#include "engine/Registry.hpp"

void C7_TackoPackerScript::Awake() { Instance = this; }

bool C7_TackoPackerScript::AddTaco() {
  if (TackoStorageCurrentCount >= TackoStorageMaxCount) return false;
  TackoStorageCurrentCount += 1;
  return true;
}

DISHWOLD_COMPONENT(IceCreamIngrdientScript).base<Machine>();
DISHWOLD_COMPONENT(C6_PestryMakerScript).base<Machine>();
DISHWOLD_COMPONENT(C6_IceCreamMakerScript).base<Machine>();
DISHWOLD_COMPONENT(C7_TackoPackerScript).base<Machine>();
DISHWOLD_COMPONENT(C8_MacroonMakerScript).base<Machine>();
DISHWOLD_COMPONENT(C8_SweetMakerScript).base<Machine>();
