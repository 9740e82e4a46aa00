#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/IngameShopManager.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/HelpDeiseigner.hpp"
#include "help/HelpGenerator.hpp"
#include "level/CustomerManager.hpp"
#include "level/GameLoader.hpp"
#include "level/LevelFixture.hpp"
#include "level_ui/GameOver.hpp"
#include "level_ui/HudMenu.hpp"
#include "level_ui/PlayAnimationManager.hpp"
#include "level_ui/ResultScreen.hpp"
#include "level_ui/UIManager.hpp"
#include "map/EnergyScreen.hpp"
#include "map/LevelManager.hpp"
#include "online/LoadAssetBundle.hpp"
#include "progression/FoodUpgradeManager.hpp"
#include "support/Tap.hpp"
#include "telemetry/AdMobSdkManager.hpp"

namespace panelstest {

// Every step of these tests is this long: the panels' waits (0.1, 0.2, 0.3 s
// and so on) then end exactly on a frame.
constexpr double kDt = 0.05;

// The sounds asked for, with the (scaled) time of the frame they came in.
class TimedSounds : public SoundManager {
 public:
  struct Played {
    SoundId id;
    double time;
  };
  std::vector<Played> played;
  int machineStops = 0;
  void PlaySound(SoundId id) override { played.push_back({id, dw::Time::time()}); }
  void StopSound(SoundId) override {}
  bool IsPlaying(SoundId) override { return false; }
  int Count(SoundId id) const {
    int n = 0;
    for (const auto& p : played) n += p.id == id;
    return n;
  }
  // Times of every play of an id.
  std::vector<double> Times(SoundId id) const {
    std::vector<double> out;
    for (const auto& p : played)
      if (p.id == id) out.push_back(p.time);
    return out;
  }
};

// Interstitial requests, with their time.
class AdsLog : public AdMobSdkManager {
 public:
  std::vector<std::pair<std::string, double>> interstitials;
  void ShowInterstitialAd(const std::string& source) override {
    interstitials.push_back({source, dw::Time::time()});
  }
  // A rewarded video is ready when told; the placements asked to show one.
  bool video = false;
  std::vector<std::string> rewarded;
  bool IsRewardedAdAvailable() override { return video; }
  void ShowRewardedAd(const std::string& placement) override { rewarded.push_back(placement); }
};

// Gameplay scene loads asked for, by area.
class BundleLog : public LoadAssetBundle {
 public:
  std::vector<int> gameplayLoads;
  void LoadGamePLay(int area) override { gameplayLoads.push_back(area); }
};

// The display's steps the panels ask for.
class HudLog : public HudMenu {
 public:
  int hideDetails = 0, hideButtons = 0, showButtons = 0;
  double hideDetailsTime = -1;
  void HideDetails() override {
    ++hideDetails;
    hideDetailsTime = dw::Time::time();
  }
  void HideButtons() override { ++hideButtons; }
  void ShowButtons() override { ++showButtons; }
};

// The save facade with a settable number of area cards.
class PanelGame : public leveltest::LevelGameData {
 public:
  int cards = 2;
  int GetUnlockedAreaCardCount() override { return cards; }
};

// A headless gameplay scene around the shipped panels: camera, sounds, the
// save facade with eight areas, the chef, the map curtain, the display and
// the level's customers, and the state GAMEPLAY after one frame.
class PanelsFixture : public CoreFixture {
 protected:
  void SetUp() override {
    StartEngine();
    sound = Place<TimedSounds>("SoundManager");
    auto* cam = engine().CreateGameObject("Camera");
    cam->transform().position({0, 0, -10});
    cam->AddComponent<dw::Camera>()->orthographicSize(5);
    game = Place<PanelGame>("GameData");
    game->NewAreas();
    GameData::loadedGameData = true;
    ads = Place<AdsLog>("Ads");
    bundles = Place<BundleLog>("Bundles");
    // The long-lived services stay when a test goes on to the map scene.
    for (dw::Component* c : std::initializer_list<dw::Component*>{sound, game, ads, bundles})
      engine().DontDestroyOnLoad(&c->gameObject());
    help = Place<leveltest::HelpGate>("Help");
    customers = Place<CustomerManager>("Customers");
    customers->coinTarget = 300;

    hud = Place<HudLog>("Hud");
    dw::GameObject* bookButton = engine().CreateGameObject("RecipeBookButton", &hud->transform());
    bookButton->transform().position({-6, 4, 0});
    hud->ReciepeBookButtonPosition = bookButton;

    // The level start itself is not under test here: the loader stays
    // inactive and only carries the map curtain.
    dw::GameObject* loaderObject = engine().CreateGameObject("Loader");
    loaderObject->SetActive(false);
    loader = loaderObject->AddComponent<GameLoader>();
    GameLoader::instance = dw::Ref<GameLoader>(loader);
    dw::GameObject* curtain = engine().CreateGameObject("MapCurtain");
    curtain->SetActive(false);
    loader->loadingMapPanel = curtain;

    engine().Instantiate("Chef");
    panels = engine().Instantiate("LevelPanels");
    ui = panels->GetComponent<UIManager>();
    hud->PauseListPanel = Find("LevelPanels/Pause/Menu");

    // A coin level of 300 with no rules, unless a test says otherwise.
    Row() = SUB_LEVEL_DATA{};
    Row().LevelTargetType = LEVEL_TARGET_TYPE::COIN;
    Row().MaxLevelTarget = 300;

    Constant::CurrentState(Constant::GAMEPLAY);
    Step(kDt);
    ui->OnGameStart();
    sound->played.clear();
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
    PlayAnimationManager::ResetStatics();
    GameOver::ResetStatics();
    GameLoader::ResetStatics();
    CustomerManager::ResetStatics();
    IngameShopManager::ResetStatics();
    EnergyScreen::ResetStatics();
    ResultScreen::ResetStatics();
    FoodUpgradeManager::ResetStatics();
    LevelManager::ResetStatics();
  }

