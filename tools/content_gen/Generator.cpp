/*
 * Works out the game's design tables from the rules and the kitchen model and returns them as JSON
 * texts. Build plans the areas one after another: AreaGenerator draws the orders of a sub-level
 * and derives its patience, clock and target from them, and FirstUses then notes where a part is
 * first needed. The table functions read the finished plan, since unlock levels and upgrade prices
 * rest on first uses and earnings. Draws start from a fixed seed per area, so the same rules give
 * the same tables. Generate returns the texts by path; Report lists the plan for a reader.
 */
#include "tools/content_gen/Generator.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>

#include "data/DesignCatalog.hpp"
#include "data/DesignIds.hpp"
#include "tools/content_gen/JsonText.hpp"
#include "tools/content_gen/Rules.hpp"
#include "tools/content_gen/ServiceModel.hpp"

namespace content_gen {
namespace {

using dw::Json;
using kitchen_model::I;
using kitchen_model::K;
using kitchen_model::R;
using kitchen_model::Step;

// ---- Small helpers ------------------------------------------------------------

double Lerp(double a, double b, double t) { return a + (b - a) * t; }
double Round1(double v) { return std::round(v * 10.0) / 10.0; }
// Goes up to the next half and leaves exact halves alone: 20.1 becomes 20.5, 20.5 stays. Used for
// waiting times, so rounding does not shorten a wait.
double RoundUpHalf(double v) { return std::ceil(v * 2.0) / 2.0; }

// Prices read better rounded: to 5 below 100, to 10 below 1000, to 50 below
// 10000, to 100 above.
int Nice(double v) {
  // The step is chosen before rounding: 97 gives 95, 998 gives 1000, 1234 gives 1250. The outer
  // max makes one step the least price, so 1 gives 5 and a price that goes through here is not 0.
  double step = v < 100 ? 5 : v < 1000 ? 10 : v < 10000 ? 50 : 100;
  return static_cast<int>(std::max(step, std::round(v / step) * step));
}

std::string NameOf(R id) { return std::string(design_ids::Name(id)); }
std::string NameOf(I id) { return std::string(design_ids::Name(id)); }
std::string NameOf(K id) { return std::string(design_ids::Name(id)); }

// Gives -1 for a kind that cannot be upgraded. MachinePrice uses the result as an index, so it
// must be called with upgradable kinds.
int AreaOfKind(K kind) {
  if (const auto* m = design_catalog::FindUpgradableMachine(kind)) return m->area;
  return -1;
}

// Deterministic draws: the standard engine's output is fixed by the
// standard, the distributions are not, so the draws are made here.
class Draw {
 public:
  explicit Draw(unsigned seed) : engine_(seed) {}
  // For n of 1 or less no number is taken from the engine. A change in how many draws are made
  // shifts those that follow in the same area.
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(engine_() % static_cast<unsigned>(n)); }
  // Gives steps of a millionth from 0 to 0.999999; it does not reach 1, which OrderSize relies on
  // when its odds are {1, 0, 0}.
  double Unit() { return static_cast<double>(engine_() % 1000000u) / 1000000.0; }

