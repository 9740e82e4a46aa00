#include "core/TimerRewardsEngine.hpp"

// No countdown runs yet: nothing to restart, and nothing is pending.
void TimerRewardsEngine::rewardClaimed(int) {}
int64_t TimerRewardsEngine::getSupplyFullRemainingTime() { return 0; }

DISHWOLD_COMPONENT(TimerRewardsEngine);
