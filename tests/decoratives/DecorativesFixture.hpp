/*
 * Sets up a new game for tests of the decorative panels, with doubles in place of its services.
 * The doubles write their overridden calls as lines of text into one journal, which the tests
 * search with Has. SetUp starts the engine and modules first, then places the doubles and
 * registers them as the game's instances, and last selects the map screen and area 0. After that a
 * test can put in its own table with Rows and move the save along with Progress and SetGems.
 */
#pragma once
#include <string>
#include <vector>

#include "data/LevelDesigner.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "map/MapFixture.hpp"
#include "progression/BgDecorationManager.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "progression/DecorativeItem.hpp"
#include "progression/DecorativeListMenu.hpp"
#include "progression/DecorativeMenu.hpp"
#include "progression/IngameBgDecorationManager.hpp"
#include "progression/UpgradeBar.hpp"

namespace decortest {

constexpr double kDt = 0.05;
using D = DecorativeId;
using Journal = std::vector<std::string>;

using maptest::Sounds;

class Analytics : public CustomAnalytics {
 public:
  // Must point at a journal before the first call, as the overrides use it unchecked; SetUp sees
  // to that.
  Journal* journal = nullptr;
  void logSinkEvent(const std::string& key, int value, const std::string& where) override {
    journal->push_back("sink " + key + " " + std::to_string(value) + " " + where);
  }
  void DecorationUsed(const std::string& name) override { journal->push_back("used " + name); }
};

class Tasks : public TaskDesigner {
 public:
  Journal* journal = nullptr;
  // Ids are noted as numbers in the order task, recipe, power-up, amount, so an expected entry
  // reads like "task 3 0 1 2".
  void IncrementObjectiveCount(TASK_ID taskId, RECEIPE_ID recId, POWERUP_ID powerUpId, int amount) override {
    journal->push_back("task " + std::to_string(static_cast<int>(taskId)) + " " +
                       std::to_string(static_cast<int>(recId)) + " " + std::to_string(static_cast<int>(powerUpId)) +
                       " " + std::to_string(amount));
  }
};

// The map's controller: its decorative and shop openers are noted.
class Map : public GameManager {
 public:
  Journal* journal = nullptr;
  void OpenDecorativeListPanel() override { journal->push_back("open list"); }
  void CloseDecorativeListPanel() override { journal->push_back("close list"); }
  void OpenDecorativePanel(int id) override { journal->push_back("open purchase " + std::to_string(id)); }
  void CloseDecorativePanel() override { journal->push_back("close purchase"); }
  void OpenShopPanel(int page) override { journal->push_back("shop " + std::to_string(page)); }
};

class Hub : public MapScreen {
 public:
  Journal* journal = nullptr;
  // Emptied so that placing a Hub does not run the real screen's start-up. SetUp places none, so a
  // test that does must set its journal itself.
  void Awake() override {}
  void Start() override {}
  void Update() override {}
  void RotateWheel() override { journal->push_back("wheel"); }
};

// The save facade of a new game (eight areas of 24 levels) without its
// start-up, one area card open.
class Game : public maptest::MapGame {
 public:
  Game() { cards = 1; }
  void NewAreas() {
    for (int a = 0; a < 8; ++a) AddArea(a, 24, 1, 1);
  }
  // `open` levels open, every level before the last won whole, the last at
  // sub-level progress `sub`.
  void Progress(int area, int open, int sub) {
    AREA_LEVEL_DATA& record = gameData.areas.at(static_cast<size_t>(area)).base();
    record.unlockedLevel = open;
    // Progress(0, 3, 1) sets levels 0 and 1 to 2 and level 2 to 1. Levels from `open` on keep what
    // they had, and the size check allows an `open` beyond the area's last level.
    for (int l = 0; l < open && static_cast<size_t>(l) < record.levelInfo.size(); ++l)
      record.levelInfo[static_cast<size_t>(l)].userCurrentSubLevel = l + 1 < open ? 2 : sub;
  }
  void SetGems(double value) {
    // Empties the purse first, so the result does not depend on the gems held before; this counts
    // on SubGems stopping at zero.
    gameData.SubGems(1e12);
    gameData.AddGems(value);
  }
};

// A new game on the shipped content, its services doubles, the decorative
// manager on the shipped table (a test may set its own rows), and a canvas
// for the shipped panels.
class DecorativesFixture : public maptest::MapFixtureBase {
 protected:
  Journal journal;
  Sounds* sounds = nullptr;
  Game* game = nullptr;
  Analytics* analytics = nullptr;
  Tasks* tasks = nullptr;
  Map* map = nullptr;
  DecorativeAndPowerUpManager* decor = nullptr;
  dw::GameObject* canvas = nullptr;

