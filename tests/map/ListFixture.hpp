#pragma once
#include <string>

#include "MapFixture.hpp"
#include "data/GameRewardDesigner.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "map/AreaCardManager.hpp"
#include "map/AreaSelectionScreen.hpp"
#include "map/SubLevelData.hpp"

namespace maptest {

// The controller double with the openers the list, its buttons and the key
// flight call written down as well.
class ListMap : public MapDouble {
 public:
  void OpenCardPanel() override { Note("card strip"); }
  void OpenGlovesHelpPopUpPanel(int type) override { Note("mittens help " + std::to_string(type)); }
  void OpenBonusPanel() override { Note("bonus popup"); }
  void OpenDailyTaskPanel() override { Note("daily tasks"); }
  void OpenFoodUpgradePanel() override { Note("upgrades"); }
  void OpenCharcterShopPanel(bool event) override { Note(std::string("outfits") + (event ? " event" : "")); }
};

// The map help: the helps it is asked to start written down, its chain
// counted, and a help shown or a broken chain when told to.
class ListHelp : public Gate {
 public:
  bool chainThrows = false;
  int chainRuns = 0;
  void CheckForHelp() override {
    ++chainRuns;
    if (chainThrows) throw std::runtime_error("the help chain is broken");
  }
  void CreateHelp(MAP_HELP_ID id) override { journal->push_back("help " + std::to_string(static_cast<int>(id))); }
};

class ListHub : public MapScreen {
 public:
  Journal* journal = nullptr;
  void OpenNewStarterPack() override { journal->push_back("starter offer"); }
};

class ListTasks : public TaskDesigner {
 public:
  bool autoOpen = false;
  bool IsAutoOpenTaskMenu() override { return autoOpen; }
};

class ListAnalytics : public CustomAnalytics {
 public:
  Journal* journal = nullptr;
  void MainMenuButtonClick(const std::string& button) override { journal->push_back("menu " + button); }
};

// The map around the shipped level list and card strip: the controller
// double with its ten panels (panel 1 the shipped LevelList template, the
// card popup holding the shipped AreaCardStrip), the start popup, the hub
// double, and the services as doubles over a new game of eight areas.
class ListFixture : public MapFixture {
 protected:
  ListMap* lmap = nullptr;
  ListHelp* help = nullptr;
  ListTasks* tasks = nullptr;
  dw::GameObject* canvas = nullptr;

  void ResetStatics() override {
    MapFixtureBase::ResetStatics();
    AreaSelectionScreen::ResetStatics();
  }

  void SetUp() override {
    journal.clear();
    StartEngine();
    StartModules();
    auto* cam = engine().CreateGameObject("Camera");
    cam->transform().position({0, 0, -10});
    cam->AddComponent<dw::Camera>()->orthographicSize(5);
    sounds = Place<Sounds>("Sounds");
    game = Place<MapGame>("GameData");
    game->NewAreas();
    GameData::loadedGameData = true;
    bundles = Service<Bundles>("Bundles");
    rewards = Service<Rewards>("Rewards");
    powers = Service<Powers>("Powers");
    timers = Service<Timers>("Timers");
    notices = Service<Notices>("Notices");
    ads = Service<Ads>("Ads");
    help = Service<ListHelp>("Help");
    gate = help;
    tasks = Place<ListTasks>("Tasks");
    Service<ListAnalytics>("Analytics");
    Service<Outfits>("Outfits");
    Service<Hud>("Hud");
  }

  // The map with the shipped list; it enters at the next frame.
  void BuildListMap() {
    dw::Engine& e = engine();
    canvas = e.CreateGameObject("Canvas");
    auto* c = canvas->AddComponent<dw::Canvas>();
    c->referenceResolution_ = {1280, 720};
    dw::GameObject* root = e.CreateGameObject("Map");
    root->SetActive(false);
    lmap = root->AddComponent<ListMap>();
    map = lmap;
    map->journal = &journal;
    for (int i = 0; i < GameManager::PANEL_COUNT; ++i) {
      if (i == GameManager::LEVEL_LIST) map->AllPanel.emplace_back(e.Instantiate("LevelList", &canvas->transform()));
      else map->AllPanel.emplace_back(Panel(e, "Panel" + std::to_string(i), &canvas->transform()));
    }
    map->TargetPanel = Panel(e, "Target", &canvas->transform());
    dw::GameObject* start = e.CreateGameObject("Start", &map->TargetPanel->transform().GetChild(0)->gameObject().transform());
    e.CreateGameObject("Landing", &start->transform());
    map->StartButton = start;
    dw::GameObject* icon = e.CreateGameObject("EnergyIcon");
    icon->SetActive(false);
    map->EnergyIcon = icon;
    map->loadingGame = e.CreateGameObject("GameCurtain")->AddComponent<dw::Animator>();
    map->loadingMap = e.CreateGameObject("MapCurtain")->AddComponent<dw::Animator>();
    map->FaceBookPanel = Panel(e, "Login", &canvas->transform());
    map->CardPanel = Panel(e, "Cards", &canvas->transform());
    // Above the list, as in the scene.
    auto* cardsCanvas = map->CardPanel->AddComponent<dw::Canvas>();
    cardsCanvas->overrideSorting_ = true;
    cardsCanvas->sortingOrder_ = 52;
    e.Instantiate("AreaCardStrip", &map->CardPanel->transform().GetChild(0)->gameObject().transform());

    dw::GameObject* hub = e.CreateGameObject("Hub");
    hub->SetActive(false);
    auto* screen = hub->AddComponent<ListHub>();
    screen->journal = &journal;
    for (int a = 0; a < 8; ++a) screen->BgList.emplace_back(e.CreateGameObject("Bg" + std::to_string(a), &hub->transform()));
    hub->SetActive(true);
    root->SetActive(true);
  }
  void EnterList(double seconds = 1.5) {
    BuildListMap();
    Run(seconds);
  }

