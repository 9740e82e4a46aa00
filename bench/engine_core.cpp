// Frame cost of many updating components, and the cost of building a scene file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace {

// Smallest useful Update: one multiplication and one addition, 1.5 more per frame at 1/60 second.
class Spinner : public dw::Component {
 public:
  float angle = 0;
  void Update() override { angle += dw::Time::deltaTime() * 90.0f; }
};

// Reads and writes its position through the transform, so the frame cost includes that access as
// well as the Update call.
class Drifter : public dw::Component {
 public:
  float speed = 1;
  void Update() override {
    dw::Vector3 p = transform().localPosition();
    p.x += speed * dw::Time::deltaTime();
    transform().localPosition(p);
  }
};

}  // namespace

// The type and field names here are the ones the generated scene file uses.
DISHWOLD_COMPONENT(Spinner).field("angle", &Spinner::angle);
DISHWOLD_COMPONENT(Drifter).field("speed", &Drifter::speed);

namespace {

std::filesystem::path BenchContent() {
  auto dir = std::filesystem::temp_directory_path() / "dishwold-bench-content";
  std::filesystem::create_directories(dir / "scenes");
  dw::Json objects = dw::Json::array();
  // Laid out in rows of 20: object 45 stands at x 5, y 2.
  for (int i = 0; i < 500; ++i) {
    objects.push_back({{"name", "Obj" + std::to_string(i)},
                       {"position", {i % 20, i / 20, 0}},
                       {"components",
                        {{{"type", "Spinner"}, {"fields", {{"angle", i}}}},
                         {{"type", "Drifter"}, {"fields", {{"speed", 0.5}}}}}}});
  }
  std::ofstream(dir / "scenes" / "00_bench.json") << dw::Json{{"name", "Bench"}, {"objects", objects}}.dump();
  return dir;
}

void BM_FrameOf2000Objects(benchmark::State& state) {
  dw::EngineConfig config;
  config.seed = 1;
  dw::Engine engine(std::move(config));
  // Two components on each object make 4,000 Update calls a frame.
  for (int i = 0; i < 2000; ++i) {
    dw::GameObject* o = engine.CreateGameObject("o" + std::to_string(i));
    o->AddComponent<Spinner>();
    o->AddComponent<Drifter>();
  }
  // The first frame of the new objects is left out of the timing.
  engine.Frame(1.0 / 60);
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.SetLabel("goal: under 0.2 ms a frame");
}
BENCHMARK(BM_FrameOf2000Objects)->Unit(benchmark::kMicrosecond);

void BM_Load500ObjectScene(benchmark::State& state) {
  dw::EngineConfig config;
  config.contentDir = BenchContent();
  config.seed = 1;
  dw::Engine engine(std::move(config));
  for (auto _ : state) {
    engine.content().ClearCache();  // parse the file every time, as a first load does
    engine.LoadSceneNow(0);
    // Clearing up is not timed. Without it each iteration would add another 500 objects to those
    // already loaded, and later loads would run in an ever fuller engine. The frame follows
    // LoadScene so that the requested switch is carried out before timing resumes.
    state.PauseTiming();
    engine.LoadScene(0);  // single-mode switch clears the previous copy
    engine.Frame(1.0 / 60);
    state.ResumeTiming();
  }
  state.SetLabel("goal: under 5 ms a load");
}
BENCHMARK(BM_Load500ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
