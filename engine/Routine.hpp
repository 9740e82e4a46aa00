#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>

namespace dw {

namespace detail {
struct RoutineEntry;
enum class WaitKind : int { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };
struct WaitSpec {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;
  std::function<bool()> predicate;
};
void BeginWait(RoutineEntry& entry, std::coroutine_handle<> leaf, WaitSpec spec);
void FailRoutine(RoutineEntry* entry);
}  // namespace detail

// A routine: a coroutine started on a component with StartCoroutine. It runs
// at once up to its first co_await, then resumes at the frame point its wait
// names. Awaiting another Routine runs that one to its end first.
// A coroutine lambda keeps its captures in the closure object, not in the
// routine: name the lambda so it outlives the routine, or use a member function.
class Routine {
 public:
  struct promise_type {
    detail::RoutineEntry* entry = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine from inside another runs it as a child.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  Handle release() { Handle h = h_; h_ = {}; return h; }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  Handle h_;
};

// What a routine waits for.
struct WaitAwaiter {
  detail::WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::BeginWait(*h.promise().entry, h, std::move(spec)); }
  void await_resume() const noexcept {}
};

// Resume in the routine step of the next frame.
inline WaitAwaiter NextFrame() { return {{detail::WaitKind::NextFrame, 0, nullptr}}; }
// Resume at the end of this frame (after rendering), or of the next when already there.
inline WaitAwaiter EndOfFrame() { return {{detail::WaitKind::EndOfFrame, 0, nullptr}}; }
// Resume once this many seconds of scaled time have passed (at least one frame later).
inline WaitAwaiter Seconds(float s) { return {{detail::WaitKind::Seconds, s, nullptr}}; }
// The same on unscaled time: a time scale of 0 does not hold it.
inline WaitAwaiter RealSeconds(float s) { return {{detail::WaitKind::RealSeconds, s, nullptr}}; }
// Resume on the first later frame where the condition holds.
inline WaitAwaiter Until(std::function<bool()> condition) {
  return {{detail::WaitKind::Until, 0, std::move(condition)}};
}
// Resume on the first later frame where the condition no longer holds.
inline WaitAwaiter While(std::function<bool()> condition) {
  return Until([c = std::move(condition)] { return !c(); });
}

// Identifies a started routine for StopCoroutine.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace dw