  LevelManager* List() { return LevelManager::instance.get(); }
  dw::GameObject* ListObject() { return PanelAt(GameManager::LEVEL_LIST); }
  std::string Path(const std::string& inList) { return "Canvas/LevelList/Content/" + inList; }
  SubLevelData* Button(int area, int level) {
    return List()->subLevels.at(static_cast<size_t>(area)).subLevel.at(static_cast<size_t>(level)).get();
  }
  std::string ButtonPath(int area, int level) {
    return Path("Page" + std::to_string(area) + "/Buttons/Level" + std::to_string(level + 1));
  }
  std::string SpriteOf(const std::string& path) {
    auto* i = Get<dw::Image>(path);
    return i ? i->sprite().name : "<no image at " + path + ">";
  }
  std::string TextOf(const std::string& path) {
    auto* t = Get<dw::Text>(path);
    return t ? t->text() : "<no text at " + path + ">";
  }
  std::string FontOf(const std::string& path) {
    auto* t = Get<dw::Text>(path);
    return t ? t->font().name : "<no text at " + path + ">";
  }
  dw::GameObject* Card(int index) {
    return Find("Canvas/Cards/Content/AreaCardStrip/View/Cards/Card" + std::to_string(index));
  }
  std::string CardPath(int index, const std::string& inCard) {
    return "Canvas/Cards/Content/AreaCardStrip/View/Cards/Card" + std::to_string(index) + "/" + inCard;
  }
  // The card popup's content shown, as its opener shows it.
  void ShowCards() {
    map->CardPanel->SetActive(true);
    map->CardPanel->transform().GetChild(0)->gameObject().SetActive(true);
    Step(kDt);
  }

  // A game of `cards` area cards, standing in `area` (the newest or an
  // earlier one) with `unlocked` levels open: the levels before the last open
  // one won whole, the last open one with A to play; selected as the result
  // of a win leaves it.
  void Stand(int area, int unlocked, int cards = 1) {
    game->UnlockAreas(cards);
    AREA_LEVEL_DATA& record = game->gameData.areas.at(static_cast<size_t>(area)).base();
    record.unlockedLevel = unlocked;
    for (int l = 0; l < static_cast<int>(record.levelInfo.size()); ++l) {
      LEVEL_INFO& level = record.levelInfo[static_cast<size_t>(l)];
      const bool won = l < unlocked - 1;
      const bool open = l == unlocked - 1;
      level.levelStatus = won ? LEVEL_STATUS::UNLOCKED_PLAYED : open ? LEVEL_STATUS::UNLOCKED_NOT_PLAYED : LEVEL_STATUS::LOCKED;
      level.userCurrentSubLevel = won ? 2 : 0;
      for (int s = 0; s < 3; ++s) {
        SUB_LEVEL_INFO& sub = level.subLevelInfo[static_cast<size_t>(s)];
        sub.subLevelStatus = won ? LEVEL_STATUS::UNLOCKED_PLAYED
                                 : (open && s == 0) ? LEVEL_STATUS::UNLOCKED_NOT_PLAYED : LEVEL_STATUS::LOCKED;
        sub.starValue = won ? 1 : 0;
      }
    }
    LevelDesigner::Instance()->loadArea(area);
    game->UserCurrentLevel(unlocked - 1);
    game->UserCurrentSubLevel(0);
    GameData::SelectionLevel = unlocked - 1;
  }
  // The result of a first win of a mitten sub-level, as the map finds it on its return.
  static void KeyWon(int area, int level, int sub) {
    GameRewardDesigner::areaIndex = area;
    GameRewardDesigner::levelIndex = level;
    GameRewardDesigner::subLevelIndex = sub;
    GameRewardDesigner::TransitKey = GameRewardDesigner::TransitingKey = true;
  }
  dw::RectTransform* FlyingKey() { return List()->KeyTransform.get(); }
  bool KeyFlying() { return FlyingKey() && FlyingKey()->gameObject().activeInHierarchy(); }
};

}  // namespace maptest
