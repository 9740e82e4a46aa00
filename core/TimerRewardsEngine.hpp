#pragma once
#include <cstdint>

#include "core/Singleton.hpp"

// The game's long-running countdowns (0 is the energy refill).
class TimerRewardsEngine : public Singleton<TimerRewardsEngine> {
 public:
  // The reward of a countdown was taken, or the countdown is to restart from now.
  virtual void rewardClaimed(int currID);
  // Milliseconds until the energy is full.
  static int64_t getSupplyFullRemainingTime();
};
