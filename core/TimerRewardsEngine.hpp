#pragma once
#include <array>
#include <cstdint>

#include "core/Singleton.hpp"

// The game's long-running countdowns (0 is the energy refill).
class TimerRewardsEngine : public Singleton<TimerRewardsEngine> {
 public:
  static constexpr int COUNTDOWNS = 13;
  static constexpr int UNLIMITED_SUPPLY_1H = 7;
  static constexpr int UNLIMITED_SUPPLY_2H = 8;
  static constexpr int UNLIMITED_SUPPLY_3H = 9;
  static constexpr int UNLIMITED_SUPPLY_4H = 10;

  // Statuses of a countdown.
  static constexpr int STATUS_LOADING = 0;
  static constexpr int STATUS_ERROR = 1;
  static constexpr int STATUS_AVAIABLE_TO_CLAIM = 2;
  static constexpr int STATUS_PROGRESS = 3;

  // One status per countdown; a countdown runs while its status is STATUS_PROGRESS.
  static inline std::array<int, COUNTDOWNS> CURRENCY_STATUS{};
  static void ResetStatics() { CURRENCY_STATUS.fill(STATUS_LOADING); }

  // Start-up of the countdowns, at the save facade's start-up and after a data reset.
  virtual void LoadTimerRewardEngine();
  // The reward of a countdown was taken, or the countdown is to restart from now.
  virtual void rewardClaimed(int currID);
  // Milliseconds until the energy is full.
  static int64_t getSupplyFullRemainingTime();
};
