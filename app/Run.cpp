/*
 * Sets up and runs the game from its parsed options, with or without a window. Run checks the
 * options that can fail cheaply, prepares the data folder and log, opens the window, and only then
 * builds the engine and loads scene 0. The developer starts are applied next, and after them the
 * frame loop, fixed-step when headless and clock-driven otherwise. The window outlives the engine
 * because the engine draws through its renderer. The exit status is 2 for a developer option that
 * cannot be carried out and 1 for a failure of the folder, window, start-up scene or screenshot.
 */
#include <SDL2/SDL.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/DevDriver.hpp"
#include "app/DevLevel.hpp"
#include "app/DevPopups.hpp"
#include "app/DevProgress.hpp"
#include "app/DevBonus.hpp"
#include "app/DevRoom.hpp"
#include "app/Options.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/input/SdlEvents.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UiModule.hpp"

namespace dishwold {

namespace {
// SDL's per-user folder of the game; the working folder when there is none.
std::filesystem::path DefaultDataDir() {
  std::filesystem::path p = dw::DefaultDataFolder();
  return p.empty() ? std::filesystem::current_path() / "dishwold-data" : p;
}

std::filesystem::path ProgramDir() {
  std::filesystem::path dir;
  // SDL hands over a string that the caller must release with SDL_free. When it returns null the
  // path stays empty, so a folder appended to it becomes relative to the working folder.
  if (char* base = SDL_GetBasePath()) {
    dir = base;
    SDL_free(base);
  }
  return dir;
}

// A file:// address of a folder, its path percent-encoded.
std::string FileUrl(const std::filesystem::path& folder) {
  static const char* kHex = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : std::filesystem::absolute(folder).generic_string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  while (url.size() > 7 && url.back() == '/') url.pop_back();
  return url;
}

// The content addresses may name the program's folder, where the build puts
// the downloaded areas' archives.
void ResolveProgramDir(dw::Engine& engine) {
  // Only settings of this concrete type can be rewritten here; with another type the addresses
  // stay as they are.
  auto* settings = dynamic_cast<dw::BuildSettings*>(&engine.Module<dw::PlatformModule>().settings());
  if (!settings) return;
  const std::string placeholder = "{programDir}";
  for (const char* key : {"content.primaryUrl", "content.fallbackUrl"}) {
    std::string value = settings->GetString(key);
    const size_t at = value.find(placeholder);
    if (at == std::string::npos) continue;
    std::string dir = FileUrl(ProgramDir()).substr(7);
    const bool fileUrl = value.rfind("file://", 0) == 0 && at == 7;
    value.replace(at, placeholder.size(), fileUrl ? dir : ProgramDir().string());
    settings->Set(key, value);
  }
}

std::string HeadlessHint() {
  return "Run without a window, for example:\n"
         "  dishwold --headless --frames 120 --screenshot shot.png\n"
         "or pick SDL's off-screen video driver: SDL_VIDEODRIVER=offscreen dishwold --frames 120 --screenshot shot.png\n";
}

// The window and its renderer; released after the engine that draws on them.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool software = false;
  // The renderer goes before the window it belongs to, and the video subsystem last. Each step has
  // its own test because OpenWindow can give up halfway, and a headless run never calls it.
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

bool OpenWindow(Window& w, const Options& options, std::string& error) {
  // Linear filtering for scaled textures. SDL reads this hint when a texture is created, so it has
  // to be set before any exist.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Keeps SDL from sending a touch event for each mouse event, so one click does not arrive as two
  // presses.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // On Android the back button then arrives as a key event instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display available (") + SDL_GetError() + ")";
    return false;
  }
  // SDL falls back to an invisible window when there is no display; that is
  // only wanted when asked for (SDL_VIDEODRIVER=offscreen or dummy).
  const char* driver = SDL_GetCurrentVideoDriver();
  // A variable that is set but empty counts as not asked for.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy") && !(asked && *asked)) {
    error = "no display available";
    return false;
  }
  w.window = SDL_CreateWindow("Dishwold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w.window) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return false;
  }
  w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w.renderer) {
    dw::Log::Warning(std::string("No hardware renderer (") + SDL_GetError() + "); drawing in software");
    // Reached when the accelerated renderer fails. The software flag tells the frame loop to pace
    // itself, since vertical sync is not requested here.
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    w.software = true;
  }
  if (!w.renderer) {
    error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
    return false;
  }
  // Applies to SDL's own fills and lines; textures carry their own blend mode.
  SDL_SetRenderDrawBlendMode(w.renderer, SDL_BLENDMODE_BLEND);
  return true;
}
}  // namespace

