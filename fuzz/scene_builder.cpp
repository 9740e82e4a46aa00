// Any JSON as a scene file, and as an object template, of the downloaded
// areas: building it with the game's component classes ends in objects or a
// ContentError, the objects live a few frames, and nothing of it stays behind
// when the next scene is loaded.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "FuzzSupport.hpp"
#include "engine/Engine.hpp"
#include "engine/JsonRead.hpp"

namespace {

dw::Engine& TheEngine() {
  static std::unique_ptr<dw::Engine> engine = [] {
    dw::EngineConfig config;
    config.dataDir = fuzz::Scratch("scene") / "data";
    config.headless = true;
    config.seed = 1;
    std::filesystem::create_directories(config.dataDir);
    auto e = std::make_unique<dw::Engine>(std::move(config));
    std::filesystem::create_directories(fuzz::Scratch("scene") / "content" / "templates");
    e->content().AddRoot(fuzz::Scratch("scene") / "content");
    return e;
  }();
  return *engine;
}

void Write(const std::filesystem::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  TheEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  dw::Json doc;
  std::string error;
  if (!dw::json::TryParse(text, doc, error)) return 0;
  dw::Engine& engine = TheEngine();
  const std::filesystem::path content = fuzz::Scratch("scene") / "content";

  // As a scene: loaded at the end of a frame, then played for two frames.
  const std::filesystem::path scene = content / "fuzz_scene.json";
  Write(scene, text);
  engine.content().ClearCache();
  engine.LoadSceneFile(scene);
  for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 30);

  // As a template, placed in that scene.
  Write(content / "templates" / "FuzzTemplate.json", text);
  engine.content().ClearCache();
  try {
    engine.Instantiate("FuzzTemplate");
  } catch (const std::exception&) {
  }
  engine.Frame(1.0 / 30);

  // An empty scene replaces it all.
  Write(scene, R"({"name": "Empty"})");
  engine.content().ClearCache();
  engine.LoadSceneFile(scene);
  engine.Frame(1.0 / 30);
  for (const dw::GameObject* o : engine.RootObjects(engine.activeScene().handle)) {
    (void)o;
    __builtin_trap();  // an object of the fuzzed scene survived the switch
  }
  return 0;
}
