/*
 * Runs the coroutines and timed calls of components, driven by frame steps. A routine runs at once
 * when started, until its first wait; the wait is stored in its entry, and a later frame step
 * resumes the innermost coroutine when that wait is over. Ending a routine destroys its coroutine
 * frame but leaves the entry in place, and cancelling a delayed call only marks it, so loops in
 * progress keep their indexes and pointers until Compact erases both. Owners are raw pointers,
 * read through only while their life flag says alive.
 */
#include "engine/Scheduler.hpp"

#include <algorithm>
#include <exception>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace dw::detail {

namespace {
// Slack for rounding in summed frame times: a wait due at 1.0 ends when the clock reads
// 0.99999995, as the sum 1.00000005 is past it.
constexpr double kTimeEpsilon = 1e-7;
}

void BeginWait(RoutineEntry& entry, std::coroutine_handle<> leaf, WaitSpec spec) {
  entry.scheduler->BeginWait(entry, leaf, std::move(spec));
}

// Must be called from inside a catch handler, since the bare throw picks up the exception being
// handled and would terminate the program without one. It only marks the entry; Resume or Ready
// then ends the routine.
void FailRoutine(RoutineEntry* entry) {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (entry) {
    entry->failed = true;
    std::string owner = entry->ownerLife && entry->ownerLife->alive && entry->owner
                            ? entry->owner->gameObject().path()
                            : std::string("a destroyed object");
    Log::Error("Exception in a routine of " + owner + ": " + what);
  } else {
    Log::Error("Exception in a routine: " + what);
  }
}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
  for (auto& e : routines_) {
    // Finish has already lowered the owner's count for finished entries, so only the others are
    // counted down here.
    if (!e->finished && e->ownerLife->alive && e->owner->routines_ > 0) --e->owner->routines_;
    if (e->top) {
      e->top.destroy();
      e->top = {};
    }
  }
  routines_.clear();
  endOfFrame_.clear();
  delayed_.clear();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner.alive() || !owner.gameObject().activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + owner.gameObject().name() +
                 "' is inactive!");
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>();
  // The reference outlives growth of routines_, because the vector moves the unique_ptr and not
  // the entry it holds.
  RoutineEntry& e = *entry;
  e.id = nextId_++;
  e.owner = &owner;
  e.ownerLife = owner.life();
  e.top = routine.release();
  e.top.promise().entry = &e;
  e.leaf = e.top;
  e.scheduler = this;
  ++owner.routines_;
  // Listed and counted before the first Resume, so that the body can already be found by Stop and
  // StopAll while it runs.
  routines_.push_back(std::move(entry));
  Resume(e);
  return RoutineHandle{e.finished ? 0 : e.id};
}

void Scheduler::BeginWait(RoutineEntry& e, std::coroutine_handle<> leaf, WaitSpec spec) {
  e.leaf = leaf;
  // Ready holds the routine back until frameCount has passed this value, so even a wait of zero
  // seconds begun in frame 10 lasts until frame 11.
  e.waitFrame = engine_.time().frameCount;
  if (spec.kind == WaitKind::Seconds) e.until = engine_.time().time + spec.seconds;
  if (spec.kind == WaitKind::RealSeconds) e.until = engine_.time().unscaledTime + spec.seconds;
  e.wait = std::move(spec);
  if (e.wait.kind == WaitKind::EndOfFrame) endOfFrame_.push_back(&e);
}

void Scheduler::Resume(RoutineEntry& e) {
  // Cleared first: a routine that suspends without beginning a new wait stays at None, which
  // RunFrameRoutines passes over.
  e.wait.kind = WaitKind::None;
  e.running = true;
  e.leaf.resume();
  e.running = false;
  // Stops asked for while the body ran were only noted by Finish; with running false again, the
  // frame can now be destroyed.
  if (e.failed || e.stopRequested || e.top.done() || !e.ownerLife->alive) Finish(e);
}

void Scheduler::Finish(RoutineEntry& e) {
  if (e.finished) return;
  if (e.running) {
    e.stopRequested = true;  // destroyed once it suspends
    return;
  }
  // Set before destroy, because destructors of the routine's locals may stop it again and must
  // then find nothing left to do.
  e.finished = true;
  if (e.ownerLife->alive && e.owner->routines_ > 0) --e.owner->routines_;
  if (e.top) {
    e.top.destroy();
    e.top = {};
  }
}

void Scheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& e : routines_)
    if (e->id == handle.id && !e->finished) Finish(*e);
}

void Scheduler::StopAll(const Component& owner) {
  // Depends on routines_ going up once in Start and down once when a routine ends; a count too low
  // would leave routines running.
  if (owner.routines_ == 0) return;  // most have none: no look through every routine
  for (auto& e : routines_)
    if (e->owner == &owner && !e->finished) Finish(*e);
}

void Scheduler::RoutineOwners(const std::function<bool(const Component*)>& among,
                              std::vector<const Component*>& out) const {
  // Repeats are looked for only among the owners added by this call; what the caller had in the
  // list stays untouched.
  const size_t from = out.size();
  for (const auto& e : routines_) {
    if (e->finished || !among(e->owner)) continue;
    if (std::find(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), e->owner) == out.end())
      out.push_back(e->owner);
  }
}

