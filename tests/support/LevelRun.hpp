#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/BuildPaths.hpp"
#include "engine/Json.hpp"
#include "support/AutoPlayer.hpp"

namespace autoplay {

// A sub-level of the content: area 0 to 7, level from 0, sub-level 0 to 2.
struct LevelId {
  int area = 0;
  int level = 0;
  int sub = 0;
  // As the game shows it: "area 0 level 3-B".
  std::string Name() const;
};

struct RunOptions {
  PlayerOptions player;
  uint64_t seed = 1;         // the game's random source
  double maxSeconds = 1500;  // game time before the run counts as stuck
  float frameTime = 1.0f / 60.0f;
  std::filesystem::path contentDir = dw::BuiltContentDir();
  std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed after
  // Times every frame of play (the engine's frame, the player apart).
  bool timeFrames = false;
  // Called after every frame of play, in the process that plays (a test's watch).
  std::function<void(dw::Engine&)> afterFrame;
  // Called once the save is read, before the sub-level opens (a test's change of the save).
  std::function<void()> beforeLevel;
};

struct LevelResult {
  LevelId id;
  bool started = false;  // the level reached play
  bool ended = false;    // the level came to its end
  bool endedByGame = false;  // the game showed its end (else the player saw that nothing was left)
  bool won = false;          // ended by the game with its target reached and its rules kept
  std::string outcome;   // "won", "lost", or what went wrong ("not ended by the game", "stuck", ...)
  // The game itself did not end the level: a fault of the game, never a result.
  bool Fault() const { return !endedByGame; }
  std::string targetKind;
  int target = 0;
  int reached = 0;
  int coins = 0;  // coins earned besides a coin target
  double seconds = 0;  // game time played
  int customers = 0;   // customers that came
  int frames = 0;
  bool burned = false, wasted = false;
  std::vector<std::string> errors;  // error lines of the log
  PlayerStats stats;
  std::string trace;  // the player's last decisions, when the level was not won
  // With timeFrames: the wall time of each frame of play (this process only)
  // and its summary, the player's share, and the process's peak resident memory.
  std::vector<float> frameMs;
  std::vector<bool> framePressed;  // with frameMs: the frames where the mouse went down
  double engineMs = 0, playerMs = 0, frameMedianMs = 0, frameP99Ms = 0, peakRssMb = 0;
  // With timeFrames: the frames over three times the median, and those of them with a press.
  int slowFrames = 0, slowWithPress = 0;

  dw::Json ToJson() const;
  static LevelResult FromJson(const dw::Json& j);
};

// What a run's frame times come to: the median, the 99th percentile, and the
// frames over three times the median (and how many of those had a press).
struct FrameFigures {
  double medianMs = 0, p99Ms = 0;
  int slow = 0, slowWithPress = 0;
};
FrameFigures SummarizeFrames(const std::vector<float>& frameMs, const std::vector<bool>& pressed);

// Each frame's fastest time over several timed runs of the same play. The
// machine's own interruptions only ever slow a frame down, and land on
// different frames in different runs; a frame the game makes slow is slow in
// every run. Empty when the runs did not play the same frames (another frame
// count or other presses), since the frames could not be matched then.
std::vector<float> FastestPerFrame(const std::vector<LevelResult>& runs);

// Every sub-level of the content's level tables, in order.
std::vector<LevelId> AllLevels(const std::filesystem::path& contentDir = dw::BuiltContentDir());

// The CI sample: every sub-level of each area's first three levels, and a
// few later ones of other shapes (6-B, 12-C, 20-C; every area has 20 levels
// at least), and the first area's 5-A, 7-A and 8-A (timer, heart and
// lollipop tutorials).
bool InSample(const LevelId& id);

// Starts the game headless, opens the sub-level as the level flag does, lets
// the player play it to its end and reads the outcome. Runs in this process.
LevelResult PlayLevel(const LevelId& id, const RunOptions& options);

// The same in a child process, so that every level starts from a fresh
// process; a crash is an outcome too.
LevelResult PlayLevelIsolated(const LevelId& id, const RunOptions& options);

// Runs levels in up to `jobs` child processes at once; `done` sees each
// result as it comes (in any order). Results come back in the order asked.
std::vector<LevelResult> PlayLevels(const std::vector<LevelId>& ids, const RunOptions& options, int jobs,
                                    const std::function<void(const LevelResult&)>& done = {});


// One bonus run, as `--bonus` opens it: free (with the start pop-up) or
// premium, played by the bonus player through to the map.
struct BonusRunResult {
  bool started = false;   // play began
  bool ended = false;     // the result showed
  bool backOnMap = false; // the player left the result for the map
  std::string outcome;    // "done", or what went wrong
  int earned = 0;         // coins the run earned
  int gems = 0;           // gems its payout gave
  int gem3Target = 0;     // earnings for the third gem
  double coinsGained = 0, gemsGained = 0;  // the wallet's change, saved
  double seconds = 0;
  std::vector<std::string> errors;
  PlayerStats stats;
  std::string trace;
};

BonusRunResult PlayBonusRun(bool premium, const RunOptions& options);
// The same in a child process, from a fresh process's values.
BonusRunResult PlayBonusRunIsolated(bool premium, const RunOptions& options);

}  // namespace autoplay
