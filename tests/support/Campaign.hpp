#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/BuildPaths.hpp"
#include "engine/Json.hpp"

// The campaign player: plays the whole game as a new player from a fresh
// data folder, through the real start-up, the language choice, the guided
// helps, the map, the levels and their results, and the popups between them,
// pressing through the pointer on what is drawn. Each session is a fresh
// process on the same data folder, so what a restart would lose shows.
namespace autoplay {

struct CampaignOptions {
  std::filesystem::path dataDir;  // required: the campaign's save folder (fresh or one it left)
  std::filesystem::path contentDir = dw::BuiltContentDir();
  int levels = 60;         // sub-levels won before it stops
  int restartEvery = 10;   // sub-levels won per process
  std::filesystem::path shotsDir;  // empty: no screenshots
  uint64_t seed = 1;
  bool careless = false;
  float frameTime = 1.0f / 30.0f;
  double stuckSeconds = 60;  // game time on one screen without a way forward
  bool trace = false;        // every press on stderr
  // Where the downloaded areas' archives are served from (content.primaryUrl),
  // as the program's own folder serves them; empty: the settings' address.
  std::string contentUrl;
  double sessionGapHours = 0;  // the clock moves on this long between sessions (a player back the next day)
  // Called with each progress line as it is made (in the session's process).
  std::function<void(const std::string&)> progress;
};

// One sub-level played in the campaign, as the progress line shows it.
struct CampaignLevel {
  int area = 0, level = 0, sub = 0;
  bool won = false;
  double coins = 0, gems = 0, energy = 0;  // balances after the result
  double waited = 0;                       // seconds waited for energy before it
  int session = 0;
  // "area 0 level 3-B: won, coins 640, gems 41, energy 17, waited 0h00m00s"
  std::string Line() const;
  dw::Json ToJson() const;
  static CampaignLevel FromJson(const dw::Json& j);
};

struct CampaignResult {
  std::vector<CampaignLevel> levels;
  std::map<std::string, int> popups;   // popups met, by kind
  std::map<std::string, int> screens;  // screens seen, by name
  std::vector<std::string> tutorials;  // guided helps completed, in order
  std::vector<std::string> failures;   // what makes the campaign fail
  std::vector<std::string> errors;     // error lines of the log
  double waitedSeconds = 0;  // game time waited for energy
  double refills = 0;        // energy refills bought with gems
  int upgrades = 0;          // upgrades bought
  int bonusRuns = 0;
  int roomVisits = 0;
  int sessions = 0;
  int64_t clockMs = 0;  // the injected clock where the last session left it
  // What the save held when the last session quit: the wallet and, per area,
  // the open level and its open sub-level (level * 3 + sub).
  double endCoins = -1, endGems = -1;
  std::vector<int> endProgress;
  double wallSeconds = 0;

  int Won() const;
  int Lost() const;
  bool Ok() const { return failures.empty() && errors.empty(); }
  dw::Json ToJson() const;
  static CampaignResult FromJson(const dw::Json& j);
  // The summary printed at the end.
  std::string Summary() const;
};

// Plays sessions until `levels` sub-levels are won or a failure stops it.
CampaignResult RunCampaign(const CampaignOptions& options);

// One session in this process: starts the game on the data folder at the
// clock `clockMs`, plays until `stopAfter` more sub-levels are won, and quits.
// `before` is what the last session left (its end values), checked against
// what this one finds in the save.
CampaignResult PlaySession(const CampaignOptions& options, int session, int stopAfter, const CampaignResult& before);
// The same in a child process, from a fresh process's values.
CampaignResult PlaySessionIsolated(const CampaignOptions& options, int session, int stopAfter,
                                   const CampaignResult& before);

}  // namespace autoplay
