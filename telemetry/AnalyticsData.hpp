#pragma once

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

  static void ResetStatics() { s_ = AnalyticsDataState{}; }

  // Each stores its counter at once.
  static void IncrementLooseCount();
  static void ResetLooseCount();
  static void IncrementWonMatchCount();
  // Stores the last started area, level and sub-level.
  static void SaveAreaLevel();
};
