/*
 * Moves control between nested coroutines by symmetric transfer: awaiting a child starts it and
 * its end resumes the parent, while the shared entry's leaf tracks which frame is running.
 */
#include "engine/Routine.hpp"

#include "engine/Scheduler.hpp"

namespace dw {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = h_.promise();
  child.entry = parent.promise().entry;
  child.continuation = parent;
  if (child.entry) child.entry->leaf = h_;
  return h_;  // run the child at once, up to its first wait
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  // In a failed entry the parent stays suspended, and a root has no continuation: both hand
  // control back to the resumer.
  if (p.continuation && p.entry && !p.entry->failed) {
    p.entry->leaf = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() { detail::FailRoutine(entry); }

}  // namespace dw
