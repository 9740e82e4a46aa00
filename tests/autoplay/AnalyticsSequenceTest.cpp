// A new player's first minutes, played headless through the pointer as a
// player would, and the analytics events they leave: fresh data folder,
// splash, map, area 1 level 1 A through the start button, a win by the
// automatic player, next back to the map, one map button.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/Constant.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/platform/Desktop.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UiModule.hpp"
#include "level_ui/ResultScreen.hpp"
#include "support/AutoPlayer.hpp"
#include "support/ChildRun.hpp"
#include "support/Doubles.hpp"
#include "support/EngineFixture.hpp"
#include "support/Tap.hpp"

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr int kMapScene = 1;

dw::Json ParamsJson(const dw::AnalyticsParams& params) {
  dw::Json out = dw::Json::array();
  for (const auto& [key, value] : params)
    out.push_back({key, std::visit([](const auto& v) { return dw::Json(v); }, value)});
  return out;
}

// What the engine's analytics service is told, in order; passed on to the
// desktop stand-in so that the data folder's log gets it too.
class RecordingEngineAnalytics : public dw::EngineAnalytics {
 public:
  RecordingEngineAnalytics(dw::Json& events, std::unique_ptr<dw::EngineAnalytics> next)
      : events_(events), next_(std::move(next)) {}
  void CustomEvent(const std::string& name, const dw::AnalyticsParams& params) override {
    events_.push_back({{"event", name}, {"params", ParamsJson(params)}});
    next_->CustomEvent(name, params);
  }

 private:
  dw::Json& events_;
  std::unique_ptr<dw::EngineAnalytics> next_;
};

// The run itself, in a process of its own: what it met goes back as JSON.
class FirstMinutes {
 public:
  explicit FirstMinutes(const std::filesystem::path& data) {
    dw::EngineConfig config;
    config.contentDir = dw::BuiltContentDir();
    config.dataDir = data;
    config.headless = true;
    auto clock = std::make_unique<dwtest::FakeClock>();
    clock_ = clock.get();
    config.clock = std::move(clock);
    config.random = std::make_unique<dw::Mt19937Random>(7);
    config.seed = 7;
    engine_ = std::make_unique<dw::Engine>(std::move(config));
    engine_->Module<dw::RenderModule>().SetWindowSize(1280, 720);
    engine_->Module<dw::InputModule>();
    engine_->Module<dw::UiModule>();
    dw::PlatformModule& platform = engine_->Module<dw::PlatformModule>();
    platform.SetEngineAnalytics(std::make_unique<RecordingEngineAnalytics>(
        events_, std::make_unique<dw::DesktopEngineAnalytics>(
                          std::make_shared<dw::AnalyticsLog>(*engine_, data / dw::PlatformModule::kAnalyticsLogFile))));
    out_["steps"] = dw::Json::array();
  }

  dw::Json Play() {
    Run();
    engine_.reset();
    out_["events"] = events_;
    out_["errors"] = dw::Json::array();
    for (const auto& line : log_.lines())
      if (line.level == dw::LogLevel::Error) out_["errors"].push_back(line.text);
    return out_;
  }

