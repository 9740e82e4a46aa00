#include "telemetry/CustomAnalytics.hpp"

// The backend client that would carry the request is not part of the game yet.
void CustomAnalytics::GameStarted() {}
void CustomAnalytics::GameLoadingStarted() {}
void CustomAnalytics::DecorationUsed(const std::string&) {}
void CustomAnalytics::LocationCompleted(int) {}
void CustomAnalytics::LocationStarsAchieved(int) {}
void CustomAnalytics::addHttpRequest(ANALYTICS_STATE, const dw::Json&) {}
void CustomAnalytics::CloseSession(bool) {}
void CustomAnalytics::LollyPopupUsed() {}
void CustomAnalytics::DownloadGame_Get100Gems() {}
void CustomAnalytics::logGameLanguageSelectedEvent(const std::string&) {}
void CustomAnalytics::logLevelLooseWon(int, int, int, bool) {}
void CustomAnalytics::logAttributionLevelEvent(int, int, int, bool) {}
void CustomAnalytics::logLevelRetry(int, int, int) {}
void CustomAnalytics::MittenCollected(int, int, int) {}
void CustomAnalytics::logSourceEvent(const std::string&, int, const std::string&) {}
void CustomAnalytics::logSinkEvent(const std::string&, int, const std::string&) {}
void CustomAnalytics::FTUE_Start(int, int, int) {}
void CustomAnalytics::FTUE_Finish(int, int, int) {}
void CustomAnalytics::logNeedMoreTimeClickedEvent() {}
void CustomAnalytics::RoomDecorLiving(int, const std::string&) {}
void CustomAnalytics::logNeedMoreCustomerClickedEvent() {}
void CustomAnalytics::MainMenuButtonClick(const std::string&) {}
void CustomAnalytics::DailyTaskOnceOpened() {}
void CustomAnalytics::DailyServe_PopupShown() {}
void CustomAnalytics::DailyServe_Started() {}
void CustomAnalytics::WatchVideoGem(const std::string&) {}
void CustomAnalytics::WatchVideoCoin(const std::string&) {}
void CustomAnalytics::logAttributionDataEvent() {}

DISHWOLD_COMPONENT(CustomAnalytics);
