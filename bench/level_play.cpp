// One busy sub-level (four customer slots, the fullest kitchen) played by the
// automatic player for 120 s of game time at 60 frames per second, headless:
// the wall time against real time, the cost of one frame, and the peak
// resident memory of the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>

#include "support/LevelRun.hpp"

namespace {

constexpr double kGameSeconds = 120;

// The timed sub-level with four slots and the most kitchen parts whose clock
// lasts the whole run; else the fullest four-slot one.
autoplay::LevelId BusiestLevel() {
  autoplay::LevelId best;
  size_t bestParts = 0;
  bool bestTimed = false;
  for (int area = 0; area < 8; ++area) {
    std::ifstream in(std::filesystem::path(DISHWOLD_CONTENT_DIR) / "tables" / "levels" /
                     ("area" + std::to_string(area) + ".json"));
    dw::Json table = dw::Json::parse(in, nullptr, false);
    if (table.is_discarded() || !table.contains("levelData")) continue;
    for (size_t level = 0; level < table["levelData"].size(); ++level) {
      const dw::Json& subs = table["levelData"][level]["subLevelData"];
      for (size_t sub = 0; sub < subs.size(); ++sub) {
        const dw::Json& row = subs[sub];
        if (row.value("CustomerMaxSlotOpen", 0) != 4) continue;
        const size_t parts = row.value("currentMachines", dw::Json::array()).size() +
                             row.value("currentIngredients", dw::Json::array()).size();
        const bool timed = row.value("MaxLevelTime", 0.0) >= kGameSeconds;
        if ((timed && !bestTimed) || (timed == bestTimed && parts > bestParts)) {
          best = {area, static_cast<int>(level), static_cast<int>(sub)};
          bestParts = parts;
          bestTimed = timed;
        }
      }
    }
  }
  return best;
}

double PeakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_BusyLevel120s(benchmark::State& state) {
  const autoplay::LevelId id = BusiestLevel();
  autoplay::RunOptions options;
  options.maxSeconds = kGameSeconds;
  options.timeFrames = true;
  autoplay::LevelResult result;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    result = autoplay::PlayLevel(id, options);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(wall);

    std::vector<float> frames = result.frameMs;
    std::sort(frames.begin(), frames.end());
    const double median = frames.empty() ? 0 : frames[frames.size() / 2];
    const double p99 = frames.empty() ? 0 : frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    const double playMs = std::accumulate(result.frameMs.begin(), result.frameMs.end(), 0.0);
    const double played = result.seconds;
    const double speed = playMs > 0 ? played * 1000.0 / (playMs + result.playerMs) : 0;
    const double rss = PeakResidentMb();
    state.counters["game_s"] = played;
    state.counters["x_real_time"] = speed;
    state.counters["frame_median_ms"] = median;
    state.counters["frame_p99_ms"] = p99;
    state.counters["peak_rss_MB"] = rss;
    std::printf(
        "\n%s (%s target %d): %d frames, %.1f s of game time\n"
        "  wall time of play %.3f s (engine %.3f s, player %.3f s; whole run with start-up %.3f s)\n"
        "  %.0f times faster than real time (goal: at least 500)\n"
        "  one frame: median %.4f ms, 99th percentile %.4f ms (goal: median under 0.2 ms)\n"
        "  peak resident memory %.1f MB (goal: under 60 MB)\n"
        "  %d customers came; the level was played to the end of the run (%s)\n\n",
        id.Name().c_str(), result.targetKind.c_str(), result.target, result.frames, played,
        (playMs + result.playerMs) / 1000.0, playMs / 1000.0, result.playerMs / 1000.0, wall, speed, median, p99, rss,
        result.customers, result.outcome.c_str());
  }
}
BENCHMARK(BM_BusyLevel120s)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