 private:
  std::mt19937 engine_;
};

// ---- Base values of dishes ------------------------------------------------------

// Cooking and burning seconds of the dishes that are cooked; toppings and
// assembled dishes take the times of the dish they start from.
struct Times {
  double cook, burn;
};
const std::map<R, Times>& CookedTimes() {
  static const std::map<R, Times> k = {
      {R::COCONUT_WATER, {4, 10}},   {R::POTATO_CHIPS, {5, 9}},       {R::WAFFLE, {5, 10}},
      {R::Hot_chocolate, {5, 10}},   {R::Veg_pizza, {7, 10}},         {R::Chicken_pizza, {8, 10}},
      {R::Doughnut, {6, 10}},        {R::Soda, {4, 10}},              {R::Fish, {7, 10}},
      {R::Lobster, {8, 10}},         {R::Bread_with_ham, {5, 10}},    {R::Custard, {6, 10}},
      {R::Clamp_Soup, {6, 10}},      {R::R3_JUICE, {4, 10}},          {R::R3_UNFRIED_SAMOSA, {3, 10}},
      {R::R3_UNFRIED_WADA, {3, 10}}, {R::R3_SINGLE_SAMOSA, {5, 9}},   {R::R3_DOUBLE_SAMOSA, {6, 9}},
      {R::R3_SINGLE_WADA, {5, 9}},   {R::R3_DOUBLE_WADA, {6, 9}},     {R::R3_BHAJI, {6, 10}},
      {R::R3_PAV_BAHAJI, {6, 10}},   {R::R3_IDLI, {5, 10}},           {R::CoffeeJelly, {5, 10}},
      {R::Yakitori, {7, 10}},        {R::RamenNoodles, {6, 9}},       {R::BuriTeriyaki, {6, 9}},
      {R::Sushi, {7, 10}},           {R::Spongecake, {6, 10}},        {R::MelonSoda, {4, 10}},
      {R::C6_Beer, {4, 10}},         {R::C6_Burger, {6, 9}},          {R::C6_HotDog, {5, 9}},
      {R::C6_FiedChicken, {7, 9}},   {R::C7_Taco, {5, 9}},            {R::C7_Churros, {5, 9}},
      {R::C7_Cocktail, {4, 10}},     {R::C8_Sherry, {4, 10}},         {R::C8_DuckCanard, {7, 9}},
      {R::C8_Ratatouille, {8, 10}},
  };
  return k;
}

Times TimesOf(R r) {
  const auto& k = CookedTimes();
  if (auto it = k.find(r); it != k.end()) return it->second;
  // A topped dish takes its base's times.
  auto chain = kitchen_model::ChainOf(r);
  if (!chain.empty())
    if (auto it = k.find(chain.front()->recipe); it != k.end()) return it->second;
  // Dishes made without cooking (trays, scoops, assemblers).
  return {1, 10};
}

// ---- Upgrade rows ----------------------------------------------------------------

// Units or places of each upgradable kind per upgrade level; the last value
// repeats for higher levels.
const std::map<K, std::vector<int>>& Quantities() {
  // An upgradable machine needs a row here: QuantityAt uses at(), which throws for a kind without
  // one, and UpgradesJson asks for each upgradable machine.
  static const std::map<K, std::vector<int>> k = {
      {K::COCONUT_MACHINE, {1, 2}},
      {K::POTATO_CHIP_FRYER, {1, 2}},
      {K::WAFFLE_FRYER, {1, 2}},
      {K::Hot_chocolate_maker, {1, 2, 3}},
      {K::Oven, {2, 3, 3, 4}},
      {K::Doughnut_maker, {1, 2}},
      {K::Soda_Freezer, {1, 2, 3}},
      {K::Custard_Bowl, {1, 2, 3}},
      {K::Clamp_Soup_Bowl, {1, 2, 3}},
      {K::Grill_Machine, {2, 3, 3, 4}},
      {K::Ham_Maker, {1}},
      {K::R3_JUICER, {1, 2, 3}},
      {K::R3_DEEP_FRYER, {2, 2, 3, 4}},
      {K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, {1}},
      {K::R3_UNFRIED_WADA_INGREDIENT_MACHINE, {1}},
      {K::R3_PAV_BHAJI_MACHINE, {1}},
      {K::R3_IDLIMAKER, {1, 2, 3}},
      {K::C5_MELON_SODA_MACHINE, {1, 2, 3}},
      {K::C5_OVEN_MACHINE, {1, 2}},
      {K::C5_SUSHI_MACHINE, {1, 2, 3}},
      {K::C5_FISH_FRYER, {1, 2, 3}},
      {K::C5_GRILE_MACHINE, {1, 2, 3}},
      {K::C5_NOODLE_FRYER, {1, 2, 3}},
      {K::C5_REFRIGERATOR, {1, 2}},
      {K::C6_BEER_MACHINE, {1, 2, 3}},
      {K::C6_BURGER_MACHINE, {1}},
      {K::C6_HOTDOG_MACHINE, {1}},
      {K::C6_FRIEDCHICKEN_MACHINE, {1}},
      {K::C7_COCKTAIL_MACHINE, {1, 2, 3}},
      {K::C7_TACO_MACHINE, {1, 2, 3}},
      {K::C7_CHUROS_MACHINE, {1, 2}},
      {K::C8_WINE_MAKER, {1, 2, 3}},
      {K::C8_DUCK_FRYER, {1, 2, 3}},
      {K::C8_Oven, {1, 2, 3}},
  };
  return k;
}

// Levels past the end of the list take its last value: Oven with {2, 3, 3, 4} has 3 places at
// level 1 and 4 at level 3 and above.
int QuantityAt(K kind, int level) {
  const auto& q = Quantities().at(kind);
  return q[std::min(static_cast<size_t>(level), q.size() - 1)];
}

// Cooking percent per upgrade level, by the kind's highest level.
int CookingPer(int max, int level) {
  // Level 0 is 100, the plain time of TimesOf. The long table ends at level 5 and the short one at
  // level 2, with no check on the index, so a higher maximum needs more entries. Level 2 gives 72
  // percent for a kind that ends there and 82 for one that goes on.
  static const std::array<int, 6> kLong = {100, 90, 82, 75, 68, 62};
  static const std::array<int, 3> kShort = {100, 85, 72};
  return max <= 2 ? kShort[static_cast<size_t>(level)] : kLong[static_cast<size_t>(level)];
}
// These grow with the level, so an upgraded machine leaves more time before a dish burns; the
// lengths must match those in CookingPer.
int BurnPer(int max, int level) {
  static const std::array<int, 6> kLong = {100, 115, 130, 145, 160, 175};
  static const std::array<int, 3> kShort = {100, 120, 140};
  return max <= 2 ? kShort[static_cast<size_t>(level)] : kLong[static_cast<size_t>(level)];
}

// The dish whose times a kind's rows show on the upgrades screen.
R ShownDish(K kind) {
  // A dish that cooks on the kind comes first; a dish that merely uses it is taken when no step
  // cooks there. In both passes the order of Steps() decides between several.
  for (const Step& s : kitchen_model::Steps())
    for (const auto& c : s.cooks)
      if (c.kind == kind) return c.recipe;
  for (const Step& s : kitchen_model::Steps())
    for (K m : s.machines)
      if (m == kind) return s.recipe;
  return R::NONE;
}

// Foods whose upgrades would change nothing: the area-4 dishes keep their
// first price whatever the level of their main food.
bool FoodWithoutUpgrades(I f) {
  switch (f) {
    case I::C5_MelonSoda:
    case I::C5_Spongecake:
    case I::C5_Sushi:
    case I::C5_Fish:
    case I::C5_RamenNoodles:
    case I::C5_Yakitori:
    case I::C5_CoffeeJelly:
      return true;
    default:
      return false;
  }
}

int FoodMax(I f) { return FoodWithoutUpgrades(f) ? 0 : design_catalog::kFoodMaxOnCreation; }

int MachineMax(K kind) { return design_catalog::FindUpgradableMachine(kind)->maxOnCreation; }

// Seconds a dish cooks on a kind before any upgrade.
double CookSeconds(R recipe, K kind) {
  // A kind outside the upgrade catalog has no percentages and cooks at the plain time. Level 0 is
  // 100 percent as well, so a 7-second dish takes 7 seconds in both cases.
  int per = design_catalog::FindUpgradableMachine(kind) ? CookingPer(MachineMax(kind), 0) : 100;
  return TimesOf(recipe).cook * per / 100.0;
}

// The kitchen of a player without upgrades: waits and clocks are measured on it, so the plan does
// not count on bought machines. A kind with no row in Quantities goes into ThroughputUnits as one
// unit.
service_model::Kitchen StartKitchen() {
  service_model::Kitchen k;
  k.cookSeconds = CookSeconds;
  k.units = [](K kind) {
    int q = Quantities().count(kind) ? QuantityAt(kind, 0) : 1;
    return service_model::ThroughputUnits(kind, q, 0);
  };
  return k;
}

// ---- Prices ------------------------------------------------------------------

bool IsTopping(I f) {
  // Scans the recipes' toppings on each call. FoodPrices asks this first, so a food that is both a
  // topping and a main food keeps the topping price.
  for (int r = 0; r < design_ids::kRecipeCount; ++r)
    for (I t : design_catalog::CompositionOf(static_cast<R>(r)).toppings)
      if (t == f) return true;
  return false;
}

// The dish made of a food alone.
R PlainDishOf(I f) {
  // The first match by recipe number wins. The test for no topping reads the first slot alone, so
  // toppings must be filled from slot 0.
  for (int r = 0; r < design_ids::kRecipeCount; ++r) {
    const auto& c = design_catalog::CompositionOf(static_cast<R>(r));
    if (c.base == design_catalog::PriceBase::MainFood && c.mainFood == f && c.toppings[0] == I::None)
      return static_cast<R>(r);
  }
  return R::NONE;
}

double AreaScale(int area) { return rules::Areas()[static_cast<size_t>(area)].priceScale; }
int AreaOfRecipe(R r) { return design_catalog::AreaOfRecipe(static_cast<int>(r)); }

// Coins of a dish that is made from nothing, before any upgrade.
int PlainPrice(R r) {
  // Counts the dish's own step, not the ones before it in the chain. A dish without a step is
  // priced with no cooking time and one visit.
  const Step* s = kitchen_model::StepOf(r);
  double lead = 0;
  int visits = 1;
  if (s) {
    visits = s->visits;
    for (const auto& c : s->cooks) lead += CookSeconds(c.recipe, c.kind);
  }
  return static_cast<int>(std::round(
      AreaScale(AreaOfRecipe(r)) * (rules::kDishBase + rules::kDishPerCookSecond * lead + rules::kDishPerVisit * visits)));
}

// The first entry of a dish's own price row: the plain dish its chain starts
// from, or, for a dish assembled without a held base, the plain dish of its
// main food.
int RowPrice(R r) {
  const auto& comp = design_catalog::CompositionOf(r);
  auto chain = kitchen_model::ChainOf(r);
  R root = chain.empty() ? r : chain.front()->recipe;
  // root equals r when the chain is empty or starts with the dish itself. Toppings are left out of
  // this price because DishCoins adds them on top.
  if (root == r && comp.toppings[0] != I::None && comp.base == design_catalog::PriceBase::MainFood)
    if (R plain = PlainDishOf(comp.mainFood); plain != R::NONE) return PlainPrice(plain);
  return PlainPrice(root);
}

int ToppingPrice(I f) {
  return static_cast<int>(std::round(AreaScale(design_ids::AreaOfIngredient(f)) * rules::kToppingPrice));
}

// Entry n is the price at food level n, so the list has max + 1 entries. Each is taken from the
// first price and not from the one before, which keeps rounding errors from adding up.
// kFoodLevelPrice must reach index max.
std::vector<int> LevelPrices(int first, int max) {
  std::vector<int> out;
  for (int n = 0; n <= max; ++n) out.push_back(static_cast<int>(std::round(first * rules::kFoodLevelPrice[static_cast<size_t>(n)])));
  return out;
}

std::vector<int> FoodPrices(I f) {
  int first = ToppingPrice(f);
  if (!IsTopping(f))
    if (R plain = PlainDishOf(f); plain != R::NONE) first = PlainPrice(plain);
  return LevelPrices(first, FoodMax(f));
}

std::vector<int> RecipePrices(R r) {
  const auto& comp = design_catalog::CompositionOf(r);
  switch (comp.base) {
    case design_catalog::PriceBase::MainFood:
      return LevelPrices(RowPrice(r), FoodMax(comp.mainFood));
    case design_catalog::PriceBase::FirstEntry:
      return {RowPrice(r)};
    case design_catalog::PriceBase::NoPrice:
      break;
  }
  return {0};
}

// Coins a served dish pays before any upgrade.
int DishCoins(R r) {
  const auto& comp = design_catalog::CompositionOf(r);
  if (comp.base == design_catalog::PriceBase::NoPrice) return 0;
  int coins = RecipePrices(r)[0];
  for (I t : comp.toppings)
    if (t != I::None) coins += FoodPrices(t)[0];
  return coins;
}

bool IsMixed(R r) {
  return design_catalog::CompositionOf(r).toppings[0] != I::None || r == R::R3_DOUBLE_SAMOSA ||
         r == R::R3_DOUBLE_WADA;
}

// Coins a customer pays for a whole order: prices and the recipe bonus.
int OrderCoins(const std::vector<R>& order) {
  int coins = 0, mixed = 0, basic = 0;
  for (R r : order) {
    coins += DishCoins(r);
    (IsMixed(r) ? mixed : basic) += 1;
  }
  // A mixed dish adds one coin and two basic ones add one together. One mixed and three basic
  // dishes add 1 + 3 / 2, which is 2 in whole numbers.
  return coins + mixed + basic / 2;
}

// ---- Levels --------------------------------------------------------------------

struct Customer {
  int look = 0;
  int slot = 0;
  double fixReward = 2;
  std::vector<R> order;
};

// Filled by Sub and written by SubLevelJson, apart from the two design figures at the end:
// patience reaches the recipe table through Waits, and coins serves prices, rewards and daily
// tasks.
struct SubLevel {
  double cut = 0;  // PatienceTimeDecreasePer
  int easyRetries = 3;
  bool randomLook = false, randomSlot = false, shuffle = false, superStove = false;
  int winXp = 10;
  // 0 means that the sub-level has no clock; the daily tasks and Report test for that.
  double clock = 0;
  double minDelay = 4, maxDelay = 6, shortDelay = 1.5, shortDelayAddOn = 1.0;
  int slots = 1, firstBurst = 1;
  LEVEL_TARGET_TYPE target = LEVEL_TARGET_TYPE::COIN;
  int amount = 0;
  bool dontBurn = false, dontWaste = false, key = false;
  std::vector<Customer> customers, vips;
  std::vector<I> ingredients;
  std::vector<K> machines;
  double comboTime = 5;
  std::vector<int> combo;
  // Design figures.
  double patience = 0;  // the table's waiting time of a one-visit dish
  int coins = 0;        // coins perfect play earns (without VIPs or combos)
};

// Levels and sub-levels count from 0 here, while the tables' unlock levels count from 1, which is
// why + 1 turns up where one becomes the other.
struct AreaPlan {
  int area = 0;
  std::vector<std::array<SubLevel, 3>> levels;
  std::map<R, int> intro;  // level index from which a dish is ordered
  std::map<R, std::vector<std::array<double, 3>>> waits;  // per dish of the area: [level][sub]
};

// A don't-burn goal is given only to a sub-level that has one of these kinds.
bool BurnsOnItsOwn(K kind) {
  switch (kind) {
    case K::POTATO_CHIP_FRYER: case K::Oven: case K::Grill_Machine: case K::R3_DEEP_FRYER:
    case K::C5_FISH_FRYER: case K::C5_NOODLE_FRYER: case K::C6_BURGER_MACHINE: case K::C6_HOTDOG_MACHINE:
    case K::C6_FRIEDCHICKEN_MACHINE: case K::C7_TACO_MACHINE: case K::C7_CHUROS_MACHINE:
    case K::C8_DUCK_FRYER: case K::C8_Oven:
      return true;
    default:
      return false;
  }
}

// Patience a dish adds on top of a one-visit dish: more visits, more patience.
double WaitFactor(R r) {
  int visits = 0;
  for (const Step* s : kitchen_model::ChainOf(r)) visits += s->visits;
  // Each visit after the first adds 3 percent, up to 20: 1 visit gives 1.0, 4 give 1.09, and 8
  // would give 1.21 and are held at 1.2.
  return std::min(1.2, 1.0 + 0.03 * std::max(0, visits - 1));
}

enum class Mode { Count, Timed };

struct Kind {
  Mode mode = Mode::Count;
  LEVEL_TARGET_TYPE target = LEVEL_TARGET_TYPE::COIN;
};

// A negative from switches the feature off for the area.
bool From(int from, int level) { return from >= 0 && level >= from; }

// The shape of a sub-level: count or clock, and what its target counts.
Kind KindOf(int area, int level, int sub) {
  const rules::Area& a = rules::Areas()[static_cast<size_t>(area)];
  Kind k;
  // On sub-level A the tutorials of area 0 are tested first, so they hold whatever the rules say.
  // Otherwise one level in six is timed: indexes 5, 11, 17 and so on, once the area has reached
  // timedFrom.
  if (sub == 0) {
    if (area == 0 && level == 4) k.mode = Mode::Timed;  // the timer tutorial
    else if (area == 0 && level == 6) k.target = LEVEL_TARGET_TYPE::HEART;  // the heart tutorial
    else if (From(a.timedFrom, level) && level % 6 == 5) k.mode = Mode::Timed;
    return k;
  }
  if (sub == 1) {
    // The first level of an area stays a plain coin level on sub-level B. After it the kinds
    // follow a cycle of four: index 4 may be timed, 5 may count hearts, 6 is plain, 7 may count
    // dishes. The area's rules decide from which level each may appear.
    if (level == 0) return k;
    switch (level % 4) {
      case 0:
        if (From(a.timedFrom, level)) k.mode = Mode::Timed;
        break;
      case 1:
        if (From(a.heartFrom, level)) k.target = LEVEL_TARGET_TYPE::HEART;
        break;
      case 3:
        // Before dishFrom this place in the cycle falls back to a clock with a coin target, if the
        // area has timed levels by then. From area 2 on, a dish target comes with a clock as well.
        if (From(a.dishFrom, level)) {
          k.target = LEVEL_TARGET_TYPE::DISH;
          if (area >= 2) k.mode = Mode::Timed;
        } else if (From(a.timedFrom, level)) {
          k.mode = Mode::Timed;
        }
        break;
      default:
        break;
    }
    return k;
  }
  // Sub-level C looks at the area number and the level index alone, not at timedFrom or dishFrom:
  // indexes 2, 7, 12 and so on are timed dish levels from area 2, the rest count coins.
  if (area >= 2 && level % 5 == 2) {
    k.mode = Mode::Timed;
    k.target = LEVEL_TARGET_TYPE::DISH;
  }
  return k;
}

std::vector<double> OrderSizeOdds(int area, int level, double t, int sub) {
  // The result holds the chances of one, two and three dishes, in that order. Tutorial levels of
  // area 0 order single dishes.
  if (area == 0 && level < rules::kTutorialLevels) return {1, 0, 0};
  double p2, p3;
  if (area == 0) {
    p2 = 0.1 + 0.4 * t;
    p3 = 0.2 * t * t;
  } else if (level < 2) {  // a new area starts with short orders
    p2 = 0.25;
    p3 = 0;
  } else {
    p2 = 0.35 + 0.2 * t;
    p3 = 0.05 + 0.3 * t;
  }
  // Sub-levels B and C lean to longer orders. Halfway through area 0, sub-level B has 0.1 + 0.2 +
  // 0.04 = 0.34 for two dishes, 0.05 + 0.04 = 0.09 for three and the remaining 0.57 for one.
  p2 += 0.04 * sub;
  p3 += 0.04 * sub;
  // The sum can pass 1: at the end of a later area sub-level C has 0.63 and 0.43. Then no single
  // dishes are left, and OrderSize gives three dishes the 0.37 above 0.63.
  return {std::max(0.0, 1 - p2 - p3), p2, p3};
}

// Plans one area. Run calls Sub for the sub-levels in order, and these share one Draw, so a change
// to the draws of one level alters the levels after it in the area but not other areas.
class AreaGenerator {
 public:
  explicit AreaGenerator(int area) : area_(area), rules_(rules::Areas()[static_cast<size_t>(area)]), draw_(rules::kSeed + 7919u * static_cast<unsigned>(area)) {
    plan_.area = area;
    for (const auto& in : rules_.intros)
      for (R r : in.dishes) plan_.intro[r] = in.level;
  }

