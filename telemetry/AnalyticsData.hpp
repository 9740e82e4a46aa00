#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class AnalyticsData;
class LevelDesigner;

// Process-wide state of AnalyticsData, with its process-start values.
struct AnalyticsDataState {
  std::shared_ptr<AnalyticsData> Instance;
  bool GameLaunched = false;
  bool LogSpecialEvent = false;
  bool DailyTaskOnceOpened = false;
  // Per area index; only 0 to 7 are used.
  std::array<bool, 10> LocationStarted{};
  std::array<bool, 10> LocationCompleted{};
  std::array<bool, 10> LocationAllStarsCollected{};
  // Losses since the player last started a different sub-level.
  int lastLevelLooseCount = 0;
  bool IsEasyLevel = false;
  // The level last started, each counted from 1.
  int lastSubLevelIndex = 1;
  int lastLevelIndex = 1;
  int lastAreaIndex = 1;
  // 24-hour days since the first start, 1 on that day.
  int PhysicalDay = 0;
  // Whole dollars of the last coin and gem pack bought (not stored).
  int CoinsDolarValue = 0;
  int GemsDolarValue = 0;
  int CoinsTotalPurchases = 0;
  int GemsTotalPurchases = 0;
  int TotalPurchases = 0;
  int WonMatchCount = 0;
};

// The persisted values the analytics events need and no other store holds:
// once-only flags, the last started position and its losses, purchase
// totals, the count of won levels and the day count, whose change gives back
// the day's rewarded-video allowances. Everything that survives a restart is
// in the preference store, as texts ("True"/"False", decimal numbers).
class AnalyticsData {
  static inline AnalyticsDataState s_;

 public:
  static inline bool& GameLaunched = s_.GameLaunched;
  static inline bool& LogSpecialEvent = s_.LogSpecialEvent;
  static inline bool& DailyTaskOnceOpened = s_.DailyTaskOnceOpened;
  static inline std::array<bool, 10>& LocationStarted = s_.LocationStarted;
  static inline std::array<bool, 10>& LocationCompleted = s_.LocationCompleted;
  static inline std::array<bool, 10>& LocationAllStarsCollected = s_.LocationAllStarsCollected;
  static inline int& lastLevelLooseCount = s_.lastLevelLooseCount;
  static inline bool& IsEasyLevel = s_.IsEasyLevel;
  static inline int& lastSubLevelIndex = s_.lastSubLevelIndex;
  static inline int& lastLevelIndex = s_.lastLevelIndex;
  static inline int& lastAreaIndex = s_.lastAreaIndex;
  static inline int& PhysicalDay = s_.PhysicalDay;
  static inline int& CoinsDolarValue = s_.CoinsDolarValue;
  static inline int& GemsDolarValue = s_.GemsDolarValue;
  static inline int& CoinsTotalPurchases = s_.CoinsTotalPurchases;
  static inline int& GemsTotalPurchases = s_.GemsTotalPurchases;
  static inline int& TotalPurchases = s_.TotalPurchases;
  static inline int& WonMatchCount = s_.WonMatchCount;
  static constexpr int64_t dayInMillisec = 86400000;

  // Server-clock times of the first start and of the latest day check.
  int64_t startingDayTime = 0;
  int64_t lastSeenTime = 0;

  static void ResetStatics() { s_ = AnalyticsDataState{}; }

  // The one instance, made on first use.
  static AnalyticsData* getInstance();
  // Loads every stored value, then runs the day check. Run when the
  // analytics object is enabled, before any event can be sent.
  void loadEventValues();
  // Back to a fresh installation's values (after the account wipe has
  // emptied the preference store), then loads again.
  static void setDefault();
  // Counts the 24-hour days since the first start on the server-corrected
  // clock, loads the stored remote settings, and on a new day gives back the
  // day's rewarded-video allowances.
  void CheckPhysicalDay();

  // Each stores its flag as "True" at once.
  static void StartedLocation(int areaIndex);
  static void CompletedLocation(int areaIndex);
  static void LocationStarsCollected(int areaIndex);
  // Stores the last started area, level and sub-level (set by the caller first).
  static void SaveAreaLevel();
  static void IncrementLooseCount();
  static void ResetLooseCount();
  // On the sub-level last started, IsEasyLevel tells whether its losses
  // have reached the level's easy count (never for a count of 0); on
  // another, the losses count from 0 again and IsEasyLevel is off. The
  // level's start and the result screen's retry ask it.
  static void CheckEasyLevel(const LevelDesigner& levels);
  // Stores the won count, then sends the milestone event.
  static void IncrementWonMatchCount();
  // The purchase totals (updated by the pack grant first); the coin and gem
  // writes go on to the overall total, which flushes once.
  static void SaveCoinPurchaces();
  static void SaveGemPurchaces();
  static void SaveToatalPurchaces();

  // A stored number: a decimal text, or an integer written by an earlier
  // build; nothing when absent or unreadable.
  static std::optional<int64_t> StoredNumber(const std::string& key);
  static std::optional<bool> StoredFlag(const std::string& key);
};
