#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace dw {

class Component;
class Engine;

namespace detail {

struct RoutineEntry {
  uint64_t id = 0;
  Component* owner = nullptr;
  LifePtr ownerLife;
  Routine::Handle top;
  std::coroutine_handle<> leaf;
  WaitSpec wait;
  double until = 0;
  int64_t waitFrame = 0;
  bool running = false;
  bool stopRequested = false;
  bool failed = false;
  bool finished = false;
  class Scheduler* scheduler = nullptr;
};

// Routines and delayed calls of every component, in start order.
class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}
  ~Scheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  // For a set of components asked about at once (a tree put away): one look
  // at each routine or delayed call instead of one pass per component. The
  // owners, each once and in no set order, that `among` takes and that have
  // a routine not yet finished; and the cancelling of every delayed call of
  // the owners it takes (as CancelDelayed with `all` for each).
  void RoutineOwners(const std::function<bool(const Component*)>& among, std::vector<const Component*>& out) const;
  void CancelDelayedOf(const std::function<bool(const Component*)>& among);
  size_t RunningCount() const;

  void AddDelayed(Component& owner, std::string key, std::function<void()> call, float delay, float repeat);
  void CancelDelayed(const Component& owner, std::string_view key, bool all);
  bool IsDelayed(const Component& owner, std::string_view key, bool any) const;

  // Frame steps.
  void RunFrameRoutines();
  void RunDelayedCalls();
  void RunEndOfFrame();
  void Compact();
  // Ends every routine and delayed call (engine shutdown).
  void Clear();

  void BeginWait(RoutineEntry& e, std::coroutine_handle<> leaf, WaitSpec spec);

 private:
  void Resume(RoutineEntry& e);
  void Finish(RoutineEntry& e);
  bool Ready(RoutineEntry& e);

  struct Delayed {
    uint64_t seq;
    Component* owner;
    LifePtr life;
    std::string key;
    std::function<void()> call;
    double due;
    float repeat;  // < 0: once
    bool cancelled = false;
  };

  Engine& engine_;
  uint64_t nextId_ = 1;
  uint64_t nextSeq_ = 1;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<RoutineEntry*> endOfFrame_;
  std::vector<Delayed> delayed_;
};

}  // namespace detail
}  // namespace dw
