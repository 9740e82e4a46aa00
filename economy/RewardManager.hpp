#pragma once
#include <memory>
#include <vector>

#include "core/RewardEngine.hpp"
#include "core/Singleton.hpp"
#include "engine/Content.hpp"
#include "level_ui/IEffectListner.hpp"

namespace dw {
class Transform;
}

// Daily rewards and the offset between device and server time: the login
// bonus's amounts, the day to show and its payment.
class RewardManager : public Singleton<RewardManager>, public RewardCallBack, public IEffectListner {
 public:
  static constexpr const char* kTable = "tables/dailyBonus.json";

  // Server time minus device time, in whole seconds; written by the server-time reply.
  static inline double DifferenceTime = 0;
  static inline bool SERVER_TIME_READY = false;
  // Show the held-back bonus of the first login day now (set once the upgrade
  // tutorial is done); held only within the process.
  static inline bool ShowFirstReward = false;
  // The claim pays double (after a video).
  static inline bool REWARD_2X = false;
  // The daily-bonus engine, made once per process by the first manager.
  static inline std::shared_ptr<RewardEngine> rewardEngine;
  // Test switch set with the scene: the start-up deletes the save file before loading it.
  bool CLEAR_DATA = false;
  // Coins of login days 1 to 5, and of every later day (tables/dailyBonus.json).
  std::vector<int> RewardsDaily;
  // The login day counted and not yet shown; -1 when none.
  int rewardDay = -1;
  // The day whose amount the open popups offer (1 to 6); -1 once paid.
  int presentDay = -1;

  // Reads the amounts; throws dw::ContentError naming the file and the entry at fault.
  static std::vector<int> Load(dw::Content& content);

  void Awake() override;
  // The first manager of the process makes the daily-bonus engine and asks
  // the backend for its time.
  void Start() override;
  // The held-back day 1, once the upgrade tutorial asks for it.
  void Update() override;

  RewardEngine* RewardEngineInstance() const { return rewardEngine.get(); }
  int PresentDay() const { return presentDay; }
  int RewardDay() const { return rewardDay; }

  // The daily login check of the first map entry: counts the day into
  // rewardDay (stored when `store`).
  virtual void checkReward(bool store);
  void showReward(int day) override;
  void nothingRetured() override;
  // Opens the daily bonus of a login day.
  virtual void showRewardMenu(int day);
  // Pays the day's coins (doubled after a video) once: credited and saved at
  // once, the flight from `source` only shows them.
  virtual void CollectReward(dw::Transform* source);
  // The coin amount of a day as the popups offer it (1 to 6); 0 outside.
  int AmountOf(int day) const;
  void EffectOver() override;

  static void ResetStatics() {
    DifferenceTime = 0;
    SERVER_TIME_READY = false;
    ShowFirstReward = false;
    REWARD_2X = false;
    rewardEngine.reset();
  }
};
