#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreFixture.hpp"
#include "core/SoundManager.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "data/DesignTables.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/AvatarDataManager.hpp"
#include "economy/RewardManager.hpp"
#include "economy/SpinRewardDesigner.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UiModule.hpp"
#include "help/HelpGenerator.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/EnergyScreen.hpp"
#include "map/GameHud.hpp"
#include "map/GameManager.hpp"
#include "map/LevelManager.hpp"
#include "map/MapScreen.hpp"
#include "map/StartScreen.hpp"
#include "online/LoadAssetBundle.hpp"
#include "online/LocalNotificationManager.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "support/Tap.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/AnalyticsData.hpp"

namespace maptest {

using Journal = std::vector<std::string>;

// Steps of 0.05 s: the map's waits (0.1, 0.2, 0.5, 1, 1.5 s) end on a frame.
constexpr double kDt = 0.05;

// The map controller with every popup operation written down (the popups
// themselves are not under test) and the network reachability settable.
class MapDouble : public GameManager {
 public:
  Journal* journal = nullptr;
  bool network = true;
  void Note(const std::string& s) { journal->push_back(s); }

  void OpenAlertPanel(const std::string& title, const std::string& message, const std::string&, bool ad) override {
    Note("alert " + title + " | " + message + (ad ? " | ad" : ""));
  }
  void OpenAvatarAlertPanel(const std::string& title, const std::string& m1, const std::string& m2,
                            const std::string&, bool ad) override {
    Note("avatar alert " + title + " | " + m1 + " | " + m2 + (ad ? " | ad" : ""));
  }
  void OpenDownloadPanel(int index) override { Note("download " + std::to_string(index)); }
  bool realSupplies = false;  // the supplies panel opens as in the game
  void OpenGetEnergyPanel() override {
    if (realSupplies) GameManager::OpenGetEnergyPanel();
    else Note("supplies");
  }
  void OpenHintPanel(int kind) override { Note("hint " + std::to_string(kind)); }
  void OpenCongratiuationPanel(bool twice) override { Note(twice ? "congratulation double" : "congratulation single"); }
  bool IsNetWorkAvailable() override { return network; }
  // Written down in place of opening, when asked.
  bool noteShop = false;
  void OpenShopPanel(int page) override {
    if (noteShop) Note("shop " + std::to_string(page));
    else GameManager::OpenShopPanel(page);
  }
  bool noteGift = false;
  void OpenSupplyGiftPanel() override {
    if (noteGift) Note("supply gift");
    else GameManager::OpenSupplyGiftPanel();
  }
  void OnMapPlayPressedWithOutSound(int area) override {
    Note("list " + std::to_string(area));
    GameManager::OnMapPlayPressedWithOutSound(area);
  }
  void OpenAreaLevelMenu(int area) override {
    Note("area menu " + std::to_string(area));
    GameManager::OpenAreaLevelMenu(area);
  }
  void CheckAvatarConditions() override { Note("outfits"); }
  void CheckLevelDifficulty() override {
    Note("difficulty");
    GameManager::CheckLevelDifficulty();
  }
  void ShowMapAd() override { Note("map ad"); }
  void CloseFacebookPopUpPanel() override { Note("close login"); }
#define MAP_NOTE(op) \
  void op() override { Note(#op); }
  MAP_NOTE(CloseShopPanel)
  MAP_NOTE(CloseFoodUpgradePanel)
  MAP_NOTE(CloseDailyBounsPanel)
  MAP_NOTE(CloseExtraRewardPanel)
  MAP_NOTE(CloseAlertPanel)
  MAP_NOTE(CloseAvatarAlertPanel)
  MAP_NOTE(CloseQuitPanel)
  MAP_NOTE(CloseGpsPanel)
  MAP_NOTE(CloseBonusPanel)
  MAP_NOTE(CloseRoomUnlockPanel)
  MAP_NOTE(CloseRoomCardPanel)
  MAP_NOTE(CloseStarterPackPanel)
  MAP_NOTE(CloseMinisPackPanel)
  MAP_NOTE(CloseGrandPackPanel)
  MAP_NOTE(CloseMegaPackPanel)
  MAP_NOTE(CloseGrillmoorAdsPopUpPanel)
  MAP_NOTE(CloseDailyTaskPanel)
  MAP_NOTE(CloseGemsWatchVideoPopUpPanel)
  MAP_NOTE(CloseDecorativePanel)
  MAP_NOTE(CloseAvatarConfirmationPanel)
  MAP_NOTE(CloseLanguagePanel)
  MAP_NOTE(CloseSettingPanel)
  MAP_NOTE(CloseCardPanel)
  MAP_NOTE(CloseWatchVideoPopUpPanel)
  MAP_NOTE(CloseCharcterShopPanel)
#undef MAP_NOTE
  bool quitThrows = false;
  void OpenQuitPanel() override {
    if (quitThrows) throw std::runtime_error("the quit popup is broken");
    Note("OpenQuitPanel");
  }
  void CloseGetEnergyPanel() override {
    Note("CloseGetEnergyPanel");
    if (realSupplies) GameManager::CloseGetEnergyPanel();
  }
  // The closer of the start popup runs as in the game, and is written down.
  void CloseTargetLevelPanel() override {
    Note("CloseTargetLevelPanel");
    GameManager::CloseTargetLevelPanel();
  }
};

// The save facade of a new game without its start-up (no file is read).
class MapGame : public GameData {
 public:
  int cards = 0;  // area cards unlocked; 0: as the keys won say
  void Start() override {}
  int GetUnlockedAreaCardCount() override { return cards > 0 ? cards : GameData::GetUnlockedAreaCardCount(); }
  // Eight areas of the shipped sizes, as a new game opens them.
  void NewAreas() {
    const int levels[8] = {20, 24, 24, 24, 24, 24, 24, 24};
    for (int a = 0; a < 8; ++a) AddArea(a, levels[a], 1, 1);
  }
  SUB_LEVEL_INFO& Sub(int area, int level, int sub) {
    return gameData.areas.at(static_cast<size_t>(area)).base().levelInfo.at(static_cast<size_t>(level)).subLevelInfo.at(
        static_cast<size_t>(sub));
  }
  // Every level of an area open and every sub-level won, its keys among them.
  void WinArea(int area) {
    AREA_LEVEL_DATA& record = gameData.areas.at(static_cast<size_t>(area)).base();
    record.unlockedLevel = static_cast<int>(record.levelInfo.size());
    for (LEVEL_INFO& level : record.levelInfo) {
      level.levelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
      for (SUB_LEVEL_INFO& sub : level.subLevelInfo) {
        sub.subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
        sub.starValue = 1;
      }
    }
  }
  // The first `count` area cards unlocked by the keys won before them.
  void UnlockAreas(int count) {
    for (int a = 0; a + 1 < count; ++a) WinArea(a);
  }
  void Energy(double amount) {
    SubEnergy(ENERGY());
    AddEnergy(amount);
  }
};

// What the map asks of the level loader, the archives and the rooms.
class Bundles : public LoadAssetBundle {
 public:
  Journal* journal = nullptr;
  bool available = false;
  void LoadGamePLay(int area) override { journal->push_back("load level of area " + std::to_string(area)); }
  bool IsAssetBundleAvailable(int index) override { return available && index >= 0 && index <= 2; }
  void UnLoadAsset(int area) override { journal->push_back("unload area " + std::to_string(area)); }
  // Set: a download runs until the test ends it; unset: the game's own, which fails at once.
  bool downloads = false;
  void DownloadAsssetBundleZip(int index) override {
    if (!downloads) return LoadAssetBundle::DownloadAsssetBundleZip(index);
    journal->push_back("download archive " + std::to_string(index));
    DownLoadingAssetBundle = true;
  }
};

// The daily login counter, reporting the day it is given.
class Rewards : public RewardManager {
 public:
  Journal* journal = nullptr;
  int day = -1;
  void checkReward(bool store) override {
    journal->push_back(std::string("login check") + (store ? " stored" : ""));
    rewardDay = day;
  }
  void showRewardMenu(int d) override { journal->push_back("daily bonus day " + std::to_string(d)); }
};

class Powers : public DecorativeAndPowerUpManager {
 public:
  Journal* journal = nullptr;
  void CheckPowerUps() override { journal->push_back("boosters"); }
  void ResetStatusChecked() override { journal->push_back("decoratives"); }
};

class Outfits : public AvatarDataManager {
 public:
  Journal* journal = nullptr;
  void ChangeDress(DressIdType d, HairIdType h, HatIdType hat, GoggleIdType g) override {
    journal->push_back("dress " + std::to_string(static_cast<int>(d)) + " " + std::to_string(static_cast<int>(h)) + " " +
                       std::to_string(static_cast<int>(hat)) + " " + std::to_string(static_cast<int>(g)));
  }
};

class Hud : public GameHud {
 public:
  Journal* journal = nullptr;
  void ResetImages() override { journal->push_back("hud"); }
};

class Timers : public TimerRewardsEngine {
 public:
  Journal* journal = nullptr;
  void rewardClaimed(int index) override {
    journal->push_back("claimed " + std::to_string(index));
    TimerRewardsEngine::rewardClaimed(index);
  }
};

class Notices : public LocalNotificationManager {
 public:
  Journal* journal = nullptr;
  void RegisterLocalNotification(int delay, std::string, std::string, int id) override {
    journal->push_back("notice " + std::to_string(id) + " in " + std::to_string(delay) + " s");
  }
  void CancelNotification(int id) override { journal->push_back("cancel notice " + std::to_string(id)); }
};

class Ads : public AdMobSdkManager {
 public:
  Journal* journal = nullptr;
  void ShowInterstitialAd(const std::string& source) override { journal->push_back("interstitial " + source); }
  // A rewarded video is ready when told; what was asked of the last one.
  bool rewarded = false;
  bool IsRewardedAdAvailable() override { return rewarded; }
  RewardType askedType = RewardType::None;
  int askedAmount = -1;
  std::string askedPlacement;
  void setReward(RewardType type, int amount, dw::Transform*) override {
    askedType = type;
    askedAmount = amount;
  }
  void ShowRewardedAd(const std::string& placement) override { askedPlacement = placement; }
};

// The map help's gate, refusing when told to; every question is written down.
class Gate : public MapHelpGenerator {
 public:
  Journal* journal = nullptr;
  bool refuse = false;
  bool IsInValidPress(MAP_HELP_POSTION_ID position) override {
    journal->push_back("gate " + std::to_string(static_cast<int>(position)));
    return refuse;
  }
};

// The sounds asked for.
class Sounds : public SoundManager {
 public:
  std::vector<SoundId> played;
  void PlaySound(SoundId id) override { played.push_back(id); }
  void StopSound(SoundId) override {}
  bool IsPlaying(SoundId) override { return false; }
  int Count(SoundId id) const {
    int n = 0;
    for (SoundId p : played) n += p == id;
    return n;
  }
};

// A headless engine with the interface modules and every static the map
// touches at its process-start value.
class MapFixtureBase : public CoreFixture {
 protected:
  void ResetStatics() override {
    CoreFixture::ResetStatics();
    GameData::ResetStatics();
    DesignTables::ResetStatics();
    GameRewardDesigner::ResetStatics();
    SpinRewardDesigner::ResetStatics();
    AnalyticsData::ResetStatics();
    HelpGenerator::ResetStatics();
    AvatarDataManager::ResetStatics();
    LoadAssetBundle::ResetStatics();
    LevelManager::ResetStatics();
    StartScreen::ResetStatics();
    GameHud::ResetStatics();
    EnergyScreen::ResetStatics();
  }
  void StartModules() {
    engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
    engine().Module<dw::InputModule>();
    engine().Module<dw::UiModule>();
  }
  dwtest::StepFn Stepper() {
    return [this] { Step(kDt); };
  }
  // Unscaled: a frozen level (time scale 0) still lets the frames go by.
  double Now() { return engine().time().unscaledTime; }
  void Run(double seconds) {
    const double end = Now() + seconds - 1e-6;
    while (Now() < end) Step(kDt);
  }
  bool RunUntil(const std::function<bool()>& done, double seconds = 5) {
    const double end = Now() + seconds;
    while (!done()) {
      if (Now() > end) return false;
      Step(kDt);
    }
    return true;
  }
  bool Active(const std::string& path) {
    dw::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  static int State() { return Constant::CurrentState(); }
  // The save facade of a new game, its areas made and loaded.
  template <class Game>
  Game* NewGame() {
    Game* game = Place<Game>("GameData");
    game->NewAreas();
    GameData::loadedGameData = true;
    return game;
  }
};

// A map built in code around the controller double: the ten panels, the
// start popup with its start button and landing point, the supplies icon,
// both curtains (animators without a controller keep their triggers), a
// level list of eight pages and the eight backgrounds; the services the map
// reaches are doubles, and the save facade holds a new game that is loaded.
class MapFixture : public MapFixtureBase {
 protected:
  Journal journal;
  Sounds* sounds = nullptr;
  MapGame* game = nullptr;
  Bundles* bundles = nullptr;
  Rewards* rewards = nullptr;
  Powers* powers = nullptr;
  Timers* timers = nullptr;
  Notices* notices = nullptr;
  Ads* ads = nullptr;
  Gate* gate = nullptr;
  MapDouble* map = nullptr;

  void SetUp() override {
    journal.clear();
    StartEngine();
    StartModules();
    auto* cam = engine().CreateGameObject("Camera");
    cam->transform().position({0, 0, -10});
    cam->AddComponent<dw::Camera>()->orthographicSize(5);
    sounds = Place<Sounds>("Sounds");
    game = NewGame<MapGame>();
    bundles = Service<Bundles>("Bundles");
    rewards = Service<Rewards>("Rewards");
    powers = Service<Powers>("Powers");
    timers = Service<Timers>("Timers");
    notices = Service<Notices>("Notices");
    ads = Service<Ads>("Ads");
    gate = Service<Gate>("Gate");
    Service<Outfits>("Outfits");
    Service<Hud>("Hud");
  }

  template <class T>
  T* Service(const std::string& name) {
    T* t = Place<T>(name);
    t->journal = &journal;
    return t;
  }

  static dw::GameObject* Panel(dw::Engine& e, const std::string& name, dw::Transform* parent = nullptr) {
    dw::GameObject* o = e.CreateGameObject(name, parent);
    e.CreateGameObject("Content", &o->transform())->SetActive(false);
    e.CreateGameObject("Frame", &o->transform())->transform().localScale({0, 0, 0});
    o->SetActive(false);
    return o;
  }

  // The map scene in code; the controller starts (and enters) at the next frame.
  void BuildMap() {
    dw::Engine& e = engine();
    dw::GameObject* root = e.CreateGameObject("Map");
    root->SetActive(false);
    map = root->AddComponent<MapDouble>();
    map->journal = &journal;
    for (int i = 0; i < GameManager::PANEL_COUNT; ++i) map->AllPanel.emplace_back(Panel(e, "Panel" + std::to_string(i)));
    map->TargetPanel = Panel(e, "Target");
    dw::GameObject* start = e.CreateGameObject("Start", &map->TargetPanel->transform().GetChild(0)->gameObject().transform());
    dw::GameObject* landing = e.CreateGameObject("Landing", &start->transform());
    landing->transform().position({3, -2, 0});
    map->StartButton = start;
    dw::GameObject* icon = e.CreateGameObject("EnergyIcon");
    icon->transform().position({-5, 4, 0});
    icon->SetActive(false);
    map->EnergyIcon = icon;
    map->loadingGame = e.CreateGameObject("GameCurtain")->AddComponent<dw::Animator>();
    map->loadingMap = e.CreateGameObject("MapCurtain")->AddComponent<dw::Animator>();
    map->FaceBookPanel = Panel(e, "Login");
    map->CardPanel = Panel(e, "Cards");

    dw::GameObject* list = e.CreateGameObject("Levels");
    list->SetActive(false);
    auto* levels = list->AddComponent<LevelManager>();
    for (int a = 0; a < 8; ++a) {
      dw::GameObject* page = e.CreateGameObject("Page" + std::to_string(a), &list->transform());
      page->SetActive(false);
      levels->levelsPanel.emplace_back(page);
    }
    list->SetActive(true);

    dw::GameObject* hub = e.CreateGameObject("Hub");
    hub->SetActive(false);
    auto* screen = hub->AddComponent<MapScreen>();
    for (int a = 0; a < 8; ++a) screen->BgList.emplace_back(e.CreateGameObject("Bg" + std::to_string(a), &hub->transform()));
    hub->SetActive(true);
    root->SetActive(true);
  }

  dw::GameObject* PanelAt(int i) { return map->AllPanel.at(static_cast<size_t>(i)).get(); }
  bool Shown(dw::GameObject* o) { return o && o->activeInHierarchy(); }
  bool ListShown() { return Shown(PanelAt(GameManager::LEVEL_LIST)); }
  bool StartPopupShown() {
    return Shown(map->TargetPanel.get()) && Shown(&map->TargetPanel->transform().GetChild(0)->gameObject());
  }
  bool PageShown(int area) { return Shown(LevelManager::instance->levelsPanel.at(static_cast<size_t>(area)).get()); }
  bool BgShown(int area) { return Shown(MapScreen::Instance()->BgList.at(static_cast<size_t>(area)).get()); }
  // The notes of the journal from the first one that starts with a prefix.
  bool Noted(const std::string& note) const {
    for (const std::string& n : journal)
      if (n == note) return true;
    return false;
  }
  int Count(const std::string& note) const {
    int c = 0;
    for (const std::string& n : journal) c += n == note;
    return c;
  }
  // The journal without the gate's questions.
  Journal Actions() const {
    Journal out;
    for (const std::string& n : journal)
      if (n.rfind("gate ", 0) != 0) out.push_back(n);
    return out;
  }
  // Builds the map and lets its entry run its course.
  void Enter(double seconds = 1.5) {
    BuildMap();
    Run(seconds);
  }
};

}  // namespace maptest
