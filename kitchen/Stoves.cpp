#include "kitchen/Stoves.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(ChipFryerScript).base<Machine>();
DISHWOLD_COMPONENT(OvenScript).base<Machine>();
DISHWOLD_COMPONENT(GrillScript).base<Machine>();
DISHWOLD_COMPONENT(R3_DeepFryerScript).base<Machine>();
DISHWOLD_COMPONENT(C5_FryerScript).base<Machine>();
DISHWOLD_COMPONENT(C6_BurgerMachineScript).base<Machine>();
DISHWOLD_COMPONENT(C6_HotDogMachineScript).base<Machine>();
DISHWOLD_COMPONENT(C6_FriedChickenMachineScript).base<Machine>();
DISHWOLD_COMPONENT(C7_TackoMakerScript).base<Machine>();
DISHWOLD_COMPONENT(C7_ChurosMakerScript).base<Machine>();
DISHWOLD_COMPONENT(C8_ChickenFryerScript).base<Machine>();
