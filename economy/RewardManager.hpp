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
  static void ResetStatics() {
    DifferenceTime = 0;
    SERVER_TIME_READY = false;
  }
};
