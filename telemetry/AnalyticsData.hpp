#pragma once
#include <cstdint>
#include <memory>

class AnalyticsData;

// Process-wide state of AnalyticsData, with its process-start values.
struct AnalyticsDataState {
  bool IsEasyLevel = false;
  // The last level started, counted from 1 (0: none yet).
  int lastAreaIndex = 0;
  int lastLevelIndex = 0;
  int lastSubLevelIndex = 0;
  // Losses in a row of the last started sub-level.
  int lastLevelLooseCount = 0;
  int WonMatchCount = 0;
  // Days since the first start, 1 on that day.
  int PhysicalDay = 0;
  std::shared_ptr<AnalyticsData> Instance;
};

// The play counters the analytics events carry and the easy-level rule reads.
class AnalyticsData {
  static inline AnalyticsDataState s_;

 public:
  static inline bool& IsEasyLevel = s_.IsEasyLevel;
  static inline int& lastAreaIndex = s_.lastAreaIndex;
  static inline int& lastLevelIndex = s_.lastLevelIndex;
  static inline int& lastSubLevelIndex = s_.lastSubLevelIndex;
  static inline int& lastLevelLooseCount = s_.lastLevelLooseCount;
  static inline int& WonMatchCount = s_.WonMatchCount;
  static inline int& PhysicalDay = s_.PhysicalDay;
  static constexpr int64_t dayInMillisec = 86400000;

  // Server-clock times of the first start and of the latest day check.
  int64_t startingDayTime = 0;
  int64_t lastSeenTime = 0;

  // The one instance, made on first use.
  static AnalyticsData* getInstance();
  // The day check, run when the analytics object is enabled and so before
  // the save facade starts: counts the 24-hour days since the first start,
  // loads the stored remote settings, and on a new day gives back the
  // day's rewarded-video allowances.
  void CheckPhysicalDay();

  static void ResetStatics() { s_ = AnalyticsDataState{}; }

  // Each stores its counter at once.
  static void IncrementLooseCount();
  static void ResetLooseCount();
  static void IncrementWonMatchCount();
  // Stores the last started area, level and sub-level.
  static void SaveAreaLevel();
};
