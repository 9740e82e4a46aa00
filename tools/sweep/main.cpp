// Plays sub-levels of the content with the automatic player, each in a fresh
// headless process, and prints per area the levels won and lost, what was
// earned against the targets and the time played.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "support/LevelRun.hpp"

namespace {

// Options narrow the list of all levels to the ids to play, PlayLevels plays them and a callback
// prints a line per result. The returned results are then grouped by area into summaries, and any
// failure found there sets the exit status. Reports and filters work on zero-based level and sub
// numbers, which Short turns into the form shown to people. The names here are indexed by area
// number, so their order and count must match the loop over areas in main.
const char* kAreaNames[] = {"Beach Cafe", "Redorovaro", "Sea Lounge", "Indian Star",
                            "Ramen Cafe", "American Street", "Mexican", "France"};

void Usage() {
  std::cout << "usage: sweep [--careless] [--areas LIST] [--levels FROM-TO] [--subs ABC] [--sample]\n"
               "             [--jobs N] [--seed N] [--json FILE] [--quiet] [--trace]\n"
               "  --careless       the slow, careless player, also --weak (default: the good player)\n"
               "  --areas 0,3,5    only these areas (0 to 7)\n"
               "  --levels 1-5     only these levels, counted from 1 as the game shows them\n"
               "  --subs AB        only these sub-levels\n"
               "  --sample         the CI sample: every sub-level of the first three levels of every area, and a few later ones\n"
               "  --jobs N         levels played at once (default: the processors, at most 8)\n"
               "  --seed N         seed of the game's and the player's random draws (default 1)\n"
               "  --json FILE      every result as JSON\n"
               "  --quiet          only the area summaries\n"
               "  --trace          the player's last decisions for every level not won\n"
               "The exit status is 1 when the good player loses a level, a level logs an error, or the game\n"
               "does not end a level itself (with either player).\n";
}

// Adds the numbers of a comma-separated list to out. strtol leaves end at the first character it
// could not use, so "0,3" gives {0, 3} while "0,x" and "0,,3" fail. Items before the bad one are
// already in out by then, so a caller must not use the set after false.
bool ParseList(const std::string& text, std::set<int>& out) {
  std::stringstream s(text);
  std::string item;
  while (std::getline(s, item, ',')) {
    char* end = nullptr;
    long v = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end) return false;
    out.insert(static_cast<int>(v));
  }
  return true;
}

// Rounds to whole seconds before splitting, so a part never shows as 60: 59.6 becomes 60 and
// prints as 1m00s, and 3725 prints as 1h02m05s.
std::string Duration(double seconds) {
  const long s = static_cast<long>(seconds + 0.5);
  char buf[32];
  if (s >= 3600)
    std::snprintf(buf, sizeof buf, "%ldh%02ldm%02lds", s / 3600, (s / 60) % 60, s % 60);
  else
    std::snprintf(buf, sizeof buf, "%ldm%02lds", s / 60, s % 60);
  return buf;
}

// Level and sub are counted from 0, so level 0 with sub 2 reads "1-C". The sub must be 0 to 2, as
// it indexes the letters directly.
std::string Short(const autoplay::LevelId& id) {
  static const char* subs = "ABC";
  return std::to_string(id.level + 1) + "-" + subs[id.sub];
}

}  // namespace

