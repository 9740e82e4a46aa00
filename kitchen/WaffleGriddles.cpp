#include "kitchen/WaffleGriddles.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(WaffleMachineScript).base<Machine>();
DISHWOLD_COMPONENT(WaffleIngrdientScript).base<Machine>();
