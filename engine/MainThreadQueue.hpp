#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace dw {

// Work posted from worker threads (HTTP, loads) and run on the main thread at
// the start of the next frame, in the order it was posted.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  // Runs everything posted before the call; work posted meanwhile waits for the next.
  size_t Drain();
  size_t Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace dw