 private:
  void Frame() {
    remainder_ += kDt * 1000.0;
    const auto whole = static_cast<int64_t>(std::floor(remainder_));
    remainder_ -= static_cast<double>(whole);
    clock_->Advance(whole);
    engine_->Frame(static_cast<float>(kDt));
  }
  dwtest::StepFn Stepper() {
    return [this] { Frame(); };
  }
  void Step(const std::string& what) { out_["steps"].push_back(what); }
  bool Fail(const std::string& why) {
    out_["failure"] = why;
    return false;
  }
  dw::GameObject* Shown(const std::string& path) const {
    dw::GameObject* o = engine_->Find(path);
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  // The map, with or without its level list open.
  bool OnMap() const {
    const int state = Constant::CurrentState();
    return engine_->activeScene().buildIndex == kMapScene &&
           (state == Constant::MAP_SCREEN || state == Constant::LEVEL_SCREEN);
  }
  // Frames until `ready` holds, closing what a player would close on the way.
  template <class Ready>
  bool Until(Ready ready, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
      if (ready()) return true;
      Frame();
    }
    return ready();
  }
  bool Press(const std::string& path, double wait = 10) {
    if (!Until([&] { return Shown(path) != nullptr; }, wait)) return Fail("never shown: " + path);
    // A panel that grows in takes its presses once it has grown.
    for (int i = 0; i < 30; ++i) Frame();
    if (!Shown(path)) return Fail("gone before the press: " + path);
    dw::GameObject* took = dwtest::TapPath(*engine_, path, Stepper());
    if (!took) return Fail("the press found nothing: " + path);
    Step("pressed " + path + " (" + took->name() + ")");
    return true;
  }
  // Popups a new player meets on the map, closed as a player would.
  void CloseMapPopups() {
    static const char* kCloses[] = {"Canvas/GrillmoorAdsPanel/Content/Close"};
    for (int round = 0; round < 60; ++round) {
      bool pressed = false;
      for (const char* path : kCloses)
        if (Shown(path) && dwtest::TapPath(*engine_, path, Stepper())) {
          Step(std::string("closed ") + path);
          pressed = true;
        }
      if (!pressed) Frame();
    }
  }

  bool Run() {
    try {
      engine_->LoadSceneNow(0);
    } catch (const std::exception& e) {
      return Fail(std::string("start-up scene: ") + e.what());
    }
    Frame();
    // A new player without the first-time tutorials.
    GameData::Instance()->FTUE = false;
    if (!Press("Canvas/LangUi/Buttons/Confirm")) return false;
    if (!Until([&] { return OnMap(); }, 30)) return Fail("the map never came: scene " + std::to_string(engine_->activeScene().buildIndex) +
                                                            " state " + std::to_string(Constant::CurrentState()));
    Step("map");
    // The map opens under its start popup; Play takes the player on.
    if (!Press("Canvas/FaceBookPanel/Content/Buttons/Play")) return false;
    CloseMapPopups();
    if (!Press("Canvas/LevelList/Content/Page0/Buttons/Level1")) return false;
    if (!Press("Canvas/StartPopup/Content/Start")) return false;
    if (!Until([&] { return Constant::CurrentState() == Constant::GAMEPLAY; }, 40)) return Fail("play never began");
    Step("level");

    {
      autoplay::AutoPlayer player(*engine_, autoplay::PlayerOptions::Good(7));
      dw::GameObject* next = nullptr;
      const int maxFrames = static_cast<int>(900 / kDt);
      for (int i = 0; i < maxFrames && !next; ++i) {
        player.BeforeFrame(static_cast<float>(kDt));
        Frame();
        if (Constant::CurrentState() == Constant::RESULT_SCREEN)
          if (ResultScreen* result = engine_->FindObjectOfType<ResultScreen>())
            if (dw::Transform* t = result->transform().Find("Content/Next"); t && t->gameObject().activeInHierarchy())
              next = &t->gameObject();
      }
      if (!next) return Fail("no result with a next button");
      Step("result");
      for (int i = 0; i < 90; ++i) Frame();  // the result grows in and counts up
      if (!dwtest::Tap(*engine_, next, Stepper())) return Fail("next took no press");
      Step("next");
    }
    if (!Until([&] { return OnMap(); }, 30)) return Fail("never back on the map");
    Step("map again");
    CloseMapPopups();
    // The next level's start popup opens over the level list after a level;
    // a player closes both to reach the hub.
    if (Shown("Canvas/StartPopup/Content/Close") && !Press("Canvas/StartPopup/Content/Close")) return false;
    if (Shown("Canvas/LevelList/Content/Close") && !Press("Canvas/LevelList/Content/Close")) return false;
    for (int i = 0; i < 60; ++i) Frame();
    return Press("Canvas/MapHub/ButtonLayout/Decoratives");
  }

  dwtest::LogCapture log_;
  dwtest::FakeClock* clock_ = nullptr;
  std::unique_ptr<dw::Engine> engine_;
  double remainder_ = 0;
  dw::Json out_ = dw::Json::object();
  dw::Json events_ = dw::Json::array();
};

