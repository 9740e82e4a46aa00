/*
 * Keeps the flags, counters and day count behind the analytics events in one process-wide state
 * and mirrors them to the preference store as texts. loadEventValues fills the state and ends with
 * the day check; afterwards the setters change the state, write the matching keys and flush the
 * store. Reads go through StoredNumber and StoredFlag, which give nothing for an absent key. Load
 * before changing values, since a later load puts the stored ones back.
 */
#include "telemetry/AnalyticsData.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <variant>

#include "core/RewardEngine.hpp"
#include "core/Singleton.hpp"
#include "core/VexelConstant.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Log.hpp"
#include "engine/Text.hpp"
#include "engine/platform/Preferences.hpp"
#include "telemetry/CustomAnalytics.hpp"

using dw::PlayerPrefs;

namespace {

void StoreNumber(const std::string& key, int64_t value) { PlayerPrefs::SetString(key, std::to_string(value)); }

void StoreFlag(const std::string& key, bool value) { PlayerPrefs::SetString(key, dw::text::BoolText(value)); }

// A stored integer into an int field; an absent or unreadable one leaves it.
void LoadInt(const std::string& key, int& field) {
  // StoredNumber is 64 bits wide, so a value such as 3000000000 would change in the cast; the
  // range test leaves the field as it was instead.
  if (auto v = AnalyticsData::StoredNumber(key); v && *v >= INT32_MIN && *v <= INT32_MAX)
    field = static_cast<int>(*v);
}

void LoadFlag(const std::string& key, bool& field) {
  if (auto v = AnalyticsData::StoredFlag(key)) field = *v;
}

// Counters stop at their bounds instead of wrapping.
int Added(int value, int by) {
  // The sum is made in 64 bits, where two ints cannot overflow: 2147483647 plus 1 gives
  // 2147483648, which the clamp brings back to 2147483647.
  const int64_t sum = int64_t{value} + by;
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

bool ValidArea(int areaIndex, const char* what) {
  if (areaIndex >= 0 && areaIndex < 10) return true;
  dw::Log::Warning(std::string(what) + ": no area " + std::to_string(areaIndex));
  return false;
}

}  // namespace

std::optional<int64_t> AnalyticsData::StoredNumber(const std::string& key) {
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  // The raw entry is read because its type matters: this class writes numbers as text, while the
  // profile id is written with SetInt.
  const auto& entries = PlayerPrefs::Store().entries();
  auto it = entries.find(key);
  if (it == entries.end()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&it->second)) return dw::text::ParseInt64(*text);
  if (const auto* number = std::get_if<int>(&it->second)) return *number;
  return std::nullopt;
}

std::optional<bool> AnalyticsData::StoredFlag(const std::string& key) {
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  return dw::text::ParseBool(PlayerPrefs::GetString(key));
}

AnalyticsData* AnalyticsData::getInstance() {
  if (!s_.Instance) s_.Instance = std::make_shared<AnalyticsData>();
  return s_.Instance.get();
}

void AnalyticsData::loadEventValues() {
  LoadFlag("DailyTaskOnceOpened", DailyTaskOnceOpened);
  // GameLaunched must be loaded before the test below, which tells a first launch from a later
  // one. CustomAnalytics::GameStarted stores it after its event, so a load before that still
  // counts as the first launch.
  LoadFlag("GameLaunched", GameLaunched);
  if (!GameLaunched) {
    // A first launch: this installation sends the special level events for good.
    LogSpecialEvent = true;
    StoreFlag("LogSpecialEvent", true);
    PlayerPrefs::Save();
  } else if (auto stored = StoredFlag("LogSpecialEvent")) {
    LogSpecialEvent = *stored;
  } else {
    // Launched before the flag existed.
    LogSpecialEvent = false;
    StoreFlag("LogSpecialEvent", false);
    PlayerPrefs::Save();
  }
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    LoadFlag("LocationStarted" + n, LocationStarted[static_cast<size_t>(i)]);
    LoadFlag("LocationCompleted" + n, LocationCompleted[static_cast<size_t>(i)]);
    LoadFlag("LocationAllStarsCollected" + n, LocationAllStarsCollected[static_cast<size_t>(i)]);
  }
  LoadInt("lastLevelLooseCount", lastLevelLooseCount);
  LoadInt("lastAreaIndex", lastAreaIndex);
  LoadInt("lastLevelIndex", lastLevelIndex);
  LoadInt("lastSubLevelIndex", lastSubLevelIndex);
  LoadInt("CoinsTotalPurchases", CoinsTotalPurchases);
  LoadInt("GemsTotalPurchases", GemsTotalPurchases);
  LoadInt("TotalPurchases", TotalPurchases);
  LoadInt("WonMatchCount", WonMatchCount);
  CheckPhysicalDay();
}

void AnalyticsData::setDefault() {
  // The static references of the class name members of s_, so assigning into s_ keeps them valid.
  // It also lets go of Instance: a pointer taken from getInstance earlier must not be used
  // afterwards.
  s_ = AnalyticsDataState{};
  getInstance()->loadEventValues();
}

