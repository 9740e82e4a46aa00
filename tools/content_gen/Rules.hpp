#pragma once
#include <array>
#include <vector>

#include "tools/content_gen/KitchenModel.hpp"

// The design rules of the game's content. Every table under content/tables/
// is computed from these numbers and from the kitchen model; change them and
// run the generator again to rebalance the game (content/README.md explains
// each rule).
namespace rules {

using kitchen_model::I;
using kitchen_model::K;
using kitchen_model::R;

inline constexpr int kAreas = 8;
inline constexpr unsigned kSeed = 20240611;

// A dish's first level in its area; the first customer of that level's
// sub-level A orders `firstOrder` (the dishes the level's tutorial teaches).
struct Intro {
  int level;
  std::vector<R> dishes;
  std::vector<R> firstOrder;
};

struct Area {
  int levels;
  double priceScale;            // coins of a dish, relative to area 0
  int customersFirst, customersLast;  // customers of sub-level A, first and last level
  int slotsFirst, slotsLast;    // open stand slots of sub-level A
  double marginFirst, marginLast;     // patience over the service estimate
  double burstDelayFirst, burstDelayLast;  // shortest pause between bursts, seconds
  std::vector<Intro> intros;
  // First level (index) of each level feature in this area; -1: none.
  int timedFrom, heartFrom, dishFrom, dontBurnFrom, dontWasteFrom, vipFrom, randomSlotsFrom, shuffleFrom;
};

// clang-format off
inline const std::array<Area, kAreas>& Areas() {
  static const std::array<Area, kAreas> kAreasRules = {{
    // Area 0, "Beach Cafe": coconut water, chips, waffles; the tutorials.
    {20, 1.0, 3, 10, 1, 3, 2.8, 1.6, 5.0, 3.0,
     {{0, {R::POTATO_CHIPS, R::COCONUT_WATER}, {R::POTATO_CHIPS, R::COCONUT_WATER}},
      {1, {R::WAFFLE, R::WAFFLE_WITH_HONEY}, {R::WAFFLE_WITH_HONEY}},
      {3, {R::POTATO_CHIPS_RED_SAUCE}, {R::POTATO_CHIPS_RED_SAUCE}},
      // The storage help after the timer help keeps red-sauce chips for the first customer.
      {4, {}, {R::POTATO_CHIPS_RED_SAUCE}},
      {5, {R::POTATO_CHIPS_GREEN_CHATINI}, {}},
      {8, {R::WAFFLE_WITH_HONEY_AND_BERRIES}, {}}},
     4, 6, 11, 12, -1, 14, -1, -1},
    // Area 1, "Redorovaro": pizzas with toppings, scoops combined in the hand.
    {24, 1.7, 5, 11, 2, 3, 2.3, 1.5, 4.0, 2.5,
     {{0, {R::Veg_pizza, R::Hot_chocolate}, {R::Veg_pizza, R::Hot_chocolate}},
      {1, {R::Vanilla}, {}},
      {2, {R::Veg_pizza_with_garlic_bread}, {}},
      {3, {R::Pista, R::Vanilla_pista}, {}},
      {5, {R::Chicken_pizza}, {}},
      {6, {R::Veg_pizza_with_salad}, {}},
      {7, {R::Doughnut}, {}},
      {9, {R::Chicken_pizza_with_garlic_bread}, {}},
      {10, {R::BlackCurrent, R::Vanilla_BlackCurrent}, {}},
      {12, {R::Chicken_pizza_with_salad}, {}},
      {14, {R::Pista_BlackCurrent}, {}},
      {17, {R::Vanilla_Pista_BlackCurrent}, {}}},
     0, 1, 2, 4, 5, 3, -1, -1},
    // Area 2, "Sea Lounge": the grill with two bases and four toppings, the
    // bread-ham-cheese chain, bowls started by a tap.
    {24, 2.5, 6, 12, 2, 4, 2.2, 1.45, 4.0, 2.5,
     {{0, {R::Fish, R::Soda}, {}},
      {1, {R::Fish_with_Green_Mayo}, {}},
      {2, {R::Bread_with_ham}, {}},
      {3, {R::Lobster}, {}},
      {4, {R::Custard}, {}},
      {5, {R::Lobster_with_Onions}, {}},
      {6, {R::Fish_with_White_Mayo}, {}},
      {7, {R::Bread_with_ham_and_cheese}, {}},
      {9, {R::Clamp_Soup}, {}},
      {10, {R::Lobster_with_pineapple}, {}},
      {12, {R::Fish_with_Green_Mayo_and_White_Mayo}, {}},
      {15, {R::Lobster_with_Onions_and_pineapple}, {}}},
     0, 1, 2, 3, 4, 2, 5, -1},
    // Area 3, "Indian Star": three-stage fried snacks with double portions,
    // the juicer, the bhaji pot and the idli bowls.
    {24, 3.4, 6, 12, 2, 4, 2.2, 1.45, 4.0, 2.5,
     {{0, {R::R3_SINGLE_SAMOSA, R::R3_JUICE}, {R::R3_SINGLE_SAMOSA}},
      {1, {R::R3_SINGLE_SAMOSA_SAUCE}, {}},
      {2, {R::R3_SINGLE_WADA}, {}},
      {3, {R::R3_DOUBLE_SAMOSA}, {R::R3_DOUBLE_SAMOSA}},
      {4, {R::R3_SINGLE_WADA_PAV}, {}},
      {6, {R::R3_PAV_BAHAJI}, {}},
      {7, {R::R3_IDLI_CHATANI}, {}},
      {8, {R::R3_DOUBLE_SAMOSA_SAUCE}, {}},
      {10, {R::R3_DOUBLE_WADA}, {}},
      {11, {R::R3_IDLI_SAMBHAR}, {}},
      {13, {R::R3_PAV_BHAJI_ONION}, {}},
      {15, {R::R3_DOUBLE_WADA_PAV}, {}}},
     0, 1, 2, 3, 4, 2, 3, 5},
    // Area 4, "Ramen Cafe": fixed prices, fryers, self-refilling bowls and
    // two batch cookers worked by a machine tap and a dish tap.
    {24, 4.5, 6, 12, 2, 4, 2.2, 1.4, 4.0, 2.5,
     {{0, {R::BuriTeriyaki_with_TentsuyuSauce, R::RamenNoodles_with_ChineseCabbage},
          {R::BuriTeriyaki_with_TentsuyuSauce, R::RamenNoodles_with_ChineseCabbage}},
      {1, {R::BuriTeriyaki, R::RamenNoodles}, {}},
      {2, {R::MelonSoda}, {}},
      {3, {R::BuriTeriyaki_with_WhiteRadish}, {}},
      {4, {R::RamenNoodles_with_BoildEggs}, {}},
      {5, {R::CoffeeJelly}, {}},
      {6, {R::Spongecake}, {}},
      {7, {R::CoffeeJelly_with_WhippedCream}, {}},
      {8, {R::CoffeeJelly_with_MintLeaves}, {}},
      {10, {R::BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish, R::RamenNoodles_with_BoildedEggs_and_ChineseCabbage},
           {R::BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish, R::RamenNoodles_with_BoildedEggs_and_ChineseCabbage}},
      {11, {R::CoffeeJelly_with_WhippedCream_and_MintLeaves}, {}},
      {13, {R::Sushi}, {R::Sushi}},
      {14, {R::Sushi_with_TentsuyuSauce}, {}},
      {16, {R::Sushi_with_WhiteRadish}, {}},
      {18, {R::Sushi_with_TentsuyuSauce_and_WhiteRadish}, {}},
      {20, {R::Yakitori}, {R::Yakitori}},
      {21, {R::Yakitori_with_BoildEggs}, {}},
      {22, {R::Yakitori_with_ChineseCabbage}, {}},
      {23, {R::Yakitori_with_BoiledEggs_and_ChineseCabbage}, {}}},
     0, 1, 2, 3, 4, 2, 3, 4},
    // Area 5, "American Street": stoves that start when the chef comes and
    // take two more visits; two flavour assemblers.
    {24, 5.7, 6, 12, 2, 4, 2.2, 1.4, 4.0, 2.5,
     {{0, {R::C6_Burger_Fries, R::C6_IceCream_M, R::C6_Burger}, {R::C6_Burger_Fries, R::C6_IceCream_M}},
      {1, {R::C6_Beer}, {}},
      {2, {R::C6_IceCream_C, R::C6_IceCream_MC}, {R::C6_IceCream_MC}},
      {3, {R::C6_Burger_Coke}, {}},
      {4, {R::C6_HotDog, R::C6_HotDog_Fries}, {}},
      {5, {R::C6_Burger_Fries_Coke}, {R::C6_Burger_Fries_Coke}},
      {6, {R::C6_IceCream_S}, {}},
      {7, {R::C6_HotDog_Coke, R::C6_IceCream_MS}, {}},
      {8, {R::C6_FiedChicken}, {}},
      {9, {R::C6_HotDog_Fries_Coke, R::C6_IceCream_CS}, {}},
      {10, {R::C6_FiedChicken_Fries}, {}},
      {11, {R::C6_IceCream_MCS}, {}},
      {12, {R::C6_FiedChicken_Coke}, {}},
      {13, {R::C6_Pestry_M, R::C6_Pestry_C, R::C6_Pestry_MC}, {R::C6_Pestry_MC}},
      {15, {R::C6_FiedChicken_Fries_Coke, R::C6_Pestry_S}, {}},
      {16, {R::C6_Pestry_MS}, {}},
      {18, {R::C6_Pestry_CS}, {}},
      {20, {R::C6_Pestry_MCS}, {}}},
     0, 1, 2, 3, 4, 2, 3, 4},
    // Area 6, "Mexican": the taco packer with its storage, dishes handed by
    // their trays, the churros stoves.
    {24, 7.0, 6, 12, 2, 4, 2.2, 1.4, 4.0, 2.5,
     {{0, {R::C7_Taco_Veg, R::C7_Cocktail}, {R::C7_Taco_Veg, R::C7_Cocktail}},
      {1, {R::C7_Taco_Veg_salad, R::C7_Cocktail_with_cherry}, {R::C7_Taco_Veg_salad, R::C7_Cocktail_with_cherry}},
      {2, {R::C7_Quesadilla}, {R::C7_Quesadilla}},
      {3, {R::C7_Quesadilla_with_salsa_dip}, {}},
      {5, {R::C7_Churros}, {R::C7_Churros}},
      {6, {R::C7_Churros_with_caramel}, {}},
      {7, {R::C7_Taco_chicken}, {R::C7_Taco_chicken}},
      {8, {R::C7_Quesadilla_with_mayo_dip}, {}},
      {9, {R::C7_Churros_with_Chocolate}, {}},
      {10, {R::C7_Taco_Chicken_salad}, {}},
      {11, {R::C7_Nachos}, {R::C7_Nachos}},
      {12, {R::C7_Nachos_with_Salsa_dip}, {}},
      {14, {R::C7_Nachos_with_mayo_dip, R::C7_Quesadilla_with_salsa_and_mayo_dip}, {}},
      {16, {R::C7_Churros_with_caramel_and_chocolate}, {}},
      {18, {R::C7_Nachos_with_salsa_and_mayo_dip}, {}}},
     0, 1, 2, 3, 4, 2, 3, 4},
    // Area 7, "France": the self-starting duck fryer, the ratatouille oven
    // that burns a waiting batch, macaroon and sweet-dish plates.
    {24, 8.6, 6, 12, 2, 4, 2.2, 1.4, 4.0, 2.5,
     {{0, {R::C8_Ratatouille, R::C8_Sherry}, {R::C8_Ratatouille, R::C8_Sherry}},
      {1, {R::C8_Ratatouille_With_Rice, R::C8_C_Macrooni}, {R::C8_Ratatouille_With_Rice, R::C8_C_Macrooni}},
      {2, {R::C8_B_Macrooni}, {}},
      {3, {R::C8_Ratatouille_With_Pasta}, {}},
      {4, {R::C8_BC_Macrooni}, {}},
      {5, {R::C8_S_Macrooni}, {}},
      {6, {R::C8_SC_Macrooni}, {}},
      {7, {R::C8_BS_Macrooni}, {}},
      {8, {R::C8_Creme_Brulee}, {}},
      {9, {R::C8_DuckCanard}, {R::C8_DuckCanard}},
      {10, {R::C8_Eclair}, {}},
      {11, {R::C8_Creme_Brulee_Eclair}, {}},
      {12, {R::C8_BSC_Macrooni}, {}},
      {13, {R::C8_DuckCanard_With_Salad}, {R::C8_DuckCanard_With_Salad}},
      {14, {R::C8_Croissant}, {}},
      {15, {R::C8_DuckCanard_With_Roasted_Potato}, {}},
      {16, {R::C8_Creme_Brulee_Croissant}, {}},
      {18, {R::C8_Eclair_Croissant}, {}},
      {20, {R::C8_Creme_Brulee_Eclair_Croissant}, {}}},
     0, 1, 2, 3, 4, 2, 3, 4},
  }};
  return kAreasRules;
}
// clang-format on

// ---- Targets ---------------------------------------------------------------
// Share of what perfect play earns that the target asks, over an area's
// levels; sub-levels B and C ask a little more. The first levels of area 0
// ask less while the tutorials run.
inline constexpr double kTargetFirst = 0.70;
inline constexpr double kTargetLast = 0.82;
inline constexpr std::array<double, 3> kTargetSubLevel = {0.0, 0.01, 0.02};
inline constexpr double kTargetTutorial = 0.60;
inline constexpr int kTutorialLevels = 3;  // of area 0
// Hearts asked of the customers on a heart sub-level.
inline constexpr double kHeartFirst = 0.55;
inline constexpr double kHeartLast = 0.70;

// ---- Patience ---------------------------------------------------------------
// Sub-levels B and C give less patience over the estimate than A; a heart
// sub-level needs its customers served in the green half of their patience.
inline constexpr std::array<double, 3> kMarginSubLevel = {0.0, 0.08, 0.16};
inline constexpr double kMarginFloor = 1.3;
inline constexpr double kHeartMarginFactor = 2.0;
// Percent by which sub-levels B and C shorten patience outside easy mode,
// from which share of the area on.
inline constexpr double kPatienceCutB = 5, kPatienceCutC = 5, kPatienceCutLateC = 10;
inline constexpr double kCutBFrom = 0.5, kCutCFrom = 0.25, kCutLateCFrom = 0.6;
// Timed sub-levels: the clock over the time the list takes a good player.
inline constexpr double kClockFirst = 1.7, kClockLast = 1.35;

// ---- Economy ----------------------------------------------------------------
// A plain dish pays (6 + its cooking seconds + 2 per chef visit) x the area's
// price scale; a topping or an added flavour pays 4 x the scale; a bought
// food level raises its prices by these factors.
inline constexpr double kDishBase = 6, kDishPerCookSecond = 1, kDishPerVisit = 2, kToppingPrice = 4;
inline constexpr std::array<double, 6> kFoodLevelPrice = {1.0, 1.4, 1.8, 2.2, 2.6, 3.0};
// A food level costs this many levels' worth of the coins it adds.
inline constexpr std::array<double, 6> kFoodPayback = {0, 3, 4, 4, 5, 5};
// A machine level costs this many levels' earnings at the level it is offered.
inline constexpr std::array<double, 6> kMachinePayback = {0, 1.2, 1.6, 2.0, 2.4, 2.8};
// Upgrades are offered this many levels after the part first appears, and
// each further level of a part this many levels later.
inline constexpr int kUpgradeOfferDelay = 1, kUpgradeOfferStep = 3;

// ---- Stars ------------------------------------------------------------------
// The share of its target at which a level shows its first, second and third
// star (the star table; every level of every area the same).
inline constexpr std::array<int, 3> kStarPercentages = {60, 80, 100};

// ---- Start of the game --------------------------------------------------------
inline constexpr double kStartCoins = 300, kStartGems = 30;
inline constexpr int kStartEnergy = 20;

// ---- Restaurant decoratives -------------------------------------------------------
// Each area's decoratives in display order (the first buyable one is the one
// the map shows as new); true: it lengthens patience, false: it adds a tip.
// The level's customers count the same two sets (level/Customer.cpp).
struct Decorative {
  const char* id;
  bool patience;
};
inline const std::array<std::vector<Decorative>, kAreas>& Decoratives() {
  static const std::array<std::vector<Decorative>, kAreas> kList = {{
      {{"SurfBoard", true}, {"SandCastle", false}, {"MotorBoat", true}, {"Ball", false}, {"FishingRod", true},
       {"Bush", false}, {"TableAndChair", true}, {"C1_DEC8", true}, {"C1_DEC9", true}, {"C1_DEC10", true}},
      {{"Bench", true}, {"Lamp", true}, {"Nameboard", false}, {"StreetLamp", true}, {"C2TableChair", true},
       {"Flag", false}, {"Baner", false}, {"C2_DEC8", true}, {"C2_DEC9", true}, {"C2_DEC10", true},
       {"C2_DEC11", true}},
      {{"Umbrella", true}, {"SwimmingTube", false}, {"RecipeBoard", true}, {"Hammock", false}, {"Boat", true},
       {"MoneyPlant", false}, {"ShipWheel", true}},
      {{"C4_DEC1", true}, {"C4_DEC2", false}, {"C4_DEC3", true}, {"C4_DEC4", false}, {"C4_DEC5", true},
       {"C4_DEC6", false}, {"C4_DEC7", true}},
      {{"C5_DEC1", true}, {"C5_DEC2", false}, {"C5_DEC3", true}, {"C5_DEC4", false}, {"C5_DEC5", true},
       {"C5_DEC6", false}, {"C5_DEC7", true}},
      {{"C6_DEC1", true}, {"C6_DEC2", false}, {"C6_DEC3", true}, {"C6_DEC4", false}, {"C6_DEC5", true},
       {"C6_DEC6", false}, {"C6_DEC7", true}},
      {{"C7_DEC1", true}, {"C7_DEC2", false}, {"C7_DEC3", true}, {"C7_DEC4", false}, {"C7_DEC5", true},
       {"C7_DEC6", false}, {"C7_DEC7", true}},
      {{"C8_DEC1", true}, {"C8_DEC2", false}, {"C8_DEC3", true}, {"C8_DEC4", false}, {"C8_DEC5", true},
       {"C8_DEC6", false}, {"C8_DEC7", true}},
  }};
  return kList;
}
// Seconds of patience each bought patience decorative adds to every customer,
// and coins each bought tip decorative adds to a fully served order.
inline constexpr int kDecorativePatienceStep = 2, kDecorativeTipStep = 3;
// Gems: the k-th decorative of area a costs first + k * step + a * areaStep.
inline constexpr int kDecorativeFirstPrice = 8, kDecorativePriceStep = 4, kDecorativeAreaPriceStep = 2;
// The k-th of an area's n decoratives opens with sub-level B of level
// first + k * (levels - first) / n, so they spread over the whole area; the
// first level's play is never interrupted by one.
inline constexpr int kDecorativeFirstLevel = 2, kDecorativeUnlockSubLevel = 1;

// ---- Products (the store's packs) --------------------------------------------
// One row per PURCHASE_ID 0 to 27, in id order. Prices are in cents of the
// store currency; the store key is "com.dishwold." + name, and the whole
// units of revenue (MultipleOfOne) are the price rounded up to a unit. A
// gem or coin pack's gift grows faster than its price, so a bigger pack pays
// more a unit; the value and master packs add their extras (the shop's rule).
struct ProductRow {
  const char* name;
  int cents;
  int gift = 0;
  int customers = 0;
  int seconds = 0;
  int gems = 0, coins = 0, lollipops = 0, tips = 0, noBurns = 0, instantCooks = 0;
  int extraPer = 0;   // the discount shown; 0: none, or worked out from the old price
  int oldPrice = -1;  // the product whose price the panel shows struck through
};
inline const std::vector<ProductRow>& Products() {
  static const std::vector<ProductRow> kList = {
      {"removeads", 299},
      {"gems1", 99, 60},
      {"gems2", 499, 330},
      {"gems3", 999, 700},
      {"gems4", 1999, 1500},
      {"gemsvalue", 4999, 4000},
      {"gemsmaster", 9999, 9000, 5, 30},
      {"outfit2", 299},
      {"coins1", 99, 1500},
      {"coins2", 499, 8000},
      {"coins3", 999, 17000},
      {"coins4", 1999, 36000},
      {"coinsvalue", 4999, 95000},
      {"coinsmaster", 9999, 200000, 5, 30},
      {"outfit4", 399},
      {"outfit5", 499},
      // The sale packs: starter, avatar (three dresses, "buy 2 get 1 free"), value, grand, mega.
      {"salestarter", 199, 0, 3, 20, 100, 2500, 0, 0, 0, 0, 0, 21},
      {"saleavatar", 499, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60},
      {"salevalue", 999, 0, 5, 0, 500, 10000, 3, 3, 3, 3, 0, 22},
      {"salegrand", 1999, 0, 10, 0, 1200, 25000, 6, 6, 6, 6, 0, 23},
      {"salemega", 2999, 0, 0, 0, 2000, 40000, 10, 10, 0, 10, 0, 24},
      // The old prices of the sale packs, about three to four times theirs.
      {"salestarter.full", 699},
      {"salevalue.full", 2899},
      {"salegrand.full", 6699},
      {"salemega.full", 11999},
      {"spinpack", 199},
      {"winnerset", 299, 5000},
      {"bonusrun", 99},
  };
  return kList;
}
// A sale pack's discount: the share saved against its old price, down to a multiple of this.
inline constexpr int kDiscountStep = 5;

// ---- Booster packs (bought with gems in the shop) ----------------------------
// By BOOSTER_PACK_ID 0 to 8: gem price, gift and multiplier. A pack adds gift
// x multiplier of its kind; the combo packs add that many customers and
// lollipops and multiplier x 15 seconds (the second also that many of each
// power-up), at a discount against buying them one by one.
struct BoosterRow {
  int price, gift, multiplier;
};
inline constexpr std::array<BoosterRow, 9> kBoosters = {{
    {10, 3, 1}, {10, 30, 1}, {12, 5, 1}, {15, 3, 1}, {20, 3, 1}, {20, 3, 1}, {20, 3, 1}, {40, 2, 2}, {110, 2, 3}}};
inline constexpr const char* kBoostersComment =
    "The shop's booster packs, bought with gems. A pack adds giftValue x multiplyer of its kind; the combo packs add "
    "that many customers and lollipops and multiplyer x 15 seconds (COMBOPACK2 also that many of each power-up). Ids: "
    "0 customer, 1 time, 2 supply, 3 lollipop, 4 instant cook, 5 no burn, 6 tip, 7 and 8 the combo packs.";

}  // namespace rules
