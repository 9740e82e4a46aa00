// One frame of 1,000 animators and 1,000 running tweens.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/tween/Tweens.hpp"

namespace {

// Target of the animation event in the "Cooking" state; it does almost nothing, so the timing
// shows the cost of the call and not of the work.
class Receiver : public dw::Component {
 public:
  int calls = 0;
  void OnQuarter() { ++calls; }
};

}  // namespace

// The registered name must match the "method" text in the controller file.
DISHWOLD_COMPONENT(Receiver).method("OnQuarter", &Receiver::OnQuarter);

namespace {

// Writes the controller that SetController("Bench") names. The temporary stream closes at the end
// of its statement, so the file is complete before an engine reads it.
std::filesystem::path BenchContent() {
  auto dir = std::filesystem::temp_directory_path() / "dishwold-bench-anim";
  std::filesystem::create_directories(dir / "anim");
  std::ofstream(dir / "anim" / "Bench.json") << R"({
    "parameters": {"MachineState": "int", "Clicked": "trigger"},
    "states": {
      "Idle": {"length": 1, "loop": true, "transitions": [{"to": "Cooking", "when": ["MachineState == 1"]}]},
      "Cooking": {"length": 0.5, "loop": true, "events": [{"time": 0.25, "method": "OnQuarter"}],
                  "transitions": [{"to": "Idle", "when": ["MachineState == 0"]}]},
      "Bump": {"length": 0.2, "transitions": [{"to": "Idle", "exitTime": 1}]}
    },
    "anyState": [{"to": "Bump", "when": ["Clicked"]}]
  })";
  return dir;
}

struct Scene {
  explicit Scene(int count) {
    dw::EngineConfig config;
    config.contentDir = BenchContent();
    config.seed = 1;
    engine = std::make_unique<dw::Engine>(std::move(config));
    auto& tweens = engine->Module<dw::Tweens>();
    for (int i = 0; i < count; ++i) {
      dw::GameObject* o = engine->CreateGameObject("o" + std::to_string(i));
      o->AddComponent<Receiver>();
      auto* a = o->AddComponent<dw::Animator>();
      a->SetController("Bench");
      // Odd objects meet the condition for "Cooking" and its event, even ones stay in "Idle", so
      // both states are measured.
      a->SetInteger("MachineState", i % 2);
      // Endless loops keep each tween running however many iterations are timed. Durations from
      // 0.5 to about 1.5 seconds spread the turning points over different frames.
      tweens.LocalMove(o->transform(), {1, 2, 0}, 0.5f + 0.001f * i).SetLoops(-1, dw::LoopType::Yoyo);
    }
    // One frame outside the timing absorbs the first-frame work of the new objects.
    engine->Frame(1.0 / 60);
  }
  std::unique_ptr<dw::Engine> engine;
};

// The tweens and animators steps alone.
void BM_AnimatorsAndTweensStep(benchmark::State& state) {
  Scene s(1000);
  auto& tweens = s.engine->Module<dw::Tweens>();
  auto& animators = s.engine->Module<dw::Animators>();
  // Calls the two phases directly, leaving out the rest of the engine's frame.
  for (auto _ : state) {
    tweens.OnPhase(dw::FramePhase::Tweens);
    animators.OnPhase(dw::FramePhase::Animators);
  }
  // Read after the loop, so the report shows how many were still active at the end.
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
  state.counters["animators"] = static_cast<double>(animators.animatorCount());
  state.SetLabel("goal: under 0.3 ms a frame");
}
BENCHMARK(BM_AnimatorsAndTweensStep)->Unit(benchmark::kMicrosecond);

// A whole engine frame of the same objects (their components' steps included).
void BM_FrameWith1000AnimatorsAndTweens(benchmark::State& state) {
  Scene s(1000);
  for (auto _ : state) s.engine->Frame(1.0 / 60);
  state.SetLabel("goal: under 0.3 ms for the animators and tweens");
}
BENCHMARK(BM_FrameWith1000AnimatorsAndTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