int main(int argc, char** argv) {
  autoplay::RunOptions options;
  bool careless = false, sample = false, quiet = false, trace = false;
  std::set<int> areas, subs;
  int levelFrom = 1, levelTo = 1000;
  // sysconf returns -1 when it cannot tell, which the inner max turns into 1; 16 processors give
  // 8. The cap holds for this default only, as --jobs may ask for more.
  long jobs = std::min(8L, std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
  uint64_t seed = 1;
  std::string jsonFile;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument as the option's value and moves i past it. It stands after && in the
    // tests below, so it consumes an argument only once the option's name has matched. With no
    // argument left it returns false and the option ends up in the unknown branch.
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--careless" || a == "--weak") {
      careless = true;
    } else if (a == "--sample") {
      sample = true;
    } else if (a == "--quiet") {
      quiet = true;
    } else if (a == "--trace") {
      trace = true;
    } else if (a == "--areas" && value(v)) {
      if (!ParseList(v, areas)) {
        std::cerr << "sweep: --areas takes numbers 0 to 7 separated by commas, for example 0,3\n";
        return 2;
      }
    } else if (a == "--levels" && value(v)) {
      // "2-4" fills both ends. "3" converts only one number here, so the second scan reads it
      // alone and the range becomes 3 to 3.
      if (std::sscanf(v.c_str(), "%d-%d", &levelFrom, &levelTo) != 2) {
        if (std::sscanf(v.c_str(), "%d", &levelFrom) != 1) {
          std::cerr << "sweep: --levels takes FROM-TO, for example 1-5\n";
          return 2;
        }
        levelTo = levelFrom;
      }
    } else if (a == "--subs" && value(v)) {
      for (char c : v) {
        if (c < 'A' || c > 'C') {
          std::cerr << "sweep: --subs takes letters A, B and C, for example AB\n";
          return 2;
        }
        subs.insert(c - 'A');
      }
    } else if (a == "--jobs" && value(v)) {
      // Text that is no number makes strtol return 0, which is raised to 1, so at least one level
      // is played at a time.
      jobs = std::max(1L, std::strtol(v.c_str(), nullptr, 10));
    } else if (a == "--seed" && value(v)) {
      seed = std::strtoull(v.c_str(), nullptr, 10);
    } else if (a == "--json" && value(v)) {
      jsonFile = v;
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else {
      std::cerr << "sweep: unknown option " << a << "\n";
      Usage();
      return 2;
    }
  }
  options.seed = seed;
  // Built after all arguments are read, so --seed and --careless work in either order. The game
  // and the player share the one seed.
  options.player = careless ? autoplay::PlayerOptions::Careless(seed) : autoplay::PlayerOptions::Good(seed);

  std::vector<autoplay::LevelId> ids;
  for (const autoplay::LevelId& id : autoplay::AllLevels()) {
    // A level must pass every filter given, and an empty set means no restriction. With --areas 0
    // --levels 1-2 --subs A, only 1-A and 2-A of area 0 remain.
    if (!areas.empty() && !areas.count(id.area)) continue;
    if (id.level + 1 < levelFrom || id.level + 1 > levelTo) continue;
    if (!subs.empty() && !subs.count(id.sub)) continue;
    if (sample && !autoplay::InSample(id)) continue;
    ids.push_back(id);
  }
  if (ids.empty()) {
    std::cerr << "sweep: no sub-level matches\n";
    return 2;
  }
  std::cout << "Playing " << ids.size() << " sub-levels with the " << (careless ? "careless" : "good")
            << " player, " << jobs << " at a time\n"
            << std::flush;

  // Prints a result as it is reported, flushing so progress shows during a long sweep. --quiet
  // silences only these lines, since the summaries below use the returned results.
  auto results = autoplay::PlayLevels(ids, options, static_cast<int>(jobs), [&](const autoplay::LevelResult& r) {
    if (quiet) return;
    char line[256];
    std::snprintf(line, sizeof line, "  area %d %-5s %-28s %s %d/%d  coins %d  %s%s", r.id.area, Short(r.id).c_str(),
                  r.outcome.c_str(), r.targetKind.c_str(), r.reached, r.target, r.coins, Duration(r.seconds).c_str(),
                  r.errors.empty() ? "" : ("  " + std::to_string(r.errors.size()) + " errors").c_str());
    // The tutorials the player followed, by help id.
    std::string helps;
    // The first id brings the label and later ones a comma, so ids 2 and 5 print as "tutorials
    // 2,5".
    for (int h : r.stats.helps) helps += (helps.empty() ? "  tutorials " : ",") + std::to_string(h);
    if (r.stats.helpRunning) helps += " (one left running)";
    std::cout << line << helps << "\n" << std::flush;
  });

  bool bad = false;
  std::cout << "\n";
  for (int area = 0; area < 8; ++area) {
    int played = 0, won = 0;
    double seconds = 0;
    long reached = 0, target = 0, coins = 0;
    // These lists point into results, which must not be resized or reordered while they are in
    // use. One result may stand in several lists, for example both lost and with errors.
    std::vector<const autoplay::LevelResult*> lost;
    std::vector<const autoplay::LevelResult*> erred;
    std::vector<const autoplay::LevelResult*> unfinished;  // a tutorial still running at the end
    std::vector<const autoplay::LevelResult*> unended;
    for (const auto& r : results) {
      if (r.id.area != area) continue;
      ++played;
      won += r.won ? 1 : 0;
      seconds += r.seconds;
      // Targets of other kinds are not counted in coins, so adding them would spoil the comparison
      // of earned against target.
      if (r.targetKind == "coins") {
        reached += r.reached;
        target += r.target;
      }
      coins += r.coins;
      if (!r.won) lost.push_back(&r);
      if (!r.errors.empty()) erred.push_back(&r);
      if (r.stats.helpRunning) unfinished.push_back(&r);
      if (r.Fault()) unended.push_back(&r);
    }
    // Leaves out areas the filters excluded and keeps the percentage below from dividing by zero.
    if (played == 0) continue;
    char head[256];
    std::snprintf(head, sizeof head, "area %d %s: %d of %d won (%.0f%%), %s played\n", area, kAreaNames[area], won,
                  played, 100.0 * won / played, Duration(seconds).c_str());
    std::cout << head;
    std::cout << "  coin targets: " << reached << " earned against " << target << "; other coins " << coins << "\n";
    if (!lost.empty()) {
      std::cout << "  not won:";
      for (const auto* r : lost)
        std::cout << " " << Short(r->id) << " (" << r->outcome << ", " << r->targetKind << " " << r->reached << "/"
                  << r->target << ")";
      std::cout << "\n";
    }
    if (!unended.empty()) {
      std::cout << "  not ended by the game (a fault):";
      for (const auto* r : unended) std::cout << " " << Short(r->id) << " (" << r->outcome << ")";
      std::cout << "\n";
    }
    for (const auto* r : erred) {
      std::cout << "  errors in " << Short(r->id) << ":\n";
      // At most five errors are shown per level; the summary line above gives no total.
      for (size_t i = 0; i < r->errors.size() && i < 5; ++i) std::cout << "    " << r->errors[i] << "\n";
    }
    for (const auto* r : unfinished) std::cout << "  a tutorial was left running in " << Short(r->id) << "\n";
    // The careless player may lose or leave a tutorial running without failing the sweep. Logged
    // errors and levels the game did not end count against either player.
    if (!careless && !unfinished.empty()) bad = true;
    if (trace)
      for (const auto* r : lost) std::cout << "  last decisions in " << Short(r->id) << ":\n" << r->trace;
    if (!careless && (!lost.empty() || !erred.empty())) bad = true;
    if (careless && !erred.empty()) bad = true;
    if (!unended.empty()) bad = true;
  }
  // Written before the status is returned, so a failing sweep still leaves its results to look
  // into.
  if (!jsonFile.empty()) {
    dw::Json all = dw::Json::array();
    for (const auto& r : results) all.push_back(r.ToJson());
    std::ofstream(jsonFile) << all.dump(1);
  }
  return bad ? 1 : 0;
}
