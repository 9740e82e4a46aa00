#include "economy/SpinRewardDesigner.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(SpinRewardDesigner);
