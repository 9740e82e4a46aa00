#pragma once
#include <string>

#include "core/Singleton.hpp"

// The analytics hub: one operation per game event.
class CustomAnalytics : public Singleton<CustomAnalytics> {
 public:
  // An analytics session is open.
  static inline bool IsAnalyticsStarted = false;
  // An advertisement is showing.
  static inline bool IsShowingAd = false;
  static void ResetStatics() {
    IsAnalyticsStarted = false;
    IsShowingAd = false;
  }

  // Closes the session; with QuitGame the application quits once the backend answered.
  virtual void CloseSession(bool QuitGame);
  // The event "Language Selected" with the parameter "Language".
  virtual void logGameLanguageSelectedEvent(const std::string& lang);
};
