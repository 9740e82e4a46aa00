/*
 * Builds the stage on which the bonus run is tested, with two subclasses that record what the
 * display and the panels were asked to do. SetUp places the design record, the panels and a
 * hand-made customer manager, then runs one frame. A test calls StartRun to draw recipes and load
 * customers, and Arrived to bring a customer with a chosen order to a slot. Time moves only as the
 * test steps frames, often through StepUntil. The bonus classes keep static state, which
 * ResetStatics clears along with that of the level fixture.
 */
#pragma once
#include <string>
#include <vector>

#include "bonus/BonusCustomer.hpp"
#include "bonus/BonusCustomerManager.hpp"
#include "bonus/BonusGameLoader.hpp"
#include "bonus/BonusLevelDeseigner.hpp"
#include "bonus/BonusUIManager.hpp"
#include "bonus/ReciepeUiManager.hpp"
#include "bonus/TrayHandler.hpp"
#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"
#include "help/BonusHelpDeiseigner.hpp"
#include "engine/platform/Preferences.hpp"
#include "help/BonusHelpGenerator.hpp"
#include "level/LevelFixture.hpp"
#include "level/MovingCoin.hpp"
#include "level_ui/HudMenu.hpp"

namespace bonustest {

using R = RECEIPE_ID;

// The display: the banners and clock blinks it was asked for.
class BonusHudLog : public HudMenu {
 public:
  int timeUpBanners = 0, closedBanners = 0, colourChanges = 0;
  // Neither override calls HudMenu, so requests are counted while the base display code stays out
  // of the test.
  void ShowClosedBaner(bool IsTimeBase) override { (IsTimeBase ? timeUpBanners : closedBanners) += 1; }
  void ChangeColor() override { ++colourChanges; }
};

// The panels: the ends of runs, with the frame each came in.
class BonusPanelsLog : public BonusUIManager {
 public:
  // Frame numbers show both how often a run ended and when, so two endings in one run would leave
  // two entries.
  std::vector<int64_t> gameOvers;
  // The call is noted first and then passed on, so the real end-of-run handling still takes place.
  void OnGameOver(bool isWin) override {
    gameOvers.push_back(dw::Time::frameCount());
    BonusUIManager::OnGameOver(isWin);
  }
};

// A bonus run built in code on the shipped templates: a plain design record
// (100 s, four slots, no pauses, 12 recipes from three groups of five), the
// customer manager with four stand points, and the tutorial's introduction
// already seen.
class BonusFixture : public leveltest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // Set before the first bonus component is placed, so whatever reads the flag while starting up
    // finds a bonus level.
    VexelConstant::IsBonusLevel = true;
    design = Place<BonusLevelDeseigner>("BonusLevelDeseigner");
    design->bonusLevelData = Plain();
    panel = Place<ReciepeUiManager>("ReciepeUiManager");
    // The template is asked for by its usual name, but the component type is the recording
    // subclass.
    ui = Place<BonusPanelsLog>("BonusUIManager");
    hud = Place<BonusHudLog>("HudMenu");
    help = Place<BonusHelpGenerator>("BonusHelpGenerator");
    BonusGameLoader::IsGamePlayIntroductionOver = true;

