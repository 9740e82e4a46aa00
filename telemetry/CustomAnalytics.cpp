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
void CustomAnalytics::logGameLanguageSelectedEvent(const std::string&) {}

DISHWOLD_COMPONENT(CustomAnalytics);
