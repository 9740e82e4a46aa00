#include "telemetry/AnalyticsData.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "core/RewardEngine.hpp"
#include "core/VexelConstant.hpp"
#include "engine/Text.hpp"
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

AnalyticsData* AnalyticsData::getInstance() {
  if (!s_.Instance) s_.Instance = std::make_shared<AnalyticsData>();
  return s_.Instance.get();
}

namespace {

// A stored integer text; nothing when absent or unreadable.
std::optional<int64_t> StoredNumber(const std::string& key) {
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  return dw::text::ParseInt64(PlayerPrefs::GetString(key));
}

}  // namespace

void AnalyticsData::CheckPhysicalDay() {
  const int64_t now = RewardEngine::getServerCurrentMillis();
  PhysicalDay = 1;
  if (auto day = StoredNumber("PhysicalDay"); day && *day >= INT32_MIN && *day <= INT32_MAX)
    PhysicalDay = static_cast<int>(*day);
  std::optional<int64_t> first = StoredNumber("physicalDayInMill");
  if (first) {
    startingDayTime = *first;
    lastSeenTime = StoredNumber("lastSeenInMill").value_or(0);
    // Cut toward zero, as whole days; a damaged stored time cannot overflow the count.
    int64_t elapsed = 0;
    if (__builtin_sub_overflow(now, startingDayTime, &elapsed)) elapsed = now < startingDayTime ? INT64_MIN : INT64_MAX;
    const int64_t days = std::clamp<int64_t>(elapsed / dayInMillisec, -1000000, 1000000);
    PhysicalDay = static_cast<int>(std::clamp<int64_t>(PhysicalDay + days, INT32_MIN, INT32_MAX));
    lastSeenTime = now;
  } else {
    startingDayTime = lastSeenTime = now;
  }
  PlayerPrefs::SetString("physicalDayInMill", std::to_string(startingDayTime));
  PlayerPrefs::SetString("lastSeenInMill", std::to_string(lastSeenTime));
  VexelConstant::loadData();
  std::optional<int64_t> lastDay = StoredNumber("Day");
  if (lastDay && *lastDay < PhysicalDay) {
    VexelConstant::ResetVideoCount();
    VexelConstant::ResetSocloseVideoCount();
    VexelConstant::ResetResultScreenVideoCount();
  }
  PlayerPrefs::SetString("Day", std::to_string(PhysicalDay));
  PlayerPrefs::Save();
}
