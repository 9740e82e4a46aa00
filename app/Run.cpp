#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/Options.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Files.hpp"

namespace dishwold {

namespace {
// SDL's per-user folder of the game; the working folder when there is none.
std::filesystem::path DefaultDataDir() {
  std::filesystem::path p = dw::DefaultDataFolder();
  return p.empty() ? std::filesystem::current_path() / "dishwold-data" : p;
}
}  // namespace

int Run(const Options& options) {
  dw::EngineConfig config;
  config.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  config.headless = true;  // the window front end attaches here once it exists
  config.seed = options.seed;
  std::error_code ec;
  std::filesystem::create_directories(config.dataDir, ec);
  if (ec) {
    std::cerr << "cannot create the data folder " << config.dataDir << ": " << ec.message() << "\n";
    return 1;
  }
  dw::Engine engine(std::move(config));
  try {
    engine.LoadSceneNow(0);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Start-up scene could not be loaded: ") + e.what());
    return 1;
  }
  long frames = options.frames < 0 ? 600 : options.frames;
  for (long i = 0; i < frames && !engine.quitRequested(); ++i) engine.Frame(1.0 / 60.0);
  engine.SendApplicationQuit();
  return 0;
}

}  // namespace dishwold
