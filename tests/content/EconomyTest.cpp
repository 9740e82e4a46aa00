/*
 * Checks the balance and consistency of the shipped upgrade prices, recommendations, outfits,
 * rewards and start values. The first helpers turn customer orders into the average gain of an
 * upgrade and find the level from which it is offered; the price tests then hold each price
 * against that gain or against level earnings. The later tests flatten the outfit lists into one
 * item shape and compare it with level counts and reward rows. Unlock positions count from one
 * while the tables are indexed from zero, which is why callers subtract one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ShippedContent.hpp"

namespace content_test {
namespace {

using R = RECEIPE_ID;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

const UpgradeTableContent& Upgrades() { return Content().tables.upgrades; }

// Coins per level, on average over the area's levels from `from` on, that
// buying level n of a food adds to the orders that use it.
double FoodGainPerLevel(I food, int n, int from) {
  // The area follows from the food, so only the customers of that one area are searched.
  int area = design_ids::AreaOfIngredient(food);
  const auto& levels = Content().tables.levels.areaData[static_cast<size_t>(area)].levelData;
  double total = 0;
  int counted = 0;
  // A negative start is clamped to 0 before the cast; as a size_t it would become a huge index and
  // the loop would count nothing.
  for (size_t l = static_cast<size_t>(std::max(0, from)); l < levels.size(); ++l, ++counted)
    for (const auto& s : levels[l].subLevelData)
      for (const auto& c : s.currentCustomers)
        for (R r : c.recipeList) {
          // A food can earn in two ways: as the main food, where the recipe's own price row rises,
          // or as a topping, where the food's price row does. A topping listed twice in one dish
          // counts twice.
          const auto& comp = design_catalog::CompositionOf(r);
          if (comp.base == design_catalog::PriceBase::MainFood && comp.mainFood == food) {
            // The step from level n-1 to n is the gain, so n must be at least 1; with prices 10,
            // 14, 20 level 2 adds 6.
            const auto& p = RecipeRow(r)->receipePrice;
            total += p.at(static_cast<size_t>(n)) - p.at(static_cast<size_t>(n - 1));
          }
          for (I t : comp.toppings)
            if (t == food) {
              const auto& p = FoodRow(food)->ingPrice;
              total += p.at(static_cast<size_t>(n)) - p.at(static_cast<size_t>(n - 1));
            }
        }
  // Three sub-levels are taken per level, so the result is an average per sub-level: a total of 60
  // over 2 levels gives 10. If the start lies past the last level, nothing is counted and the gain
  // is 0.
  return counted ? total / (3.0 * counted) : 0;
}

// The unlocked level count from which the recommendation offers upgrade n
// of a food or machine: the entry of the area's list, else the unlock level.
int OfferedFrom(int area, bool machine, int id, int n, int unlock) {
  // The machine flag picks the list, because machine and food ids are separate enums that may
  // share a number. The first entry matching both id and upgrade level wins.
  const auto& rec = Upgrades().RecommendedList.at(static_cast<size_t>(area));
  if (machine) {
    for (const auto& e : rec.MachinePriorityList)
      if (static_cast<int>(e.MachineId) == id && e.UpgradeId == n) return e.LevelId;
  } else {
    for (const auto& e : rec.DishPriorityList)
      if (static_cast<int>(e.FoodId) == id && e.UpgradeId == n) return e.LevelId;
  }
  return unlock;
}

// Compares each food upgrade's price with the extra coins it earns from the level where it is
// offered. Foods whose maximum is 0 skip the inner loop.
TEST(ShippedEconomy, FoodUpgradesPayBackWithinAFewLevels) {
  for (int id = 0; id < design_ids::kIngredientCount; ++id) {
    auto f = static_cast<I>(id);
    int max = Upgrades().foodMax[static_cast<size_t>(id)];
    int area = design_ids::AreaOfIngredient(f);
    for (int n = 1; n <= max; ++n) {
      int from = OfferedFrom(area, false, id, n, Upgrades().foodUnlock[static_cast<size_t>(id)]);
      // The offer is a count of unlocked levels, so from - 1 is the index of the newest one: an
      // offer at 5 starts averaging at index 4.
      double gain = FoodGainPerLevel(f, n, from - 1);
      int price = FoodRow(f)->UpgradePrice.at(static_cast<size_t>(n));
      // Coconut, potato and juice sell their levels through their dish's row.
      if (f == I::Coconut) price = RecipeRow(R::COCONUT_WATER)->UpgradePrice.at(static_cast<size_t>(n));
      if (f == I::Potato) price = RecipeRow(R::POTATO_CHIPS)->UpgradePrice.at(static_cast<size_t>(n));
      if (f == I::R3_Juice) price = RecipeRow(R::R3_JUICE)->UpgradePrice.at(static_cast<size_t>(n));
      SCOPED_TRACE(std::string(design_ids::Name(f)) + " level " + std::to_string(n));
      EXPECT_GT(price, 0);
      // A gain of 0 means no order from that level on pays more for this upgrade, so there is no
      // earnings figure to measure against and only the positive price is required.
      if (gain > 0) {
        // The allowance grows with the upgrade level: a gain of 10 at level 2 permits a price up
        // to 60 + 100 = 160.
        EXPECT_LE(price, 6.0 * gain + 50 * n) << "gain per level " << gain;
      }
    }
  }
}

// Walks each machine's rows from the base row 0 upwards, carrying the previous price and cooking
// value along so that neighbouring rows can be compared.
TEST(ShippedEconomy, MachineUpgradesCostAFewLevelsOfEarnings) {
  for (const auto& m : design_catalog::UpgradableMachines()) {
    auto i = static_cast<size_t>(m.id);
    SCOPED_TRACE(design_ids::Name(m.id));
    int max = Upgrades().machineMax[i];
    // Start values for row 0, which has no predecessor: its price may not be negative and its
    // cooking value may not exceed 1000.
    int lastPrice = 0, lastPer = 1000;
    for (int n = 0; n <= max; ++n) {
      int price, per, qty;
      // Stoves and plain machines keep their rows in different tables with different field names;
      // both branches fill the same three variables so the checks below are shared.
      if (m.stove) {
        const auto& row = Upgrades().stoveRows[i].at(static_cast<size_t>(n));
        price = row.StovePrice, per = row.StoveCookingPer, qty = row.StoveQuantity;
        EXPECT_GE(row.StoveBurnPer, 100);
      } else {
        const auto& row = Upgrades().plainRows[i].at(static_cast<size_t>(n));
        price = row.PurchasePrice, per = row.CookingPer, qty = row.Quantity;
      }
      EXPECT_GE(qty, 1) << "level " << n << ": a part without units never hands a dish";
      EXPECT_LE(per, lastPer) << "level " << n << " cooks slower";
      EXPECT_GE(price, lastPrice) << "level " << n << " is cheaper than the one before";
      if (n == 0) {
        // Row 0 is what the player has before any upgrade, so it must cost nothing.
        EXPECT_EQ(price, 0);
      } else {
        int from = OfferedFrom(m.area, true, static_cast<int>(m.id), n, Upgrades().machineUnlock[i]);
        // The floor of 50 keeps the limit usable where early levels earn little: it never drops
        // below 3.2 * 50 = 160, and earnings of 200 allow 640.
        double earnings = std::max(50.0, LevelEarnings(m.area, from - 1));
        EXPECT_LE(price, 3.2 * earnings) << "level " << n;
      }
      lastPrice = price, lastPer = per;
    }
  }
}

// Each entry must belong to the area that lists it, and the level numbers may repeat but not fall
// within a list. Machines and dishes are ordered separately, so last is reset between them.
TEST(ShippedEconomy, RecommendationsNameNextLevelsInTheOrderTheyComeDue) {
  for (size_t a = 0; a < 8; ++a) {
    const auto& rec = Upgrades().RecommendedList[a];
    EXPECT_FALSE(rec.MachinePriorityList.empty()) << "area " << a;
    EXPECT_FALSE(rec.DishPriorityList.empty()) << "area " << a;
    int last = 0;
    for (const auto& e : rec.MachinePriorityList) {
      EXPECT_EQ(design_catalog::FindUpgradableMachine(e.MachineId)->area, static_cast<int>(a));
      EXPECT_GE(e.LevelId, last);
      last = e.LevelId;
    }
    last = 0;
    for (const auto& e : rec.DishPriorityList) {
      EXPECT_EQ(design_ids::AreaOfIngredient(e.FoodId), static_cast<int>(a));
      EXPECT_GE(e.LevelId, last);
      last = e.LevelId;
    }
  }
}

TEST(ShippedEconomy, TheMachineDesignerListsEachAreasUpgradableParts) {
  const auto& list = Content().machineDesigner.at("MES_AreaWiseData");
  ASSERT_EQ(list.size(), 8u);
  for (size_t a = 0; a < 8; ++a) {
    // Collects the listed machines so the check can also run the other way: first every listed
    // name must be an upgradable machine of this area, then every upgradable machine of this area
    // must be listed.
    std::set<int> kinds;
    for (const auto& n : list[a].at("machinesList")) {
      K k = design_ids::MachineByName(n.get<std::string>());
      const auto* m = design_catalog::FindUpgradableMachine(k);
      ASSERT_NE(m, nullptr) << n;
      EXPECT_EQ(m->area, static_cast<int>(a)) << n;
      kinds.insert(static_cast<int>(k));
    }
    for (const auto& m : design_catalog::UpgradableMachines())
      if (m.area == static_cast<int>(a)) {
        EXPECT_TRUE(kinds.count(static_cast<int>(m.id))) << design_ids::Name(m.id);
      }
    for (const auto& n : list[a].at("ingList")) {
      I f = design_ids::IngredientByName(n.get<std::string>());
      EXPECT_EQ(design_ids::AreaOfIngredient(f), static_cast<int>(a)) << n;
      // A listed ingredient needs at least one upgrade level to be worth listing here.
      EXPECT_GT(Upgrades().foodMax[static_cast<size_t>(f)], 0) << n;
    }
  }
}

// ---- Progress, outfits and rewards --------------------------------------------

int Keys(int area) {
  // Adds up the key flags of the area's sub-levels, so a set flag counts as one key.
  int keys = 0;
  for (const auto& l : Content().tables.levels.areaData[static_cast<size_t>(area)].levelData)
    for (const auto& s : l.subLevelData) keys += s.IsKeyAvailable;
  return keys;
}

TEST(ShippedProgress, TheUnlockThresholdsAreReachableInOrder) {
  const auto& counts = Content().levelCounts;
  // Rooms open past level 1 of area 1, the bonus level past 8, the daily tasks past 14.
  EXPECT_GT(counts[1], 14);
  for (int a = 0; a < 8; ++a) EXPECT_GT(Keys(a), 0) << "area " << a << " could never open the next one";
  // The level-start tutorials of area 4 run up to its 21st level.
  EXPECT_GE(counts[4], 21);
  const auto& config = Content().config;
  for (size_t a = 0; a < 8; ++a) {
    // A cap of at least one level leaves every area playable, and it may not exceed the levels
    // that exist.
    EXPECT_GE(config["maxUnlockedLevels"][a].get<int>(), 1);
    EXPECT_LE(config["maxUnlockedLevels"][a].get<int>(), counts[a]);
  }
}

// One common shape for the four outfit lists. The fields are filled by position, so their order
// must match the braces in AddItems; area, level and sub count from one, as in the data.
struct Item {
  std::string list;
  int id;
  int area, level, sub;
};

// A template so that any list whose entries have an id and the three unlock fields can be
// appended. The given name stays with each item and later selects its reward field.
template <class List>
void AddItems(std::vector<Item>& items, const char* name, const List& list) {
  for (const auto& it : list)
    items.push_back({name, static_cast<int>(it.id), it.UnLockAtArea, it.UnLockAtLevel, it.UnLockAtSubLevel});
}

// The outfit items as the save facade's loader reads them.
std::vector<Item> Items() {
  std::vector<Item> items;
  const auto& avatar = Content().gameData.start.avatardata;
  AddItems(items, "DressList", avatar.DressList);
  AddItems(items, "HairList", avatar.HairList);
  AddItems(items, "GoggleList", avatar.GoggleList);
  AddItems(items, "HatList", avatar.HatList);
  return items;
}

TEST(ShippedProgress, OutfitItemsUnlockOnLevelsThatExistAndTheShopOpensInTheFirstArea) {
  const auto& counts = Content().levelCounts;
  std::map<std::string, std::set<int>> ids;
  for (const Item& it : Items()) {
    SCOPED_TRACE(it.list + " " + std::to_string(it.id));
    // insert reports false in second when the id is already there. Ids need only be unique within
    // their own list, since each list has its own set.
    EXPECT_TRUE(ids[it.list].insert(it.id).second) << "used twice";
    // The area range is asserted because it - 1 indexes counts below; an area of 0 would wrap to a
    // huge index.
    ASSERT_GE(it.area, 1);
    ASSERT_LE(it.area, 8);
    EXPECT_GE(it.level, 1);
    EXPECT_LE(it.level, counts[static_cast<size_t>(it.area - 1)]);
    EXPECT_GE(it.sub, 1);
    EXPECT_LE(it.sub, 3);
  }
  // These are counts of distinct ids, so adding an outfit item means raising the matching number.
  EXPECT_EQ(ids["DressList"].size(), 9u);
  EXPECT_EQ(ids["HairList"].size(), 15u);
  EXPECT_EQ(ids["GoggleList"].size(), 7u);
  EXPECT_EQ(ids["HatList"].size(), 19u);
  // The outfit shop opens with the first dress.
  for (const Item& it : Items())
    if (it.list == "DressList" && it.id == 1) {
      EXPECT_EQ(it.area, 1);
    }
}

// Takes indexes counted from zero, unlike the positions in Item. The result refers into the loaded
// content and is not a copy.
const dw::Json& Reward(int area, int level, int sub) {
  return Content().rewards.at("areaRewardData")[static_cast<size_t>(area)].at("levelRewardData")[static_cast<size_t>(level)]
      .at("subLevelRewardData")[static_cast<size_t>(sub)];
}

TEST(ShippedProgress, EverySubLevelHasARewardRowThatShowsTheItemsItUnlocks) {
  const auto& areas = Content().rewards.at("areaRewardData");
  ASSERT_EQ(areas.size(), 8u);
  // Names are compared letter by letter, so the mixed case of LOllIPOP has to match the data
  // exactly.
  const std::set<std::string> kinds = {"AVATAR", "BOOSTER", "COINS", "GEMS", "ENERGY", "LOllIPOP", "CUSTOMER", "TIME"};
  for (int a = 0; a < 8; ++a) {
    ASSERT_EQ(areas[static_cast<size_t>(a)].at("levelRewardData").size(), static_cast<size_t>(Content().levelCounts[static_cast<size_t>(a)]));
    for (int l = 0; l < Content().levelCounts[static_cast<size_t>(a)]; ++l)
      for (int s = 0; s < 3; ++s) {
        const auto& row = Reward(a, l, s);
        SCOPED_TRACE((Where{a, l, s}.Text()));
        std::set<std::string> given;
        for (const auto& k : row.at("LevelRewardType")) {
          EXPECT_TRUE(kinds.count(k.get<std::string>())) << k;
          given.insert(k.get<std::string>());
        }
        // Comparing two booleans checks both directions: COINS listed with a value of 0 fails, and
        // so does a value of 50 without COINS. The next three lines do the same for their kinds.
        EXPECT_EQ(given.count("COINS") > 0, row.at("CoinRewardValue").get<int>() > 0);
        EXPECT_EQ(given.count("GEMS") > 0, row.at("GemRewardValue").get<int>() > 0);
        EXPECT_EQ(given.count("ENERGY") > 0, row.at("EnergyRewardValue").get<int>() > 0);
        EXPECT_EQ(given.count("BOOSTER") > 0, row.at("BoosterId").get<std::string>() != "None");
      }
  }
  for (const Item& it : Items()) {
    if (it.id == 0 && (it.list == "DressList" || it.list == "HairList")) continue;  // owned from the start
    // An item at area 3, level 5, sub-level 2 reads row 2, 4, 1. The row holds a single id per
    // outfit field, so two items of the same list cannot share a sub-level.
    const auto& row = Reward(it.area - 1, it.level - 1, it.sub - 1);
    // Any list name other than the three tested falls through to GoggleId, so a new outfit list
    // needs its own case here.
    const char* field = it.list == "DressList" ? "DressId" : it.list == "HairList" ? "HairId" : it.list == "HatList" ? "HatId" : "GoggleId";
    EXPECT_EQ(row.at(field).get<int>(), it.id) << it.list << " " << it.id;
    // The id alone is not enough: the row must also name AVATAR among its reward types.
    bool avatar = false;
    for (const auto& k : row.at("LevelRewardType")) avatar |= k == "AVATAR";
    EXPECT_TRUE(avatar) << it.list << " " << it.id;
  }
}

TEST(ShippedProgress, TheStartRecordGivesANewGameWhatItsFirstLevelsNeed) {
  const GameDataConfig& c = Content().gameData;
  const GAME_DATA& g = c.start;
  EXPECT_EQ(c.maxLevels.size(), 8u);
  EXPECT_EQ(g.MAX_ROOM_COUNT, 3);
  EXPECT_GE(g.D_GAME_ENERGY, 10);
  // Together with the line above, this keeps the starting energy between 10 and the maximum.
  EXPECT_LE(g.D_GAME_ENERGY, g.GAME_ENERGY_MAX_VALUE);
  EXPECT_GE(g.GAME_LOLLIPOP_COUNT, 1) << "the lollipop help of area 0 needs one";
  EXPECT_FALSE(g.WATCH_VIDEO_GEM_VALUE.empty());
  // The start coins buy the first food upgrade of area 0.
  EXPECT_GE(g.D_GAME_COINS, RecipeRow(RECEIPE_ID::POTATO_CHIPS)->UpgradePrice.at(1));
}

}  // namespace
}  // namespace content_test
