#pragma once
#include "core/Singleton.hpp"

// Daily rewards and the offset between device and server time.
class RewardManager : public Singleton<RewardManager> {
 public:
  // Server time minus device time, in whole seconds; written by the server-time reply.
  static inline double DifferenceTime = 0;
  static inline bool SERVER_TIME_READY = false;
  // Test switch set with the scene: the start-up deletes the save file before loading it.
  bool CLEAR_DATA = false;
  // The login day counted and not yet shown; -1 when none.
  int rewardDay = -1;
  // The daily login check of the first map entry: counts the day into
  // rewardDay (stored when `store`). The counter comes with the daily bonus;
  // until then no day is counted.
  virtual void checkReward(bool store);
  // Opens the daily bonus of a login day.
  virtual void showRewardMenu(int day);
  static void ResetStatics() {
    DifferenceTime = 0;
    SERVER_TIME_READY = false;
  }
};
