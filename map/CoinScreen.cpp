/*
 * Makes CoinScreen known to the component registry, without fields or methods.
 */
#include "map/CoinScreen.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(CoinScreen);
