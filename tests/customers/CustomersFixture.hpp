#pragma once
#include <string>
#include <vector>

#include "level/LevelFixture.hpp"
#include "level/ComboScript.hpp"
#include "level/Customer.hpp"
#include "level/CustomerManager.hpp"
#include "level/GameLoader.hpp"
#include "level/MovingCoin.hpp"
#include "level/OrderIcon.hpp"
#include "level_ui/HudEffect.hpp"
#include "level_ui/HudMenu.hpp"
#include "level_ui/RecBookManager.hpp"
#include "level_ui/ResultScreen.hpp"
#include "level_ui/UIManager.hpp"
#include "online/GooglePlayGamesServices.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "telemetry/AnalyticsData.hpp"

namespace customertest {

using R = RECEIPE_ID;

// Calls of the in-level interface, in order, into one shared list.
using CallLog = std::vector<std::string>;

// The in-level panels: the level's end sets the states the real ones set.
class PanelLog : public UIManager {
 public:
  CallLog* calls = nullptr;
  int gameOvers = 0, wins = 0, soCloses = 0;
  void OnGameStart() override { Note("OnGameStart"); }
  void OnGameOver(bool isWin) override {
    Note(isWin ? "OnGameOver(true)" : "OnGameOver(false)");
    ++gameOvers;
    wins += isWin ? 1 : 0;
    Constant::CurrentState(Constant::RESULT_SCREEN);
  }
  void OnSoCloseOpen() override {
    Note("OnSoCloseOpen");
    ++soCloses;
    Constant::CurrentState(Constant::SO_CLOSE_SCREEN);
  }

 private:
  void Note(const std::string& s) {
    if (calls) calls->push_back(s);
  }
};

// The heads-up display: what it was asked, and what it saw when reset.
class HudLog : public HudMenu {
 public:
  CallLog* calls = nullptr;
  int closedBanners = 0, timeUpBanners = 0, colourChanges = 0, coinEffects = 0;
  int customersAtReset = -1;
  float clockAtReset = -1;
  int stateAtReset = -1;
  void ResetHud() override {
    Note("ResetHud");
    stateAtReset = Constant::CurrentState();
    if (CustomerManager* m = CustomerManager::Instance()) {
      customersAtReset = m->MaxCustomer();
      clockAtReset = m->getCurrentTime();
    }
  }
  void ShowObjective() override { Note("ShowObjective"); }
  void ShowClosedBaner(bool IsTimeBase) override { (IsTimeBase ? timeUpBanners : closedBanners) += 1; }
  void ChangeColor() override { ++colourChanges; }
  void playCoinEffct() override { ++coinEffects; }

