#include "kitchen/RawTrays.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(PotatoChipFryerIngrdientScript).base<Machine>();
DISHWOLD_COMPONENT(OvenIngrdientScript).base<Machine>();
DISHWOLD_COMPONENT(GrillIngrdientScript).base<Machine>();
DISHWOLD_COMPONENT(R3_DeepFryerRawIngrdientScript).base<Machine>();
DISHWOLD_COMPONENT(C5_IngrdientScript).base<Machine>();
DISHWOLD_COMPONENT(C7_TackoIngrdientScript).base<Machine>();
DISHWOLD_COMPONENT(C7_ChurosIngrdientScript).base<Machine>();
