#pragma once
#include <string>

#include "core/Singleton.hpp"
#include "engine/Json.hpp"
#include "telemetry/ANALYTICS_STATE.hpp"

// The analytics hub: one operation per game event.
class CustomAnalytics : public Singleton<CustomAnalytics> {
 public:
  // An analytics session is open.
  static inline bool IsAnalyticsStarted = false;
  // An advertisement is showing.
  static inline bool IsShowingAd = false;
  // The device's notification id, sent to both backends.
  static inline std::string android_notificaion_id = "None";
  static void ResetStatics() {
    IsAnalyticsStarted = false;
    IsShowingAd = false;
    android_notificaion_id = "None";
  }

  // Once per install: the game-launch event.
  virtual void GameStarted();
  // The splash has begun loading the map.
  virtual void GameLoadingStarted();
  // A restaurant decorative was bought; DecorativeName is its title.
  virtual void DecorationUsed(const std::string& DecorativeName);
  // Every key of an area won; every star of an area won.
  virtual void LocationCompleted(int area);
  virtual void LocationStarsAchieved(int area);
  // Queues a request to the analytics backend.
  virtual void addHttpRequest(ANALYTICS_STATE state, const dw::Json& jc);

  // Closes the session; with QuitGame the application quits once the backend answered.
  virtual void CloseSession(bool QuitGame);
  // The lollipop booster was used in a level.
  virtual void LollyPopupUsed();
  // The cross-promotion reward of the maker's other cooking game has been paid.
  virtual void DownloadGame_Get100Gems();
  // The event "Language Selected" with the parameter "Language".
  virtual void logGameLanguageSelectedEvent(const std::string& lang);

  // Currency keys of the source and sink events.
  static constexpr const char* Coins_Key = "Coins";
  static constexpr const char* Gems_Key = "Gems";
  // Area, level and sub-level are counted from 1.
  virtual void logLevelLooseWon(int area, int level, int subLevel, bool won);
  virtual void logAttributionLevelEvent(int area, int level, int subLevel, bool won);
  virtual void logLevelRetry(int area, int level, int subLevel);
  virtual void MittenCollected(int area, int level, int subLevel);
  // Currency gained or spent, with where it happened.
  virtual void logSourceEvent(const std::string& key, int value, const std::string& source);
  virtual void logSinkEvent(const std::string& key, int value, const std::string& item);
  // A first-time help of the first area's first levels began or ended
  // (area, level and sub-level counted from 1).
  virtual void FTUE_Start(int area, int level, int sublevel);
  virtual void FTUE_Finish(int area, int level, int sublevel);
  // The continue offer was taken.
  virtual void logNeedMoreTimeClickedEvent();
  // A decoration room was left: its number (index + 1) and English name.
  virtual void RoomDecorLiving(int roomNumber, const std::string& roomName);
  virtual void logNeedMoreCustomerClickedEvent();
  // A button of the map's hub ("MainMenuButtonClick" with its name).
  virtual void MainMenuButtonClick(const std::string& buttonName);
  // Once per install: the first opening of the daily tasks.
  virtual void DailyTaskOnceOpened();
  // The bonus level's popup was shown; a bonus run started.
  virtual void DailyServe_PopupShown();
  virtual void DailyServe_Started();
  // A video for gems or coins was asked for on that screen.
  virtual void WatchVideoGem(const std::string& screenName);
  virtual void WatchVideoCoin(const std::string& screenName);
  // The install-attribution data, sent once as one event.
  virtual void logAttributionDataEvent();
};
