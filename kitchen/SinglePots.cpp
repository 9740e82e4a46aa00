#include "kitchen/SinglePots.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(HamMaker).base<Machine>();
DISHWOLD_COMPONENT(R3_PavBhajiScript).base<Machine>();
DISHWOLD_COMPONENT(ClampSoupBowl).base<Machine>();
