#include "core/TimerRewardsEngine.hpp"

// No countdown runs yet: nothing to load or restart, and nothing is pending.
void TimerRewardsEngine::LoadTimerRewardEngine() {}
void TimerRewardsEngine::rewardClaimed(int) {}
int64_t TimerRewardsEngine::getSupplyFullRemainingTime() { return 0; }

DISHWOLD_COMPONENT(TimerRewardsEngine);
