#pragma once
#include <cstdint>
#include <memory>

// Told how the synchronisation of the global clock ended.
class GlobalTimerListener {
 public:
  virtual ~GlobalTimerListener() = default;
  virtual void timerAvailable() = 0;
  virtual void timerError() = 0;
};

// The clock of the countdowns: the server-corrected time (or the device time
// while no offset is known) taken once per process, advanced by the device
// clock from then on, so a server reply arriving later does not move it.
class GlobalTimer {
 public:
  static constexpr int STATUS_NETWORK_ERROR = 0;
  static constexpr int STATUS_LOADING = 1;
  static constexpr int STATUS_READY = 2;

  // The one instance, made on first use.
  static GlobalTimer* getGlobalTimerInst();
  // Replaces the listener told about the synchronisation.
  void setTimerListener(std::shared_ptr<GlobalTimerListener> listener);
  // Synchronises at once, on the calling thread.
  void prepareTimer();
  int getCurrentGlobalTimeStatus() const;
  int64_t getCurrentGlobalTime() const;

  // A fresh process: no instance, loading, no snapshot.
  static void ResetStatics();

 private:
  void ThreadStart();
  void setServerTimeByOrbwell();

  std::shared_ptr<GlobalTimerListener> timerListener;

  struct State {
    std::unique_ptr<GlobalTimer> inst;
    int loadStatus = STATUS_LOADING;
    int64_t serverTime = 0;  // clock value at the synchronisation
    int64_t localTime = 0;   // device clock at that moment
  };
  static State& s();
};
