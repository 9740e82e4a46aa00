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

void AnalyticsData::SaveGemPurchaces() {
  PlayerPrefs::SetInt("GemsDolarValue", GemsDolarValue);
  PlayerPrefs::SetInt("GemsTotalPurchases", GemsTotalPurchases);
  SaveToatalPurchaces();
}

void AnalyticsData::SaveCoinPurchaces() {
  PlayerPrefs::SetInt("CoinsDolarValue", CoinsDolarValue);
  PlayerPrefs::SetInt("CoinsTotalPurchases", CoinsTotalPurchases);
  SaveToatalPurchaces();
}

void AnalyticsData::SaveToatalPurchaces() {
  PlayerPrefs::SetInt("TotalPurchases", TotalPurchases);
  PlayerPrefs::Save();
}

void AnalyticsData::LoadPurchaces() {
  GemsDolarValue = PlayerPrefs::GetInt("GemsDolarValue", 0);
  GemsTotalPurchases = PlayerPrefs::GetInt("GemsTotalPurchases", 0);
  CoinsDolarValue = PlayerPrefs::GetInt("CoinsDolarValue", 0);
  CoinsTotalPurchases = PlayerPrefs::GetInt("CoinsTotalPurchases", 0);
  TotalPurchases = PlayerPrefs::GetInt("TotalPurchases", 0);
}