void Scheduler::CancelDelayedOf(const std::function<bool(const Component*)>& among) {
  for (auto& d : delayed_)
    if (!d.cancelled && among(d.owner)) d.cancelled = true;
}

size_t Scheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const auto& e) { return !e->finished && !e->stopRequested; }));
}

bool Scheduler::Ready(RoutineEntry& e) {
  const TimeState& t = engine_.time();
  if (t.frameCount <= e.waitFrame) return false;
  switch (e.wait.kind) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Seconds:
      return t.time + kTimeEpsilon >= e.until;
    case WaitKind::RealSeconds:
      return t.unscaledTime + kTimeEpsilon >= e.until;
    case WaitKind::Until: {
      bool done = false;
      try {
        done = e.wait.predicate && e.wait.predicate();
      } catch (...) {
        FailRoutine(&e);
        // A throwing predicate ends the routine without resuming it, so code after the wait does
        // not run.
        Finish(e);
        return false;
      }
      return done;
    }
    default:
      return false;
  }
}

void Scheduler::RunFrameRoutines() {
  // Routines started during this step wait at least until the next frame.
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.finished || e.running || e.stopRequested) continue;
    if (!e.ownerLife->alive) {
      Finish(e);
      continue;
    }
    if (e.wait.kind == WaitKind::None || e.wait.kind == WaitKind::EndOfFrame) continue;
    // The predicate run by Ready may have stopped this very routine, hence the second look at
    // finished before resuming a destroyed frame.
    if (Ready(e) && !e.finished) Resume(e);
  }
}

void Scheduler::RunEndOfFrame() {
  std::vector<RoutineEntry*> batch;
  // A routine that waits for the end of the frame again goes into the emptied list and runs at the
  // next call, not in this loop. No frame number is checked, so a wait begun this frame can end in
  // it.
  batch.swap(endOfFrame_);
  for (RoutineEntry* e : batch) {
    if (e->finished || e->stopRequested || e->wait.kind != WaitKind::EndOfFrame) continue;
    if (!e->ownerLife->alive) {
      Finish(*e);
      continue;
    }
    Resume(*e);
  }
}

void Scheduler::AddDelayed(Component& owner, std::string key, std::function<void()> call, float delay,
                           float repeat) {
  delayed_.push_back(Delayed{nextSeq_++, &owner, owner.life(), std::move(key), std::move(call),
                             engine_.time().time + std::max(0.0f, delay), repeat});
}

void Scheduler::CancelDelayed(const Component& owner, std::string_view key, bool all) {
  for (auto& d : delayed_)
    if (d.owner == &owner && (all || d.key == key)) d.cancelled = true;
}

bool Scheduler::IsDelayed(const Component& owner, std::string_view key, bool any) const {
  for (const auto& d : delayed_)
    if (!d.cancelled && d.life->alive && d.owner == &owner && (any || d.key == key)) return true;
  return false;
}

void Scheduler::RunDelayedCalls() {
  const double now = engine_.time().time;
  // Due calls are picked before any runs, so one added by a call waits for the next pass, and a
  // repeating one runs at most once per pass.
  std::vector<size_t> due;
  for (size_t i = 0; i < delayed_.size(); ++i) {
    const Delayed& d = delayed_[i];
    if (!d.cancelled && d.life->alive && now + kTimeEpsilon >= d.due) due.push_back(i);
  }
  std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return delayed_[a].due != delayed_[b].due ? delayed_[a].due < delayed_[b].due : delayed_[a].seq < delayed_[b].seq;
  });
  for (size_t i : due) {
    // Calls may add more; copy what is needed before the vector can move.
    if (delayed_[i].cancelled || !delayed_[i].life->alive) continue;
    std::function<void()> call = delayed_[i].call;
    Component* owner = delayed_[i].owner;
    if (delayed_[i].repeat >= 0) {
      // Counted from the due time, not from now, to keep the rhythm: due at 1.0 with repeat 0.5
      // and run at 1.2, it is next due at 1.5. The floor keeps a repeat of 0 moving forward.
      delayed_[i].due += std::max(delayed_[i].repeat, 1e-4f);
    } else {
      // Marked before the call, so that IsDelayed no longer reports it while it runs.
      delayed_[i].cancelled = true;
    }
    engine_.Guard(owner, "a delayed call", call);
  }
}

// Must not run from within a routine or delayed call, as the frame steps hold indexes and entry
// pointers that erasing would break.
void Scheduler::Compact() {
  // The end-of-frame list points into routines_: prune it first.
  endOfFrame_.erase(std::remove_if(endOfFrame_.begin(), endOfFrame_.end(),
                                   [](RoutineEntry* e) { return e->finished; }),
                    endOfFrame_.end());
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const auto& e) { return e->finished && !e->running; }),
                  routines_.end());
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                [](const Delayed& d) { return d.cancelled || !d.life->alive; }),
                 delayed_.end());
}

}  // namespace dw::detail
