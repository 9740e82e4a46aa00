#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/Clock.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"

namespace dwtest {

// A device clock the test moves by hand.
class FakeClock final : public dw::Clock {
 public:
  explicit FakeClock(int64_t utcMs = 1767225600000 /* 2026-01-01 00:00 UTC */, int64_t offsetMs = 0)
      : now_(utcMs), offset_(offsetMs) {}
  int64_t UtcNowMs() const override { return now_; }
  int64_t LocalOffsetMs(int64_t) const override { return offset_; }
  void Set(int64_t utcMs) { now_ = utcMs; }
  void Advance(int64_t ms) { now_ += ms; }
  void SetOffset(int64_t ms) { offset_ = ms; }

 private:
  int64_t now_;
  int64_t offset_;
};

// A random source that answers scripted values first, then seeded draws.
// Scripted integers are clamped into the asked range.
class ScriptedRandom final : public dw::RandomSource {
 public:
  explicit ScriptedRandom(uint64_t seed = 1) : fallback_(seed) {}
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;
  void Seed(uint64_t seed) override { fallback_.Seed(seed); }
  void PushInt(int v) { ints_.push_back(v); }
  void PushFloat(float v) { floats_.push_back(v); }
  int intDraws = 0, floatDraws = 0;

 private:
  std::deque<int> ints_;
  std::deque<float> floats_;
  dw::Mt19937Random fallback_;
};

// Captures the log while alive; restores the default sink after.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  struct Line {
    dw::LogLevel level;
    std::string text;
  };
  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(const std::string& fragment) const;
  size_t Count(const std::string& fragment) const;
  size_t Errors() const;
  std::string Dump() const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
};

}  // namespace dwtest