  AreaPlan Run() {
    plan_.levels.resize(static_cast<size_t>(rules_.levels));
    for (int l = 0; l < rules_.levels; ++l)
      for (int s = 0; s < 3; ++s) plan_.levels[static_cast<size_t>(l)][static_cast<size_t>(s)] = Sub(l, s);
    // Must come last: the waits are worked out from the patience of the finished sub-levels.
    Waits();
    return plan_;
  }

 private:
  // Runs from 0 on the first level to 1 on the last, and is what the Lerp calls take. With 25
  // levels, index 12 gives 12 / 24 = 0.5. A one-level area gives 0 instead of dividing by zero.
  double Progress(int level) const { return rules_.levels > 1 ? static_cast<double>(level) / (rules_.levels - 1) : 0; }

  const rules::Intro* IntroAt(int level) const {
    for (const auto& in : rules_.intros)
      if (in.level == level) return &in;
    return nullptr;
  }

  // The levels of area 0 whose sub-level A runs a tutorial.
  bool Tutorial(int level, int sub) const {
    if (sub != 0) return false;
    const rules::Intro* in = IntroAt(level);
    // An intro with a first order makes a tutorial in whichever area it stands; the four fixed
    // indexes below belong to area 0.
    if (in && !in->firstOrder.empty()) return true;
    return area_ == 0 && (level == 2 || level == 4 || level == 6 || level == 7);
  }

  // The dishes known by this level, in recipe order because the map sorts them; the draws depend
  // on that order. PickDish needs at least one, so an area has to introduce a dish on its first
  // level.
  std::vector<R> Pool(int level) const {
    std::vector<R> pool;
    for (const auto& [r, l] : plan_.intro)
      if (l <= level) pool.push_back(r);
    return pool;
  }

  // Draws with weights: 3 for a dish new on this level, 1.6 for one up to three levels old, 1 for
  // the others. With one of each the total is 5.6, and a Unit of 0.6 gives 3.36: less 3 leaves
  // 0.36, less 1.6 goes below 0, so the second dish is taken.
  R PickDish(int level, const std::vector<R>& pool, const std::vector<R>& order) {
    std::vector<double> weight;
    double total = 0;
    for (R r : pool) {
      int age = level - plan_.intro.at(r);
      double w = age == 0 ? 3 : age <= 3 ? 1.6 : 1;
      // A dish already in the order keeps a quarter of its weight, so repeats are rarer but
      // possible; a pool of one dish needs them to fill an order.
      if (std::count(order.begin(), order.end(), r) >= 1) w *= 0.25;
      weight.push_back(w);
      total += w;
    }
    double x = draw_.Unit() * total;
    for (size_t i = 0; i < pool.size(); ++i) {
      x -= weight[i];
      if (x <= 0) return pool[i];
    }
    // Reached only if rounding leaves x just above 0 after the last dish.
    return pool.back();
  }

  std::vector<R> Order(int level, const std::vector<R>& pool, int size) {
    std::vector<R> order;
    while (static_cast<int>(order.size()) < size) order.push_back(PickDish(level, pool, order));
    return order;
  }

  int OrderSize(int level, int sub) {
    auto odds = OrderSizeOdds(area_, level, Progress(level), sub);
    double x = draw_.Unit();
    if (x < odds[0]) return 1;
    if (x < odds[0] + odds[1]) return 2;
    return 3;
  }

