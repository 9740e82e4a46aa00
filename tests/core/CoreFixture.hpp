/*
 * Clears the static state of the core, economy, online, telemetry and map classes through one
 * override, and offers a helper that puts managers into the scene. Derived fixtures extend the
 * reset by overriding it and calling this version first, as it does with its own base. Tests then
 * place the doubles they need in their SetUp.
 */
#pragma once
#include "core/Constant.hpp"
#include "core/GlobalTimer.hpp"
#include "core/Localise.hpp"
#include "core/LocalizationManager.hpp"
#include "core/Singleton.hpp"
#include "core/SoundDontDestroy.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/Util.hpp"
#include "core/VexelConstant.hpp"
#include "economy/FortuneWheel.hpp"
#include "economy/RewardManager.hpp"
#include "economy/TaskDesigner.hpp"
#include "level/MachineDeseigner.hpp"
#include "map/GameManager.hpp"
#include "support/EngineFixture.hpp"
#include "online/AccountMerge.hpp"
#include "telemetry/AnalyticsData.hpp"
#include "telemetry/CustomAnalytics.hpp"
#include "telemetry/AnalyticsRequest.hpp"

// A headless engine whose foundation statics start from their process-start
// values in every test. Later test programs derive from it and add theirs.
class CoreFixture : public dwtest::EngineFixture {
 protected:
  // A class with statics that is missing from this chain would carry its values from one test into
  // the next, making results depend on test order.
  void ResetStatics() override {
    dwtest::EngineFixture::ResetStatics();
    SingletonRegistry::ResetStatics();
    DontDestroy::ResetStatics();
    SoundDontDestroy::ResetStatics();
    SoundManager::ResetStatics();
    Constant::ResetStatics();
    VexelConstant::ResetStatics();
    Util::ResetStatics();
    LocalizationManager::ResetStatics();
    StringConstant::ResetStatics();
    Localise::ResetStatics();
    TaskDesigner::ResetStatics();
    RewardManager::ResetStatics();
    CustomAnalytics::ResetStatics();
    AnalyticsData::ResetStatics();
    AnalyticsRequest::ResetStatics();
    AccountMerge::ResetStatics();
    GlobalTimer::ResetStatics();
    TimerRewardsEngine::ResetStatics();
    FortuneWheel::ResetStatics();
    GameManager::ResetStatics();
    MachineDeseigner::ResetStatics();
  }

  // Puts a component on a new object of the scene.
  template <class T>
  T* Place(const std::string& name) {
    // The new object holds the component; the returned pointer is for access only and must not be
    // deleted.
    return engine().CreateGameObject(name)->AddComponent<T>();
  }
};
