#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Constant.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "level/ComboScript.hpp"
#include "level/CustomerManager.hpp"
#include "level/LevelFixture.hpp"
#include "level_ui/RecBookManager.hpp"
#include "level_ui/RecipeBookPages.hpp"
#include "level_ui/ResultScreen.hpp"
#include "level_ui/SoCloseMenu.hpp"
#include "level_ui/UIManager.hpp"
#include "map/Toaster.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "support/Tap.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/AnalyticsData.hpp"
#include "telemetry/CustomAnalytics.hpp"
#include "help/HelpDeiseigner.hpp"

namespace resulttest {

// Every step is this long, so the panels' waits end on a frame.
constexpr double kDt = 0.05;

// A rewarded video the test loads and lets the player watch to the end.
class Ads : public AdMobSdkManager {
 public:
  bool loaded = false;
  bool trigerLoaded = false;
  std::vector<std::string> shown;  // placements of the rewarded videos started
  std::vector<std::string> trigerShown;
  bool IsRewardedAdAvailable() override { return loaded; }
  bool IsTrigerAdLoaded() override { return trigerLoaded; }
  void ShowTrigerAd(const std::string& placement) override { trigerShown.push_back(placement); }
  void ShowRewardedAd(const std::string& placement) override { shown.push_back(placement); }
  RewardType type() const { return rewardType_; }
  int amount() const { return rewardAmount_; }
  // The video closes with its reward earned: paid as the manager pays it.
  void Watch() {
    if (rewardType_ == RewardType::RESULT_COINS) ResultScreen::instance->PlayRewardEffect(rewardAmount_);
    if (rewardType_ == RewardType::REWARD_CUSTOMER) SoCloseMenu::Instance()->OnCustomerVideoWatch();
  }
};

// Events as one readable line each.
class Analytics : public CustomAnalytics {
 public:
  std::vector<std::string> events;
  void logLevelLooseWon(int a, int l, int s, bool won) override {
    events.push_back("LooseWon " + Pos(a, l, s) + (won ? " won" : " lost"));
  }
  void logLevelRetry(int a, int l, int s) override { events.push_back("Retry " + Pos(a, l, s)); }
  void MittenCollected(int a, int l, int s) override { events.push_back("Mitten " + Pos(a, l, s)); }
  void logSourceEvent(const std::string& key, int value, const std::string& where) override {
    events.push_back("Source " + key + " " + std::to_string(value) + " " + where);
  }
  void logSinkEvent(const std::string& key, int value, const std::string& item) override {
    events.push_back("Sink " + key + " " + std::to_string(value) + " " + item);
  }
  void logNeedMoreTimeClickedEvent() override { events.push_back("MoreTime"); }
  void logNeedMoreCustomerClickedEvent() override { events.push_back("MoreCustomer"); }
  static std::string Pos(int a, int l, int s) {
    return std::to_string(a) + "-" + std::to_string(l) + "-" + std::to_string(s);
  }
  size_t Count(const std::string& prefix) const {
    size_t n = 0;
    for (const auto& e : events) n += e.rfind(prefix, 0) == 0;
    return n;
  }
};

class Tasks : public TaskDesigner {
 public:
  std::vector<std::string> calls;
  void IncrementObjectiveCount(TASK_ID id, RECEIPE_ID, POWERUP_ID, int) override {
    calls.push_back("Increment " + std::to_string(static_cast<int>(id)));
  }
  void SetDailyTaskCount() override { calls.push_back("Commit"); }
};

// The panel manager's shop, energy panel and end of level, as asked.
class Panels : public UIManager {
 public:
  std::vector<std::string> calls;
  void OpenShopPanel(int page) override { calls.push_back("Shop " + std::to_string(page)); }
  void OpenGetEnergyPanel() override { calls.push_back("Energy"); }
  void OnGameOver(bool won) override { calls.push_back(won ? "GameOver won" : "GameOver lost"); }
};

class Toasts : public Toaster {
 public:
  std::vector<std::string> shown;
  void ShowToastMessage(const std::string& text) override { shown.push_back(text); }
};

// The save facade with a settable number of area cards and open levels.
class Game : public leveltest::LevelGameData {
 public:
  int cards = 2;
  std::vector<int> openLevels = std::vector<int>(8, -1);  // -1: the record's own
  int GetUnlockedAreaCardCount() override { return cards; }
  int GetAreaUnlockedLevel(int area) override {
    if (area >= 0 && area < 8 && openLevels[static_cast<size_t>(area)] >= 0)
      return openLevels[static_cast<size_t>(area)];
    return LevelGameData::GetAreaUnlockedLevel(area);
  }
  void SetEnergy(double value) {
    gameData.SubEnergy(1e9);
    gameData.AddEnergy(value);
  }
  void SetGems(double value) {
    gameData.SubGems(1e9);
    gameData.AddGems(value);
  }
  void SetCoins(double value) {
    gameData.SubCoins(1e12);
    gameData.AddCoins(value);
  }
};

// A headless level on the shipped content with a canvas for the result, the
// continue offer and the recipe book, doubles for the advertising, analytics,
// daily tasks, toasts and the panel manager's shop and energy panel, and the
// real customer manager and booster switches.
class ResultFixture : public CoreFixture {
 protected:
  void SetUp() override {
    StartEngine();
    sound = Place<leveltest::SoundLog>("SoundManager");
    auto* cam = engine().CreateGameObject("Camera");
    cam->transform().position({0, 0, -10});
    cam->AddComponent<dw::Camera>()->orthographicSize(5);
    game = Place<Game>("GameData");
    game->NewAreas();
    GameData::loadedGameData = true;
    ads = Place<Ads>("Ads");
    AdMobSdkManager::Instance(ads);
    analytics = Place<Analytics>("Analytics");
    CustomAnalytics::Instance(analytics);
    tasks = Place<Tasks>("Tasks");
    TaskDesigner::Instance(tasks);
    panels = Place<Panels>("Panels");
    UIManager::Instance(panels);
    toasts = Place<Toasts>("Toasts");
    Toaster::Instance(toasts);
    // The long-lived services stay when a test goes on to the map scene.
    for (dw::Component* c : std::initializer_list<dw::Component*>{sound, game, ads, analytics, tasks, toasts})
      engine().DontDestroyOnLoad(&c->gameObject());
    customers = Place<CustomerManager>("Customers");
    customers->ComboObject = dw::Template{"ComboDisplay"};
    coin = engine().CreateGameObject("CoinPlace");

    canvas = engine().CreateGameObject("Canvas");
    auto* c = canvas->AddComponent<dw::Canvas>();
    c->referenceResolution_ = {1280, 720};
    c->matchWidthOrHeight_ = 1;

    // A coin level of 300 with no rules, unless a test says otherwise.
    Row() = SUB_LEVEL_DATA{};
    Row().LevelTargetType = LEVEL_TARGET_TYPE::COIN;
    Row().MaxLevelTarget = 300;
    Constant::CurrentState(Constant::GAMEPLAY);
    Step(kDt);
  }