 private:
  void Note(const std::string& s) {
    if (calls) calls->push_back(s);
  }
};

// The recipe book: the list it was asked to show.
class BookLog : public RecBookManager {
 public:
  CallLog* calls = nullptr;
  std::vector<RECEIPE_ID> shown;
  void setList() override {
    shown = recipeList;
    if (calls) calls->push_back("setList");
  }
};

// Daily-task counts asked for.
class TaskLog : public TaskDesigner {
 public:
  struct Count {
    TASK_ID task;
    RECEIPE_ID dish;
    int amount;
  };
  std::vector<Count> counts;
  void IncrementObjectiveCount(TASK_ID taskId, RECEIPE_ID RecId, POWERUP_ID, int tip) override {
    counts.push_back({taskId, RecId, tip});
  }
  int Times(TASK_ID t) const {
    int n = 0;
    for (const Count& c : counts) n += c.task == t;
    return n;
  }
  int Amount(TASK_ID t) const {
    int n = 0;
    for (const Count& c : counts) n += c.task == t ? c.amount : 0;
    return n;
  }
};

// A level on the shipped content with the customer manager of a gameplay
// scene built in code, recording doubles of the in-level interface, and the
// current sub-level's row at hand to shape.
class CustomersFixture : public leveltest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    panels = Place<PanelLog>("UIManager");
    hud = Place<HudLog>("HudMenu");
    book = Place<BookLog>("RecBookManager");
    tasks = Place<TaskLog>("TaskDesigner");
    panels->calls = hud->calls = book->calls = &calls;
    levels = LevelDesigner::Instance();
    recipes = ReceipeDeseigner::Instance();
    decor = Place<DecorativeAndPowerUpManager>("DecorativeAndPowerUpManager");
    decor->AreaDecoratives.resize(8);
  }

  void ResetStatics() override {
    LevelFixture::ResetStatics();
    CustomerManager::ResetStatics();
    GameLoader::ResetStatics();
    AnalyticsData::ResetStatics();
    GooglePlayGamesServices::ResetStatics();
    HudEffect::ResetStatics();
    ResultScreen::ResetStatics();
  }

  // The current sub-level, made plain: one slot, no clock, no randomness, a
  // coin target of 1000, bursts of one with no gaps.
  SUB_LEVEL_DATA& UseRow(int area = 0, int level = 0, int sub = 0) {
    levels->AreaIndex(area);
    levels->LevelIndex(level);
    levels->SubLevelIndex(sub);
    SUB_LEVEL_DATA& row = levels->areaData[static_cast<size_t>(area)].levelData[static_cast<size_t>(level)]
                              .subLevelData[static_cast<size_t>(sub)];
    row.PatienceTimeDecreasePer = 0;
    row.AllowRandomCustomerId = false;
    row.AllowRandomCustomerLocID = false;
    row.ShuffleCustomerListPermission = false;
    row.MaxLevelTime = 0;
    row.CustomerMinLongerDelay = row.CustomerMaxLongerDelay = 0;
    row.CustomerShorterDelay = 0;
    row.CustomerShorterDelayAddOn = 0;
    row.CustomerMaxSlotOpen = 1;
    row.MaxCustomerToSpawnAtFirstTime = 1;
    row.LevelTargetType = LEVEL_TARGET_TYPE::COIN;
    row.MaxLevelTarget = 1000;
    row.DontBurn = row.DontWaste = false;
    row.currentCustomers.clear();
    row.currentVipCustomers.clear();
    row.ComboTime = 5;
    row.ComboValues = {5, 10, 20};
    return row;
  }
  static CUSTOMER_DATA Row(int look, int slot, std::vector<RECEIPE_ID> order, float fixRewardTime = 0) {
    CUSTOMER_DATA d;
    d.id = static_cast<CUSTOMER_IDS>(look);
    d.locId = static_cast<CUSTOMER_LOCATION_IDS>(slot);
    d.fixRewardTime = fixRewardTime;
    d.recipeList = std::move(order);
    return d;
  }

  // The manager of a gameplay scene: entry at x -11, exit at x 11, the four
  // layouts of the scenes, the six looks and the combo display.
  CustomerManager* MakeManager() {
    dw::GameObject* o = engine().CreateGameObject("CustomerManager");
    auto* m = o->AddComponent<CustomerManager>();
    auto point = [&](const std::string& name, dw::Vector3 at) {
      dw::GameObject* p = engine().CreateGameObject(name, &o->transform());
      p->transform().position(at);
      return dw::Ref<dw::GameObject>(p);
    };
    m->SpawnPosition = point("SpawnPoint", {-11, 2.5f, 0});
    m->ExitPosition = point("ExitPoint", {11, 2.5f, 0});
    const std::vector<std::vector<float>> layouts = {{-2}, {-2, 2}, {-6, -2, 2}, {-6, -2, 2, 6}};
    std::vector<dw::Ref<dw::GameObject>>* stands[] = {&m->Slot1CustomerStandPositionsList,
                                                      &m->Slot2CustomerStandPositionsList,
                                                      &m->Slot3CustomerStandPositionsList,
                                                      &m->Slot4CustomerStandPositionsList};
    std::vector<dw::Ref<dw::GameObject>>* chefs[] = {&m->Slot1ChefStandPositionsList, &m->Slot2ChefStandPositionsList,
                                                     &m->Slot3ChefStandPositionsList, &m->Slot4ChefStandPositionsList};
    for (size_t n = 0; n < layouts.size(); ++n)
      for (size_t i = 0; i < layouts[n].size(); ++i) {
        stands[n]->push_back(point("Stand", {layouts[n][i], 2.5f, 0}));
        chefs[n]->push_back(point("Chef", {layouts[n][i], 0.3f, 0}));
      }
    for (const char* look : {"YoungBoy", "Girl1", "Man", "SeniorWomen", "SeniorMan", "Girl2"})
      m->CustomerPrefebs.push_back(dw::Template{std::string("Customer_") + look});
    m->ComboObject = dw::Template{"ComboDisplay"};
    return m;
  }

  // The manager prepared for the current row and switched on, as at the end
  // of the objective panel.
  CustomerManager* StartLevel() {
    CustomerManager* m = manager ? manager : (manager = MakeManager());
    m->loadCustomers();
    Constant::CurrentState(Constant::GAMEPLAY);
    m->StartSpwaning(true);
    return m;
  }

  // Steps until a customer of the manager stands at the counter waiting.
  Customer* NextWaiting(int limit = 1200) {
    Customer* found = nullptr;
    StepUntil(
        [&] {
          for (auto& c : manager->ActiveCustomerList)
            if (c && c->customerSubState == Customer::WAIT_FOR_ORDER && c->IsStandingAtCounter()) {
              found = c.get();
              return true;
            }
          return false;
        },
        limit);
    return found;
  }

  float WaitOf(RECEIPE_ID dish) { return recipes->GetReceipeWaitTime(dish); }
  int PriceOf(RECEIPE_ID dish) { return recipes->GetReceipePrice(dish); }

  CallLog calls;
  PanelLog* panels = nullptr;
  HudLog* hud = nullptr;
  BookLog* book = nullptr;
  TaskLog* tasks = nullptr;
  LevelDesigner* levels = nullptr;
  ReceipeDeseigner* recipes = nullptr;
  DecorativeAndPowerUpManager* decor = nullptr;
  CustomerManager* manager = nullptr;
};

}  // namespace customertest
