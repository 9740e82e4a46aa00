#include "core/RewardEngine.hpp"

#include "economy/RewardManager.hpp"
#include "engine/Engine.hpp"

namespace {
constexpr int64_t kBaseMs = 1000;  // the count starts one second after midnight
}

int64_t RewardEngine::getSystemCurrentMillis() { return dw::Engine::Current().clock().LocalNowMs() - kBaseMs; }

int64_t RewardEngine::getServerCurrentMillis() {
  return getSystemCurrentMillis() + static_cast<int64_t>(RewardManager::DifferenceTime * 1000.0);
}
