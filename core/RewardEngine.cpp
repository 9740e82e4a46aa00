/*
 * Keeps a count of login days in the preferences and reports it to a listener, using clocks
 * shifted by one second and, for server time, by a stored difference. checkReward drives the rest:
 * it loads the counter, has the previous visit read and then replaced, compares that visit with
 * today, and ends in showReward or nothingRetured. The preferences are written only when the
 * caller asked for storing.
 */
#include "core/RewardEngine.hpp"

#include <cmath>

#include "economy/RewardManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Preferences.hpp"

#include <string>

namespace {
constexpr int64_t kBaseMs = 1000;  // the count starts one second after midnight
}

int64_t RewardEngine::getSystemCurrentMillis() {
  return dw::Engine::Current().clock().LocalNowMs() - kBaseMs;
}

int64_t RewardEngine::getServerCurrentMillis() {
  // The difference comes from a reply: one past any real date (or not a
  // number) is no difference, and never an overflowing conversion.
  constexpr double kLimitMs = 1e13;  // about 300 years
  const double shift = RewardManager::DifferenceTime * 1000.0;
  // The test is negated so that NaN, which fails every comparison, also takes this branch.
  if (!(std::fabs(shift) < kLimitMs)) {
    dw::Log::Once(dw::LogLevel::Warning, "server time difference",
                  "Server time difference out of range; the device clock is used");
    return getSystemCurrentMillis();
  }
  return getSystemCurrentMillis() + static_cast<int64_t>(shift);
}

int64_t RewardEngine::getDiffernceFromServerTime(int64_t serverTime) {
  // A reply far outside any real date is held to one, so the sums below stay in range.
  constexpr int64_t kLimit = int64_t{1} << 52;
  if (serverTime > kLimit) serverTime = kLimit;
  if (serverTime < -kLimit) serverTime = -kLimit;
  const dw::Clock& clock = dw::Engine::Current().clock();
  // The base is added back first, because the zone offset has to be looked up for the real UTC
  // instant.
  int64_t serverUtc = serverTime + kBaseMs;
  int64_t serverLocal = serverUtc + clock.LocalOffsetMs(serverUtc);
  return (serverLocal - clock.LocalNowMs()) / 1000;
}

// Undoes the base the clocks subtract. Midnight starting 2 January 1970 is 86399000 on these
// clocks; without the added second it would still count as day 1.
int RewardEngine::getDay(int64_t time) { return dw::Clock::ToCivil(time + kBaseMs).day; }

namespace {
void Store(const char* key, const std::string& value) {
  dw::PlayerPrefs::SetString(key, value);
  dw::PlayerPrefs::Save();
}
}  // namespace

// The stored visit must be read before UpdateDateTime, which may overwrite the same keys.
void RewardEngine::storeAndUpdateDatesFromServer() {
  if (dw::PlayerPrefs::HasKey(ENTRY_FOR_STORING_SERVER_TIME)) {
    serverStoredTime = std::stoll(dw::PlayerPrefs::GetString(ENTRY_FOR_STORING_SERVER_TIME));
    serverStoredDay = std::stoi(dw::PlayerPrefs::GetString(ENTRY_FOR_STORING_DAY_SERVER, "-1"));
  }
  UpdateDateTime();
}

void RewardEngine::UpdateDateTime() {
  currentServerDate = getServerCurrentMillis();
  if (!updateDatabase) return;
  dw::PlayerPrefs::SetString(ENTRY_FOR_STORING_SERVER_TIME, std::to_string(currentServerDate));
  Store(ENTRY_FOR_STORING_DAY_SERVER, std::to_string(getDay(currentServerDate)));
}

void RewardEngine::showReward() {
  // The lock is held during the callback and is not re-entrant, so a listener must not call
  // showReward on this engine again.
  std::lock_guard<std::mutex> lock(sync);
  if (isRewardShown || !callBack) return;
  isRewardShown = true;
  callBack->showReward(daysCounter);
}

void RewardEngine::checkReward(RewardCallBack* listener, bool store) {
  daysCounter = -1;
  callBack = listener;
  updateDatabase = store;
  bool stepsStarted = false;
  try {
    if (dw::PlayerPrefs::HasKey(ENTRY_FOR_STORING_DAY_COUNTER))
      daysCounter = std::stoi(dw::PlayerPrefs::GetString(ENTRY_FOR_STORING_DAY_COUNTER));
    stepsStarted = true;
    // Asked before the next call, which can create this key and make a first visit look like a
    // later one.
    const bool hadTime = dw::PlayerPrefs::HasKey(ENTRY_FOR_STORING_SERVER_TIME);
    storeAndUpdateDatesFromServer();
    const int today = getDay(currentServerDate);
    // Still -1 means that no counter was stored, so this is login day 1.
    if (daysCounter == -1) {
      daysCounter = 1;
      if (updateDatabase) Store(ENTRY_FOR_STORING_DAY_COUNTER, "1");
      showReward();
      return;
    }
    if (hadTime) {
      // Nothing is counted when the day of the month is unchanged or the clock has not moved past
      // the stored time.
      if (serverStoredDay == today || currentServerDate <= serverStoredTime) {
        if (callBack) callBack->nothingRetured();
        return;
      }
      ++daysCounter;
      if (updateDatabase) Store(ENTRY_FOR_STORING_DAY_COUNTER, std::to_string(daysCounter));
    }
    showReward();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Daily bonus check failed: ") + e.what());
    if (stepsStarted && callBack) callBack->nothingRetured();
  }
}
