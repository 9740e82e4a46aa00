#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/GlobalTimer.hpp"
#include "core/Singleton.hpp"
#include "core/TimerRewardListener.hpp"
#include "engine/Ref.hpp"

// Process-wide state of the countdowns, with its process-start values.
struct TimerRewardsState {
  static constexpr int kCount = 13;
  bool tablesReady = false;
  std::array<int64_t, kCount> REWARD_CURRENCY_TIMER{};
  std::array<int64_t, kCount> REWARD_CURRENCY_FIRST_TIMER{};
  std::array<int, kCount> CURRENCY_STATUS{};
  std::array<int64_t, kCount> rewardStartTimer{};
  bool isFirstTimeClaimed = false;
  bool isSpinFirstTimeClaimed = false;
  bool isBonusLevelFirstTimeClaimed = false;
};

// The thirteen long-running countdowns (energy refill, daily-task reset,
// offers and the wait between them, unlimited-energy periods, free spin, free
// bonus run). Each keeps its start on the global clock in the preference
// store, so it survives restarts; it advances only when started and when a
// screen asks for its text.
class TimerRewardsEngine : public Singleton<TimerRewardsEngine>, public TimerRewardListener {
  static inline TimerRewardsState s_;

 public:
  static constexpr int REWARD_COUNT = TimerRewardsState::kCount;
  static constexpr int COUNTDOWNS = REWARD_COUNT;

  // Countdown indices.
  static constexpr int ENERGY = 0;
  static constexpr int DAILY_TASK = 1;
  static constexpr int STARTER_PACK = 2;
  static constexpr int AVATAR_OFFER_TIME = 3;
  static constexpr int LIMITED_OFFER_TIME = 4;
  static constexpr int MEGA_OFFER_TIME = 5;
  static constexpr int NEXT_OFFER_WAIT_TIME = 6;
  static constexpr int UNLIMITED_SUPPLY_1H = 7;
  static constexpr int UNLIMITED_SUPPLY_2H = 8;
  static constexpr int UNLIMITED_SUPPLY_3H = 9;
  static constexpr int UNLIMITED_SUPPLY_4H = 10;
  static constexpr int SPIN_WHEEL_TIME = 11;
  static constexpr int BONUS_LEVEL_TIME = 12;

  // Statuses.
  static constexpr int STATUS_LOADING = 0;
  static constexpr int STATUS_ERROR = 1;
  static constexpr int STATUS_AVAIABLE_TO_CLAIM = 2;
  static constexpr int STATUS_PROGRESS = 3;

  static inline const std::string ENTRY_FOR_STORING_SERVER_TIME = "REWARD_TIME_SERVER_";
  // Names; 7, 8 and 10 share one, and so one stored start.
  static const std::array<std::string, REWARD_COUNT> REWARD_CURRENCY;
  // Durations in ms; those of 0 and 1 are the settings at the first use in the process.
  static const std::array<int64_t, REWARD_COUNT>& REWARD_CURRENCY_TIMER();
  static const std::array<int64_t, REWARD_COUNT>& REWARD_CURRENCY_FIRST_TIMER();

  static inline std::array<int, REWARD_COUNT>& CURRENCY_STATUS = s_.CURRENCY_STATUS;
  // Start of each countdown on the device clock.
  static inline std::array<int64_t, REWARD_COUNT>& rewardStartTimer = s_.rewardStartTimer;
  static inline bool& isFirstTimeClaimed = s_.isFirstTimeClaimed;
  static inline bool& isSpinFirstTimeClaimed = s_.isSpinFirstTimeClaimed;
  static inline bool& isBonusLevelFirstTimeClaimed = s_.isBonusLevelFirstTimeClaimed;

  // The last stored start read.
  int64_t serverStoredDate = -1;
  // Countdowns 2 to 10 have been started in this process.
  bool SaleInited = false;

  // Start-up: restores the offer flags and starts the countdowns.
  virtual void LoadTimerRewardEngine();
  // Starts countdowns 2 to 10, each only while its gate flag is set.
  void InitSale();
  // Starts or resumes one countdown.
  void initRewardTimer(int index);
  // The reward of a countdown was taken, or the countdown is to restart from now.
  virtual void rewardClaimed(int currID);

  // What a screen shows for a countdown, and the font to show it in.
  std::string getCurrentTimeText(int currencyIndex);
  std::string getCurrentTimeFont(int currencyIndex);

  // Start + duration - device clock, in ms (negative once over).
  static int64_t getRemainingTime(int currencyIndex);
  // Milliseconds until the energy is full.
  static int64_t getSupplyFullRemainingTime();
  // The duration that applies now.
  static int64_t getCurrecyTime(int index);
  static int getStatus(int currencyIndex);
  bool isRewardAvaiable(int currId);

  void setTimerRewardListener(TimerRewardListener* listener);
  // Empty once a listener that is a component has been destroyed.
  TimerRewardListener* getListener() const;
  // Re-entrant; the global clock takes it too.
  static std::recursive_mutex& getLockObject();

  // The engine's own reaction to a completion.
  void timerCompleted(int currencyIndex, int64_t timeDifference) override;

  // A fresh process.
  static void ResetStatics() { s_ = TimerRewardsState{}; }

  // Resumes one countdown once the global clock is ready.
  class TimerListner : public GlobalTimerListener {
   public:
    int index = -1;
    TimerListner(int index, TimerRewardsEngine* engine);
    void timerAvailable() override;
    void timerError() override;

   private:
    dw::Ref<TimerRewardsEngine> engine_;
  };

 private:
  static void SetUpTables();
  void loadRms();
  void localInitRewardTimer(int index);
  bool localCheck(int index);
  int64_t getTimeDifference(int index);
  // Whether an offer or unlimited-energy countdown may start now.
  static bool IsGateOpen(int index);
  static bool IsValid(int index) { return index >= 0 && index < REWARD_COUNT; }
  static std::string Key(int index) {
    return ENTRY_FOR_STORING_SERVER_TIME + REWARD_CURRENCY[static_cast<size_t>(index)];
  }
  // The stored start of a countdown, when there is a readable one.
  std::optional<int64_t> StoredStart(int index);
  static void ReadFirstTimeFlag(int index);
  static bool* FirstTimeFlag(int index);
  static const char* FirstTimeKey(int index);
  void Notify(int index, int64_t timeDifference);
  void AnimateFreeSpin();

  TimerRewardListener* timerRewardListener = nullptr;
  dw::LifePtr listenerLife_;
};
