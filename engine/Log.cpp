#include "engine/Log.hpp"

#include <cstdio>

namespace dw {

Log::State& Log::state() {
  static State s;
  return s;
}

void Log::Write(LogLevel level, std::string_view message) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (s.sink) {
    s.sink(level, message);
    return;
  }
  static const char* const kTags[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(message.size()),
               message.data());
}

void Log::Once(LogLevel level, std::string_view key, std::string_view message) {
  State& s = state();
  {
    std::lock_guard lock(s.mutex);
    if (!s.once.emplace(key).second) return;
  }
  Write(level, message);
}

void Log::SetSink(Sink sink) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.sink = std::move(sink);
}

void Log::Reset() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.sink = nullptr;
  s.once.clear();
}

}  // namespace dw
