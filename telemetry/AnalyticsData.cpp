#include "telemetry/AnalyticsData.hpp"

#include <string>

#include "engine/platform/Preferences.hpp"

using dw::PlayerPrefs;

void AnalyticsData::IncrementLooseCount() {
  ++lastLevelLooseCount;
  PlayerPrefs::SetString("lastLevelLooseCount", std::to_string(lastLevelLooseCount));
  PlayerPrefs::Save();
}

void AnalyticsData::ResetLooseCount() {
  lastLevelLooseCount = 0;
  PlayerPrefs::SetString("lastLevelLooseCount", std::to_string(lastLevelLooseCount));
  PlayerPrefs::Save();
}

void AnalyticsData::IncrementWonMatchCount() {
  ++WonMatchCount;
  PlayerPrefs::SetInt("WonMatchCount", WonMatchCount);
  PlayerPrefs::Save();
}

void AnalyticsData::SaveAreaLevel() {
  PlayerPrefs::SetInt("lastAreaIndex", lastAreaIndex);
  PlayerPrefs::SetInt("lastLevelIndex", lastLevelIndex);
  PlayerPrefs::SetInt("lastSubLevelIndex", lastSubLevelIndex);
  PlayerPrefs::Save();
}
