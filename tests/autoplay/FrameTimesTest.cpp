// How the level benchmark judges its frame times: each frame at its fastest
// over runs of the same play, and the figures drawn from a list of times.
#include <gtest/gtest.h>

#include <vector>

#include "support/LevelRun.hpp"

namespace {

autoplay::LevelResult Timed(std::vector<float> ms, std::vector<bool> pressed) {
  autoplay::LevelResult r;
  r.frameMs = std::move(ms);
  r.framePressed = std::move(pressed);
  r.frames = static_cast<int>(r.frameMs.size());
  return r;
}

TEST(FrameTimes, EachFrameTakesItsFastestRunOnlyWhenTheRunsPlayedTheSameFrames) {
  struct Case {
    const char* name;
    std::vector<autoplay::LevelResult> runs;
    std::vector<float> fastest;
  };
  const std::vector<Case> cases = {
      {"an interruption in one run is gone, a slow frame in every run stays",
       {Timed({1, 9, 1, 5}, {false, true, false, false}), Timed({1, 1, 1, 6}, {false, true, false, false}),
        Timed({2, 1, 1, 5}, {false, true, false, false})},
       {1, 1, 1, 5}},
      {"one run is its own fastest", {Timed({3, 4}, {true, false})}, {3, 4}},
      {"another frame count", {Timed({1, 2}, {false, false}), Timed({1, 2, 3}, {false, false, false})}, {}},
      {"a press on another frame", {Timed({1, 2}, {true, false}), Timed({1, 2}, {false, true})}, {}},
      {"no runs", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(autoplay::FastestPerFrame(c.runs), c.fastest) << c.name;
}

TEST(FrameTimes, FiguresCountTheFramesOverThreeMediansAndTheirPresses) {
  // 100 frames: 95 of 1 ms, then 3.5 ms with a press, 3 ms (on the bar, not
  // over it), 8 ms, 4 ms with a press, 20 ms.
  std::vector<float> ms(95, 1.0f);
  std::vector<bool> pressed(95, false);
  for (auto [t, p] : std::vector<std::pair<float, bool>>{{3.5f, true}, {3, false}, {8, false}, {4, true}, {20, false}}) {
    ms.push_back(t);
    pressed.push_back(p);
  }
  const autoplay::FrameFigures f = autoplay::SummarizeFrames(ms, pressed);
  EXPECT_EQ(f.medianMs, 1.0);
  EXPECT_EQ(f.p99Ms, 20.0);  // the 100th of 100 sorted
  EXPECT_EQ(f.slow, 4);
  EXPECT_EQ(f.slowWithPress, 2);

  const autoplay::FrameFigures none = autoplay::SummarizeFrames({}, {});
  EXPECT_EQ(none.medianMs, 0.0);
  EXPECT_EQ(none.slow, 0);
}

TEST(FrameTimes, TheTimesAndPressesComeBackFromAnIsolatedRun) {
  autoplay::LevelResult r = Timed({0.25f, 0.5f, 0.125f}, {false, true, false});
  const autoplay::LevelResult back = autoplay::LevelResult::FromJson(r.ToJson());
  EXPECT_EQ(back.frameMs, r.frameMs);
  EXPECT_EQ(back.framePressed, r.framePressed);

  // A result without times (an untimed run) reads as none.
  const autoplay::LevelResult untimed = autoplay::LevelResult::FromJson(autoplay::LevelResult{}.ToJson());
  EXPECT_TRUE(untimed.frameMs.empty());
  EXPECT_TRUE(untimed.framePressed.empty());
}

}  // namespace
