// Loading and tearing down the gameplay scene of the busiest sub-level,
// headless. A load is the frame that switches to the scene (its objects are
// built and woken) and the frame after it (their Start: the level builds its
// kitchen); a teardown is the frame that switches from the scene, after some
// seconds of play, to an empty one. The first load of the process also reads
// and parses the content files, except the level panels, which the start-up's
// loading screen prepares (timed apart); the loads after it find them read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/SplashLoader.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/BuildPaths.hpp"
#include "engine/Engine.hpp"
#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UiModule.hpp"

namespace {

constexpr double kGoalMs = 20;
constexpr int kCycles = 8;
constexpr int kPlayFrames = 600;  // 10 s of play before each teardown
constexpr double kDt = 1.0 / 60.0;

struct Level {
  int area = 4, level = 22, sub = 2;
};

// The timed four-slot sub-level with the most kitchen parts (as the level benchmark picks it).
Level BusiestLevel() {
  Level best;
  size_t bestParts = 0;
  for (int area = 0; area <= 4; ++area) {  // the areas with a scene of their own
    std::ifstream in(dw::BuiltContentDir() / "tables" / "levels" / ("area" + std::to_string(area) + ".json"));
    dw::Json table = dw::Json::parse(in, nullptr, false);
    if (table.is_discarded() || !table.contains("levelData")) continue;
    for (size_t level = 0; level < table["levelData"].size(); ++level) {
      const dw::Json& subs = table["levelData"][level]["subLevelData"];
      for (size_t sub = 0; sub < subs.size(); ++sub) {
        const dw::Json& row = subs[sub];
        if (row.value("CustomerMaxSlotOpen", 0) != 4 || row.value("MaxLevelTime", 0.0) < 120) continue;
        const size_t parts = row.value("currentMachines", dw::Json::array()).size() +
                             row.value("currentIngredients", dw::Json::array()).size();
        if (parts > bestParts) {
          best = {area, static_cast<int>(level), static_cast<int>(sub)};
          bestParts = parts;
        }
      }
    }
  }
  return best;
}

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_GameplaySceneLoadAndTeardown(benchmark::State& state) {
  const Level id = BusiestLevel();
  const auto dir = std::filesystem::temp_directory_path() / ("dishwold-bench-scene-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "data");
  const auto empty = dir / "empty.json";
  std::ofstream(empty) << R"({"name": "Empty", "objects": []})";

  dw::Log::SetConsoleLevel(dw::LogLevel::Warning);
  for (auto _ : state) {
    dw::EngineConfig config;
    config.dataDir = dir / "data";
    config.seed = 1;
    dw::Engine engine(std::move(config));
    engine.Module<dw::RenderModule>().SetWindowSize(1280, 720);
    engine.Module<dw::InputModule>();
    engine.Module<dw::UiModule>();
    const auto s0 = std::chrono::steady_clock::now();
    engine.LoadSceneNow(0);  // the start-up scene's managers stay for every scene after it
    engine.Frame(kDt);
    const double startup = Ms(s0, std::chrono::steady_clock::now());
    // What the start-up's loading screen prepares while its text is up.
    const auto p0 = std::chrono::steady_clock::now();
    SplashLoader::PrepareLevelTemplates(engine);
    const double warmup = Ms(p0, std::chrono::steady_clock::now());
    LevelDesigner& levels = *LevelDesigner::Instance();
    levels.AreaIndex(id.area);
    levels.LevelIndex(id.level);
    levels.SubLevelIndex(id.sub);
    engine.LoadSceneFile(empty);
    engine.Frame(kDt);

    std::vector<double> loads, teardowns;
    size_t objects = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      engine.LoadScene(id.area + 2);
      const auto t0 = std::chrono::steady_clock::now();
      engine.Frame(kDt);
      engine.Frame(kDt);
      const auto t1 = std::chrono::steady_clock::now();
      loads.push_back(Ms(t0, t1));
      objects = engine.ObjectCount();
      for (int f = 0; f < kPlayFrames; ++f) engine.Frame(kDt);
      engine.LoadSceneFile(empty);
      const auto t2 = std::chrono::steady_clock::now();
      engine.Frame(kDt);
      const auto t3 = std::chrono::steady_clock::now();
      teardowns.push_back(Ms(t2, t3));
    }
    const double first = loads.front();
    const double load = Median(std::vector<double>(loads.begin() + 1, loads.end()));
    const double teardown = Median(teardowns);
    const double worstTeardown = *std::max_element(teardowns.begin(), teardowns.end());
    state.SetIterationTime((load + teardown) / 1000.0);
    state.counters["startup_ms"] = startup;
    state.counters["loading_screen_ms"] = warmup;
    state.counters["first_load_ms"] = first;
    state.counters["load_ms"] = load;
    state.counters["teardown_ms"] = teardown;
    state.counters["objects"] = static_cast<double>(objects);
    auto verdict = [](double ms) { return ms < kGoalMs ? "meets the goal" : "MISSES the goal"; };
    std::printf(
        "\nthe start-up scene and its first frame: %.2f ms; its loading screen prepares the level panels: %.2f ms\n"
        "the gameplay scene of area %d level %d-%c (%zu objects once loaded), %d loads and teardowns:\n"
        "  first load %.2f ms, with reading the content files (goal: under %.0f ms; %s)\n"
        "  load %.2f ms, the median of the loads after it (goal: under %.0f ms; %s)\n"
        "  teardown %.2f ms, the median after %d s of play; the slowest %.2f ms (goal: under %.0f ms; %s)\n\n",
        startup, warmup, id.area, id.level + 1, "ABC"[id.sub], objects, kCycles, first, kGoalMs, verdict(first), load, kGoalMs,
        verdict(load), teardown, kPlayFrames / 60, worstTeardown, kGoalMs, verdict(teardown));
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_GameplaySceneLoadAndTeardown)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