  // Plans one sub-level. The orders come first, because the kitchen, the patience, the clock and
  // the target are computed from them; after the customers and the VIP no more draws are taken.
  SubLevel Sub(int level, int sub) {
    const double t = Progress(level);
    const Kind kind = KindOf(area_, level, sub);
    const bool tutorial = Tutorial(level, sub);
    const std::vector<R> pool = Pool(level);
    SubLevel s;
    s.target = kind.target;

    // Stand slots and customers.
    int slots = static_cast<int>(std::lround(Lerp(rules_.slotsFirst, rules_.slotsLast, t)));
    if (sub == 2 && !(area_ == 0 && level < 2)) slots += 1;
    s.slots = std::clamp(slots, 1, design_ids::kStandSlotCount);
    // Sub-levels B and C get one and two customers more. This is a minimum: a sub-level A that
    // introduces more dishes than this can end up with more customers.
    int count = static_cast<int>(std::lround(Lerp(rules_.customersFirst, rules_.customersLast, t))) + sub;

    // Orders: the tutorial's dishes first, every new dish at least once on
    // sub-level A, then dishes drawn with the newest ones most often.
    std::vector<std::vector<R>> orders;
    const rules::Intro* intro = IntroAt(level);
    if (intro && sub == 0 && !intro->firstOrder.empty()) orders.push_back(intro->firstOrder);
    if (intro && sub == 0)
      for (R r : intro->dishes) {
        bool ordered = false;
        // A new dish that the first order already holds is not ordered again on its own.
        for (const auto& o : orders) ordered |= std::count(o.begin(), o.end(), r) > 0;
        if (!ordered) orders.push_back({r});
      }
    while (static_cast<int>(orders.size()) < count) orders.push_back(Order(level, pool, OrderSize(level, sub)));

    for (size_t c = 0; c < orders.size(); ++c) {
      Customer cu;
      cu.look = draw_.Below(design_ids::kCustomerKindCount);
      // Hands out the slots in turn: with 3 slots, five customers get 0, 1, 2, 0, 1.
      cu.slot = static_cast<int>(c) % s.slots;
      cu.order = orders[c];
      cu.fixReward = cu.order.size() >= 2 ? 3 : 2;
      s.customers.push_back(cu);
    }
    // A VIP comes on sub-level A of levels with index 0, 3, 6 and so on, from vipFrom and outside
    // tutorials. The order counts for the kitchen and the patience but not for the clock, the
    // coins or the target.
    if (From(rules_.vipFrom, level) && sub == 0 && level % 3 == 0 && !tutorial) {
      Customer vip;
      vip.look = draw_.Below(design_ids::kCustomerKindCount);
      vip.order = Order(level, pool, pool.size() >= 2 ? 3 : 2);
      vip.fixReward = 3;
      s.vips.push_back(vip);
    }

    // The kitchen: the parts of every ordered dish, then dustbin and shelf.
    std::vector<K> machines;
    std::vector<I> ingredients;
    // Walks the whole chain of a dish, so the parts of the dishes it is built on are placed too.
    // The lists keep the order of first use, hence the search for duplicates instead of a set.
    auto addAll = [&](const std::vector<Customer>& list) {
      for (const auto& cu : list)
        for (R r : cu.order)
          for (const Step* st : kitchen_model::ChainOf(r)) {
            for (K m : st->machines)
              if (std::find(machines.begin(), machines.end(), m) == machines.end()) machines.push_back(m);
            for (I i : st->ingredients)
              if (std::find(ingredients.begin(), ingredients.end(), i) == ingredients.end()) ingredients.push_back(i);
          }
    };
    addAll(s.customers);
    addAll(s.vips);
    if (area_ > 0 || level >= 2) machines.push_back(K::DUSTBIN);
    if (area_ > 0 || level >= 4) machines.push_back(K::STORAGE);
    s.machines = machines;
    s.ingredients = ingredients;

    // Flags.
    s.superStove = area_ == 0 && level < 2;
    bool burns = false;
    for (K m : machines) burns |= BurnsOnItsOwn(m);
    s.dontBurn = sub == 2 && From(rules_.dontBurnFrom, level) && level % 4 == 3 && burns && !s.superStove;
    s.dontWaste = sub == 2 && From(rules_.dontWasteFrom, level) && level % 6 == 1;
    s.key = sub == 1 || (sub == 2 && (level % 5 == 4 || level == rules_.levels - 1));
    s.randomLook = !tutorial;
    s.randomSlot = sub > 0 && From(rules_.randomSlotsFrom, level);
    // Two ways lead to a shuffled list: sub-levels B and C from shuffleFrom, or a clock from area
    // 3 on. A tutorial keeps the order built above, with its first order in front.
    s.shuffle = !tutorial && ((sub > 0 && From(rules_.shuffleFrom, level)) || (kind.mode == Mode::Timed && area_ >= 3));
    s.easyRetries = area_ < 2 ? 3 : 4;
    s.winXp = 10 * (area_ + 1) + level;
    s.firstBurst = tutorial || s.slots == 1 ? 1 : std::min(2, s.slots);
    s.minDelay = Round1(Lerp(rules_.burstDelayFirst, rules_.burstDelayLast, t));
    s.maxDelay = Round1(s.minDelay + 2.5);
    s.shortDelay = 1.5;
    s.shortDelayAddOn = 1.0;
    s.comboTime = Round1(Lerp(5.0, 3.5, t));
    // Scaled with the area's prices and rounded: a scale of 1.5 gives 8, 15 and 30.
    for (double c : {5.0, 10.0, 20.0}) s.combo.push_back(static_cast<int>(std::lround(c * rules_.priceScale)));

    // Patience over the service estimate.
    double margin = std::max(rules::kMarginFloor, Lerp(rules_.marginFirst, rules_.marginLast, t) - rules::kMarginSubLevel[static_cast<size_t>(sub)]);
    // The floor was applied before these two factors, so they work on the floored margin and the
    // result is not checked against the floor again.
    if (kind.target == LEVEL_TARGET_TYPE::HEART) margin *= rules::kHeartMarginFactor;
    if (tutorial) margin *= 1.3;
    std::vector<std::vector<R>> all;
    for (const auto& cu : s.customers) all.push_back(cu.order);
    for (const auto& cu : s.vips) all.push_back(cu.order);
    const auto kitchen = StartKitchen();
    auto needs = service_model::Needs(all, s.slots, kitchen);
    double patience = 20;
    for (size_t c = 0; c < all.size(); ++c) {
      double f = 1;
      for (R r : all[c]) f = std::max(f, WaitFactor(r));
      // The table's wait belongs to a one-visit dish and Waits multiplies it by a dish's factor
      // again, so it is divided out here. A need of 30 seconds with margin 1.5 and factor 1.2
      // gives 37.5, and the dish then waits 37.5 * 1.2 = 45 = 1.5 * 30. The most demanding order
      // sets the patience for the whole sub-level.
      patience = std::max(patience, margin * needs[c] / f);
    }
    // A cut applies from a given progress on, and only to sub-levels B and C; C has two values,
    // chosen by progress.
    if (sub == 1 && t >= rules::kCutBFrom) s.cut = rules::kPatienceCutB;
    if (sub == 2 && t >= rules::kCutCFrom) s.cut = t >= rules::kCutLateCFrom ? rules::kPatienceCutLateC : rules::kPatienceCutC;
    // Raises the wait so that taking the cut off again leaves the patience found above: 24 seconds
    // with a cut of 20 percent become 24 / 0.8 = 30. The cut must stay below 100.
    s.patience = RoundUpHalf(patience / (1 - s.cut / 100.0));

    // Clock of a timed sub-level.
    if (kind.mode == Mode::Timed) {
      std::vector<std::vector<R>> list;
      for (const auto& cu : s.customers) list.push_back(cu.order);
      double need = service_model::ListSeconds(list, s.slots, (s.minDelay + s.maxDelay) / 2, kitchen);
      // Goes up to a multiple of 5 seconds and to at least 40: a product of 83 gives 85.
      s.clock = std::max(40.0, std::ceil(Lerp(rules::kClockFirst, rules::kClockLast, t) * need / 5.0) * 5.0);
    }

    // Target from what perfect play earns.
    double ratio = Lerp(rules::kTargetFirst, rules::kTargetLast, t) + rules::kTargetSubLevel[static_cast<size_t>(sub)];
    if (area_ == 0 && level < rules::kTutorialLevels) ratio = rules::kTargetTutorial;
    int coins = 0, dishes = 0;
    for (const auto& cu : s.customers) {
      coins += OrderCoins(cu.order);
      dishes += static_cast<int>(cu.order.size());
    }
    s.coins = coins;
    switch (kind.target) {
      case LEVEL_TARGET_TYPE::HEART:
        s.amount = std::max(1, static_cast<int>(std::lround(Lerp(rules::kHeartFirst, rules::kHeartLast, t) *
                                                            static_cast<double>(s.customers.size()))));
        break;
      case LEVEL_TARGET_TYPE::DISH:
        s.amount = std::max(1, static_cast<int>(std::floor(ratio * dishes)));
        break;
      default:
        // Round targets of a hundred coins and more down to fives.
        s.amount = static_cast<int>(std::floor(ratio * coins));
        // A target of 149 becomes 145, one of 99 stays.
        if (s.amount >= 100) s.amount -= s.amount % 5;
        s.amount = std::max(1, s.amount);
        break;
    }
    return s;
  }

  // The waiting time of every dish of the area on every sub-level.
  void Waits() {
    // Covers dishes that no level orders too: RecipesJson looks up each recipe with at(), which
    // would throw for one that is missing.
    for (int r = 0; r < design_ids::kRecipeCount; ++r) {
      if (AreaOfRecipe(static_cast<R>(r)) != area_) continue;
      std::vector<std::array<double, 3>> w(static_cast<size_t>(rules_.levels));
      for (int l = 0; l < rules_.levels; ++l)
        for (int s = 0; s < 3; ++s)
          w[static_cast<size_t>(l)][static_cast<size_t>(s)] =
              RoundUpHalf(plan_.levels[static_cast<size_t>(l)][static_cast<size_t>(s)].patience * WaitFactor(static_cast<R>(r)));
      plan_.waits[static_cast<R>(r)] = w;
    }
  }

