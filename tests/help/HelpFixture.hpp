#pragma once
#include <string>
#include <utility>
#include <vector>

#include "level/CustomerManager.hpp"
#include "level/LevelFixture.hpp"
#include "level_ui/UIManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace helptest {

// The first-time events the help sends, as (area, level, sub-level) from 1.
class AnalyticsLog : public CustomAnalytics {
 public:
  struct Event {
    std::string name;
    int area, level, sub;
  };
  std::vector<Event> events;
  void FTUE_Start(int area, int level, int sublevel) override { events.push_back({"start", area, level, sublevel}); }
  void FTUE_Finish(int area, int level, int sublevel) override {
    events.push_back({"finish", area, level, sublevel});
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const Event& e : events) n += e.name == name;
    return n;
  }
};

// A level's tutorial driver with step tables the test writes (or the
// shipped ones), the save of a new game with 24 levels in every area, and
// the level's position under the test's hand. No scene: the driver's parts
// are absent, which it allows.
class HelpFixture : public leveltest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    game->gameData.areas.clear();
    for (int a = 0; a < 8; ++a) game->AddArea(a, 24, 24, 3);
    analytics = Place<AnalyticsLog>("CustomAnalytics");
    Singleton<CustomAnalytics>::Instance(analytics);
    table = Place<HelpDeiseigner>("HelpDeiseigner");
    shipped = table->AllHelpData;
    table->AllHelpData.assign(8, ALL_HELP_DATA{});
    help = Place<HelpGenerator>("HelpGenerator");
    At(0, 0, 0);
  }

  void At(int area, int level, int sub) {
    LevelDesigner& l = *LevelDesigner::Instance();
    l.AreaIndex(area);
    l.LevelIndex(level);
    l.SubLevelIndex(sub);
  }

  static HELP_STEPS StepAt(HELP_POSTION_ID id, float waitTime = 0) {
    HELP_STEPS s(id);
    s.waitTime = waitTime;
    return s;
  }
  // A help of the area's table with steps at these positions.
  void Table(int area, HELP_ID id, std::vector<HELP_STEPS> steps) {
    table->AllHelpData[static_cast<size_t>(area)].HelpData.push_back({id, std::move(steps)});
  }
  void Table(int area, HELP_ID id, std::initializer_list<HELP_POSTION_ID> positions) {
    std::vector<HELP_STEPS> steps;
    for (HELP_POSTION_ID p : positions) steps.push_back(StepAt(p));
    Table(area, id, std::move(steps));
  }
  void UseShippedTables() { table->AllHelpData = shipped; }

  // The level's manager of customers with its first-time recipes.
  CustomerManager* Customers(std::vector<RECEIPE_ID> helpRecipes) {
    if (!manager) manager = Place<CustomerManager>("CustomerManager");
    manager->HelpRecipeIds = std::move(helpRecipes);
    return manager;
  }

  HELP_POSTION_ID StepId() { return help->GetStepID(); }

  AnalyticsLog* analytics = nullptr;
  HelpDeiseigner* table = nullptr;
  HelpGenerator* help = nullptr;
  CustomerManager* manager = nullptr;
  std::vector<ALL_HELP_DATA> shipped;
};

}  // namespace helptest
