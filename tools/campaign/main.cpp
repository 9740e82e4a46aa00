// Plays the whole game as a new player from a fresh data folder: the start-up,
// the language, the guided helps, the map, the levels, their results and the
// popups between them, restarting the process every few levels.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/Log.hpp"
#include "support/Campaign.hpp"
#include "support/EngineFixture.hpp"

namespace {

// Goes to standard output for --help, which exits with 0, and again after an unknown option, which
// exits with 2.
void Usage() {
  std::cout << "usage: campaign [--levels N] [--restart-every K] [--shots DIR] [--json FILE] [--seed N]\n"
               "                [--careless] [--data-dir DIR] [--session-gap H] [--trace]\n"
               "  --levels N         stop after N sub-levels won (default 60)\n"
               "  --restart-every K  quit and start the game again in the same data folder every K levels won\n"
               "                     (default 10)\n"
               "  --shots DIR        a PNG of every distinct screen met, named by order and screen\n"
               "  --json FILE        the levels and the summary as JSON\n"
               "  --seed N           seed of the game's and the player's random draws (default 1)\n"
               "  --careless         the slow, careless player\n"
               "  --data-dir DIR     the data folder (default: a fresh temporary one, removed after); a folder an\n"
               "                     earlier run left is played on from where that run quit\n"
               "  --session-gap H    the player's clock moves on H hours between sessions (default 0)\n"
               "  --trace            every press and screen on the error stream\n"
               "The exit status is 1 when the log has an error line, a screen has no way forward for 60 s of\n"
               "game time, a balance drops without a spend, a restart loses progress or currency, or a guided\n"
               "help does not finish.\n";
}

// Accepts text that is a whole number from start to end: an empty text, trailing characters as in
// 12x, and negative numbers are refused. out is written even when the result is false.
bool Number(const char* text, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return *text && !*end && out >= 0;
}

}  // namespace

// Returns 0 when the campaign is done, 1 when it failed and 2 for a command line it cannot use; in
// that last case no folder has been created yet.
int main(int argc, char** argv) {
  autoplay::CampaignOptions options;
  std::string json;
  std::filesystem::path dataDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the argument after the option and moves i past it, so the loop does not read it as an
    // option. At the end of the line it gives a null pointer, which the callers test first.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    long n = 0;
    if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (arg == "--careless") {
      options.careless = true;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--levels" || arg == "--restart-every" || arg == "--seed") {
      const char* v = value();
      // Zero passes as a seed but not as a count of levels.
      if (!v || !Number(v, n) || (arg != "--seed" && n < 1)) {
        std::cerr << "campaign: " << arg << " takes a number" << (arg == "--seed" ? "" : " of at least 1") << "\n";
        return 2;
      }
      if (arg == "--levels") options.levels = static_cast<int>(n);
      else if (arg == "--restart-every") options.restartEvery = static_cast<int>(n);
      else options.seed = static_cast<uint64_t>(n);
    } else if (arg == "--session-gap") {
      const char* v = value();
      char* end = nullptr;
      const double hours = v ? std::strtod(v, &end) : -1;
      // Written as a negated comparison so that nan, which strtod accepts and which compares false
      // with 0, is refused too.
      if (!v || !*v || *end || !(hours >= 0)) {
        std::cerr << "campaign: --session-gap takes a number of hours\n";
        return 2;
      }
      options.sessionGapHours = hours;
    } else if (arg == "--shots" || arg == "--json" || arg == "--data-dir") {
      const char* v = value();
      if (!v || !*v) {
        std::cerr << "campaign: " << arg << " takes a path\n";
        return 2;
      }
      if (arg == "--shots") options.shotsDir = v;
      else if (arg == "--json") json = v;
      else dataDir = v;
    } else {
      std::cerr << "campaign: unknown option " << arg << "\n";
      Usage();
      return 2;
    }
  }
  dw::Log::SetConsoleLevel(dw::LogLevel::Error);
  // Declared here so that the temporary folder outlives RunCampaign. It stays empty when
  // --data-dir is given, and that folder is kept for a later run.
  std::unique_ptr<dwtest::TempDir> temp;
  if (dataDir.empty()) {
    temp = std::make_unique<dwtest::TempDir>();
    dataDir = temp->path();
  }
  std::filesystem::create_directories(dataDir);
  options.dataDir = dataDir;
#ifdef DISHWOLD_APP_DIR
  // The downloaded areas come from this build's archives, beside the program.
  options.contentUrl = "file://" + std::filesystem::path(DISHWOLD_APP_DIR).lexically_normal().string();
#endif
  // endl flushes, so a line shows up when its step is reached even if the output goes to a pipe.
  options.progress = [](const std::string& line) { std::cout << line << std::endl; };
  std::cout << "Playing " << options.levels << " sub-levels with the " << (options.careless ? "careless" : "good")
            << " player, restarting every " << options.restartEvery << ", in " << dataDir.string() << std::endl;
  const autoplay::CampaignResult result = autoplay::RunCampaign(options);
  std::cout << "\n" << result.Summary();
  // Written for a failed campaign too. A file that cannot be written gives a message but does not
  // change the exit status.
  if (!json.empty()) {
    std::ofstream out(json);
    out << result.ToJson().dump(2) << "\n";
    if (!out) std::cerr << "campaign: cannot write " << json << "\n";
  }
  // Both parts are needed: a run with nothing wrong that won 58 of 60 sub-levels still counts as
  // failed.
  const bool ok = result.Ok() && result.Won() >= options.levels;
  std::cout << (ok ? "campaign done" : "campaign FAILED") << std::endl;
  return ok ? 0 : 1;
}