  void ResetStatics() override {
    CoreFixture::ResetStatics();
    GameData::ResetStatics();
    DesignTables::ResetStatics();
    HelpGenerator::ResetStatics();
    HelpDeiseigner::ResetStatics();
    AvatarDataManager::ResetStatics();
    LoadAssetBundle::ResetStatics();
    DailyTaskRecipeHandler::ResetStatics();
    CustomerManager::ResetStatics();
    ResultScreen::ResetStatics();
    AdMobSdkManager::ResetStatics();
    AnalyticsData::ResetStatics();
    GameRewardDesigner::ResetStatics();
  }

  // The current sub-level's design row.
  SUB_LEVEL_DATA& Row() {
    LevelDesigner& levels = *LevelDesigner::Instance();
    return levels.areaData.at(static_cast<size_t>(levels.AreaIndex()))
        .levelData.at(static_cast<size_t>(levels.LevelIndex()))
        .subLevelData.at(static_cast<size_t>(levels.SubLevelIndex()));
  }
  void At(int area, int level, int subLevel) {
    LevelDesigner& levels = *LevelDesigner::Instance();
    levels.AreaIndex(area);
    levels.LevelIndex(level);
    levels.SubLevelIndex(subLevel);
  }

  // --- the result
  // The panel starts hidden; its instance is set once it is first shown.
  ResultScreen* MakeResult() {
    return engine().Instantiate("ResultScreen", &canvas->transform())->GetComponent<ResultScreen>();
  }
  // The end of the level as the panel manager shows it: state, panel, content grown.
  ResultScreen* ShowResult(int target, bool coinsToo = true) {
    dw::GameObject* panel = Find("Canvas/Result");
    ResultScreen* r = panel ? panel->GetComponent<ResultScreen>() : MakeResult();
    Constant::CurrentLevelTarget = target;
    if (coinsToo) Constant::CurrentLevelCoins = target;
    Constant::CurrentState(Constant::RESULT_SCREEN);
    Find("Canvas/Result/Content")->transform().localScale({1, 1, 1});
    Find("Canvas/Result")->SetActive(true);
    Step(kDt);
    return r;
  }
  // The next level end on a fresh panel: the display's reset at level start.
  ResultScreen* NextResult(int target) {
    ResultScreen* r = Get<ResultScreen>("Canvas/Result");
    Find("Canvas/Result")->SetActive(false);
    r->Reset();
    Constant::Reset();
    Constant::CurrentState(Constant::GAMEPLAY);
    return ShowResult(target);
  }

