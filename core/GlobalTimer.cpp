/*
 * Pairs a clock value with the device clock read at about the same moment and answers later time
 * queries from that pair. prepareTimer runs ThreadStart under the lock, which moves the status
 * from loading to ready or error and calls the listener before it returns. The pair and the status
 * live in one static State rather than in the instance, and while both readings are zero a query
 * simply gives the device time.
 */
#include "core/GlobalTimer.hpp"

#include <exception>
#include <mutex>
#include <string>

#include "core/RewardEngine.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "economy/RewardManager.hpp"
#include "engine/Log.hpp"

GlobalTimer::State& GlobalTimer::s() {
  static State state;
  return state;
}

void GlobalTimer::ResetStatics() {
  std::lock_guard<std::recursive_mutex> hold(TimerRewardsEngine::getLockObject());
  // Destroys the instance, so pointers handed out earlier by getGlobalTimerInst must not be used
  // after this.
  s().inst.reset();
  s().loadStatus = STATUS_LOADING;
  s().serverTime = 0;
  s().localTime = 0;
}

GlobalTimer* GlobalTimer::getGlobalTimerInst() {
  std::lock_guard<std::recursive_mutex> hold(TimerRewardsEngine::getLockObject());
  if (!s().inst) s().inst.reset(new GlobalTimer());
  return s().inst.get();
}

void GlobalTimer::setTimerListener(std::shared_ptr<GlobalTimerListener> listener) {
  timerListener = std::move(listener);
}

void GlobalTimer::prepareTimer() {
  // Held until the listener has been called; the mutex is recursive, so the listener may call
  // getGlobalTimerInst on this thread.
  std::lock_guard<std::recursive_mutex> hold(TimerRewardsEngine::getLockObject());
  ThreadStart();
}

int GlobalTimer::getCurrentGlobalTimeStatus() const { return s().loadStatus; }

int64_t GlobalTimer::getCurrentGlobalTime() const {
  // With 5000 stored against a device reading of 4000, a device clock now at 4600 gives 5600.
  return s().serverTime + (RewardEngine::getSystemCurrentMillis() - s().localTime);
}

void GlobalTimer::setServerTimeByOrbwell() {
  int64_t time = RewardManager::SERVER_TIME_READY ? RewardEngine::getServerCurrentMillis()
                                                  : RewardEngine::getSystemCurrentMillis();
  // The snapshot keeps the offset known now; the device clock it is paired
  // with is what later readings advance it by.
  s().serverTime = time;
  s().localTime = RewardEngine::getSystemCurrentMillis();
  dw::Log::Info("TimerRewardEngine Time = " + std::to_string(time));
}

void GlobalTimer::ThreadStart() {
  // Keeps the listener alive even if the call below replaces it.
  std::shared_ptr<GlobalTimerListener> listener = timerListener;
  try {
    s().loadStatus = STATUS_LOADING;
    s().serverTime = s().localTime = RewardEngine::getSystemCurrentMillis();
    try {
      setServerTimeByOrbwell();
    } catch (const std::exception& e) {
      dw::Log::Warning(e.what());
      // A failed reading falls back to the device clock for both values, so the offset is zero and
      // the status still becomes ready.
      s().serverTime = s().localTime = RewardEngine::getSystemCurrentMillis();
    }
    s().loadStatus = STATUS_READY;
    if (listener) listener->timerAvailable();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Global clock failed: ") + e.what());
    s().loadStatus = STATUS_NETWORK_ERROR;
    if (listener) listener->timerError();
  }
}
