/*
 * Plays levels and bonus runs of the real game without a window, a simulated player doing the
 * tapping, and reports how each went. A run starts a headless engine on a fake clock, opens the
 * scene, then alternates one player step with one engine frame until the game ends or the frame
 * budget is spent. The game keeps its state in static fields and singletons, so PlayLevels gives
 * each level a forked child process. Such a child hands its result back as JSON in a file, and a
 * bonus run's child also answers in JSON, which is why each result type has a matching writer and
 * reader here.
 */
#include "support/LevelRun.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "bonus/BonusLevelDeseigner.hpp"
#include "bonus/BonusResultScreen.hpp"
#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/DesignIds.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Log.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UiModule.hpp"
#include "level/CustomerManager.hpp"
#include "support/ChildRun.hpp"
#include "support/Doubles.hpp"
#include "support/EngineFixture.hpp"

namespace autoplay {

// Levels are stored from 0 and shown from 1, while the area keeps its stored number: area 0, level
// 4, sub 1 reads "area 0 level 5-B". A sub outside 0 to 2 prints "?" instead of reading past the
// table.
std::string LevelId::Name() const {
  static const char* subs[] = {"A", "B", "C"};
  return "area " + std::to_string(area) + " level " + std::to_string(level + 1) + "-" +
         (sub >= 0 && sub < 3 ? subs[sub] : "?");
}

// ------------------------------------------------------------------ results as JSON

namespace {

// The keys must match those in StatsFrom letter for letter: a mismatch raises no error, the reader
// just falls back to its default. Level and bonus results both carry their stats through this
// pair.
dw::Json StatsJson(const PlayerStats& s) {
  dw::Json futile = dw::Json::object();
  for (const auto& [name, n] : s.futileByPart) futile[name] = n;
  return {{"taps", s.taps},           {"refused", s.refused},   {"missed", s.missed},
          {"futile", s.futile},       {"deliveries", s.deliveries}, {"thrown", s.thrown},
          {"wrongTaps", s.wrongTaps}, {"idleSeconds", s.idleSeconds}, {"futileByPart", futile},
          {"helps", s.helps},         {"helpRunning", s.helpRunning}};
}

// A missing key leaves the field at a default, so a result written without some figures still
// loads.
PlayerStats StatsFrom(const dw::Json& j) {
  PlayerStats s;
  s.taps = j.value("taps", 0);
  s.refused = j.value("refused", 0);
  s.missed = j.value("missed", 0);
  s.futile = j.value("futile", 0);
  s.deliveries = j.value("deliveries", 0);
  s.thrown = j.value("thrown", 0);
  s.wrongTaps = j.value("wrongTaps", 0);
  // The default's type decides the type read back. A plain 0 here would read an int and cut 2.75
  // idle seconds down to 2.
  s.idleSeconds = j.value("idleSeconds", 0.0);
  if (j.contains("helps")) s.helps = j["helps"].get<std::vector<int>>();
  s.helpRunning = j.value("helpRunning", false);
  if (j.contains("futileByPart"))
    for (auto it = j["futileByPart"].begin(); it != j["futileByPart"].end(); ++it)
      s.futileByPart[it.key()] = it.value().get<int>();
  return s;
}

// Presses travel as one character a frame: a list of booleans would be
// seven times longer for a two-minute run.
std::string PressedText(const std::vector<bool>& pressed) {
  // Presses of no, yes, yes become "011"; LevelResult::FromJson turns the characters back into
  // flags.
  std::string text;
  text.reserve(pressed.size());
  for (bool p : pressed) text.push_back(p ? '1' : '0');
  return text;
}

}  // namespace

// A field added to the result must be added here and in FromJson, or it silently arrives as its
// default from a level played in a child process.
dw::Json LevelResult::ToJson() const {
  return {{"area", id.area},       {"level", id.level},       {"sub", id.sub},
          {"started", started},    {"ended", ended},  {"endedByGame", endedByGame},          {"won", won},
          {"outcome", outcome},    {"targetKind", targetKind}, {"target", target},
          {"reached", reached},    {"coins", coins},          {"seconds", seconds},
          {"customers", customers}, {"frames", frames},       {"burned", burned},
          {"wasted", wasted},      {"errors", errors},        {"stats", StatsJson(stats)},
          {"trace", trace},        {"engineMs", engineMs},    {"playerMs", playerMs},
          {"frameMedianMs", frameMedianMs}, {"frameP99Ms", frameP99Ms}, {"peakRssMb", peakRssMb},
          {"slowFrames", slowFrames}, {"slowWithPress", slowWithPress},
          {"frameMs", frameMs},    {"framePressed", PressedText(framePressed)}};
}

LevelResult LevelResult::FromJson(const dw::Json& j) {
  LevelResult r;
  r.id = {j.value("area", 0), j.value("level", 0), j.value("sub", 0)};
  r.started = j.value("started", false);
  r.ended = j.value("ended", false);
  r.endedByGame = j.value("endedByGame", false);
  r.won = j.value("won", false);
  r.outcome = j.value("outcome", std::string());
  r.targetKind = j.value("targetKind", std::string());
  r.target = j.value("target", 0);
  r.reached = j.value("reached", 0);
  r.coins = j.value("coins", 0);
  r.seconds = j.value("seconds", 0.0);
  r.customers = j.value("customers", 0);
  r.frames = j.value("frames", 0);
  r.burned = j.value("burned", false);
  r.wasted = j.value("wasted", false);
  if (j.contains("errors")) r.errors = j["errors"].get<std::vector<std::string>>();
  if (j.contains("stats")) r.stats = StatsFrom(j["stats"]);
  r.trace = j.value("trace", std::string());
  r.engineMs = j.value("engineMs", 0.0);
  r.playerMs = j.value("playerMs", 0.0);
  r.frameMedianMs = j.value("frameMedianMs", 0.0);
  r.frameP99Ms = j.value("frameP99Ms", 0.0);
  r.peakRssMb = j.value("peakRssMb", 0.0);
  r.slowFrames = j.value("slowFrames", 0);
  r.slowWithPress = j.value("slowWithPress", 0);
  if (j.contains("frameMs")) r.frameMs = j["frameMs"].get<std::vector<float>>();
  // Only '1' counts as a press. The order is kept, so flag i still belongs to frameMs[i] after the
  // trip.
  for (char c : j.value("framePressed", std::string())) r.framePressed.push_back(c == '1');
  return r;
}

// Condenses one run's engine frame times. The input stays in frame order and only a copy is
// sorted, because the slow-frame count needs each time's index to look up its press. No frames
// give the figures' defaults.
FrameFigures SummarizeFrames(const std::vector<float>& frameMs, const std::vector<bool>& pressed) {
  FrameFigures f;
  if (frameMs.empty()) return f;
  std::vector<float> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  // With an even count this is the upper of the two middle values: for 4 frames it is index 2, the
  // third fastest.
  f.medianMs = sorted[sorted.size() / 2];
  // For 200 frames the index is 198, so one frame is slower or as slow; for a single frame it is
  // index 0.
  f.p99Ms = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  for (size_t i = 0; i < frameMs.size(); ++i) {
    // Slow is relative to the run itself, so the figure does not depend on how fast the machine
    // is. With a median of 2 ms, a frame of exactly 6 ms is not slow and one of 6.5 ms is.
    if (frameMs[i] <= 3 * f.medianMs) continue;
    ++f.slow;
    // The press list may be shorter than the times; a slow frame past its end counts as one
    // without a press.
    if (i < pressed.size() && pressed[i]) ++f.slowWithPress;
  }
  return f;
}

// Takes each frame's best time over repeated runs, so that a delay hitting one run only drops out:
// {5, 2, 9} and {4, 3, 7} give {4, 2, 7}. That makes sense only if frame i did the same work in
// every run, so differing lengths or presses return an empty list, as does having no runs.
std::vector<float> FastestPerFrame(const std::vector<LevelResult>& runs) {
  if (runs.empty()) return {};
  const LevelResult& first = runs.front();
  for (const LevelResult& r : runs)
    if (r.frameMs.size() != first.frameMs.size() || r.framePressed != first.framePressed) return {};
  std::vector<float> fastest = first.frameMs;
  for (const LevelResult& r : runs)
    for (size_t i = 0; i < fastest.size(); ++i) fastest[i] = std::min(fastest[i], r.frameMs[i]);
  return fastest;
}

// ------------------------------------------------------------------ the levels of the content

std::vector<LevelId> AllLevels(const std::filesystem::path& contentDir) {
  std::vector<LevelId> out;
  for (int area = 0; area < 8; ++area) {
    std::ifstream in(contentDir / "tables" / "levels" / ("area" + std::to_string(area) + ".json"));
    // An area whose table is absent, or below does not parse or lacks its level list, is skipped
    // and the others are still listed.
    if (!in) continue;
    // The false asks for a discarded value instead of an exception on malformed JSON, which the
    // next check relies on.
    dw::Json table = dw::Json::parse(in, nullptr, false);
    if (table.is_discarded() || !table.contains("levelData")) continue;
    const dw::Json& levels = table["levelData"];
    for (size_t level = 0; level < levels.size(); ++level) {
      const size_t subs = levels[level].contains("subLevelData") ? levels[level]["subLevelData"].size() : 0;
      // At most three sub-levels are listed per level, the same three that LevelId::Name has
      // letters for.
      for (size_t sub = 0; sub < subs && sub < 3; ++sub)
        out.push_back({area, static_cast<int>(level), static_cast<int>(sub)});
    }
  }
  return out;
}

// Picks a small, fixed part of the levels. Indices count from 0, so the first line takes each
// area's levels 1 to 3 with all their sub-levels.
bool InSample(const LevelId& id) {
  if (id.level < 3) return true;
  // The first area's timer, heart and lollipop tutorials.
  if (id.area == 0 && id.sub == 0 && (id.level == 4 || id.level == 6 || id.level == 7)) return true;
  // These three apply in every area: 6-B, 12-C and 20-C as Name prints them.
  return (id.level == 5 && id.sub == 1) || (id.level == 11 && id.sub == 2) || (id.level == 19 && id.sub == 2);
}

// ------------------------------------------------------------------ one level

namespace {

const char* TargetName(LEVEL_TARGET_TYPE t) {
  switch (t) {
    case LEVEL_TARGET_TYPE::COIN: return "coins";
    case LEVEL_TARGET_TYPE::HEART: return "hearts";
    case LEVEL_TARGET_TYPE::DISH: return "dishes";
    default: return "?";
  }
}

bool Ended(int state) {
  return state == Constant::RESULT_SCREEN || state == Constant::SO_CLOSE_SCREEN ||
         state == Constant::GAME_OVER_SCREEN;
}

// What a player sees at the end: the closing banner's condition with every
// customer gone, or a rule of the level broken.
bool NothingLeft(const SUB_LEVEL_DATA& row) {
  // A broken rule counts at once, even with customers still waiting. The flags matter only if the
  // row sets the rule: a burned dish on a level without DontBurn changes nothing here.
  if ((row.DontBurn && Constant::DishBurned) || (row.DontWaste && Constant::DishWasted)) return true;
  CustomerManager* m = CustomerManager::Instance();
  if (!m) return false;
  // A timed level stops taking customers when its clock runs out, the others when the last allowed
  // customer has been spawned. Either way, customers still being served keep the level open.
  const bool closed = m->IsTimeBaseLevel() ? m->IsTimeOver() : m->SpawnCount() >= m->MaxCustomer();
  return closed && (m->ActiveCustomerCount() == 0 || m->IsAllCustomerLeaving());
}

}  // namespace

namespace {

// A game started headless at 1280x720 on a fake clock that moves with the
// frames, with the run's random seed and data folder (a fresh temporary one
// when none is given).
struct HeadlessGame {
  // Declared before the engine because members are destroyed in reverse order: the engine is gone
  // before the folder object it keeps its data in.
  std::unique_ptr<dwtest::TempDir> temp;
  // Not owned: the clock belongs to the configuration and moves into the engine with it. Once the
  // engine is reset this pointer must not be used, so no Frame call may follow.
  dwtest::FakeClock* clock = nullptr;
  std::unique_ptr<dw::Engine> engine;
  double dt;
  // The part of a millisecond not yet passed to the clock, from 0 up to but not including 1.
  double clockRemainder = 0;

