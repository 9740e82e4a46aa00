#pragma once

// The analytics values kept about the player's play.
class AnalyticsData {
 public:
  // The current sub-level is played in easy mode (lost often enough in a row);
  // set before the level starts.
  static inline bool IsEasyLevel = false;

  static void ResetStatics() { IsEasyLevel = false; }
};