// Plays in a child process, from a fresh process's values.
dw::Json PlayFirstMinutes(const std::filesystem::path& data) {
  std::string fault;
  dw::Json run = dwtest::RunInChild([&] { return FirstMinutes(data).Play(); }, fault);
  if (!fault.empty()) run = {{"failure", fault}};
  return run;
}

// The value of `key` among an event's parameters; null when it has none.
dw::Json Param(const dw::Json& event, const std::string& key) {
  for (const auto& pair : event["params"])
    if (pair[0] == key) return pair[1];
  return nullptr;
}

struct Expected {
  std::string name;
  std::string key;  // a main parameter, empty when none is checked
  dw::Json value;
};

// Where each expected event stands among `events`, in order (others may come
// between); a message naming the first one missing, else empty.
std::string MatchInOrder(const dw::Json& events, const std::vector<Expected>& expected) {
  size_t at = 0;
  for (const Expected& e : expected) {
    while (at < events.size() && events[at]["event"] != e.name) ++at;
    if (at == events.size()) return "missing after the events before it: " + e.name;
    if (!e.key.empty() && Param(events[at], e.key) != e.value)
      return e.name + " has " + e.key + " = " + Param(events[at], e.key).dump() + ", not " + e.value.dump();
    ++at;
  }
  return "";
}

std::string Names(const dw::Json& events) {
  std::ostringstream out;
  for (const auto& e : events) out << "  " << e["event"].get<std::string>() << " " << e["params"].dump() << "\n";
  return out.str();
}

TEST(AnalyticsSequence, ANewPlayersFirstLevelReportsItsEventsInOrder) {
  dwtest::TempDir data;
  const dw::Json run = PlayFirstMinutes(data.path());
  ASSERT_FALSE(run.contains("failure")) << run["failure"] << "\nsteps: " << run.value("steps", dw::Json()).dump()
                                        << "\nerrors: " << run.value("errors", dw::Json()).dump();
  EXPECT_EQ(run["errors"], dw::Json::array());
  SCOPED_TRACE("steps: " + run["steps"].dump());

  const std::vector<Expected> expected = {
      {"Game Launched", "", nullptr},
      {"Game Loading Started", "", nullptr},
      {"AppFlyerEvent", "", nullptr},
      {"Location Started", "Area Index", 0},
      {"SUBLEVEL_Location_1_Start", "SubLevel Index", 1},
      {"LEVEL_Location_1_Start", "Level Index", 1},
      {"Actual Level All Start", "Actual Level Index", 1},
      {"Actual Sub Level All Start", "Actual Sub Level Index", 1},
      {"SUBLEVEL_Location_1_Win", "SubLevel Index", 1},
      {"LEVEL_Location_1_Win", "Level Index", 1},
      {"Actual Level All Win", "Actual Level Index", 1},
      {"Actual Sub Level All Win", "Actual Sub Level Index", 1},
      {"Source_Gems", "SourceLoc", "ResultScreen"},
      {"Source_Coins", "SourceLoc", "ResultScreen"},
      {"MainMenuButtonClick", "Button", "Decorative"},
  };
  const dw::Json& events = run["events"];
  EXPECT_EQ(MatchInOrder(events, expected), "") << "the engine's service received:\n" << Names(events);

  // The desktop stand-in wrote the same events, in the same order, to the data folder.
  std::ifstream log(data.path() / dw::PlatformModule::kAnalyticsLogFile);
  ASSERT_TRUE(log) << "no analytics log";
  dw::Json written = dw::Json::array();
  for (std::string line; std::getline(log, line);) {
    dw::Json j = dw::Json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << line;
    if (j["service"] != "engine") continue;
    dw::Json params = dw::Json::array();
    for (auto it = j["params"].begin(); it != j["params"].end(); ++it) params.push_back({it.key(), it.value()});
    written.push_back({{"event", j["event"]}, {"params", params}});
  }
  EXPECT_EQ(MatchInOrder(written, expected), "") << "analytics.jsonl holds:\n" << Names(written);
  ASSERT_EQ(written.size(), events.size());
  for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(written[i]["event"], events[i]["event"]) << i;
}

}  // namespace
