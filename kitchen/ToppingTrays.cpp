#include "kitchen/ToppingTrays.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(PotatoChipFryerToppingIngredientScript).base<Machine>();
DISHWOLD_COMPONENT(WaffleToppingIngredientScript).base<Machine>();
DISHWOLD_COMPONENT(OvenToppingIngredientScript).base<Machine>();
DISHWOLD_COMPONENT(HamIngredientScript).base<Machine>();
DISHWOLD_COMPONENT(HamToppingIngredientScript).base<Machine>();
DISHWOLD_COMPONENT(GrillToppingIngredientScript).base<Machine>();
DISHWOLD_COMPONENT(R3_ToppingIngrdientScript).base<Machine>();
DISHWOLD_COMPONENT(C5_ToppingIngredientScript).base<Machine>();
DISHWOLD_COMPONENT(C6_ToppingIngredientScript).base<Machine>();
DISHWOLD_COMPONENT(C7_ToppingIngredientScript).base<Machine>();
DISHWOLD_COMPONENT(C8_ToppingIngredientScript).base<Machine>();
