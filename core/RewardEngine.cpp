#include "core/RewardEngine.hpp"

#include <cmath>

#include "economy/RewardManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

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
  int64_t serverUtc = serverTime + kBaseMs;
  int64_t serverLocal = serverUtc + clock.LocalOffsetMs(serverUtc);
  return (serverLocal - clock.LocalNowMs()) / 1000;
}
