/*
 * Runs posted work on the calling thread, logging what a piece throws.
 */
#include "engine/MainThreadQueue.hpp"

#include <exception>
#include <string>

#include "engine/Log.hpp"

namespace dw {

size_t MainThreadQueue::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the queue quickly and lets the work run unlocked, so it can call Post
    // itself without deadlock.
    batch.swap(queue_);
  }
  // One failing hand-over must not cost the others theirs.
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in work handed to the main thread: ") + e.what());
    } catch (...) {
      Log::Error("Exception in work handed to the main thread");
    }
  }
  return batch.size();
}

}  // namespace dw