  void SetUp() override {
    StartEngine();
    StartModules();
    sounds = Place<Sounds>("Sounds");
    SoundManager::Instance(sounds);
    game = NewGame<Game>();
    analytics = Place<Analytics>("Analytics");
    analytics->journal = &journal;
    CustomAnalytics::Instance(analytics);
    tasks = Place<Tasks>("Tasks");
    tasks->journal = &journal;
    TaskDesigner::Instance(tasks);
    map = Place<Map>("Map");
    map->journal = &journal;
    // GameManager's instance is a plain static that is assigned, unlike the setter functions of
    // the other services.
    GameManager::Instance = map;
    decor = Place<DecorativeAndPowerUpManager>("DecorativeAndPowerUpManager");
    DecorativeAndPowerUpManager::Instance(decor);
    canvas = engine().CreateGameObject("Canvas");
    auto* c = canvas->AddComponent<dw::Canvas>();
    c->referenceResolution_ = {1280, 720};
    c->matchWidthOrHeight_ = 0.5f;
    Constant::CurrentState(Constant::MAP_SCREEN);
    Area(0);
  }

  void ResetStatics() override {
    // The base resets its own statics; the three classes below are the ones these tests add.
    MapFixtureBase::ResetStatics();
    MapScreen::ResetStatics();
    DecorativeListMenu::ResetStatics();
    DecorativeMenu::ResetStatics();
  }

  void Area(int area) { LevelDesigner::Instance()->AreaIndex(area); }

  // A row of a hand-made list.
  static DECORATIVE_DATA Row(D id, int price, int level, int sub, DecorativeBarType bar) {
    DECORATIVE_DATA r;
    r.decorativeId = id;
    r.CoinValue = price;
    r.UnlockLevel = level;
    r.UnlockSubLevel = sub;
    r.barType = bar;
    return r;
  }
  static constexpr DecorativeBarType kPatience = DecorativeBarType::CustomerPatience;
  static constexpr DecorativeBarType kTip = DecorativeBarType::ExtraTip;

  // Area 0 holds these rows; caps of two patience and one tip step.
  void Rows(std::vector<DECORATIVE_DATA> rows, int patienceCap = 2, int tipCap = 1) {
    // Drops the shipped rows of all eight areas, so only area 0 has any. With the default caps the
    // greatest values are 2 * 2 = 4 for patience and 1 * 3 = 3 for tips.
    decor->AreaDecoratives.assign(8, AREA_DECORATIVE_DATA{});
    AREA_DECORATIVE_DATA& a = decor->AreaDecoratives[0];
    a.MaxCustomerPatienceLevel = patienceCap;
    a.MaxCustomerPatienceValue = patienceCap * 2;
    a.MaxExtraTipLevel = tipCap;
    a.MaxExtraTipValue = tipCap * 3;
    a.decoratives = std::move(rows);
  }

  // Counts over the whole captured log, so a test should compare the number before and after a
  // step.
  size_t Saves() { return log().Count("Saved Data"); }
  // Needs the whole entry to match and says nothing about order or repeats; compare the journal
  // itself for those.
  bool Has(const std::string& entry) const {
    for (const std::string& e : journal)
      if (e == entry) return true;
    return false;
  }
};

}  // namespace decortest
