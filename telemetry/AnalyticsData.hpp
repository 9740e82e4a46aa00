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
  // Purchase counters, in whole units of the store currency.
  int GemsDolarValue = 0;
  int GemsTotalPurchases = 0;
  int CoinsDolarValue = 0;
  int CoinsTotalPurchases = 0;
  int TotalPurchases = 0;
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
  static inline int& GemsDolarValue = s_.GemsDolarValue;
  static inline int& GemsTotalPurchases = s_.GemsTotalPurchases;
  static inline int& CoinsDolarValue = s_.CoinsDolarValue;
  static inline int& CoinsTotalPurchases = s_.CoinsTotalPurchases;
  static inline int& TotalPurchases = s_.TotalPurchases;

  static void ResetStatics() { s_ = AnalyticsDataState{}; }

  // Each stores its counter at once.
  static void IncrementLooseCount();
  static void ResetLooseCount();
  static void IncrementWonMatchCount();
  // Stores the last started area, level and sub-level.
  static void SaveAreaLevel();
  // Store the purchase counters (gem ones and the total; coin ones and the
  // total; the total alone); LoadPurchaces reads them back.
  static void SaveGemPurchaces();
  static void SaveCoinPurchaces();
  static void SaveToatalPurchaces();
  static void LoadPurchaces();
};