  // --- the continue offer
  SoCloseMenu* MakeOffer() {
    return engine().Instantiate("SoCloseMenu", &canvas->transform())->GetComponent<SoCloseMenu>();
  }
  SoCloseMenu* ShowOffer(bool timeBased) {
    SoCloseMenu* offer = Find("Canvas/SoClose") ? Get<SoCloseMenu>("Canvas/SoClose") : MakeOffer();
    customers->isTimeBaseLevel = timeBased;
    Constant::CurrentState(Constant::SO_CLOSE_SCREEN);
    Find("Canvas/SoClose/Content")->transform().localScale({1, 1, 1});
    Find("Canvas/SoClose")->SetActive(true);
    offer->ResetHud();
    Step(kDt);
    return offer;
  }

  // The player's tap on a control of the canvas ("Result/Content/Next").
  bool TapOn(const std::string& path) {
    return dwtest::TapPath(engine(), "Canvas/" + path, [&] { Step(kDt); }) != nullptr;
  }
  bool Active(const std::string& path) {
    dw::GameObject* o = Find("Canvas/" + path);
    return o && o->activeInHierarchy();
  }
  std::string TextOf(const std::string& path) {
    auto* t = Get<dw::Text>("Canvas/" + path);
    return t ? t->text() : "<no text at " + path + ">";
  }
  // Steps until the condition holds; false after `seconds`.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = engine().time().unscaledTime + seconds;
    while (!done()) {
      if (engine().time().unscaledTime > end) return false;
      Step(kDt);
    }
    return true;
  }
  void Run(double seconds) {
    const double end = engine().time().unscaledTime + seconds - 1e-6;
    while (engine().time().unscaledTime < end) Step(kDt);
  }

  // A reward row for area 0, level 0, sub-level A, so a first win schedules the popup.
  void RewardRow() {
    REWARD_DATA row;
    row.LevelRewardType = {GAME_REWARD_TYPE::COINS};
    row.CoinRewardValue = 50;
    LEVEL_REWARD_DATA level;
    level.subLevelRewardData = {row, row, row};
    AREA_REWARD_DATA area;
    area.levelRewardData = {level, level, level};
    GameRewardDesigner::Instance()->areaRewardData = {area};
  }

  // All three boosters open (two area cards, area 1 with seven open levels), with stock.
  void OpenBoosters(int stock = 2) {
    game->cards = 2;
    game->openLevels[1] = 7;
    GAME_DATA& save = game->gameData;
    save.SetPowerDontBurnCount(stock);
    save.SetPowerDoubleMoneyCount(stock);
    save.SetPowerInstantCookCount(stock);
  }

  leveltest::SoundLog* sound = nullptr;
  Game* game = nullptr;
  Ads* ads = nullptr;
  Analytics* analytics = nullptr;
  Tasks* tasks = nullptr;
  Panels* panels = nullptr;
  Toasts* toasts = nullptr;
  CustomerManager* customers = nullptr;
  dw::GameObject* coin = nullptr;
  dw::GameObject* canvas = nullptr;
};

}  // namespace resulttest