  explicit HeadlessGame(const RunOptions& options) : dt(options.frameTime) {
    std::filesystem::path data = options.dataDir;
    if (data.empty()) {
      temp = std::make_unique<dwtest::TempDir>();
      data = temp->path();
    }
    dw::EngineConfig config;
    config.contentDir = options.contentDir;
    config.dataDir = data;
    config.headless = true;
    auto fake = std::make_unique<dwtest::FakeClock>();
    // The plain pointer has to be taken before the move below, which leaves the unique pointer
    // empty.
    clock = fake.get();
    config.clock = std::move(fake);
    config.random = std::make_unique<dw::Mt19937Random>(options.seed);
    config.seed = options.seed;
    engine = std::make_unique<dw::Engine>(std::move(config));
    engine->Module<dw::RenderModule>().SetWindowSize(1280, 720);
    engine->Module<dw::InputModule>();
    engine->Module<dw::UiModule>();
  }

  // The start-up scene with its first frame (the save is read there); empty,
  // or what went wrong.
  std::string StartUp() {
    // Only a failure to load the scene becomes a message. An exception from the first frame goes
    // on to the caller.
    try {
      engine->LoadSceneNow(0);
    } catch (const std::exception& e) {
      return std::string("start-up scene: ") + e.what();
    }
    Frame();
    return "";
  }

