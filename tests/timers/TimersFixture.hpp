#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CoreFixture.hpp"
#include "core/GlobalTimer.hpp"
#include "core/Localise.hpp"
#include "core/LocalizationManager.hpp"
#include "core/RewardEngine.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "data/GameData.hpp"
#include "economy/FortuneWheel.hpp"
#include "engine/platform/Preferences.hpp"
#include "map/GameManager.hpp"

// A headless engine with the countdowns of a fresh process. Restart() is a new
// process on the same device: same data folder, same clock.
class TimersFixture : public CoreFixture {
 protected:
  using T = TimerRewardsEngine;

  void ResetStatics() override {
    CoreFixture::ResetStatics();
    GameData::ResetStatics();
  }

  T* Timers() { return Singleton<TimerRewardsEngine>::Instance(); }
  void Restart() { StartEngine(); }
  void Advance(int64_t ms) { clock().Advance(ms); }

  static int64_t Device() { return RewardEngine::getSystemCurrentMillis(); }
  static int64_t Global() { return GlobalTimer::getGlobalTimerInst()->getCurrentGlobalTime(); }
  static std::string StoredKey(int index) {
    return T::ENTRY_FOR_STORING_SERVER_TIME + T::REWARD_CURRENCY[index];
  }
  static bool HasStored(int index) { return dw::PlayerPrefs::HasKey(StoredKey(index)); }
  static std::string Stored(int index) { return dw::PlayerPrefs::GetString(StoredKey(index)); }
  static int Status(int index) { return T::getStatus(index); }
  // What the server-time reply stores.
  static void ServerReply(int64_t serverTime) {
    RewardManager::DifferenceTime = static_cast<double>(RewardEngine::getDiffernceFromServerTime(serverTime));
    RewardManager::SERVER_TIME_READY = true;
    VexelConstant::IS_SERVER_ACTIVE = true;
  }

  static constexpr int64_t kSecond = 1000, kMinute = 60000, kHour = 3600000, kDay = 86400000;
};

// Records the completions it is told of.
class RecordingTimerListener : public TimerRewardListener {
 public:
  std::vector<std::pair<int, int64_t>> calls;
  void timerCompleted(int index, int64_t difference) override { calls.emplace_back(index, difference); }
};

// A wheel that records its attention animations.
class RecordingWheel : public FortuneWheel {
 public:
  int animations = 0;
  dw::Routine AnimateSpinWheel(bool premium) override {
    if (!premium) ++animations;
    co_return;
  }
};
