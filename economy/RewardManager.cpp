#include "economy/RewardManager.hpp"

void RewardManager::checkReward(bool) {}
void RewardManager::showRewardMenu(int) {}

DISHWOLD_COMPONENT(RewardManager).field("CLEAR_DATA", &RewardManager::CLEAR_DATA);