 private:
  int area_;
  const rules::Area& rules_;
  Draw draw_;
  AreaPlan plan_;
};

// ---- Economy across the tables ----------------------------------------------------

struct Game {
  std::array<AreaPlan, rules::kAreas> areas;
  std::map<R, std::vector<std::array<double, 3>>> waits;
  std::map<K, int> kindFirstLevel;  // first level index a kind is placed or cooks in its area
  std::map<I, int> foodFirstLevel;
};

double Earnings(const AreaPlan& a, int level) {
  // An offer can lie beyond the end of an area; the last level stands in for it.
  level = std::clamp(level, 0, static_cast<int>(a.levels.size()) - 1);
  double sum = 0;
  // A coin level counts its target; heart and dish levels have no coin target, so 80 percent of
  // perfect play is used. Targets of 100 and 120 and a dish level worth 200 give (100 + 120 + 160)
  // / 3, about 127.
  for (const auto& s : a.levels[static_cast<size_t>(level)])
    sum += s.target == LEVEL_TARGET_TYPE::COIN ? s.amount : 0.8 * s.coins;
  return sum / 3.0;
}

// emplace leaves an existing entry alone and the levels are visited in rising order, so the first
// use stays. The foods are the ones that set prices, main food and toppings, not the ingredients
// of the steps.
void FirstUses(Game& g) {
  for (const auto& a : g.areas)
    for (size_t l = 0; l < a.levels.size(); ++l)
      for (const auto& s : a.levels[l])
        for (const auto& cu : s.customers)
          for (R r : cu.order) {
            for (const Step* st : kitchen_model::ChainOf(r)) {
              for (K m : st->machines) g.kindFirstLevel.emplace(m, static_cast<int>(l));
              for (const auto& c : st->cooks) g.kindFirstLevel.emplace(c.kind, static_cast<int>(l));
            }
            const auto& comp = design_catalog::CompositionOf(r);
            if (comp.mainFood != I::None) g.foodFirstLevel.emplace(comp.mainFood, static_cast<int>(l));
            for (I t : comp.toppings)
              if (t != I::None) g.foodFirstLevel.emplace(t, static_cast<int>(l));
          }
}

int MachineUnlock(const Game& g, K kind) {
  // The + 1 turns a level index into a count of unlocked levels. A first use at index 4 gives 5
  // plus the offer delay; a kind no customer needs keeps the catalog's value.
  auto it = g.kindFirstLevel.find(kind);
  if (it == g.kindFirstLevel.end()) return design_catalog::FindUpgradableMachine(kind)->unlockOnCreation;
  return it->second + 1 + rules::kUpgradeOfferDelay;
}

int FoodUnlock(const Game& g, I f) {
  auto it = g.foodFirstLevel.find(f);
  if (it == g.foodFirstLevel.end()) return design_catalog::kFoodUnlockOnCreation;
  return it->second + 1 + rules::kUpgradeOfferDelay;
}

// The unlocked level count from which upgrade level n of a part is offered.
int OfferLevel(int unlock, int n) { return unlock + rules::kUpgradeOfferStep * (n - 1); }

// Coins per level that food level n adds, on average over the levels from
// which it is offered.
double FoodGain(const Game& g, I f, int n) {
  int area = design_ids::AreaOfIngredient(f);
  const AreaPlan& a = g.areas[static_cast<size_t>(area)];
  int from = std::min(OfferLevel(FoodUnlock(g, f), n) - 1, static_cast<int>(a.levels.size()) - 1);
  double total = 0;
  int levels = 0;
  for (size_t l = static_cast<size_t>(std::max(0, from)); l < a.levels.size(); ++l, ++levels)
    for (const auto& s : a.levels[l])
      for (const auto& cu : s.customers)
        for (R r : cu.order) {
          const auto& comp = design_catalog::CompositionOf(r);
          // A dish can gain through its main food, by the steps of its own price row, or through a
          // topping, by the food's own row. n must be at least 1, as the difference to level n - 1
          // is taken.
          if (comp.base == design_catalog::PriceBase::MainFood && comp.mainFood == f) {
            auto p = RecipePrices(r);
            total += p[static_cast<size_t>(n)] - p[static_cast<size_t>(n - 1)];
          }
          for (I t : comp.toppings)
            if (t == f) {
              auto p = FoodPrices(f);
              total += p[static_cast<size_t>(n)] - p[static_cast<size_t>(n - 1)];
            }
        }
  // levels counts whole levels, so 3.0 * levels is the number of sub-levels summed and the gain is
  // per sub-level.
  return levels ? total / (3.0 * levels) : 0;
}

std::vector<int> FoodUpgradePrices(const Game& g, I f) {
  std::vector<int> out = {0};
  double least = 5 * AreaScale(design_ids::AreaOfIngredient(f));
  for (int n = 1; n <= FoodMax(f); ++n) {
    double gain = FoodGain(g, f, n);
    // The price is the gain times a number of sub-levels after which it is earned back: a gain of
    // 12 with a payback of 10 costs 120. A food that gains nothing, such as one no customer
    // orders, gets a price that grows with n instead. The floor of least * n below keeps the steps
    // from becoming too cheap.
    double price = gain > 0 ? rules::kFoodPayback[static_cast<size_t>(n)] * gain : 100 * AreaScale(design_ids::AreaOfIngredient(f)) * n;
    out.push_back(Nice(std::max(least * n, price)));
  }
  return out;
}

std::vector<int> Xp(int area, int max) {
  std::vector<int> out;
  // Area 2 with max 3 gives 0, 15, 30, 45.
  for (int n = 0; n <= max; ++n) out.push_back(n * 5 * (area + 1));
  return out;
}

// ---- Tables ---------------------------------------------------------------------

const char* TargetName(LEVEL_TARGET_TYPE t) {
  switch (t) {
    case LEVEL_TARGET_TYPE::HEART: return "HEART";
    case LEVEL_TARGET_TYPE::DISH: return "DISH";
    default: return "COIN";
  }
}

Json CustomerJson(const Customer& c) {
  Json j = Json::object();
  j["id"] = c.look;
  j["locId"] = c.slot;
  j["fixRewardTime"] = c.fixReward;
  Json list = Json::array();
  for (R r : c.order) list.push_back(NameOf(r));
  j["recipeList"] = list;
  return j;
}

Json SubLevelJson(const SubLevel& s) {
  Json j = Json::object();
  j["PatienceTimeDecreasePer"] = s.cut;
  j["LevelEasyMaxRetryCount"] = s.easyRetries;
  j["AllowRandomCustomerId"] = s.randomLook;
  j["AllowRandomCustomerLocID"] = s.randomSlot;
  j["ShuffleCustomerListPermission"] = s.shuffle;
  j["SuperStoveOn"] = s.superStove;
  j["WinXp"] = s.winXp;
  j["MaxLevelTime"] = s.clock;
  j["CustomerMinLongerDelay"] = s.minDelay;
  j["CustomerMaxLongerDelay"] = s.maxDelay;
  j["CustomerShorterDelay"] = s.shortDelay;
  j["CustomerShorterDelayAddOn"] = s.shortDelayAddOn;
  j["CustomerMaxSlotOpen"] = s.slots;
  j["MaxCustomerToSpawnAtFirstTime"] = s.firstBurst;
  j["LevelTargetType"] = TargetName(s.target);
  j["MaxLevelTarget"] = s.amount;
  j["DontBurn"] = s.dontBurn;
  j["DontWaste"] = s.dontWaste;
  j["IsKeyAvailable"] = s.key;
  Json customers = Json::array();
  for (const auto& c : s.customers) customers.push_back(CustomerJson(c));
  j["currentCustomers"] = customers;
  Json ings = Json::array();
  for (I i : s.ingredients) ings.push_back(NameOf(i));
  j["currentIngredients"] = ings;
  Json machines = Json::array();
  for (K m : s.machines) machines.push_back(NameOf(m));
  j["currentMachines"] = machines;
  j["ComboTime"] = s.comboTime;
  j["ComboValues"] = s.combo;
  j["VipTip"] = 0;
  Json vips = Json::array();
  for (const auto& c : s.vips) vips.push_back(CustomerJson(c));
  j["currentVipCustomers"] = vips;
  return j;
}

Json AreaJson(const AreaPlan& a) {
  Json levels = Json::array();
  for (const auto& l : a.levels) {
    Json subs = Json::array();
    for (const auto& s : l) subs.push_back(SubLevelJson(s));
    levels.push_back(Json{{"subLevelData", subs}});
  }
  return Json{{"levelData", levels}};
}

Json RecipesJson(const Game& g) {
  Json rows = Json::array();
  for (int id = 0; id < design_ids::kRecipeCount; ++id) {
    R r = static_cast<R>(id);
    int area = AreaOfRecipe(r);
    const auto& comp = design_catalog::CompositionOf(r);
    Json row = Json::object();
    row["receipeId"] = NameOf(r);
    Times t = TimesOf(r);
    row["receipeCookingTime"] = t.cook;
    row["receipeBurningTime"] = t.burn;
    Json waits = Json::array();
    for (const auto& w : g.waits.at(r)) waits.push_back(Json{{"receipeWaitingTime", {w[0], w[1], w[2]}}});
    row["receipeWaitingTimeData"] = waits;
    auto prices = RecipePrices(r);
    row["receipePrice"] = prices;
    int max = comp.base == design_catalog::PriceBase::MainFood ? FoodMax(comp.mainFood) : 0;
    row["xpOnUpgrade"] = Xp(area, max);
    // The upgrade price is that of the main food, so dishes sharing a main food repeat the same
    // list. Other dishes get a single 0, which matches the length of their price and XP lists.
    row["UpgradePrice"] = comp.base == design_catalog::PriceBase::MainFood ? FoodUpgradePrices(g, comp.mainFood)
                                                                          : std::vector<int>{0};
    const AreaPlan& plan = g.areas[static_cast<size_t>(area)];
    auto in = plan.intro.find(r);
    row["UnlockedAtLevel"] = in == plan.intro.end() ? 1 : in->second + 1;
    row["recipeType"] = IsMixed(r) ? "MIXED" : "BASIC";
    rows.push_back(row);
  }
  return Json{{"receipedata", rows}};
}

Json IngredientsJson(const Game& g) {
  Json rows = Json::array();
  for (int id = 0; id < design_ids::kIngredientCount; ++id) {
    I f = static_cast<I>(id);
    Json row = Json::object();
    row["ingId"] = NameOf(f);
    row["ingPrice"] = FoodPrices(f);
    row["xpOnUpgrade"] = Xp(design_ids::AreaOfIngredient(f), FoodMax(f));
    row["UpgradePrice"] = FoodUpgradePrices(g, f);
    rows.push_back(row);
  }
  return Json{{"ingdata", rows}};
}

int MachinePrice(const Game& g, K kind, int n) {
  if (n == 0) return 0;
  const AreaPlan& a = g.areas[static_cast<size_t>(AreaOfKind(kind))];
  int level = OfferLevel(MachineUnlock(g, kind), n) - 1;
  return Nice(rules::kMachinePayback[static_cast<size_t>(n)] * std::max(50.0, Earnings(a, level)));
}

// Parts of an area in the order the area first places them.
std::vector<K> AreaKinds(const Game& g, int area) {
  std::vector<std::pair<int, K>> kinds;
  for (const auto& m : design_catalog::UpgradableMachines())
    if (m.area == area) {
      auto it = g.kindFirstLevel.find(m.id);
      // 1000 sorts kinds that no customer needs behind the others.
      kinds.push_back({it == g.kindFirstLevel.end() ? 1000 : it->second, m.id});
    }
  // Stable, so kinds first needed on the same level keep the catalog's order and the output does
  // not vary.
  std::stable_sort(kinds.begin(), kinds.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<K> out;
  for (auto& k : kinds) out.push_back(k.second);
  return out;
}

std::vector<I> AreaFoods(const Game& g, int area) {
  std::vector<std::pair<int, I>> foods;
  for (int id = 0; id < design_ids::kIngredientCount; ++id) {
    I f = static_cast<I>(id);
    if (design_ids::AreaOfIngredient(f) != area || FoodMax(f) == 0) continue;
    auto it = g.foodFirstLevel.find(f);
    foods.push_back({it == g.foodFirstLevel.end() ? 1000 : it->second, f});
  }
  std::stable_sort(foods.begin(), foods.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<I> out;
  for (auto& f : foods) out.push_back(f.second);
  return out;
}

Json UpgradesJson(const Game& g) {
  Json j = Json::object();
  Json recommended = Json::array();
  for (int a = 0; a < rules::kAreas; ++a) {
    int levels = rules::Areas()[static_cast<size_t>(a)].levels;
    struct Entry {
      int level;
      Json json;
    };
    std::vector<Entry> machines, foods;
    for (K k : AreaKinds(g, a)) {
      if (!g.kindFirstLevel.count(k)) continue;
      for (int n = 1; n <= MachineMax(k); ++n) {
        // Held to the last level, so upgrades that would be offered past the end gather there.
        int at = std::min(levels, OfferLevel(MachineUnlock(g, k), n));
        machines.push_back({at, Json{{"MachineId", NameOf(k)}, {"UpgradeId", n}, {"LevelId", at}}});
      }
    }
    for (I f : AreaFoods(g, a)) {
      if (!g.foodFirstLevel.count(f)) continue;
      for (int n = 1; n <= FoodMax(f); ++n) {
        int at = std::min(levels, OfferLevel(FoodUnlock(g, f), n));
        foods.push_back({at, Json{{"FoodId", NameOf(f)}, {"UpgradeId", n}, {"LevelId", at}}});
      }
    }
    auto byLevel = [](const Entry& x, const Entry& y) { return x.level < y.level; };
    // Entries were added part by part; sorting by level mixes the parts, and being stable it keeps
    // upgrade 1 of a part before upgrade 2 when both fall on the last level.
    std::stable_sort(machines.begin(), machines.end(), byLevel);
    std::stable_sort(foods.begin(), foods.end(), byLevel);
    Json m = Json::array(), f = Json::array();
    for (auto& e : machines) m.push_back(e.json);
    for (auto& e : foods) f.push_back(e.json);
    recommended.push_back(Json{{"MachinePriorityList", m}, {"DishPriorityList", f}});
  }
  j["RecommendedList"] = recommended;
  for (const auto& m : design_catalog::UpgradableMachines()) {
    int max = m.maxOnCreation;
    j[m.maxField] = max;
    j[m.unlockField] = MachineUnlock(g, m.id);
    R shown = ShownDish(m.id);
    Times t = TimesOf(shown);
    Json rows = Json::array();
    for (int n = 0; n <= max; ++n) {
      int per = CookingPer(max, n);
      Json row = Json::object();
      if (m.stove) {
        int burn = BurnPer(max, n);
        row["StoveCookingPer"] = per;
        // A 7-second dish at 82 percent gives 5.74, shown as 5.7.
        row["StoveCookingTimeToDisplay"] = Round1(t.cook * per / 100.0);
        row["StoveBurnPer"] = burn;
        row["StoveBurnTimeToDisplay"] = Round1(t.burn * burn / 100.0);
        row["StoveQuantity"] = QuantityAt(m.id, n);
        row["StoveXp"] = n * 10 * (m.area + 1);
        row["StovePrice"] = MachinePrice(g, m.id, n);
      } else {
        row["CookingPer"] = per;
        row["CookingTimeToDisplay"] = Round1(t.cook * per / 100.0);
        row["Quantity"] = QuantityAt(m.id, n);
        row["XpOnUpgrade"] = n * 10 * (m.area + 1);
        row["PurchasePrice"] = MachinePrice(g, m.id, n);
      }
      rows.push_back(row);
    }
    j[m.rowList] = rows;
  }
  for (int id = 0; id < design_ids::kIngredientCount; ++id) {
    I f = static_cast<I>(id);
    j[design_catalog::FoodMaxField(f)] = FoodMax(f);
    j[design_catalog::FoodUnlockField(f)] = FoodUnlock(g, f);
  }
  return j;
}

Json LevelsJson() {
  return Json{{"ChefWalkSpeed", 10.0},
              {"CustomerWalkSpeed", {1.0, 1.0, 0.95, 0.85, 0.85, 1.05}},
              {"CustomerSpawnDelayForExtraCustomer", 3.0}};
}

Json MachineDesignerJson(const Game& g) {
  Json areas = Json::array();
  for (int a = 0; a < rules::kAreas; ++a) {
    Json machines = Json::array(), foods = Json::array();
    for (K k : AreaKinds(g, a)) machines.push_back(NameOf(k));
    for (I f : AreaFoods(g, a)) foods.push_back(NameOf(f));
    areas.push_back(Json{{"machinesList", machines}, {"ingList", foods}});
  }
  return Json{{"MES_AreaWiseData", areas}};
}

// ---- Outfits and level rewards ------------------------------------------------------

enum class Outfit { Dress, Hair, Goggle, Hat };

struct OutfitItem {
  Outfit kind;
  int id;
  int area, level, sub;  // where it unlocks: area and level counted from 1, sub-level 1 to 3
  int price;
  int purchaseType;  // AVATAR_PURCHASE_TYPE
  int usageType;     // AVATAR_USAGE_TYPE
  int trialType = -1;
  int trials = 0;
};

// Where each outfit item unlocks, spread over the areas: one item of a kind
// per sub-level at most, each on sub-level A or B of a level.
std::vector<OutfitItem> OutfitItems(const Game& g) {
  std::vector<OutfitItem> items;
  struct Plan {
    Outfit kind;
    int count;
    int firstId;
  };
  // Dresses and hair start at id 1 because 0 is the default that GameDataConfigJson adds;
  // RewardsJson then uses 0 for no dress or hair and -1 for no goggle or hat.
  const Plan plans[] = {{Outfit::Dress, 8, 1}, {Outfit::Hair, 14, 1}, {Outfit::Goggle, 7, 0}, {Outfit::Hat, 19, 0}};
  for (const auto& p : plans) {
    for (int i = 0; i < p.count; ++i) {
      OutfitItem it;
      it.kind = p.kind;
      it.id = p.firstId + i;
      // Spread the items of a kind evenly over the game's levels.
      double share = std::min(0.999, (i + 0.5 + 0.17 * static_cast<int>(p.kind)) / p.count);
      // The 0.17 shifts the kinds against each other. For the last hat the share is (18 + 0.5 +
      // 0.51) / 19, just over 1, and the cap of 0.999 keeps its index inside the game's levels.
      int total = 0;
      for (const auto& a : rules::Areas()) total += a.levels;
      int index = static_cast<int>(share * total);
      int area = 0;
      while (index >= rules::Areas()[static_cast<size_t>(area)].levels) index -= rules::Areas()[static_cast<size_t>(area++)].levels;
      it.area = area + 1;
      // Nothing unlocks before level 3 of an area, so items that fall on its first two levels move
      // there.
      it.level = std::max(3, index + 1);
      // Neighbouring items of a kind alternate between sub-levels 1 and 2. The price below uses
      // the same parity, so items on sub-level 1 are priced in gems and those on 2 in coins,
      // before the store's dresses are set apart.
      it.sub = 1 + (i + static_cast<int>(p.kind)) % 2;
      // The outfit shop opens with the first dress: early in area 0.
      if (p.kind == Outfit::Dress && i == 0) {
        it.area = 1;
        it.level = 8;
        it.sub = 1;
      }
      bool gems = (i + static_cast<int>(p.kind)) % 2 == 0;
      double earn = Earnings(g.areas[static_cast<size_t>(it.area - 1)], it.level - 1);
      it.purchaseType = gems ? 0 : 1;
      // Gems: the fifth item of a kind in area 2 costs 20 + 10 * (2 + 4 % 3) = 50. Coins: six
      // times the mean earnings of a sub-level at the unlock level.
      it.price = gems ? 20 + 10 * (it.area + (i % 3)) : Nice(6 * earn);
      // Dresses 2, 4 and 5 are the store's outfit products (7, 14 and 15).
      if (p.kind == Outfit::Dress && (it.id == 2 || it.id == 4 || it.id == 5)) it.purchaseType = 3;
      it.usageType = 1;
      if (i % 4 == 2) {  // a free first use, paid by a video
        it.trialType = 2;
        it.trials = 1 + i % 2;
      }
      items.push_back(it);
    }
  }
  return items;
}

Json OutfitJson(const OutfitItem& it) {
  Json j = Json::object();
  j["id"] = it.id;
  j["UnLockAtArea"] = it.area;
  j["UnLockAtLevel"] = it.level;
  j["UnLockAtSubLevel"] = it.sub;
  j["PurchasePrice"] = it.price;
  j["FirstTimeMaxUsageCount"] = it.trials;
  j["FirstpurchaseType"] = it.trialType;
  j["purchaseType"] = it.purchaseType;
  j["usageType"] = it.usageType;
  return j;
}

Json GameDataConfigJson(const Game& g) {
  Json j = Json::object();
  Json max = Json::array(), open = Json::array(), subs = Json::array();
  for (const auto& a : rules::Areas()) {
    max.push_back(a.levels);
    open.push_back(1);
    subs.push_back(1);
  }
  j["maxLevels"] = max;
  j["maxUnlockedLevels"] = open;
  j["maxUnlockedSubLevels"] = subs;
  j["AllAreaUnlock"] = false;
  j["FTUE"] = true;
  j["DefaultProfileImage"] = "DefaultProfileImage";
  Json d = Json::object();
  d["MAX_ROOM_COUNT"] = 3;
  d["GAME_TICKET_MAX_VALUE"] = 100;
  d["GAME_ENERGY_MAX_VALUE"] = rules::kStartEnergy;
  d["D_GAME_COINS"] = rules::kStartCoins;
  d["D_GAME_GEMS"] = rules::kStartGems;
  d["D_GAME_TICKETS"] = 0;
  d["D_GAME_ENERGY"] = rules::kStartEnergy;
  d["D_PowerDontBurnCount"] = 2;
  d["D_PowerDoubleMoneyCount"] = 2;
  d["D_PowerInstantCookCount"] = 2;
  d["GAME_ENERGY_REFILL_GEMS_VALUE"] = 12;
  d["GAME_ENERGY_TO_PLAY"] = 1;
  d["GAME_EXTRA_CUSTOMERS"] = 1;
  d["GAME_MAX_EXTRA_CUSTOMERS"] = 3;
  d["GAME_CUSTOMER_PURCHASE_GEMS_VALUE"] = 10;
  d["GAME_EXTRA_TIME"] = 15;
  d["GAME_MAX_EXTRA_TIME"] = 45;
  d["GAME_TIME_PURCHASE_GEMS_VALUE"] = 10;
  d["WATCH_VIDEO_GEM_VALUE"] = {1, 1, 2, 2, 3};
  d["SINGLE_ENERGY_GEMS_VALUE"] = 20;
  d["GAME_LOLLIPOP_COUNT"] = 2;
  d["WATCH_VIDEO_COIN_VALUE"] = 100;
  Json lists = Json::object();
  // In the order of Outfit, since k is compared with the kind's number below.
  const char* names[] = {"DressList", "HairList", "GoggleList", "HatList"};
  for (int k = 0; k < 4; ++k) {
    Json list = Json::array();
    if (k < 2) list.push_back(Json{{"id", 0}});  // the default dress and hair, owned from the start
    for (const auto& it : OutfitItems(g))
      if (static_cast<int>(it.kind) == k) list.push_back(OutfitJson(it));
    lists[names[k]] = list;
  }
  d["avatardata"] = lists;
  j["gameData"] = d;
  return j;
}

Json RewardsJson(const Game& g) {
  auto items = OutfitItems(g);
  static const char* kBoosters[] = {"NO_BURN", "TIP", "INSTANT_COOK"};
  Json areas = Json::array();
  for (int a = 0; a < rules::kAreas; ++a) {
    const AreaPlan& plan = g.areas[static_cast<size_t>(a)];
    Json levels = Json::array();
    for (int l = 0; l < static_cast<int>(plan.levels.size()); ++l) {
      Json subs = Json::array();
      for (int s = 0; s < 3; ++s) {
        Json kinds = Json::array();
        int coins = 0, gems = 0, energy = 0, dress = 0, hair = 0, hat = -1, goggle = -1;
        const char* booster = "None";
        // Items count area, level and sub-level from 1, the loops from 0. Two items of different
        // kinds may share a sub-level; AVATAR is then listed once and both ids are set.
        for (const auto& it : items)
          if (it.area == a + 1 && it.level == l + 1 && it.sub == s + 1) {
            if (kinds.empty()) kinds.push_back("AVATAR");
            switch (it.kind) {
              case Outfit::Dress: dress = it.id; break;
              case Outfit::Hair: hair = it.id; break;
              case Outfit::Goggle: goggle = it.id; break;
              case Outfit::Hat: hat = it.id; break;
            }
          }
        if (s == 2) {
          kinds.push_back("COINS");
          coins = Nice(0.5 * Earnings(plan, l));
        }
        if (s == 1 && l % 5 == 4) {
          kinds.push_back("GEMS");
          gems = 5 + a;
        }
        if (s == 0 && l % 7 == 6) {
          kinds.push_back("ENERGY");
          energy = 5;
        }
        if (s == 0 && l % 10 == 9) {
          kinds.push_back("BOOSTER");
          // The booster changes by area and by tens of levels: in area 1, index 19 gives (1 + 1) %
          // 3 = 2, INSTANT_COOK.
          booster = kBoosters[(a + l / 10) % 3];
        }
        Json row = Json::object();
        row["LevelRewardType"] = kinds;
        row["CoinRewardValue"] = coins;
        row["GemRewardValue"] = gems;
        row["EnergyRewardValue"] = energy;
        row["DressId"] = dress;
        row["HairId"] = hair;
        row["HatId"] = hat;
        row["GoggleId"] = goggle;
        row["BoosterId"] = booster;
        subs.push_back(row);
      }
      levels.push_back(Json{{"subLevelRewardData", subs}});
    }
    areas.push_back(Json{{"levelRewardData", levels}});
  }
  return Json{{"areaRewardData", areas}};
}

// The bonus level: one timed run at up to four slots, ordering from three of
// eight groups of well-known dishes of the first five areas (their pictures
// always ship). A good player fills the bar: about 45 dishes in 90 s.
Json BonusJson() {
  const std::vector<std::vector<const char*>> groups = {
      {"POTATO_CHIPS", "COCONUT_WATER", "WAFFLE", "WAFFLE_WITH_HONEY", "POTATO_CHIPS_RED_SAUCE",
       "POTATO_CHIPS_GREEN_CHATINI"},
      {"Veg_pizza", "Hot_chocolate", "Vanilla", "Pista", "Doughnut", "Chicken_pizza"},
      {"Veg_pizza_with_garlic_bread", "Vanilla_pista", "BlackCurrent", "Veg_pizza_with_salad",
       "Chicken_pizza_with_salad", "WAFFLE_WITH_HONEY_AND_BERRIES"},
      {"Fish", "Soda", "Lobster", "Custard", "Bread_with_ham", "Clamp_Soup"},
      {"Fish_with_Green_Mayo", "Fish_with_White_Mayo", "Lobster_with_Onions", "Lobster_with_pineapple",
       "Bread_with_ham_and_cheese", "Soda"},
      {"R3_JUICE", "R3_SINGLE_SAMOSA", "R3_SINGLE_WADA", "R3_PAV_BAHAJI", "R3_IDLI_CHATANI", "R3_DOUBLE_SAMOSA"},
      {"RamenNoodles", "BuriTeriyaki", "MelonSoda", "CoffeeJelly", "Spongecake", "Sushi"},
      {"Yakitori", "Sushi_with_TentsuyuSauce", "RamenNoodles_with_BoildEggs", "CoffeeJelly_with_WhippedCream",
       "BuriTeriyaki_with_TentsuyuSauce", "R3_SINGLE_WADA_PAV"},
  };
  Json list = Json::array();
  for (const auto& g : groups) {
    Json recipes = Json::array();
    for (const char* r : g) recipes.push_back(r);
    list.push_back(Json{{"recipeList", recipes}});
  }
  Json j = Json::object();
  j["MaxLevelTime"] = 90;
  j["CustomerMinLongerDelay"] = 4;
  j["CustomerMaxLongerDelay"] = 7;
  j["CustomerShorterDelay"] = 1.5;
  j["CustomerMaxSlotOpen"] = 4;
  j["MaxCustomerToSpawnAtFirstTime"] = 2;
  j["RecipePrice"] = 10;
  j["CustomerWaitTime"] = 25;
  j["LevelTargetType"] = "COIN";
  // 45 dishes at the recipe price of 10 make 450, which is also the third gem mark; a change to
  // the price or the time calls for new marks.
  j["MaxLevelTarget"] = 450;
  j["Gem1Target"] = 150;
  j["Gem2Target"] = 300;
  j["Gem3Target"] = 450;
  j["MaxRecipes"] = 15;
  j["MaxRecipesGroupCount"] = 3;
  j["GroupsOfBonusLevelRecipes"] = list;
  return j;
}

// ---- Daily tasks and the login bonus ---------------------------------------------

// A pool per sub-level, of tasks its own customers can give: its first row
// (the one a task takes outside completed areas) a plain count of what the
// level serves, then its most ordered dish, combos, stars, and on timed or
// heart sub-levels their own kinds; complete areas draw any row, the boosters
// among them.
Json TaskRow(const char* kind, int n, const std::string& recipe, const char* booster, bool progressive) {
  Json row = Json::object();
  row["TaskId"] = kind;
  // Two thirds of a single customer is 0 in whole numbers; the task then asks for 1.
  row["N_Value"] = std::max(1, n);
  row["RecipeId"] = recipe;
  row["BoosterId"] = booster;
  row["IsProgressiveTask"] = progressive;
  row["RewardValue"] = 10;
  return row;
}

Json DailyTasksJson(const Game& g) {
  static const char* kBoosters[] = {"NO_BURN", "TIP", "INSTANT_COOK"};
  Json areas = Json::array();
  Json fixed = Json::array();
  for (int a = 0; a < rules::kAreas; ++a) {
    const AreaPlan& plan = g.areas[static_cast<size_t>(a)];
    Json levels = Json::array();
    for (int l = 0; l < static_cast<int>(plan.levels.size()); ++l) {
      Json subs = Json::array();
      for (int s = 0; s < 3; ++s) {
        const SubLevel& x = plan.levels[static_cast<size_t>(l)][static_cast<size_t>(s)];
        int dishes = 0;
        std::map<R, int> counts;
        for (const auto& c : x.customers)
          for (R r : c.order) {
            ++dishes;
            ++counts[r];
          }
        R top = R::NONE;
        int most = 0;
        // With > the lowest recipe id wins a tie. top stays NONE if nothing is ordered.
        for (const auto& [r, n] : counts)
          if (n > most) top = r, most = n;
        const int customers = static_cast<int>(x.customers.size());
        Json rows = Json::array();
        // The first row turns with level and sub-level: index 4 on sub-level B gives 5 % 3 = 2,
        // coins. Dishes and customers ask for two thirds of what one run serves, 7 of 11 dishes;
        // coins ask for one and a half perfect runs and are marked as progressive.
        switch ((l + s) % 3) {
          case 0: rows.push_back(TaskRow("N_DISHES", dishes * 2 / 3, "None", "None", false)); break;
          case 1: rows.push_back(TaskRow("N_CUSTOMERS", customers * 2 / 3, "None", "None", false)); break;
          default: rows.push_back(TaskRow("N_COINS", Nice(x.coins * 1.5), "None", "None", true)); break;
        }
        if (top != R::NONE && most >= 2) rows.push_back(TaskRow("N_RECIPES", most, NameOf(top), "None", false));
        if (customers >= 4) rows.push_back(TaskRow("N_X3_COMBOS", 1, "None", "None", false));
        rows.push_back(TaskRow("N_STARS", 2, "None", "None", true));
        if (x.clock > 0) rows.push_back(TaskRow("N_TIMER_LEVELS", 2, "None", "None", true));
        if (x.target == LEVEL_TARGET_TYPE::HEART) rows.push_back(TaskRow("N_HEARTS", std::max(1, x.amount), "None", "None", false));
        rows.push_back(TaskRow("N_BOOSTERS", 1, "None", kBoosters[(a + l + s) % 3], true));
        subs.push_back(Json{{"TaskDataList", rows}});
      }
      levels.push_back(Json{{"SubLevelTaskData", subs}});
    }
    areas.push_back(Json{{"LevelTaskData", levels}});
    // Replays come from every third level, from the first.
    Json list = Json::array();
    for (int l = 0; l < static_cast<int>(plan.levels.size()); l += 3) list.push_back(l + 1);
    fixed.push_back(Json{{"HarcodedLevel", list}});
  }
  Json j = Json::object();
  j["AreaTaskData"] = areas;
  j["AreaHardCodedLevel"] = fixed;
  return j;
}

Json DailyBonusJson() { return Json{{"RewardsDaily", Json::array({100, 150, 200, 300, 400, 500})}}; }

Json StarsJson(const Game& g) {
  Json areas = Json::array();
  for (int a = 0; a < rules::kAreas; ++a) {
    Json levels = Json::array();
    for (size_t l = 0; l < g.areas[static_cast<size_t>(a)].levels.size(); ++l)
      levels.push_back(Json{{"FirtStarPercentage", rules::kStarPercentages[0]},
                            {"SecondStarPercentage", rules::kStarPercentages[1]},
                            {"ThirdStarPercentage", rules::kStarPercentages[2]}});
    areas.push_back(Json{{"StarPositionList", levels}});
  }
  return Json{{"StarList", areas}};
}

Json DecorativesJson(const Game& g) {
  Json areas = Json::array();
  for (int a = 0; a < rules::kAreas; ++a) {
    const auto& list = rules::Decoratives()[static_cast<size_t>(a)];
    const int n = static_cast<int>(list.size());
    const int levels = static_cast<int>(g.areas[static_cast<size_t>(a)].levels.size());
    int patience = 0, tips = 0;
    Json rows = Json::array();
    for (int k = 0; k < n; ++k) {
      const rules::Decorative& d = list[static_cast<size_t>(k)];
      (d.patience ? patience : tips) += 1;
      // Prices rise by a fixed step per place in the list and per area. Unlock levels spread
      // evenly in whole numbers: with a first level of 3, 23 levels and 5 items they are 3, 7, 11,
      // 15, 19, so the last one opens before the area ends.
      rows.push_back(Json{{"decorativeId", d.id},
                          {"CoinValue", rules::kDecorativeFirstPrice + k * rules::kDecorativePriceStep +
                                            a * rules::kDecorativeAreaPriceStep},
                          {"UnlockLevel", rules::kDecorativeFirstLevel + k * (levels - rules::kDecorativeFirstLevel) / n},
                          {"UnlockSubLevel", rules::kDecorativeUnlockSubLevel},
                          {"barType", d.patience ? "CustomerPatience" : "ExtraTip"}});
    }
    // The caps are reached with the last decorative of each kind.
    areas.push_back(Json{{"MaxCustomerPatienceLevel", patience},
                         {"MaxCustomerPatienceValue", patience * rules::kDecorativePatienceStep},
                         {"MaxExtraTipLevel", tips},
                         {"MaxExtraTipValue", tips * rules::kDecorativeTipStep},
                         {"decoratives", rows}});
  }
  return Json{{"AreaDecoratives", areas}};
}

}  // namespace

namespace {

// The areas come first, as FirstUses reads their levels. Generate and Report both start here, so
// they describe the same plan.
Game Build() {
  Game g;
  for (int a = 0; a < rules::kAreas; ++a) {
    g.areas[static_cast<size_t>(a)] = AreaGenerator(a).Run();
    // A dish belongs to one area, so joining the waits overwrites nothing.
    for (const auto& [r, w] : g.areas[static_cast<size_t>(a)].waits) g.waits[r] = w;
  }
  FirstUses(g);
  return g;
}

}  // namespace

std::string Report() {
  Game g = Build();
  std::string out;
  char line[256];
  for (const auto& a : g.areas) {
    std::snprintf(line, sizeof line, "Area %d\n", a.area);
    out += line;
    for (size_t l = 0; l < a.levels.size(); ++l)
      for (int s = 0; s < 3; ++s) {
        const SubLevel& x = a.levels[l][static_cast<size_t>(s)];
        int dishes = 0;
        for (const auto& c : x.customers) dishes += static_cast<int>(c.order.size());
        // What the target is measured against: coins, dishes or customers. It is a double, so the
        // ratio in the line below keeps its fraction.
        double value = x.target == LEVEL_TARGET_TYPE::COIN ? x.coins
                       : x.target == LEVEL_TARGET_TYPE::DISH ? dishes
                                                              : static_cast<double>(x.customers.size());
        std::snprintf(line, sizeof line,
                      "  %2zu-%c %-5s %s n=%2zu+%zu dishes=%2d slots=%d target=%5d of %6.0f (%.2f) patience=%5.1f cut=%2.0f clock=%5.1f key=%d%s%s earn=%.0f\n",
                      l + 1, "ABC"[s], TargetName(x.target), x.clock > 0 ? "time " : "count", x.customers.size(),
                      x.vips.size(), dishes, x.slots, x.amount, value, x.amount / value, x.patience, x.cut, x.clock,
                      x.key ? 1 : 0, x.dontBurn ? " dont-burn" : "", x.dontWaste ? " dont-waste" : "",
                      Earnings(a, static_cast<int>(l)));
        out += line;
      }
  }
  return out;
}

// The store's products, by id; only the fields a product uses are written.
Json ProductsJson() {
  // Row positions are the product ids, and oldPrice refers to them too, so reordering the rules'
  // rows changes both.
  const auto& rows = rules::Products();
  auto price = [](int cents) {
    char text[32];
    std::snprintf(text, sizeof text, "$%d.%02d", cents / 100, cents % 100);
    return std::string(text);
  };
  Json list = Json::array();
  for (size_t id = 0; id < rows.size(); ++id) {
    const rules::ProductRow& r = rows[id];
    // MultipleOfOne is the price in whole units, rounded up: 499 cents give 598 / 100 = 5.
    Json p{{"purchaseID", static_cast<int>(id)},
           {"purchaseKey", std::string("com.dishwold.") + r.name},
           {"price", price(r.cents)},
           {"MultipleOfOne", (r.cents + 99) / 100}};
    auto put = [&p](const char* key, int value) {
      if (value) p[key] = value;
    };
    put("giftValue", r.gift);
    put("gemCount", r.gems);
    put("coinCount", r.coins);
    put("customerCount", r.customers);
    put("lollipopCount", r.lollipops);
    put("tipCount", r.tips);
    put("noBurnCount", r.noBurns);
    put("instantCookCount", r.instantCooks);
    put("time", r.seconds);
    int discount = r.extraPer;
    // oldPrice is the row of the product to compare with, negative for none. The discount is cut
    // to a multiple of the step: 630 against 1000 cents is 37 percent, 35 with a step of 5. It
    // takes the place of extraPer.
    if (r.oldPrice >= 0) {
      const int old = rows[static_cast<size_t>(r.oldPrice)].cents;
      discount = (100 * (old - r.cents) / old) / rules::kDiscountStep * rules::kDiscountStep;
    }
    put("extraPer", discount);
    list.push_back(p);
  }
  return Json{{"products", list}};
}

Json BoostersJson() {
  Json list = Json::array();
  for (size_t id = 0; id < rules::kBoosters.size(); ++id) {
    const rules::BoosterRow& b = rules::kBoosters[id];
    list.push_back(Json{{"purchaseID", static_cast<int>(id)},
                        {"price", b.price},
                        {"giftValue", b.gift},
                        {"multiplyer", b.multiplier}});
  }
  return Json{{"comment", rules::kBoostersComment}, {"boosters", list}};
}

// One plan feeds the tables, so their numbers fit together. The keys are relative paths; nothing
// is written to disk here.
std::map<std::string, std::string> Generate() {
  Game g = Build();
  std::map<std::string, std::string> files;
  files["tables/recipes.json"] = JsonText(RecipesJson(g));
  files["tables/ingredients.json"] = JsonText(IngredientsJson(g));
  files["tables/upgrades.json"] = JsonText(UpgradesJson(g));
  files["tables/levels.json"] = JsonText(LevelsJson());
  for (int a = 0; a < rules::kAreas; ++a)
    files["tables/levels/area" + std::to_string(a) + ".json"] = JsonText(AreaJson(g.areas[static_cast<size_t>(a)]));
  files["tables/GameDataConfig.json"] = JsonText(GameDataConfigJson(g));
  files["tables/rewards.json"] = JsonText(RewardsJson(g));
  files["tables/machineDesigner.json"] = JsonText(MachineDesignerJson(g));
  files["tables/stars.json"] = JsonText(StarsJson(g));
  files["tables/bonus.json"] = JsonText(BonusJson());
  files["tables/decoratives.json"] = JsonText(DecorativesJson(g));
  files["tables/dailyTasks.json"] = JsonText(DailyTasksJson(g));
  files["tables/dailyBonus.json"] = JsonText(DailyBonusJson());
  files["tables/products.json"] = JsonText(ProductsJson());
  files["tables/boosters.json"] = JsonText(BoostersJson());
  return files;
}

}  // namespace content_gen
