#include "economy/RewardManager.hpp"

DISHWOLD_COMPONENT(RewardManager).field("CLEAR_DATA", &RewardManager::CLEAR_DATA);