  // The current sub-level's design row (area 0, level 0, sub-level A).
  SUB_LEVEL_DATA& Row() { return LevelDesigner::Instance()->areaData.at(0).levelData.at(0).subLevelData.at(0); }

  // Unscaled time: it runs on while the level is frozen.
  double Now() { return engine().time().unscaledTime; }
  // Scaled time, which the panels' waits follow.
  double ScaledNow() { return engine().time().time; }
  float TimeScale() { return engine().time().timeScale; }
  int State() { return Constant::CurrentState(); }
  bool Active(const std::string& path) {
    dw::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  float ScaleOf(const std::string& path) {
    dw::GameObject* o = Find(path);
    return o ? o->transform().localScale().x : -1.0f;
  }
  std::string TextOf(const std::string& path) {
    auto* t = Get<dw::Text>(path);
    return t ? t->text() : "<no text at " + path + ">";
  }
  PlayAnimationManager* Pause() { return PlayAnimationManager::instance.get(); }

  void Run(double seconds) {
    const double end = Now() + seconds - 1e-6;
    while (Now() < end) Step(kDt);
  }
  // Steps until the condition holds; false after `seconds`.
  bool RunUntil(const std::function<bool()>& done, double seconds = 5) {
    const double end = Now() + seconds;
    while (!done()) {
      if (Now() > end) return false;
      Step(kDt);
    }
    return true;
  }
  // The player's tap on a control of the panels ("Pause/Menu/Content/Resume").
  bool TapPanel(const std::string& path) {
    return dwtest::TapPath(engine(), "LevelPanels/" + path, [&] { Step(kDt); }) != nullptr;
  }
  // The device back key, through the save facade's frame step.
  void PressBack() {
    engine().PressKey(dw::KeyCode::Escape);
    Step(kDt);
  }
  // Opens the pause menu and waits until it has frozen the level.
  void OpenPauseFully() {
    Pause()->PauseButtonPressed(false);
    ASSERT_TRUE(RunUntil([&] { return Pause()->AllowPlaybuttonPressed(); }, 1));
  }

  // A stand-in panel with a backdrop and a content, as the upgrade, energy
  // and winner-set panels are laid out.
  dw::GameObject* MakeBackdropPanel(const std::string& name) {
    dw::GameObject* p = engine().CreateGameObject(name, &panels->transform());
    engine().CreateGameObject("Backdrop", &p->transform())->SetActive(false);
    dw::GameObject* content = engine().CreateGameObject("Content", &p->transform());
    content->transform().localScale({0, 0, 0});
    p->SetActive(false);
    return p;
  }

  TimedSounds* sound = nullptr;
  PanelGame* game = nullptr;
  AdsLog* ads = nullptr;
  BundleLog* bundles = nullptr;
  leveltest::HelpGate* help = nullptr;
  CustomerManager* customers = nullptr;
  HudLog* hud = nullptr;
  GameLoader* loader = nullptr;
  dw::GameObject* panels = nullptr;
  UIManager* ui = nullptr;
};

}  // namespace panelstest
