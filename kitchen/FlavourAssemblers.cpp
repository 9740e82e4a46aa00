#include "kitchen/FlavourAssemblers.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(IceCreamIngrdientScript).base<Machine>();
DISHWOLD_COMPONENT(C6_PestryMakerScript).base<Machine>();
DISHWOLD_COMPONENT(C6_IceCreamMakerScript).base<Machine>();
DISHWOLD_COMPONENT(C7_TackoPackerScript).base<Machine>();
DISHWOLD_COMPONENT(C8_MacroonMakerScript).base<Machine>();
DISHWOLD_COMPONENT(C8_SweetMakerScript).base<Machine>();
