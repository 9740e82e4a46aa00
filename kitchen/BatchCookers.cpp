#include "kitchen/BatchCookers.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(C5_SushiMaker).base<Machine>();
DISHWOLD_COMPONENT(C5_GrileMakerScript).base<Machine>();
DISHWOLD_COMPONENT(C8_OvenMachine).base<Machine>();
