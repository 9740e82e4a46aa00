#pragma once
#include <memory>

#include "core/RewardEngine.hpp"
#include "core/Singleton.hpp"

// Daily rewards and the offset between device and server time.
class RewardManager : public Singleton<RewardManager> {
 public:
  // Server time minus device time, in whole seconds; written by the server-time reply.
  static inline double DifferenceTime = 0;
  static inline bool SERVER_TIME_READY = false;
  // Show the held-back bonus of the first login day now (set once the upgrade
  // tutorial is done); held only within the process.
  static inline bool ShowFirstReward = false;
  // The daily-bonus engine, made once per process by the first manager.
  static inline std::shared_ptr<RewardEngine> rewardEngine;
  // Test switch set with the scene: the start-up deletes the save file before loading it.
  bool CLEAR_DATA = false;
  // The login day counted and not yet shown; -1 when none.
  int rewardDay = -1;

  // The first manager of the process makes the daily-bonus engine and asks
  // the backend for its time.
  void Start() override;
  // The daily login check of the first map entry: counts the day into
  // rewardDay (stored when `store`). The counter comes with the daily bonus;
  // until then no day is counted.
  virtual void checkReward(bool store);
  // Opens the daily bonus of a login day.
  virtual void showRewardMenu(int day);
  static void ResetStatics() {
    DifferenceTime = 0;
    SERVER_TIME_READY = false;
    ShowFirstReward = false;
    rewardEngine.reset();
  }
};