void AnalyticsData::CheckPhysicalDay() {
  const int64_t now = RewardEngine::getServerCurrentMillis();
  // The base day is 1 unless a number is stored under "PhysicalDay". The result goes out under
  // "Day" instead: the days below are counted from the first start, so using the result as the
  // base would add them again.
  PhysicalDay = 1;
  if (auto day = StoredNumber("PhysicalDay"); day && *day >= INT32_MIN && *day <= INT32_MAX)
    PhysicalDay = static_cast<int>(*day);
  if (std::optional<int64_t> first = StoredNumber("physicalDayInMill")) {
    startingDayTime = *first;
    lastSeenTime = StoredNumber("lastSeenInMill").value_or(0);
    // Whole days, cut toward zero; a damaged stored time cannot overflow the count.
    int64_t elapsed = 0;
    if (__builtin_sub_overflow(now, startingDayTime, &elapsed)) elapsed = now < startingDayTime ? INT64_MIN : INT64_MAX;
    // Example: 180000000 ms after the first start is 50 hours; divided by 86400000 that gives 2,
    // and with base 1 the day is 3.
    const int64_t days = std::clamp<int64_t>(elapsed / dayInMillisec, -1000000, 1000000);
    PhysicalDay = static_cast<int>(std::clamp<int64_t>(PhysicalDay + days, INT32_MIN, INT32_MAX));
    lastSeenTime = now;
  } else {
    startingDayTime = lastSeenTime = now;
  }
  StoreNumber("physicalDayInMill", startingDayTime);
  StoreNumber("lastSeenInMill", lastSeenTime);
  VexelConstant::loadData();
  // The day of the last check is read before the new one is written; the other way round both
  // would be equal and no allowance would come back. A first run has no stored day and resets
  // nothing.
  std::optional<int64_t> lastDay = StoredNumber("Day");
  if (lastDay && *lastDay < PhysicalDay) {
    VexelConstant::ResetVideoCount();
    VexelConstant::ResetSocloseVideoCount();
    VexelConstant::ResetResultScreenVideoCount();
  }
  StoreNumber("Day", PhysicalDay);
  PlayerPrefs::Save();
}

void AnalyticsData::StartedLocation(int areaIndex) {
  if (!ValidArea(areaIndex, "StartedLocation")) return;
  LocationStarted[static_cast<size_t>(areaIndex)] = true;
  StoreFlag("LocationStarted" + std::to_string(areaIndex), true);
  PlayerPrefs::Save();
}

void AnalyticsData::CompletedLocation(int areaIndex) {
  if (!ValidArea(areaIndex, "CompletedLocation")) return;
  LocationCompleted[static_cast<size_t>(areaIndex)] = true;
  StoreFlag("LocationCompleted" + std::to_string(areaIndex), true);
  PlayerPrefs::Save();
}

void AnalyticsData::LocationStarsCollected(int areaIndex) {
  if (!ValidArea(areaIndex, "LocationStarsCollected")) return;
  LocationAllStarsCollected[static_cast<size_t>(areaIndex)] = true;
  StoreFlag("LocationAllStarsCollected" + std::to_string(areaIndex), true);
  PlayerPrefs::Save();
}

void AnalyticsData::SaveAreaLevel() {
  StoreNumber("lastAreaIndex", lastAreaIndex);
  StoreNumber("lastLevelIndex", lastLevelIndex);
  StoreNumber("lastSubLevelIndex", lastSubLevelIndex);
  PlayerPrefs::Save();
}

void AnalyticsData::IncrementLooseCount() {
  lastLevelLooseCount = Added(lastLevelLooseCount, 1);
  StoreNumber("lastLevelLooseCount", lastLevelLooseCount);
  PlayerPrefs::Save();
}

void AnalyticsData::ResetLooseCount() {
  lastLevelLooseCount = 0;
  StoreNumber("lastLevelLooseCount", lastLevelLooseCount);
  PlayerPrefs::Save();
}

void AnalyticsData::CheckEasyLevel(const LevelDesigner& levels) {
  // The selected position counts from 0 and the last started one from 1: selected 1, 2, 0 matches
  // last 2, 3, 1. With an easy count of 3, three losses there turn IsEasyLevel on.
  const bool same = lastAreaIndex == levels.AreaIndex() + 1 && lastLevelIndex == levels.LevelIndex() + 1 &&
                    lastSubLevelIndex == levels.SubLevelIndex() + 1;
  if (same) {
    IsEasyLevel = levels.MaxCountForLevelEasy() > 0 && lastLevelLooseCount >= levels.MaxCountForLevelEasy();
  } else {
    ResetLooseCount();
    IsEasyLevel = false;
  }
}

void AnalyticsData::IncrementWonMatchCount() {
  // The new count must be in place before the event call, which reads WonMatchCount itself to look
  // for a milestone.
  WonMatchCount = Added(WonMatchCount, 1);
  StoreNumber("WonMatchCount", WonMatchCount);
  PlayerPrefs::Save();
  Singleton<CustomAnalytics>::Instance()->MatchWonCountEvent();
}

void AnalyticsData::SaveCoinPurchaces() {
  StoreNumber("CoinsTotalPurchases", CoinsTotalPurchases);
  SaveToatalPurchaces();
}

void AnalyticsData::SaveGemPurchaces() {
  StoreNumber("GemsTotalPurchases", GemsTotalPurchases);
  SaveToatalPurchaces();
}

void AnalyticsData::SaveToatalPurchaces() {
  StoreNumber("TotalPurchases", TotalPurchases);
  PlayerPrefs::Save();
}
