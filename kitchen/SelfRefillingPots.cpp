#include "kitchen/SelfRefillingPots.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(CoconutMachine).base<Machine>();
DISHWOLD_COMPONENT(ChocoJuicerMachine).base<Machine>();
DISHWOLD_COMPONENT(R3_JuicerMachine).base<Machine>();