  // The fake clock takes whole milliseconds, so the fraction is carried over. At 1/60 s a frame
  // adds 16.67 ms: the first moves the clock by 16 and keeps 0.67, the second by 17 and keeps
  // 0.33. Dropping the fractions would lose 40 ms in each second of play. The clock moves first,
  // so the engine's frame already sees the new time.
  void Frame() {
    clockRemainder += dt * 1000.0;
    const auto whole = static_cast<int64_t>(std::floor(clockRemainder));
    clockRemainder -= static_cast<double>(whole);
    clock->Advance(whole);
    engine->Frame(static_cast<float>(dt));
  }
};

std::vector<std::string> ErrorLines(const dwtest::LogCapture& log) {
  std::vector<std::string> errors;
  for (const auto& line : log.lines())
    if (line.level == dw::LogLevel::Error) errors.push_back(line.text);
  return errors;
}

}  // namespace

// Plays one sub-level from a cold start to its end. Every failure on the way returns through
// finish with a text in outcome, with started still false if play never began. The game's statics
// are shared by the whole process, so use PlayLevelIsolated where a run must not touch the
// caller's state.
LevelResult PlayLevel(const LevelId& id, const RunOptions& options) {
  LevelResult result;
  result.id = id;
  // Created before the game so that errors logged during start-up are caught too.
  dwtest::LogCapture log;
  HeadlessGame game(options);
  std::unique_ptr<dw::Engine>& engine = game.engine;
  const double dt = options.frameTime;
  auto frame = [&] { game.Frame(); };

  // Reads the captured errors at the moment it is called and returns a copy of the result, so it
  // has to be the last step on each path.
  auto finish = [&](const std::string& outcome) {
    result.outcome = outcome;
    result.errors = ErrorLines(log);
    return result;
  };

  // The start-up scene's managers take their first frame; then the sub-level
  // is chosen and its scene opened.
  if (std::string error = game.StartUp(); !error.empty()) return finish(error);
  // Runs after the start-up frame has read the save and before the level is chosen, so the hook
  // can still change what the level starts from.
  if (options.beforeLevel) options.beforeLevel();
  LevelDesigner& levels = *LevelDesigner::Instance();
  // The area is checked before it is used as an index into its level list. The sub-level is not
  // checked here; a missing one is caught by the read-back or the null row below.
  if (id.area < 0 || static_cast<size_t>(id.area) >= levels.areaData.size() ||
      id.level < 0 || static_cast<size_t>(id.level) >= levels.areaData[static_cast<size_t>(id.area)].levelData.size())
    return finish("no such level in the tables");
  levels.AreaIndex(id.area);
  levels.LevelIndex(id.level);
  levels.SubLevelIndex(id.sub);
  // Reading the indices back shows whether the setters accepted them; otherwise a different level
  // would be played under this id.
  if (levels.LevelIndex() != id.level || levels.SubLevelIndex() != id.sub) return finish("the save has no such level");
  // Areas 0 to 4 have numbered scenes, 2 to 6. Later areas are opened from the first scene file
  // listed in their own content folder.
  if (id.area <= 4) {
    engine->LoadScene(id.area + 2);
  } else {
    auto files = engine->content().ListFiles("areas/" + std::to_string(id.area), ".json");
    if (files.empty()) return finish("no gameplay scene for the area");
    engine->LoadSceneFile(files.front());
  }

  const SUB_LEVEL_DATA* row = levels.GetSubLevelData(id.area, id.level, id.sub);
  if (!row) return finish("no row for the sub-level");
  result.target = row->MaxLevelTarget;
  result.targetKind = TargetName(row->LevelTargetType);

  // The objective shows, then play begins.
  int waited = 0;
  // Waits at most 30 seconds of game time, about 600 frames at 0.05 s each. These frames count
  // neither in result.frames nor in result.seconds.
  while (Constant::CurrentState() != Constant::GAMEPLAY && waited < static_cast<int>(30 / dt)) {
    frame();
    ++waited;
  }
  if (Constant::CurrentState() != Constant::GAMEPLAY) return finish("play never began");
  result.started = true;

  AutoPlayer player(*engine, options.player);
  const double start = engine->time().time;
  // Seconds in a row for which nothing was left to play.
  double doneFor = 0;
  // The limit is in game seconds turned into frames, so a slow machine does not shorten a run.
  const int maxFrames = static_cast<int>(options.maxSeconds / dt);
  using Clock = std::chrono::steady_clock;
  // With the frame times: which frames had a press, to tell what the slow ones were.
  std::vector<bool> pressed;
  if (options.timeFrames) {
    result.frameMs.reserve(static_cast<size_t>(maxFrames));
    pressed.reserve(static_cast<size_t>(maxFrames));
  }
  while (result.frames < maxFrames) {
    // Measured with the real steady clock, since the game's own clock is fake and moves by a fixed
    // step. The player's thinking and the engine's frame are timed apart, so the cost of the
    // simulated player does not show in the frame times.
    if (options.timeFrames) {
      const auto t0 = Clock::now();
      player.BeforeFrame(dt);
      const auto t1 = Clock::now();
      frame();
      const auto t2 = Clock::now();
      result.playerMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
      result.frameMs.push_back(static_cast<float>(std::chrono::duration<double, std::milli>(t2 - t1).count()));
      // Read before the player's next step, so the flag belongs to the frame time just stored and
      // both lists stay equally long.
      pressed.push_back(engine->Module<dw::InputModule>().GetMouseButtonDown(0));
    } else {
      player.BeforeFrame(dt);
      frame();
    }
    ++result.frames;
    if (options.afterFrame) options.afterFrame(*engine);
    // Checked before the player's own patience runs out, so an ending by the game on this same
    // frame is credited to the game.
    if (Ended(Constant::CurrentState())) {
      result.ended = result.endedByGame = true;
      break;
    }
    // No customer left and none to come, or a broken rule: the game should
    // end the level now; a few seconds on, the player stops waiting. A level
    // the game did not end is never won, whatever its counters say.
    if (NothingLeft(*row)) {
      // Needs more than 5 seconds without a break; one frame with something left to do starts the
      // count again. endedByGame stays false, which later yields "not ended by the game".
      if ((doneFor += dt) > 5) {
        result.ended = true;
        break;
      }
    } else {
      doneFor = 0;
    }
  }
  result.seconds = engine->time().time - start;
  if (options.timeFrames && !result.frameMs.empty()) {
    const FrameFigures figures = SummarizeFrames(result.frameMs, pressed);
    result.frameMedianMs = figures.medianMs;
    result.frameP99Ms = figures.p99Ms;
    result.slowFrames = figures.slow;
    result.slowWithPress = figures.slowWithPress;
    for (float ms : result.frameMs) result.engineMs += ms;
    result.framePressed = std::move(pressed);
    // The peak is that of the whole process, so it describes one level only if the process played
    // no other.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    result.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  }
  result.reached = Constant::CurrentLevelTarget;
  result.coins = Constant::CurrentLevelCoins;
  result.burned = Constant::DishBurned;
  result.wasted = Constant::DishWasted;
  if (CustomerManager* manager = CustomerManager::Instance()) result.customers = manager->SpawnCount();
  result.stats = player.stats();
  const bool failedRule = (row->DontBurn && result.burned) || (row->DontWaste && result.wasted);
  // Reaching the target exactly is enough, but the game must have ended the level itself: 12 of 10
  // dishes in a level that never closed is not a win.
  result.won = result.endedByGame && result.reached >= result.target && !failedRule;
  if (!result.won) result.trace = player.Trace();
  // "stuck" means the frame budget ran out, "not ended by the game" that the player gave up
  // waiting, "lost" that the game closed the level without a win.
  std::string outcome = result.won ? "won" : !result.ended ? "stuck" : !result.endedByGame ? "not ended by the game" : "lost";
  // Added whatever the outcome was, so "stuck (a dish burned)" can occur. If both rules were
  // broken, the burned dish is the one named.
  if (failedRule) outcome += result.burned && row->DontBurn ? " (a dish burned)" : " (a dish thrown away)";
  // Shut down before finish reads the log, so errors logged while the engine is torn down are
  // reported as well. The statics, the row and the player's stats have been read by now.
  engine.reset();
  return finish(outcome);
}

// Plays a bonus run from its scene through the result screen and back to the map. Unlike PlayLevel
// it does not stop at the result: the player keeps acting until the map scene is active, since the
// return is part of what is checked. The frame budget covers the whole trip.
BonusRunResult PlayBonusRun(bool premium, const RunOptions& options) {
  BonusRunResult result;
  dwtest::LogCapture log;
  HeadlessGame game(options);
  dw::Engine& engine = *game.engine;
  auto finish = [&](const std::string& outcome) {
    result.outcome = outcome;
    result.errors = ErrorLines(log);
    return result;
  };
  if (std::string error = game.StartUp(); !error.empty()) return finish(error);
  // As the bonus flag opens it.
  constexpr int kBonusScene = 10;
  if (!engine.ScenePath(kBonusScene)) return finish("no bonus scene");
  // The flags and the state are set before the scene is loaded, so they already hold when it
  // starts.
  VexelConstant::IS_GOLDEN_SERVE = premium;
  Constant::CurrentState(Constant::BONUS_GAMEPLAY);
  VexelConstant::IsBonusLevel = true;
  engine.LoadScene(kBonusScene);

  GameData& wallet = *GameData::Instance();
  // Taken before the first frame of the run; the gains are the differences from these at the end.
  const double coins = wallet.COIN(), gems = wallet.GEM();
  BonusPlayer player(engine);
  const int maxFrames = static_cast<int>(options.maxSeconds / options.frameTime);
  const double start = engine.time().time;
  int frames = 0;
  for (; frames < maxFrames; ++frames) {
    player.BeforeFrame(options.frameTime);
    game.Frame();
    if (options.afterFrame) options.afterFrame(engine);
    const int state = Constant::CurrentState();
    // The run is opened in BONUS_GAMEPLAY, so seeing GAMEPLAY shows that play really began.
    if (state == Constant::GAMEPLAY) result.started = true;
    // The result state can last many frames; the guard takes the earned values only on the first
    // one.
    if (state == Constant::RESULT_SCREEN && !result.ended) {
      result.ended = true;
      if (BonusResultScreen* screen = BonusResultScreen::Instance.get()) {
        result.earned = screen->CoinEarnedValue;
        result.gems = screen->GemEarnedValue;
      }
      result.gem3Target = BonusLevelDeseigner::Instance()->bonusLevelData.Gem3Target;
    }
    // Both the state and the active scene must agree, and only after a result was seen, so a run
    // that falls back to the map early does not count as finished.
    if (result.ended && state == Constant::MAP_SCREEN && engine.activeScene().buildIndex == 1) {
      result.backOnMap = true;
      break;
    }
  }
  result.seconds = engine.time().time - start;
  // What the save on disk holds: a fresh read of the wallet.
  result.coinsGained = GameData::Instance()->COIN() - coins;
  result.gemsGained = GameData::Instance()->GEM() - gems;
  result.stats = player.stats();
  if (!result.backOnMap) result.trace = player.Trace();
  game.engine.reset();
  // Names the first stage that was not reached: start, end, then the way back.
  return finish(!result.started ? "play never began" : !result.ended ? "the run never ended"
                : !result.backOnMap ? "never back on the map" : "done");
}

// ------------------------------------------------------------------ in child processes

namespace {

// Links a process to its place in the list of ids and to the file it writes.
struct Child {
  pid_t pid = -1;
  size_t index = 0;
  std::filesystem::path file;
};

// Starts one level in a forked process. The parent gets the child's pid back, or a negative one if
// the fork failed; the child never returns from here, as it leaves through _exit without running
// the exit handlers it inherited.
Child Spawn(const LevelId& id, const RunOptions& options, size_t index, const std::filesystem::path& dir) {
  Child c;
  c.index = index;
  c.file = dir / ("result-" + std::to_string(index) + ".json");
  // Text still buffered at the fork would exist in both processes and could be printed twice.
  std::fflush(nullptr);
  c.pid = ::fork();
  if (c.pid == 0) {
    int status = 0;
    try {
      LevelResult r = PlayLevel(id, options);
      // The temporary stream closes at the end of this statement, which puts the text in the file.
      // It must not live longer, because _exit runs no destructors.
      std::ofstream(c.file) << r.ToJson().dump();
    } catch (const std::exception& e) {
      LevelResult r;
      r.id = id;
      r.outcome = std::string("exception: ") + e.what();
      std::ofstream(c.file) << r.ToJson().dump();
      status = 1;
    }
    // _exit does not flush the C streams, so output still buffered in the child would be lost.
    std::fflush(nullptr);
    ::_exit(status);
  }
  return c;
}

// The file decides, not the exit status: a child that caught an exception exits with 1 but has
// written a proper result. Only a missing, cut-off or non-object file falls through to the status,
// giving for example "crashed (Segmentation fault)" or "no result (exit 3)".
LevelResult Collect(const Child& c, const LevelId& id, int status) {
  std::ifstream in(c.file);
  dw::Json j = in ? dw::Json::parse(in, nullptr, false) : dw::Json();
  if (!j.is_discarded() && j.is_object()) return LevelResult::FromJson(j);
  LevelResult r;
  r.id = id;
  if (WIFSIGNALED(status))
    r.outcome = std::string("crashed (") + ::strsignal(WTERMSIG(status)) + ")";
  else
    r.outcome = "no result (exit " + std::to_string(WEXITSTATUS(status)) + ")";
  return r;
}

}  // namespace

// Keeps up to jobs children running and starts the next as one finishes. Results come back in the
// order of ids, whereas done is called in the order the levels finish, always in this process and
// one call at a time.
std::vector<LevelResult> PlayLevels(const std::vector<LevelId>& ids, const RunOptions& options, int jobs,
                                    const std::function<void(const LevelResult&)>& done) {
  std::vector<LevelResult> results(ids.size());
  dwtest::TempDir dir;
  std::map<pid_t, Child> running;
  size_t next = 0;
  // With 0 jobs the loop below would never start a child and never end.
  jobs = std::max(1, jobs);
  while (next < ids.size() || !running.empty()) {
    while (next < ids.size() && static_cast<int>(running.size()) < jobs) {
      Child c = Spawn(ids[next], options, next, dir.path());
      // A failed fork is recorded as that level's result and the rest go on.
      if (c.pid < 0) {
        results[next].id = ids[next];
        results[next].outcome = "could not start a process";
        if (done) done(results[next]);
      } else {
        running[c.pid] = c;
      }
      ++next;
    }
    // Reached with nothing running when the forks just tried all failed; there is no child to wait
    // for.
    if (running.empty()) continue;
    int status = 0;
    // Waits for whichever child ends first. It can also return another child of this process, or
    // -1 when interrupted; neither is in the map, so the loop goes round again.
    const pid_t pid = ::waitpid(-1, &status, 0);
    auto it = running.find(pid);
    if (it == running.end()) continue;
    // A copy, because erasing the entry makes the iterator invalid.
    const Child c = it->second;
    running.erase(it);
    results[c.index] = Collect(c, ids[c.index], status);
    if (done) done(results[c.index]);
  }
  return results;
}

// One id always gives exactly one result, even after a crash or a failed fork, so front() is
// valid.
LevelResult PlayLevelIsolated(const LevelId& id, const RunOptions& options) {
  return PlayLevels({id}, options, 1).front();
}


namespace {

// Shares its keys with BonusFrom and follows the same rule as the level results: a new field has
// to be added to both.
dw::Json BonusJson(const BonusRunResult& r) {
  return {{"started", r.started},     {"ended", r.ended},         {"backOnMap", r.backOnMap},
          {"outcome", r.outcome},     {"earned", r.earned},       {"gems", r.gems},
          {"gem3Target", r.gem3Target}, {"coinsGained", r.coinsGained}, {"gemsGained", r.gemsGained},
          {"seconds", r.seconds},     {"errors", r.errors},       {"stats", StatsJson(r.stats)},
          {"trace", r.trace}};
}

BonusRunResult BonusFrom(const dw::Json& j) {
  BonusRunResult r;
  r.started = j.value("started", false);
  r.ended = j.value("ended", false);
  r.backOnMap = j.value("backOnMap", false);
  r.outcome = j.value("outcome", std::string());
  r.earned = j.value("earned", 0);
  r.gems = j.value("gems", 0);
  r.gem3Target = j.value("gem3Target", 0);
  r.coinsGained = j.value("coinsGained", 0.0);
  r.gemsGained = j.value("gemsGained", 0.0);
  r.seconds = j.value("seconds", 0.0);
  if (j.contains("errors")) r.errors = j["errors"].get<std::vector<std::string>>();
  if (j.contains("stats")) r.stats = StatsFrom(j["stats"]);
  r.trace = j.value("trace", std::string());
  return r;
}

}  // namespace

// If the child reports a fault, the JSON is ignored and the result is a default one, not started
// and not ended, with the fault text as its outcome.
BonusRunResult PlayBonusRunIsolated(bool premium, const RunOptions& options) {
  std::string fault;
  dw::Json j = dwtest::RunInChild([&] { return BonusJson(PlayBonusRun(premium, options)); }, fault);
  if (fault.empty()) return BonusFrom(j);
  BonusRunResult r;
  r.outcome = fault;
  return r;
}

}  // namespace autoplay