    dw::GameObject* root = engine().CreateGameObject("Customers");
    // The manager is added in code and not taken from a template, so all its points and lists have
    // to be filled by hand below.
    manager = root->AddComponent<BonusCustomerManager>();
    manager->SpawnPosition = Point(root, "Spawn", -12);
    manager->ExitPosition = Point(root, "Exit", 12);
    for (int i = 0; i < 4; ++i) {
      // The stands lie at x -6, -2, 2 and 6, between the spawn point at -12 and the exit at 12.
      // Customer and chef share each point, and the three-slot lists take the first three.
      auto stand = Point(root, "Stand" + std::to_string(i), -6.0f + 4.0f * static_cast<float>(i));
      manager->Slot4CustomerStandPositionsList.push_back(stand);
      manager->Slot4ChefStandPositionsList.push_back(stand);
      if (i < 3) manager->Slot3CustomerStandPositionsList.push_back(stand);
      if (i < 3) manager->Slot3ChefStandPositionsList.push_back(stand);
    }
    for (const char* look : {"YoungBoy", "Girl1", "Man", "SeniorWomen", "SeniorMan", "Girl2"})
      manager->CustomerTemplateList.push_back(dw::Template{std::string("BonusCustomer_") + look});
    // This frame comes last, so that it finds the manager with its points and templates complete.
    Step();
  }

  // Statics outlive a test, so a class with new static state has to be added here or one test's
  // run leaks into the next.
  void ResetStatics() override {
    LevelFixture::ResetStatics();
    BonusGameLoader::ResetStatics();
    BonusCustomerManager::ResetStatics();
    BonusHelpGenerator::ResetStatics();
  }

  static BonusLevelData Plain() {
    BonusLevelData d;
    d.MaxLevelTime = 100;
    // With all delays at zero, spawning does not depend on a random pause.
    d.CustomerMinLongerDelay = d.CustomerMaxLongerDelay = 0;
    d.CustomerShorterDelay = 0;
    d.CustomerMaxSlotOpen = 4;
    d.MaxCustomerToSpawnAtFirstTime = 1;
    d.RecipePrice = 10;
    d.CustomerWaitTime = 20;
    d.LevelTargetType = LEVEL_TARGET_TYPE::COIN;
    d.MaxLevelTarget = 100;
    // At a price of 10, three dishes come to the first gem's 30, six to the second's 60 and ten to
    // the third's 100, which is also the level target.
    d.Gem1Target = 30;
    d.Gem2Target = 60;
    d.Gem3Target = 100;
    d.MaxRecipes = 12;
    d.MaxRecipesGroupCount = 3;
    d.GroupsOfBonusLevelRecipes = {
        {{R::COCONUT_WATER, R::POTATO_CHIPS, R::WAFFLE, R::WAFFLE_WITH_HONEY, R::POTATO_CHIPS_RED_SAUCE}},
        {{R::Veg_pizza, R::Hot_chocolate, R::Vanilla, R::Pista, R::Doughnut}},
        {{R::Fish, R::Soda, R::Lobster, R::Custard, R::Clamp_Soup}},
    };
    return d;
  }

  dw::Ref<dw::GameObject> Point(dw::GameObject* root, const std::string& name, float x) {
    dw::GameObject* o = engine().CreateGameObject(name, &root->transform());
    o->transform().position({x, 2, 0});
    return dw::Ref<dw::GameObject>(o);
  }

  // A run ready to play: recipes drawn, customers loaded, spawning on.
  void StartRun() {
    design->loadRecipes();
    manager->loadCustomers();
    manager->StartSpwaning(true);
    // The state changes last and no frame is stepped in between, so play begins with recipes,
    // customers and spawning all set.
    Constant::CurrentState(Constant::GAMEPLAY);
  }

  // A customer of a look at a free slot with this order, walked in to the counter.
  dw::Ref<BonusCustomer> Arrived(std::vector<RECEIPE_ID> order, int slot = 0) {
    dw::GameObject* o = engine().Instantiate(dw::Template{"BonusCustomer_Man"}, manager->GetCustomerStandPosition(slot));
    dw::Ref<BonusCustomer> c(o->GetComponent<BonusCustomer>());
    // The customer is created here and not by the manager's spawning, so its slot has to be marked
    // as taken by hand.
    manager->SetCutomerToStandPosition(slot);
    c->Init(2, slot, 1, order);
    // The reference is tested first because the customer could be destroyed while stepping. A
    // timeout is recorded as a failure with the log attached, but the customer is still returned.
    EXPECT_TRUE(StepUntil([&] { return c && c->IsWaitingForOrder() && !c->move; }, 600)) << log().Dump();
    return c;
  }

  // The condition is tested before each frame and once more after the last, so one that already
  // holds costs no frame, and a limit of 0 still tests it once.
  bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  int Present() const {
    int n = 0;
    // An entry whose customer is gone tests false, so this can be lower than the size of the list.
    for (const auto& c : manager->ActiveCustomerList) n += c ? 1 : 0;
    return n;
  }

  BonusLevelDeseigner* design = nullptr;
  ReciepeUiManager* panel = nullptr;
  BonusPanelsLog* ui = nullptr;
  BonusHudLog* hud = nullptr;
  BonusHelpGenerator* help = nullptr;
  BonusCustomerManager* manager = nullptr;
};

}  // namespace bonustest
