#include "kitchen/PreAssembler.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(R3_DeepFryerUnfriedIngrdientScript).base<Machine>();
