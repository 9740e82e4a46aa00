#include "engine/MainThreadQueue.hpp"

namespace dw {

size_t MainThreadQueue::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  for (auto& work : batch) work();
  return batch.size();
}

}  // namespace dw
