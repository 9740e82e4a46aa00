#include "telemetry/CustomAnalytics.hpp"

#include <string_view>

#include "core/StringConstant.hpp"
#include "data/ReceipeDeseigner.hpp"

namespace {
// The English text of a field of the text table; empty when it has none.
std::string EnglishOf(std::string_view field) {
  if (field.empty()) return {};
  for (const auto& e : StringConstant::Entries())
    if (field == e.name) return e.english ? e.english : "";
  return {};
}
}  // namespace

std::string CustomAnalytics::GetMachineTittle(MACHINE_IDS machineId) {
  return EnglishOf(receipe_titles::MachineField(machineId));
}

std::string CustomAnalytics::GetIngreDientTittle(INGREDIENTS_IDS ingId) {
  return EnglishOf(receipe_titles::IngredientField(ingId));
}

std::string CustomAnalytics::getAreaTittle(int areaIndex) {
  static const char* const kAreas[] = {"Beach Cafe",      "Redorovaro", "Sea Lounge", "Indian Star",
                                       "Ramen Cafe",      "American Street", "Mexican", "France"};
  return areaIndex >= 0 && areaIndex < 8 ? kAreas[areaIndex] : "";
}
#include <exception>

#include "engine/Log.hpp"
#include "telemetry/AnalyticsData.hpp"

void CustomAnalytics::OnEnable() {
  try {
    AnalyticsData::getInstance()->CheckPhysicalDay();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

void CustomAnalytics::InitVexelAnalytics() {}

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
void CustomAnalytics::RoomDecorOpened(int, const std::string&) {}
void CustomAnalytics::RoomDecorCompleted(int, const std::string&) {}
void CustomAnalytics::RoomItemDecorated(int, const std::string&, const std::string&, int) {}
void CustomAnalytics::logNeedMoreCustomerClickedEvent() {}
void CustomAnalytics::MainMenuButtonClick(const std::string&) {}
void CustomAnalytics::DailyTaskOnceOpened() {}
void CustomAnalytics::DailyServe_PopupShown() {}
void CustomAnalytics::DailyServe_Started() {}
void CustomAnalytics::WatchVideoGem(const std::string&) {}
void CustomAnalytics::WatchVideoCoin(const std::string&) {}
void CustomAnalytics::logAttributionDataEvent() {}
void CustomAnalytics::logUpgradeEvent(const std::string&, const std::string&, int, int) {}

DISHWOLD_COMPONENT(CustomAnalytics);
