// One drawn frame of a 1280 x 720 scene with 300 sprites and 100 interface
// elements, through SDL's software renderer (no display needed). Goal: under
// 8 ms, half a frame at 60 frames a second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"

namespace {

// Keeps the engine at one heap address: Build fills it through references and then hands over only
// the pointer.
struct Scene {
  dw::Engine engine;
  explicit Scene(dw::EngineConfig c) : engine(std::move(c)) {}
};

std::unique_ptr<Scene> Build() {
  dw::EngineConfig config;
  config.dataDir = std::filesystem::temp_directory_path() / "dishwold-bench-render";
  config.seed = 7;
  auto scene = std::make_unique<Scene>(std::move(config));
  dw::Engine& e = scene->engine;
  auto& render = e.Module<dw::RenderModule>();
  render.SetWindowSize(1280, 720);
  e.CreateGameObject("Camera")->AddComponent<dw::Camera>();
  const char* layers[] = {"Background", "Kitchen", "CustomerIdol1", "Counter", "Effects"};
  for (int i = 0; i < 300; ++i) {
    auto* o = e.CreateGameObject("Sprite" + std::to_string(i));
    // Twenty columns by fifteen rows. Sprite 47 falls in column 7, row 2, at (-2.05, -3.3).
    o->transform().localPosition({-8.0f + (i % 20) * 0.85f, -4.5f + (i / 20) * 0.6f, 0});
    if (i % 7 == 0) o->transform().localEulerAngles({0, 0, 15.0f});
    auto* r = o->AddComponent<dw::SpriteRenderer>();
    r->sprite_ = dw::Sprite("Item" + std::to_string(i % 24));
    // Narrower than the 0.85 column step but taller than the 0.6 row step, so each row overlaps
    // the next.
    r->size_ = {0.8f, 0.8f};
    r->sortingLayerName_ = layers[i % 5];
    r->sortingOrder_ = i % 3;
  }
  auto* canvas = e.CreateGameObject("Canvas");
  canvas->AddComponent<dw::Canvas>()->referenceResolution_ = {1280, 720};
  for (int i = 0; i < 100; ++i) {
    auto* o = e.CreateGameObject("Element" + std::to_string(i), &canvas->transform());
    auto* rt = o->AddComponent<dw::RectTransform>();
    // Ten by ten cells, 120 x 66 apart for a size of 110 x 56, which leaves gaps of 10 both ways.
    rt->anchoredPosition({-600.0f + (i % 10) * 120.0f, -320.0f + (i / 10) * 66.0f});
    rt->sizeDelta({110, 56});
    if (i % 2 == 0) {
      auto* img = o->AddComponent<dw::Image>();
      img->sprite_ = dw::Sprite(i % 4 == 0 ? "Button" : "");
      if (i % 10 == 0) {
        img->type_ = dw::Image::Type::Filled;
        img->fillAmount_ = 0.6f;
      }
    } else {
      auto* t = o->AddComponent<dw::Text>();
      // Only odd i gets here: the 17 multiples of 3 take the Cyrillic text, the other 33 the Latin
      // one.
      t->text_ = i % 3 ? "Coins " + std::to_string(i * 10) : "Заказ " + std::to_string(i);
      t->fontSize_ = 22;
    }
  }
  render.AttachSoftwareTarget();
  for (int i = 0; i < 3; ++i) e.Frame(1.0 / 60.0);  // textures made once
  return scene;
}

// Build runs before the loop, so its cost stays out of the figure; the fixed step keeps game time
// independent of the wall time of a frame.
void BM_RenderFrame(benchmark::State& state) {
  auto scene = Build();
  for (auto _ : state) scene->engine.Frame(1.0 / 60.0);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