int Run(const Options& options) {
  if (!options.socialFixture.empty()) {
    std::error_code ec;
    // The error_code form reports a bad path as "no such file" instead of throwing. This check and
    // the popup one come before any folder, log or window is made, so a mistyped option leaves
    // nothing behind.
    if (!std::filesystem::is_regular_file(options.socialFixture, ec)) {
      std::cerr << "dishwold: --social-fixture " << options.socialFixture.string() << ": there is no such file\n";
      return 2;
    }
    SetSocialFixture(options.socialFixture);
  }
  if (!options.popup.empty() && !FindDevPopup(options.popup)) {
    std::cerr << "dishwold: --popup " << options.popup << ": there is no popup of that name; the popups are: "
              << DevPopupNames() << "\n";
    return 2;
  }
  dw::EngineConfig config;
  config.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  config.headless = options.headless;
  config.seed = options.seed;
  std::error_code ec;
  // A folder that already exists is not an error.
  std::filesystem::create_directories(config.dataDir, ec);
  if (ec) {
    std::cerr << "cannot create the data folder " << config.dataDir << ": " << ec.message() << "\n";
    return 1;
  }
  // The whole log goes to the data folder; the terminal shows what needs attention.
  if (!dw::Log::OpenFile(config.dataDir / "dishwold.log"))
    dw::Log::Warning("Cannot write the log file " + (config.dataDir / "dishwold.log").string());
  if (!options.verbose) dw::Log::SetConsoleLevel(dw::LogLevel::Warning);

  // Declared outside the engine's block, so it is destroyed after the engine on each way out, the
  // early returns included. In a headless run both pointers stay null.
  Window window;
  if (!options.headless) {
    std::string error;
    if (!OpenWindow(window, options, error)) {
      std::cerr << "dishwold: " << error << ".\n" << HeadlessHint();
      return 1;
    }
  }

  int status = 0;
  {
    dw::Engine engine(std::move(config));
    auto& render = engine.Module<dw::RenderModule>();
    render.fonts().AddSearchDir(ProgramDir() / "fonts");
    render.SetWindowSize(options.width, options.height);
    engine.Module<dw::InputModule>();
    auto& ui = engine.Module<dw::UiModule>();
    dw::SdlEventPump pump(engine);
    // Done before the start-up scene loads, so that scene already finds the finished addresses.
    ResolveProgramDir(engine);
    if (window.renderer) {
      render.AttachRenderer(window.renderer);
      ui.textInputHook = [](bool on) {
        if (on) SDL_StartTextInput();
        else SDL_StopTextInput();
      };
      // SDL 2 can start with text input switched on; it stays off until the hook asks for it.
      SDL_StopTextInput();
    }
    try {
      engine.LoadSceneNow(0);
    } catch (const std::exception& e) {
      dw::Log::Error(std::string("Start-up scene could not be loaded: ") + e.what());
      return 1;
    }
    // The four developer starts are tested independently. If several are given they run in this
    // order, each after one more frame, and the first that fails ends the run with status 2.
    if (options.progress) {
      // The save is read in the first frame; the progress goes into it before the map loads.
      engine.Frame(1.0 / 60.0);
      std::string error;
      if (!WinProgress(engine, *options.progress, error)) {
        std::cerr << "dishwold: " << error << "\n";
        return 2;
      }
    }
    if (options.level) {
      // The start-up scene's managers take their first frame (the save is
      // read there); then the sub-level is set and its scene asked for.
      engine.Frame(1.0 / 60.0);
      std::string error;
      if (!OpenLevel(engine, *options.level, error)) {
        std::cerr << "dishwold: " << error << "\n";
        return 2;
      }
    }
    if (options.room) {
      // As for --level: the save is read in the first frame.
      engine.Frame(1.0 / 60.0);
      std::string error;
      if (!OpenRoom(engine, *options.room, error)) {
        std::cerr << "dishwold: " << error << "\n";
        return 2;
      }
    }

    if (options.bonus) {
      // As for --level: the save is read in the first frame.
      engine.Frame(1.0 / 60.0);
      std::string error;
      if (!OpenBonus(engine, *options.bonus, error)) {
        std::cerr << "dishwold: " << error << "\n";
        return 2;
      }
    }

    DevDriver dev(options);
    std::string devError;
    if (options.headless) {
      // Without a frame count a headless run stops after 600 frames, which is ten seconds of game
      // time at the fixed step.
      long frames = options.frames < 0 ? 600 : options.frames;
      for (long i = 0; i < frames && !engine.quitRequested(); ++i) {
        // A false result ends the loop. It counts as a failure only if devError was filled, which
        // is looked at after the loop.
        if (!dev.BeforeFrame(engine, devError)) break;
        // The fixed step makes game time independent of how fast the machine runs the loop.
        engine.Frame(1.0 / 60.0);
      }
    } else {
      uint64_t last = SDL_GetPerformanceCounter();
      const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
      for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window.window, &ww, &wh);
        SDL_GetRendererOutputSize(window.renderer, &dw, &dh);
        // Sizes of zero would divide by zero below, so the last good values stay in force. A
        // 1280x720 window with a 2560x1440 output gives a pixel scale of 2 in both directions.
        // This is repeated each frame because the window can be resized.
        if (ww > 0 && wh > 0 && dw > 0 && dh > 0) {
          pump.SetPixelScale(static_cast<float>(dw) / static_cast<float>(ww), static_cast<float>(dh) / static_cast<float>(wh));
          pump.SetDrawableSize(dw, dh);
          render.SetWindowSize(dw, dh);
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) pump.Handle(e);
        // Tested once the event queue is drained, so a close request ends the loop before another
        // frame runs.
        if (pump.quitRequested() || engine.quitRequested()) break;
        if (!dev.BeforeFrame(engine, devError)) break;
        uint64_t now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / freq;
        last = now;
        // The first frame has no earlier frame to measure from, so it takes a nominal step. Later
        // ones take the time since the previous reading, which includes any wait for vertical sync
        // or delay.
        engine.Frame(frame == 0 ? 1.0 / 60.0 : dt);
        // Without vertical sync (the software renderer) keep to about 60 frames a second.
        if (window.software) {
          double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
          // SDL_Delay takes whole milliseconds and the cast rounds down: a frame that took 4 ms
          // leaves 12.67 and waits 12.
          if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
        }
      }
    }
    if (!devError.empty()) {
      std::cerr << "dishwold: " << devError << "\n";
      status = 2;
    }
    // Taken while the renderer is still attached and before the game hears that it is quitting. A
    // failed screenshot replaces the status 2 of a developer error with 1.
    if (!options.screenshot.empty() && !render.SaveScreenshot(options.screenshot)) status = 1;
    engine.SendApplicationQuit();
    render.DetachRenderer();
  }
  return status;
}

}  // namespace dishwold
