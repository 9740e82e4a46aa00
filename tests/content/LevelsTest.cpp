/*
 * Checks the game's level tables against rules: ordered dishes can be made, are unlocked and pay;
 * targets, patience and clocks leave fair room; dishes, tutorials and difficulty are spread
 * through the areas as expected. Content() hands the loaded tables to the tests. Checks over the
 * whole game walk the rows through ForEachSubLevel, gather what is wrong in a Faults list and fail
 * once at the end, while tests on single areas or levels index the tables directly. The first test
 * pins the sizes that the others rely on, such as eight areas of at least 20 levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "KitchenParts.hpp"
#include "ShippedContent.hpp"

namespace content_test {
namespace {

using R = RECEIPE_ID;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

// The indices handed to f count from zero, and three sub-levels are read for each level. A return
// inside the callback skips just that one row, not the walk.
void ForEachSubLevel(const std::function<void(const Where&, const SUB_LEVEL_DATA&)>& f) {
  const auto& areas = Content().tables.levels.areaData;
  for (size_t a = 0; a < areas.size(); ++a)
    for (size_t l = 0; l < areas[a].levelData.size(); ++l)
      for (size_t s = 0; s < 3; ++s)
        f({static_cast<int>(a), static_cast<int>(l), static_cast<int>(s)}, areas[a].levelData[l].subLevelData[s]);
}

// Makes no range check, so the caller must pass zero-based indices that exist in the tables.
const SUB_LEVEL_DATA& Row(int area, int level, int sub) {
  return Content().tables.levels.areaData[static_cast<size_t>(area)].levelData[static_cast<size_t>(level)].subLevelData[static_cast<size_t>(sub)];
}

bool Has(const std::vector<K>& list, K m) { return std::find(list.begin(), list.end(), m) != list.end(); }
bool Has(const std::vector<I>& list, I i) { return std::find(list.begin(), list.end(), i) != list.end(); }

// A list of faults, shown a few at a time.
class Faults {
 public:
  void Add(const std::string& text) { faults_.push_back(text); }
  std::string Text() const {
    std::string out;
    // Caps the report, since one bad rule can hit hundreds of rows. With 20 faults it prints 15
    // lines and then "... and 5 more"; the test on the size below also keeps that subtraction from
    // wrapping around.
    for (size_t i = 0; i < faults_.size() && i < 15; ++i) out += faults_[i] + "\n";
    if (faults_.size() > 15) out += "... and " + std::to_string(faults_.size() - 15) + " more\n";
    return out;
  }
  bool empty() const { return faults_.empty(); }

 private:
  std::vector<std::string> faults_;
};

TEST(ShippedContent, LoadsThroughTheGamesLoaderWithEveryConfiguredArea) {
  const Shipped& s = Content();
  // ASSERT and not EXPECT, because the loop below indexes both lists up to 7 and must not run on
  // shorter ones.
  ASSERT_EQ(s.levelCounts.size(), 8u);
  ASSERT_EQ(s.tables.levels.areaData.size(), 8u);
  for (size_t a = 0; a < 8; ++a) {
    EXPECT_GE(s.levelCounts[a], 20) << "area " << a;
    EXPECT_EQ(s.tables.levels.areaData[a].levelData.size(), static_cast<size_t>(s.levelCounts[a])) << "area " << a;
  }
  EXPECT_EQ(s.tables.recipes.receipedata.size(), 142u);
  EXPECT_EQ(s.tables.recipes.ingdata.size(), 87u);
  for (const auto& m : design_catalog::UpgradableMachines()) {
    auto i = static_cast<size_t>(m.id);
    size_t rows = m.stove ? s.tables.upgrades.stoveRows[i].size() : s.tables.upgrades.plainRows[i].size();
    // The table needs one row more than machineMax, so a maximum of 3 asks for 4 rows. Stoves keep
    // theirs in a separate table.
    EXPECT_EQ(rows, static_cast<size_t>(s.tables.upgrades.machineMax[i]) + 1) << design_ids::Name(m.id);
  }
  EXPECT_EQ(s.tables.upgrades.RecommendedList.size(), 8u);
}

TEST(ShippedContent, EveryOrderedDishCanBeMadeWithThePlacedPartsAndIsUnlocked) {
  Faults faults;
  ForEachSubLevel([&](const Where& w, const SUB_LEVEL_DATA& row) {
    kitchen_parts::Kitchen k{row.currentMachines, row.currentIngredients,
                             [&](R r) { return UnlockedAt(r, w.level); }};
    std::set<R> held = kitchen_parts::Reachable(k);
    auto check = [&](const std::vector<CUSTOMER_DATA>& list, const char* what) {
      for (size_t c = 0; c < list.size(); ++c)
        for (R r : list[c].recipeList) {
          std::string at = w.Text() + " " + what + " " + std::to_string(c) + " " + std::string(design_ids::Name(r));
          if (design_catalog::AreaOfRecipe(static_cast<int>(r)) != w.area) faults.Add(at + ": a dish of another area");
          // Asked apart from held, because Reachable can hold locked dishes: chips with red sauce
          // are makeable from their parts before they are unlocked. One dish can add several
          // faults, as the four tests do not exclude each other.
          if (!UnlockedAt(r, w.level)) faults.Add(at + ": not unlocked yet");
          if (!kitchen_parts::CanBeServed(r) || DishCoins(r) <= 0) faults.Add(at + ": not a dish a customer pays for");
          if (!held.count(r)) faults.Add(at + ": the placed parts cannot make it");
        }
    };
    check(row.currentCustomers, "customer");
    check(row.currentVipCustomers, "VIP");
    // Without this a row with no customers would pass, as there would be no order to check.
    if (row.currentCustomers.empty()) faults.Add(w.Text() + ": no customers");
  });
  EXPECT_TRUE(faults.empty()) << faults.Text();
}

// A kitchen holds what its orders need and nothing else: without any one of
// its parts (but the dustbin and the shelf) some ordered dish could not be made.
TEST(ShippedContent, EveryPlacedPartIsNeededByTheOrders) {
  Faults faults;
  ForEachSubLevel([&](const Where& w, const SUB_LEVEL_DATA& row) {
    auto unlocked = [&](R r) { return UnlockedAt(r, w.level); };
    std::set<R> ordered;
    for (const auto* list : {&row.currentCustomers, &row.currentVipCustomers})
      for (const auto& c : *list) ordered.insert(c.recipeList.begin(), c.recipeList.end());
    // True for an empty set of orders, so a row that orders nothing has its parts reported as not
    // needed.
    auto allMade = [&](const kitchen_parts::Kitchen& k) {
      std::set<R> held = kitchen_parts::Reachable(k);
      return std::all_of(ordered.begin(), ordered.end(), [&](R r) { return held.count(r) > 0; });
    };
    for (size_t m = 0; m < row.currentMachines.size(); ++m) {
      K kind = row.currentMachines[m];
      // Reachable has no rule for these two kinds, so taking them away changes nothing and they
      // would be reported each time.
      if (kind == K::DUSTBIN || kind == K::STORAGE) continue;
      auto machines = row.currentMachines;
      // Removes one entry by position, so the second copy of a doubled machine still does the work
      // and both copies are reported. If the full kitchen cannot make the orders, no smaller one
      // can either and this test stays silent; the test on ordered dishes catches that case.
      machines.erase(machines.begin() + static_cast<long>(m));
      if (allMade({machines, row.currentIngredients, unlocked}))
        faults.Add(w.Text() + ": " + std::string(design_ids::Name(kind)) + " is not needed");
    }
    for (size_t i = 0; i < row.currentIngredients.size(); ++i) {
      I food = row.currentIngredients[i];
      if (design_ids::AreaOfIngredient(food) != w.area) faults.Add(w.Text() + ": a tray of another area");
      auto ingredients = row.currentIngredients;
      ingredients.erase(ingredients.begin() + static_cast<long>(i));
      if (allMade({row.currentMachines, ingredients, unlocked}))
        faults.Add(w.Text() + ": the " + std::string(design_ids::Name(food)) + " tray is not needed");
    }
    std::set<K> kinds(row.currentMachines.begin(), row.currentMachines.end());
    if (kinds.size() != row.currentMachines.size()) faults.Add(w.Text() + ": a machine kind listed twice");
  });
  EXPECT_TRUE(faults.empty()) << faults.Text();
}

// What perfect play earns: every customer served whole, at the start of the
// game (no upgrades, no decoratives, no combos, no VIP, who comes only once).
double PerfectPlay(const SUB_LEVEL_DATA& row) {
  double v = 0;
  for (const auto& c : row.currentCustomers) {
    // The result is in the unit of the row's own target. Three customers with 2, 1 and 3 dishes
    // give 3 for HEART and 6 for DISH. An unknown target type gives 0, which the target test below
    // reports.
    switch (row.LevelTargetType) {
      case LEVEL_TARGET_TYPE::COIN: v += OrderCoins(c.recipeList); break;
      case LEVEL_TARGET_TYPE::HEART: v += 1; break;
      case LEVEL_TARGET_TYPE::DISH: v += static_cast<double>(c.recipeList.size()); break;
      default: break;
    }
  }
  return v;
}

TEST(ShippedContent, EveryTargetIsReachableByTheOrdersWithMarginAndNotTrivial) {
  Faults faults;
  ForEachSubLevel([&](const Where& w, const SUB_LEVEL_DATA& row) {
    double perfect = PerfectPlay(row);
    // 99 stands in when nothing can be earned: it avoids a division by zero and lies above both
    // upper limits, so the row is reported.
    double share = perfect > 0 ? row.MaxLevelTarget / perfect : 99;
    bool hearts = row.LevelTargetType == LEVEL_TARGET_TYPE::HEART;
    // Hearts get lower limits than coins and dishes. With 10 customers and a heart target, 7 gives
    // a share of 0.7 and passes, while 8 gives 0.8 and fails.
    double most = hearts ? 0.75 : 0.86, least = hearts ? 0.4 : 0.5;
    if (row.MaxLevelTarget < 1 || share > most || share < least)
      faults.Add(w.Text() + ": target " + std::to_string(row.MaxLevelTarget) + " of " + std::to_string(perfect));
  });
  EXPECT_TRUE(faults.empty()) << faults.Text();
}

TEST(ShippedContent, TargetsRiseThroughEachArea) {
  for (int a = 0; a < 8; ++a) {
    const auto& levels = Content().tables.levels.areaData[static_cast<size_t>(a)].levelData;
    auto share = [&](size_t l) {
      double sum = 0;
      // The floor of 1.0 keeps a row where nothing can be earned from dividing by zero.
      for (const auto& s : levels[l].subLevelData) sum += s.MaxLevelTarget / std::max(1.0, PerfectPlay(s));
      return sum / 3;
    };
    // Whole-number division, so 20 levels compare the first 6 with the last 6 and leave out the
    // middle 8. Averaging over a third lets single levels dip. With fewer than 3 levels both sums
    // stay 0 and the strict comparison fails.
    size_t third = levels.size() / 3;
    double first = 0, last = 0;
    for (size_t l = 0; l < third; ++l) first += share(l) / third;
    for (size_t l = levels.size() - third; l < levels.size(); ++l) last += share(l) / third;
    EXPECT_LT(first, last) << "area " << a;
    EXPECT_LT(LevelEarnings(a, 0), LevelEarnings(a, static_cast<int>(levels.size()) - 1)) << "area " << a;
  }
}

// The patience a customer needs, by the plain estimate of a good player's
// service; a heart is paid only while patience is in its green half.
TEST(ShippedContent, PatienceCoversAGoodPlayersService) {
  const auto kitchen = StartKitchen();
  Faults faults;
  ForEachSubLevel([&](const Where& w, const SUB_LEVEL_DATA& row) {
    // A copy, so that the VIPs can be added at the end. The messages count in this joined list,
    // which puts a VIP's number after those of the ordinary customers.
    auto all = row.currentCustomers;
    all.insert(all.end(), row.currentVipCustomers.begin(), row.currentVipCustomers.end());
    auto needs = service_model::Needs(Orders(all), row.CustomerMaxSlotOpen, kitchen);
    // For hearts the green half alone has to cover the service: patience of 2.2 times the need
    // leaves 1.1 times in that half. A need of 10 s asks for 22 s on a heart row and 12 s on the
    // others.
    double margin = row.LevelTargetType == LEVEL_TARGET_TYPE::HEART ? 2.2 : 1.2;
    for (size_t c = 0; c < all.size(); ++c) {
      double patience = Patience(all[c], row, w.level, w.sub);
      if (patience < margin * needs[c])
        faults.Add(w.Text() + " customer " + std::to_string(c) + ": patience " + std::to_string(patience) +
                   " s, needs " + std::to_string(needs[c]) + " s");
    }
  });
  EXPECT_TRUE(faults.empty()) << faults.Text();
}

TEST(ShippedContent, TimedSubLevelsLeaveTimeToServeTheirList) {
  const auto kitchen = StartKitchen();
  Faults faults;
  int timed = 0;
  ForEachSubLevel([&](const Where& w, const SUB_LEVEL_DATA& row) {
    // Zero or less means the row has no clock, so there is nothing to compare.
    if (row.MaxLevelTime <= 0) return;
    ++timed;
    // Uses the midpoint of the longer delay's range as the typical pause: 2 and 6 count as 4.
    double need = service_model::ListSeconds(Orders(row.currentCustomers), row.CustomerMaxSlotOpen,
                                             (row.CustomerMinLongerDelay + row.CustomerMaxLongerDelay) / 2, kitchen);
    if (row.MaxLevelTime < 1.2 * need)
      faults.Add(w.Text() + ": " + std::to_string(row.MaxLevelTime) + " s for a list that takes " + std::to_string(need));
  });
  EXPECT_TRUE(faults.empty()) << faults.Text();
  // Keeps the test from passing on nothing, should the rows lose their clocks.
  EXPECT_GT(timed, 50);
}

TEST(ShippedContent, CustomersFitTheStandSlotsAndTheSpawnSettingsAreSound) {
  Faults faults;
  ForEachSubLevel([&](const Where& w, const SUB_LEVEL_DATA& row) {
    // Slots count from zero, so 3 open slots allow 0 to 2. An ordinary customer with a negative
    // locId passes this test, while a VIP must name a real slot.
    for (const auto& c : row.currentCustomers)
      if (static_cast<int>(c.locId) >= row.CustomerMaxSlotOpen) faults.Add(w.Text() + ": a customer stands outside the open slots");
    for (const auto& c : row.currentVipCustomers)
      if (static_cast<int>(c.locId) < 0 || static_cast<int>(c.locId) >= row.CustomerMaxSlotOpen)
        faults.Add(w.Text() + ": a VIP stands outside the open slots");
    if (row.MaxCustomerToSpawnAtFirstTime < 1 || row.MaxCustomerToSpawnAtFirstTime > row.CustomerMaxSlotOpen)
      faults.Add(w.Text() + ": first burst does not fit the slots");
    if (row.CustomerShorterDelay <= 0 || row.CustomerMinLongerDelay <= 0) faults.Add(w.Text() + ": no pause between customers");
    if (row.ComboTime <= 0) faults.Add(w.Text() + ": no combo window");
    if (row.DontBurn && row.SuperStoveOn) faults.Add(w.Text() + ": a don't-burn level whose stoves never burn");
  });
  EXPECT_TRUE(faults.empty()) << faults.Text();
}

// Where the tutorials expect a dish to be met for the first time: its
// level's sub-level A, whose first customer orders it.
struct Lesson {
  int area, level;
  R dish;
};
// Levels count from zero here. Two lessons can share a level: area 0, level 0 has chips and
// coconut water, so the first customer there must order both, once each.
const Lesson kLessons[] = {
    {0, 0, R::POTATO_CHIPS}, {0, 0, R::COCONUT_WATER}, {0, 1, R::WAFFLE_WITH_HONEY}, {0, 3, R::POTATO_CHIPS_RED_SAUCE},
    {1, 0, R::Veg_pizza}, {1, 0, R::Hot_chocolate}, {3, 0, R::R3_SINGLE_SAMOSA}, {3, 3, R::R3_DOUBLE_SAMOSA},
    {4, 0, R::BuriTeriyaki_with_TentsuyuSauce}, {4, 10, R::BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish},
    {4, 13, R::Sushi}, {4, 20, R::Yakitori}, {5, 0, R::C6_Burger_Fries}, {5, 2, R::C6_IceCream_MC},
    {5, 5, R::C6_Burger_Fries_Coke}, {5, 13, R::C6_Pestry_MC}, {6, 0, R::C7_Taco_Veg}, {6, 1, R::C7_Taco_Veg_salad},
    {6, 2, R::C7_Quesadilla}, {6, 5, R::C7_Churros}, {6, 7, R::C7_Taco_chicken}, {6, 11, R::C7_Nachos},
    {7, 0, R::C8_Ratatouille}, {7, 1, R::C8_Ratatouille_With_Rice}, {7, 9, R::C8_DuckCanard},
    {7, 13, R::C8_DuckCanard_With_Salad},
};

TEST(ShippedContent, TheTutorialsMeetTheirDishesWhereTheyTeachThem) {
  for (const Lesson& t : kLessons) {
    SCOPED_TRACE("area " + std::to_string(t.area) + " level " + std::to_string(t.level + 1) + " " +
                 std::string(design_ids::Name(t.dish)));
    // Looks through the three sub-levels of every earlier level in the area; VIP orders are not
    // looked at. For a lesson on level 0 there is nothing earlier and the loop does not run.
    for (int l = 0; l < t.level; ++l)
      for (int s = 0; s < 3; ++s)
        for (const auto& c : Row(t.area, l, s).currentCustomers)
          EXPECT_EQ(std::count(c.recipeList.begin(), c.recipeList.end(), t.dish), 0) << "ordered on level " << l + 1;
    // at(0) throws on an empty customer list, which gtest reports as a failure instead of reading
    // past the end.
    const auto& first = Row(t.area, t.level, 0).currentCustomers.at(0).recipeList;
    EXPECT_EQ(std::count(first.begin(), first.end(), t.dish), 1);
  }
}

TEST(ShippedContent, AreaZeroStartsGentlyAndSetsUpItsHelps) {
  for (int l = 0; l < 2; ++l)
    for (int s = 0; s < 3; ++s) {
      const auto& row = Row(0, l, s);
      EXPECT_TRUE(row.SuperStoveOn) << "nothing burns on the first levels";
      EXPECT_EQ(row.CustomerMaxSlotOpen, 1);
      EXPECT_LE(row.currentCustomers.size(), 5u);
      EXPECT_EQ(row.MaxLevelTime, 0.0f);
      EXPECT_EQ(row.LevelTargetType, LEVEL_TARGET_TYPE::COIN);
    }
  // The dustbin help of level 3 burns chips: a fryer that burns, and the dustbin.
  for (int s = 0; s < 3; ++s) {
    const auto& row = Row(0, 2, s);
    EXPECT_FALSE(row.SuperStoveOn);
    EXPECT_TRUE(Has(row.currentMachines, K::DUSTBIN));
    EXPECT_TRUE(Has(row.currentMachines, K::POTATO_CHIP_FRYER));
    EXPECT_TRUE(Has(row.currentIngredients, I::Potato));
  }
  for (int l = 0; l < 2; ++l) EXPECT_FALSE(Has(Row(0, l, 0).currentMachines, K::DUSTBIN));
  // The timer help of level 5, then the storage help.
  EXPECT_GT(Row(0, 4, 0).MaxLevelTime, 0.0f);
  EXPECT_TRUE(Has(Row(0, 4, 0).currentMachines, K::STORAGE));
  for (int l = 0; l < 4; ++l)
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Row(0, l, s).MaxLevelTime, 0.0f) << "a clock before its help";
  // The storage help that follows it keeps red-sauce chips for the first customer.
  EXPECT_EQ(Row(0, 4, 0).currentCustomers.at(0).recipeList, std::vector<R>{R::POTATO_CHIPS_RED_SAUCE});
  EXPECT_TRUE(Has(Row(0, 4, 0).currentIngredients, I::Red_Sauce));
  // The heart help of level 7.
  EXPECT_EQ(Row(0, 6, 0).LevelTargetType, LEVEL_TARGET_TYPE::HEART);
  // Level indices 0 to 5 are levels 1 to 6, those before the heart help.
  for (int l = 0; l < 6; ++l)
    for (int s = 0; s < 3; ++s) EXPECT_NE(Row(0, l, s).LevelTargetType, LEVEL_TARGET_TYPE::HEART);
  // The tutorial levels spawn one customer at a time at first.
  for (int l : {0, 1, 3}) EXPECT_EQ(Row(0, l, 0).MaxCustomerToSpawnAtFirstTime, 1);
}

TEST(ShippedContent, EachAreaIntroducesItsDishesAFewAtATime) {
  for (int a = 0; a < 8; ++a) {
    SCOPED_TRACE("area " + std::to_string(a));
    const auto& levels = Content().tables.levels.areaData[static_cast<size_t>(a)].levelData;
    // Holds the first level that orders each dish. The levels are walked upwards and emplace
    // leaves an existing entry alone, so a later order of the same dish does not move it.
    std::map<R, int> first;
    for (size_t l = 0; l < levels.size(); ++l)
      for (const auto& s : levels[l].subLevelData)
        for (const auto& c : s.currentCustomers)
          for (R r : c.recipeList) first.emplace(r, static_cast<int>(l));
    std::map<int, int> newPerLevel;
    for (const auto& [r, l] : first) ++newPerLevel[l];
    for (const auto& [l, n] : newPerLevel) EXPECT_LE(n, 3) << "level " << l + 1;
    // Indexing adds a zero if level 0 brought nothing new, so this holds then as well.
    EXPECT_LE(newPerLevel[0], 3);
    // Every dish of the area that pays is ordered somewhere in it.
    for (int id = 0; id < design_ids::kRecipeCount; ++id) {
      auto r = static_cast<R>(id);
      if (design_catalog::AreaOfRecipe(id) == a && kitchen_parts::CanBeServed(r) && DishCoins(r) > 0) {
        // Built from ordinary customers alone, so a dish that just a VIP orders counts as never
        // ordered.
        EXPECT_TRUE(first.count(r)) << design_ids::Name(r) << " is never ordered";
      }
    }
    // Levels grow: more customers and more open slots at the end than at the start.
    auto size = [&](size_t l) { return levels[l].subLevelData[0].currentCustomers.size(); };
    // Compares sub-level A of the first and last level; the levels between may go up and down.
    EXPECT_LT(size(0), size(levels.size() - 1));
    EXPECT_LT(levels[0].subLevelData[0].CustomerMaxSlotOpen, levels.back().subLevelData[0].CustomerMaxSlotOpen);
  }
}

TEST(ShippedContent, EveryAreaMixesTargetKindsClocksAndRules) {
  for (int a = 0; a < 8; ++a) {
    int timed = 0, hearts = 0, dishes = 0, dontBurn = 0, keys = 0;
    const auto& levels = Content().tables.levels.areaData[static_cast<size_t>(a)].levelData;
    for (const auto& l : levels)
      for (const auto& s : l.subLevelData) {
        timed += s.MaxLevelTime > 0;
        hearts += s.LevelTargetType == LEVEL_TARGET_TYPE::HEART;
        dishes += s.LevelTargetType == LEVEL_TARGET_TYPE::DISH;
        dontBurn += s.DontBurn;
        keys += s.IsKeyAvailable;
      }
    EXPECT_GT(timed, 0) << "area " << a;
    EXPECT_GT(hearts, 0) << "area " << a;
    EXPECT_GT(dishes, 0) << "area " << a;
    EXPECT_GT(dontBurn, 0) << "area " << a;
    // Asks for as many keys as levels in total, not one in each: an area of 20 levels has 60
    // sub-levels, of which at least 20 must offer a key.
    EXPECT_GE(keys, static_cast<int>(levels.size())) << "area " << a;
  }
}

}  // namespace
}  // namespace content_test
