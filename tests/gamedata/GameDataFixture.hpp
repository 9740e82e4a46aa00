/*
 * Runs the game-data component on a headless engine, with its neighbours replaced by doubles that
 * write their calls into one shared journal. SetUp goes through Restart, which starts an engine,
 * adds the fixture tables and installs the platform doubles. StartGame then places the neighbours
 * and the GameData component and runs one frame, in which the start-up happens. Restart stays on
 * the same data folder, so a test can write or damage the save files and start again. Component
 * pointers from before a Restart belong to the old engine and have to be fetched anew.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bonus/BonusUIManager.hpp"
#include "support/FixturesDir.hpp"
#include "core/CoreFixture.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/ZipUtil.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "economy/SpinRewardScreen.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/platform/Preferences.hpp"
#include "level_ui/UIManager.hpp"
#include "map/GameManager.hpp"
#include "map/LevelManager.hpp"
#include "map/Toaster.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/GooglePlayGamesServices.hpp"
#include "online/HttpRequestHandler.hpp"
#include "progression/DecorConstants.hpp"
#include "support/FixturesDir.hpp"
#include "support/PlatformDoubles.hpp"
#include "progression/FoodUpgradeManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace gdtest {

// Calls of the doubles, in order, in one list.
using Journal = std::vector<std::string>;

class Analytics : public CustomAnalytics {
 public:
  // Filled in by Double(). The overrides use it unchecked, so a double placed in another way needs
  // its journal set before it is called.
  Journal* journal = nullptr;
  bool throwOnStart = false;
  void GameStarted() override {
    journal->push_back("GameStarted");
    // Thrown after the entry is written, so a test can see both that the step was reached and that
    // it failed.
    if (throwOnStart) throw std::runtime_error("analytics down");
  }
  void DecorationUsed(const std::string& name) override { journal->push_back("DecorationUsed " + name); }
  void addHttpRequest(ANALYTICS_STATE state, const dw::Json& jc) override {
    // The state is written as its number, followed by the JSON without line breaks: state 1 with
    // an empty object gives "Analytics 1 {}".
    journal->push_back("Analytics " + std::to_string(static_cast<int>(state)) + " " + jc.dump());
  }
  void CloseSession(bool quit) override { journal->push_back(std::string("CloseSession ") + (quit ? "true" : "false")); }
};

class Timers : public TimerRewardsEngine {
 public:
  Journal* journal = nullptr;
  bool throwOnLoad = false;
  void LoadTimerRewardEngine() override {
    journal->push_back("LoadTimerRewardEngine");
    if (throwOnLoad) throw std::runtime_error("clock down");
  }
};

class Tasks : public TaskDesigner {
 public:
  Journal* journal = nullptr;
  void Init() override { journal->push_back("TaskInit"); }
};

class Backend : public HttpRequestHandler {
 public:
  Journal* journal = nullptr;
  // The country question of a starting client is not the facade's.
  void Start() override {}
  // Keeps the state number alone, as in "Http 2". The callback is dropped without being called, so
  // to the game the request stays unanswered.
  void addHttpRequest(VEXEL_HTTP_STATE state, std::shared_ptr<HttpRequestCallback>, const std::string&,
                      std::shared_ptr<ExtraData>) override {
    journal->push_back("Http " + std::to_string(static_cast<int>(state)));
  }
};

class Facebook : public FacebookLoginScript {
 public:
  Journal* journal = nullptr;
  void StartFacebookInit() override { journal->push_back("StartFacebookInit"); }
};

// Map, Level and Bonus share calls such as the back key. The prefix in the entry tells a test
// which of them was reached.
class Map : public GameManager {
 public:
  Journal* journal = nullptr;
  void OnBackPressed() override { journal->push_back("Map back"); }
  void OpenShopPanel(int page) override { journal->push_back("Map shop " + std::to_string(page)); }
  void OpenGetEnergyPanel() override { journal->push_back("Map energy"); }
  // The third text isn't recorded; " | ad" at the end tells that an ad was asked for.
  void OpenAlertPanel(const std::string& title, const std::string& message, const std::string&,
                      bool showAd) override {
    journal->push_back("Map alert " + title + " | " + message + (showAd ? " | ad" : ""));
  }
};

class Level : public UIManager {
 public:
  Journal* journal = nullptr;
  void OnBackPressed() override { journal->push_back("Level back"); }
  void CheckGameFocus() override { journal->push_back("Level focus"); }
  void OpenShopPanel(int page) override { journal->push_back("Level shop " + std::to_string(page)); }
  void OpenGetEnergyPanel() override { journal->push_back("Level energy"); }
};

class Bonus : public BonusUIManager {
 public:
  Journal* journal = nullptr;
  void OnBackPressed() override { journal->push_back("Bonus back"); }
  void CheckGameFocus() override { journal->push_back("Bonus focus"); }
};

class Toast : public Toaster {
 public:
  Journal* journal = nullptr;
  void ShowToastMessage(const std::string& text) override { journal->push_back("Toast " + text); }
};

class Levels : public LevelManager {
 public:
  Journal* journal = nullptr;
  void Reset() override { journal->push_back("LevelManager Reset"); }
};

class SpinReward : public SpinRewardScreen {
 public:
  Journal* journal = nullptr;
  void OkPressed() override { journal->push_back("Spin OK"); }
};

class UpgradeScreen : public FoodUpgradeManager {
 public:
  Journal* journal = nullptr;
  void PlayUpgradeEffect() override { journal->push_back("UpgradeEffect"); }
};

// A headless engine with the small game-data table of the fixture folder in
// front of the shipped content, and every static holder at its process-start value.
class GameDataFixture : public CoreFixture {
 protected:
  // The first start takes the same path as a later restart, so both leave the fixture in the same
  // state.
  void SetUp() override { Restart(); }

  // Lists the classes whose static state outlives an engine. A further class with such state needs
  // its reset here, or its values could reach the next test.
  void ResetStatics() override {
    CoreFixture::ResetStatics();
    GameData::ResetStatics();
    TimerRewardsEngine::ResetStatics();
    GameManager::ResetStatics();
    LevelManager::ResetStatics();
    SpinRewardScreen::ResetStatics();
    FacebookLoginScript::ResetStatics();
    FoodUpgradeManager::ResetStatics();
    DecorConstants::ResetStatics();
    GooglePlayGamesServices::ResetStatics();
    StringConstant::ResetStatics();
  }

  // A new process on the same data folder.
  void Restart() {
    // The platform doubles were built on the old engine, so they go before StartEngine replaces
    // it.
    platform.reset();
    StartEngine();
    engine().content().AddRoot(Fixtures());
    platform = std::make_unique<dwtest::PlatformDoubles>(engine());
    // A daily-bonus manager (a bare one made by a look-up too) asks for the
    // server time once per process; these tests are about other requests.
    RewardManager::rewardEngine = std::make_shared<RewardEngine>();
  }
  // The same order as in Restart: the doubles are released before the base class does its own
  // tear-down.
  void TearDown() override {
    platform.reset();
    CoreFixture::TearDown();
  }

  // Found through the checkout's path the tests were built with: __FILE__ may be
  // rewritten relative to the build folder (ccache's base_dir does so).
  static std::filesystem::path Fixtures() { return dwtest::FixturesDir().parent_path() / "gamedata" / "fixtures"; }

  // The doubles the facade reaches, each writing into journal.
  template <class T>
  T* Double(const std::string& name) {
    // Works for a component type T that has a public journal member, which is set right after
    // placing.
    T* t = Place<T>(name);
    t->journal = &journal;
    return t;
  }
  // Doubles for the map, the level manager, the tasks, the Facebook login, the spin reward and the
  // upgrade screen are not placed here. A test that needs one calls Double() itself.
  void PlaceNeighbours() {
    analytics = Double<Analytics>("CustomAnalytics");
    timers = Double<Timers>("TimerRewardsEngine");
    backend = Double<Backend>("HttpRequestHandler");
    toast = Double<Toast>("Toaster");
    level = Double<Level>("UIManager");
    bonus = Double<Bonus>("BonusUIManager");
  }

  // The facade with its neighbours, started by one frame.
  GameData* StartGame() {
    // The neighbours have to stand before the step below, because the start-up calls them in that
    // frame.
    PlaceNeighbours();
    GameData* g = Place<GameData>("GameData");
    Step();
    return g;
  }

  // The area being played, through the level table.
  static void SetArea(int area) { Singleton<LevelDesigner>::Instance()->AreaIndex(area); }

  std::filesystem::path SavePath() const { return dataDir() / GameData::kSaveFileName; }
  // This name and the one of the damaged file are spelled out here, so renaming them in the game
  // code needs the same change in the fixture.
  std::filesystem::path BackupPath() const { return dataDir() / "Dishwold.json.bak"; }
  std::filesystem::path DamagedPath() const { return dataDir() / "Dishwold.json.bad"; }

  static std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode, because a save holds compressed bytes that a newline conversion would change.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // Truncating drops the former content, so a short damaged save isn't followed by the tail of a
    // longer one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // The JSON held by a save file.
  static dw::Json ReadSave(const std::filesystem::path& path) {
    // Undoes the saving steps in reverse: raw bytes, then decompression, then parsing.
    return dw::Json::parse(ZipUtil::DecompressToString(ReadBytes(path)));
  }
  // Counts log entries, since a save overwrites the one before and the file can't tell how many
  // there were.
  size_t SaveCount() { return log().Count("Saved Data "); }

  // Restart doesn't empty it. A test that looks at one action clears it just before.
  Journal journal;
  std::unique_ptr<dwtest::PlatformDoubles> platform;
  // This pointer and the five after it are null until PlaceNeighbours sets them, and after a
  // Restart they are stale until it runs again.
  Analytics* analytics = nullptr;
  Timers* timers = nullptr;
  Backend* backend = nullptr;
  Toast* toast = nullptr;
  Level* level = nullptr;
  Bonus* bonus = nullptr;
};

}  // namespace gdtest
