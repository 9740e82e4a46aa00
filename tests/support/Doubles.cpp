/*
 * Provides a scripted random source and a log recorder for tests. Queued integers and floats are
 * used up separately, oldest first, before the seeded fallback draws; the recorder owns the log
 * sink during its lifetime and answers queries from the lines it stored.
 */
#include "support/Doubles.hpp"

#include <algorithm>

namespace dwtest {

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
  ++intDraws;
  if (!ints_.empty()) {
    int v = ints_.front();
    ints_.pop_front();
    // An empty range has no value to clamp to, so the lower bound is returned; the scripted value
    // is used up all the same.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The upper bound is exclusive: a scripted 7 for Range(0, 3) gives 2.
    return std::clamp(v, minInclusive, maxExclusive - 1);
  }
  return fallback_.Range(minInclusive, maxExclusive);
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
  ++floatDraws;
  if (!floats_.empty()) {
    float v = floats_.front();
    floats_.pop_front();
    return std::clamp(v, minInclusive, std::max(minInclusive, maxInclusive));
  }
  return fallback_.Range(minInclusive, maxInclusive);
}

LogCapture::LogCapture() {
  dw::Log::SetSink([this](dw::LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { dw::Log::SetSink(nullptr); }

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

size_t LogCapture::Count(const std::string& fragment) const {
  return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.text.find(fragment) != std::string::npos;
  }));
}

size_t LogCapture::Errors() const {
  return static_cast<size_t>(
      std::count_if(lines_.begin(), lines_.end(), [](const Line& l) { return l.level == dw::LogLevel::Error; }));
}

std::string LogCapture::Dump() const {
  std::string out;
  for (const auto& l : lines_) out += l.text + "\n";
  return out;
}

}  // namespace dwtest
