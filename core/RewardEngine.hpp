#pragma once
#include <cstdint>
#include <mutex>

// The listener of the daily login-day counter.
class RewardCallBack {
 public:
  virtual ~RewardCallBack() = default;
  // A login-day count (from 1) is ready.
  virtual void showReward(int day) = 0;
  // There is no day to report.
  virtual void nothingRetured() = 0;
};

// The game's millisecond clocks (the device's local wall-clock time counted
// from 1970-01-01 00:00:01 taken as a plain date), and the login-day counter
// of the daily bonus.
class RewardEngine {
 public:
  static constexpr const char* ENTRY_FOR_STORING_DAY_COUNTER = "DISHWOLD_ENTRY_FOR_STORING_DAY_COUNTER";
  static constexpr const char* ENTRY_FOR_STORING_SERVER_TIME = "DISHWOLD_REWARD_TIME_SERVER";
  static constexpr const char* ENTRY_FOR_STORING_DAY_SERVER = "DISHWOLD_ENTRY_FOR_STORING_DAY_SERVER";

  static int64_t getSystemCurrentMillis();
  // The device clock moved by the known offset to the server's time.
  static int64_t getServerCurrentMillis();
  // The offset to store from the server's time (milliseconds from
  // 1970-01-01 00:00:01 UTC): that instant in the device's local time minus
  // the device's local time now, in whole seconds cut toward zero.
  static int64_t getDiffernceFromServerTime(int64_t serverTime);
  // The day of the month of a time of these clocks.
  static int getDay(int64_t time);

  std::mutex sync;
  int daysCounter = 1;
  int64_t serverStoredTime = -1;
  int serverStoredDay = -1;
  int64_t currentServerDate = -1;
  RewardCallBack* callBack = nullptr;
  bool isRewardShown = false;
  bool updateDatabase = false;

  // Counts the login day and tells the listener (at most once per engine).
  void checkReward(RewardCallBack* listener, bool store);
  void UpdateDateTime();
  void storeAndUpdateDatesFromServer();
  void showReward();
};
