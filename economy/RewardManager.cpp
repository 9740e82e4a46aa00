#include "economy/RewardManager.hpp"

DISHWOLD_COMPONENT(RewardManager);
