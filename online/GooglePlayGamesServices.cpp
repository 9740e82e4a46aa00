/*
 * Keeps two counters and two sets of achievement flags in static state, and writes them to the
 * preferences when one of the save methods is called. The calls that would talk to the games
 * service are empty or end in empty functions.
 */
#include "online/GooglePlayGamesServices.hpp"

#include "core/Constant.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"

namespace {
// Writes one key per flag, the prefix followed by its index, such as "AchievemntAcquire0" to
// "AchievemntAcquire11", then saves once after the loop.
void SaveFlags(const std::array<bool, 12>& flags, const std::string& prefix) {
  for (size_t i = 0; i < flags.size(); ++i)
    dw::PlayerPrefs::SetString(prefix + std::to_string(i), flags[i] ? "True" : "False");
  dw::PlayerPrefs::Save();
}
}  // namespace

void GooglePlayGamesServices::AddCoins(int64_t score) {
  // A maximum, not a sum: 500 followed by 300 leaves 500.
  if (score >= RichestChefScore) RichestChefScore = score;
}

void GooglePlayGamesServices::addCustomerCount() {}
void GooglePlayGamesServices::CheckAreaAchievement() {}
void GooglePlayGamesServices::AddScoreToLeaderBoard() {}
bool GooglePlayGamesServices::IsSignIn() { return false; }
void GooglePlayGamesServices::SignIn() {}
void GooglePlayGamesServices::SignOut() {}
void GooglePlayGamesServices::ShowAchievements() { ShowAchievementsUI(); }
void GooglePlayGamesServices::ShowLeaderBoard() { ShowLeaderboardUI(); }

bool GooglePlayGamesServices::isAchievmentGetAlradey(int ID) {
  // The range check must come first, since a negative id would turn into a huge index in the cast.
  if (ID < 0 || ID >= TotalAchievemnt) return false;
  return isAchievemntAcquiry[static_cast<size_t>(ID)];
}

void GooglePlayGamesServices::IncrementCustomerCount() {
  CustomerCount += 1;
  Constant::ServedCustomerCount += 1;
}

void GooglePlayGamesServices::saveCustomerCount() {
  dw::PlayerPrefs::SetString(CustomerCountStorage, std::to_string(CustomerCount));
  dw::PlayerPrefs::Save();
}

void GooglePlayGamesServices::saveRichestChefScore() {
  dw::PlayerPrefs::SetString(RichestChefStorage, std::to_string(RichestChefScore));
  dw::PlayerPrefs::Save();
}

void GooglePlayGamesServices::saveOnlineRms() { SaveFlags(isAchievemntAcquiry, STORAGE_NAME); }
void GooglePlayGamesServices::saveOfflineRms() { SaveFlags(isAchievemnt_CompleteOffline, STORAGE_NAME_OFFLINE); }

DISHWOLD_COMPONENT(GooglePlayGamesServices);
