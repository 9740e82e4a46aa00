#include "progression/VariationUnlockManager.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(VariationUnlockManager);
