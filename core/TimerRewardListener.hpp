#pragma once
#include <cstdint>

// Told when a countdown completes, with the time since its start (ms).
class TimerRewardListener {
 public:
  virtual ~TimerRewardListener() = default;
  virtual void timerCompleted(int currencyIndex, int64_t timeDifference) = 0;
};
