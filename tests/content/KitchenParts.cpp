/*
 * Works out which dishes a kitchen can put in the chef's hand by growing a set from nothing, not
 * by searching back from an order. Reachable first adds what the placed machines and trays give to
 * an empty hand, then the results of the three-flavour assemblers and the taco packer, and last
 * runs the topping table over the set until a pass adds nothing. Both tables are constant and
 * built on first use; the level enters through the kitchen's unlocked predicate. CanBeServed is a
 * separate filter, needed because the reachable set also holds half-made dishes.
 */
#include "KitchenParts.hpp"

#include <algorithm>
#include <array>
#include <map>

namespace kitchen_parts {
namespace {

using R = RECEIPE_ID;
using I = INGREDIENTS_IDS;
using K = MACHINE_IDS;

// How a tray or a machine changes a held dish.
enum class Rule {
  Always,         // no unlock test (rule B toppings with one dish held, scoops, ham)
  // A locked dish blocks the path that runs through it, but another path may stay open: Fish can
  // still reach Fish_with_Green_Mayo_and_White_Mayo by way of the white mayo dish while
  // Fish_with_Green_Mayo is locked.
  ResultUnlocked  // the dish after must be unlocked (rule A toppings)
};

struct Change {
  R before, after;
};

struct Topper {
  // Tells which enum id was cast from, and so which of the kitchen's two lists Reachable looks in.
  // The bare number in id cannot be read without it.
  bool isMachine;  // a machine kind, else a tray's ingredient
  int id;
  Rule rule;
  std::vector<Change> changes;
};

// The order of the rows does not change what Reachable finds: dishes are only ever added to the
// held set, so a row met before its starting dish is held gets another chance in a later pass.
const std::vector<Topper>& Toppers() {
  auto tray = [](I i, Rule rule, std::vector<Change> c) { return Topper{false, static_cast<int>(i), rule, std::move(c)}; };
  using Ru = Rule;
  // A dish with two toppings needs four steps, split over two trays. The pineapple tray takes
  // Lobster and Lobster_with_Onions, the onion tray takes Lobster and Lobster_with_pineapple.
  // Dropping one step closes that order of topping, and can lose the full dish when the other
  // middle dish is locked.
  static const std::vector<Topper> k = {
      // Area 0 (rule B).
      tray(I::Red_Sauce, Ru::Always, {{R::POTATO_CHIPS, R::POTATO_CHIPS_RED_SAUCE}}),
      tray(I::Green_Chatani, Ru::Always, {{R::POTATO_CHIPS, R::POTATO_CHIPS_GREEN_CHATINI}}),
      tray(I::Honey, Ru::Always, {{R::WAFFLE, R::WAFFLE_WITH_HONEY}}),
      tray(I::Berries, Ru::Always, {{R::WAFFLE_WITH_HONEY, R::WAFFLE_WITH_HONEY_AND_BERRIES}}),
      // Area 1: pizza toppings (rule B) and scoops, which build in the hand.
      tray(I::Garlic_bread, Ru::Always,
           {{R::Veg_pizza, R::Veg_pizza_with_garlic_bread}, {R::Chicken_pizza, R::Chicken_pizza_with_garlic_bread}}),
      tray(I::Salad, Ru::Always, {{R::Veg_pizza, R::Veg_pizza_with_salad}, {R::Chicken_pizza, R::Chicken_pizza_with_salad}}),
      tray(I::Vanilla, Ru::Always,
           {{R::Pista, R::Vanilla_pista}, {R::BlackCurrent, R::Vanilla_BlackCurrent},
            {R::Pista_BlackCurrent, R::Vanilla_Pista_BlackCurrent}}),
      tray(I::Pista, Ru::Always,
           {{R::Vanilla, R::Vanilla_pista}, {R::BlackCurrent, R::Pista_BlackCurrent},
            {R::Vanilla_BlackCurrent, R::Vanilla_Pista_BlackCurrent}}),
      tray(I::BlackCurrent, Ru::Always,
           {{R::Vanilla, R::Vanilla_BlackCurrent}, {R::Pista, R::Pista_BlackCurrent},
            {R::Vanilla_pista, R::Vanilla_Pista_BlackCurrent}}),
      // Area 2: the ham cooker lays ham on bread; cheese (rule B); grill toppings (rule A).
      {true, static_cast<int>(K::Ham_Maker), Ru::Always, {{R::Bread, R::Bread_with_ham}}},
      tray(I::Cheese, Ru::Always, {{R::Bread_with_ham, R::Bread_with_ham_and_cheese}}),
      tray(I::Pineapple, Ru::ResultUnlocked,
           {{R::Lobster, R::Lobster_with_pineapple}, {R::Lobster_with_Onions, R::Lobster_with_Onions_and_pineapple}}),
      tray(I::Onion, Ru::ResultUnlocked,
           {{R::Lobster, R::Lobster_with_Onions}, {R::Lobster_with_pineapple, R::Lobster_with_Onions_and_pineapple}}),
      tray(I::GreenMayo, Ru::ResultUnlocked,
           {{R::Fish, R::Fish_with_Green_Mayo}, {R::Fish_with_White_Mayo, R::Fish_with_Green_Mayo_and_White_Mayo}}),
      tray(I::WhiteMayo, Ru::ResultUnlocked,
           {{R::Fish, R::Fish_with_White_Mayo}, {R::Fish_with_Green_Mayo, R::Fish_with_Green_Mayo_and_White_Mayo}}),
      // Area 3 (rule A; the pav tray's bhaji test is handled below).
      tray(I::R3_Red_sauce, Ru::ResultUnlocked,
           {{R::R3_SINGLE_SAMOSA, R::R3_SINGLE_SAMOSA_SAUCE}, {R::R3_DOUBLE_SAMOSA, R::R3_DOUBLE_SAMOSA_SAUCE}}),
      tray(I::R3_Pav, Ru::ResultUnlocked,
           {{R::R3_SINGLE_WADA, R::R3_SINGLE_WADA_PAV}, {R::R3_DOUBLE_WADA, R::R3_DOUBLE_WADA_PAV},
            {R::R3_BHAJI, R::R3_PAV_BAHAJI}}),
      tray(I::R3_Onion, Ru::ResultUnlocked, {{R::R3_PAV_BAHAJI, R::R3_PAV_BHAJI_ONION}}),
      tray(I::R3_Green_Chatani, Ru::ResultUnlocked, {{R::R3_IDLI, R::R3_IDLI_CHATANI}}),
      tray(I::R3_Sambhar, Ru::ResultUnlocked, {{R::R3_IDLI, R::R3_IDLI_SAMBHAR}}),
      // Area 4 (rule A).
      tray(I::C5_TentsuyuSauce, Ru::ResultUnlocked,
           {{R::BuriTeriyaki, R::BuriTeriyaki_with_TentsuyuSauce},
            {R::BuriTeriyaki_with_WhiteRadish, R::BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish},
            {R::Sushi, R::Sushi_with_TentsuyuSauce},
            {R::Sushi_with_WhiteRadish, R::Sushi_with_TentsuyuSauce_and_WhiteRadish}}),
      tray(I::C5_WhiteRadish, Ru::ResultUnlocked,
           {{R::BuriTeriyaki, R::BuriTeriyaki_with_WhiteRadish},
            {R::BuriTeriyaki_with_TentsuyuSauce, R::BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish},
            {R::Sushi, R::Sushi_with_WhiteRadish},
            {R::Sushi_with_TentsuyuSauce, R::Sushi_with_TentsuyuSauce_and_WhiteRadish}}),
      tray(I::C5_ChineseCabbage, Ru::ResultUnlocked,
           {{R::Yakitori, R::Yakitori_with_ChineseCabbage},
            {R::Yakitori_with_BoildEggs, R::Yakitori_with_BoiledEggs_and_ChineseCabbage},
            {R::RamenNoodles, R::RamenNoodles_with_ChineseCabbage},
            {R::RamenNoodles_with_BoildEggs, R::RamenNoodles_with_BoildedEggs_and_ChineseCabbage}}),
      tray(I::C5_BoiledEggs, Ru::ResultUnlocked,
           {{R::Yakitori, R::Yakitori_with_BoildEggs},
            {R::Yakitori_with_ChineseCabbage, R::Yakitori_with_BoiledEggs_and_ChineseCabbage},
            {R::RamenNoodles, R::RamenNoodles_with_BoildEggs},
            {R::RamenNoodles_with_ChineseCabbage, R::RamenNoodles_with_BoildedEggs_and_ChineseCabbage}}),
      tray(I::C5_WhippedCream, Ru::ResultUnlocked,
           {{R::CoffeeJelly, R::CoffeeJelly_with_WhippedCream},
            {R::CoffeeJelly_with_MintLeaves, R::CoffeeJelly_with_WhippedCream_and_MintLeaves}}),
      tray(I::C5_MintLeaves, Ru::ResultUnlocked,
           {{R::CoffeeJelly, R::CoffeeJelly_with_MintLeaves},
            {R::CoffeeJelly_with_WhippedCream, R::CoffeeJelly_with_WhippedCream_and_MintLeaves}}),
      // Area 5 (rule A).
      tray(I::C6_Fries, Ru::ResultUnlocked,
           {{R::C6_Burger, R::C6_Burger_Fries}, {R::C6_Burger_Coke, R::C6_Burger_Fries_Coke},
            {R::C6_HotDog, R::C6_HotDog_Fries}, {R::C6_HotDog_Coke, R::C6_HotDog_Fries_Coke},
            {R::C6_FiedChicken, R::C6_FiedChicken_Fries}, {R::C6_FiedChicken_Coke, R::C6_FiedChicken_Fries_Coke}}),
      tray(I::C6_Coke, Ru::ResultUnlocked,
           {{R::C6_Burger, R::C6_Burger_Coke}, {R::C6_Burger_Fries, R::C6_Burger_Fries_Coke},
            {R::C6_HotDog, R::C6_HotDog_Coke}, {R::C6_HotDog_Fries, R::C6_HotDog_Fries_Coke},
            {R::C6_FiedChicken, R::C6_FiedChicken_Coke}, {R::C6_FiedChicken_Fries, R::C6_FiedChicken_Fries_Coke}}),
      // Area 6 (rule A).
      tray(I::C7_Caramel, Ru::ResultUnlocked,
           {{R::C7_Churros, R::C7_Churros_with_caramel},
            {R::C7_Churros_with_Chocolate, R::C7_Churros_with_caramel_and_chocolate}}),
      tray(I::C7_Chocolate, Ru::ResultUnlocked,
           {{R::C7_Churros, R::C7_Churros_with_Chocolate},
            {R::C7_Churros_with_caramel, R::C7_Churros_with_caramel_and_chocolate}}),
      tray(I::C7_Salasa, Ru::ResultUnlocked,
           {{R::C7_Nachos, R::C7_Nachos_with_Salsa_dip}, {R::C7_Nachos_with_mayo_dip, R::C7_Nachos_with_salsa_and_mayo_dip},
            {R::C7_Quesadilla, R::C7_Quesadilla_with_salsa_dip},
            {R::C7_Quesadilla_with_mayo_dip, R::C7_Quesadilla_with_salsa_and_mayo_dip}}),
      tray(I::C7_Mayo, Ru::ResultUnlocked,
           {{R::C7_Nachos, R::C7_Nachos_with_mayo_dip}, {R::C7_Nachos_with_Salsa_dip, R::C7_Nachos_with_salsa_and_mayo_dip},
            {R::C7_Quesadilla, R::C7_Quesadilla_with_mayo_dip},
            {R::C7_Quesadilla_with_salsa_dip, R::C7_Quesadilla_with_salsa_and_mayo_dip}}),
      tray(I::C7_Cherry, Ru::ResultUnlocked, {{R::C7_Cocktail, R::C7_Cocktail_with_cherry}}),
      // Area 7 (rule A).
      tray(I::C8_Potato, Ru::ResultUnlocked, {{R::C8_DuckCanard, R::C8_DuckCanard_With_Roasted_Potato}}),
      tray(I::C8_Salad, Ru::ResultUnlocked, {{R::C8_DuckCanard, R::C8_DuckCanard_With_Salad}}),
      tray(I::C8_Rice, Ru::ResultUnlocked, {{R::C8_Ratatouille, R::C8_Ratatouille_With_Rice}}),
      tray(I::C8_Pasta, Ru::ResultUnlocked, {{R::C8_Ratatouille, R::C8_Ratatouille_With_Pasta}}),
  };
  return k;
}

// A three-flavour assembler: its flavours show only when their single dish
// is unlocked, and each step takes its result only when it is unlocked.
struct Assembler {
  K kind;
  std::array<R, 3> singles;
  // Picked by position, so the slots must follow the order of singles. In the pastry row M is 0, C
  // is 1 and S is 2, which puts MC, MS and CS in slots 0, 1 and 2.
  std::array<R, 3> pairs;  // 0+1, 0+2, 1+2
  R all;
};

const std::vector<Assembler>& Assemblers() {
  static const std::vector<Assembler> k = {
      {K::C6_ICECREAM_MACHINE,
       {R::C6_IceCream_M, R::C6_IceCream_C, R::C6_IceCream_S},
       {R::C6_IceCream_MC, R::C6_IceCream_MS, R::C6_IceCream_CS},
       R::C6_IceCream_MCS},
      {K::C6_PESTRY_MACHINE,
       {R::C6_Pestry_M, R::C6_Pestry_C, R::C6_Pestry_S},
       {R::C6_Pestry_MC, R::C6_Pestry_MS, R::C6_Pestry_CS},
       R::C6_Pestry_MCS},
      {K::C8_MACROONS_MACHINE,
       {R::C8_B_Macrooni, R::C8_S_Macrooni, R::C8_C_Macrooni},
       {R::C8_BS_Macrooni, R::C8_BC_Macrooni, R::C8_SC_Macrooni},
       R::C8_BSC_Macrooni},
      {K::C8_SWEET_DISH_MACHINE,
       {R::C8_Creme_Brulee, R::C8_Eclair, R::C8_Croissant},
       {R::C8_Creme_Brulee_Eclair, R::C8_Creme_Brulee_Croissant, R::C8_Eclair_Croissant},
       R::C8_Creme_Brulee_Eclair_Croissant},
  };
  return k;
}

// Plays the assembler through in every order: f is the first flavour, g the second, h the one
// left. A locked step cuts its path short, so with M, C and MC unlocked and the rest locked the
// result is M, C and MC. The set absorbs the repeats that come from f and g trading places.
std::set<R> Assemble(const Assembler& a, const std::function<bool(R)>& unlocked) {
  std::set<R> made;
  std::array<bool, 3> shown{};
  for (int f = 0; f < 3; ++f) shown[static_cast<size_t>(f)] = unlocked(a.singles[static_cast<size_t>(f)]);
  // Gives the same slot whichever flavour came first: pair(2, 0) swaps to 0 and 2 and picks
  // pairs[1]. The two numbers must differ, since pair(1, 1) would fall through to pairs[2].
  auto pair = [&](int x, int y) {
    if (x > y) std::swap(x, y);
    return x == 0 ? (y == 1 ? a.pairs[0] : a.pairs[1]) : a.pairs[2];
  };
  for (int f = 0; f < 3; ++f) {
    if (!shown[static_cast<size_t>(f)] || !unlocked(a.singles[static_cast<size_t>(f)])) continue;
    made.insert(a.singles[static_cast<size_t>(f)]);
    for (int g = 0; g < 3; ++g) {
      // g == f is tested first so that pair gets two different flavours. An unlocked pair is not
      // enough by itself: its second flavour must be shown too.
      if (g == f || !shown[static_cast<size_t>(g)] || !unlocked(pair(f, g))) continue;
      made.insert(pair(f, g));
      // The three indices add up to 3, so the one left over follows by subtraction: 0 and 2 leave
      // 1.
      int h = 3 - f - g;
      // Reached only after a pair was accepted. With the three singles and the full dish unlocked
      // but no pair, the full dish is not made.
      if (shown[static_cast<size_t>(h)] && unlocked(a.all)) made.insert(a.all);
    }
  }
  return made;
}

}  // namespace

// The kitchen must carry a callable unlocked, because an empty std::function throws when called.
// Adding a part can add dishes but cannot remove one, as nothing is erased and no step asks for a
// part to be absent.
std::set<R> Reachable(const Kitchen& k) {
  auto has = [&](K m) { return std::find(k.machines.begin(), k.machines.end(), m) != k.machines.end(); };
  auto tray = [&](I i) { return std::find(k.ingredients.begin(), k.ingredients.end(), i) != k.ingredients.end(); };
  const auto& unlocked = k.unlocked;
  std::set<R> held;
  // Applies no unlock test of its own, so a locked dish can end up held. Where an unlock matters,
  // as for the double portions, the call puts it into ok.
  auto source = [&](bool ok, R r) {
    if (ok) held.insert(r);
  };
  // Parts that put a dish into an empty hand.
  source(has(K::COCONUT_MACHINE), R::COCONUT_WATER);
  source(has(K::POTATO_CHIP_FRYER) && tray(I::Potato), R::POTATO_CHIPS);
  source(has(K::WAFFLE_FRYER), R::WAFFLE);
  source(has(K::Hot_chocolate_maker), R::Hot_chocolate);
  source(has(K::Oven) && tray(I::Veg_pizza), R::Veg_pizza);
  source(has(K::Oven) && tray(I::Chicken_pizza), R::Chicken_pizza);
  // The scoop trays are toppers as well. This gives the first scoop and the topping passes add the
  // rest: Vanilla, then Vanilla_pista, then Vanilla_Pista_BlackCurrent.
  source(tray(I::Vanilla), R::Vanilla);
  source(tray(I::Pista), R::Pista);
  source(tray(I::BlackCurrent), R::BlackCurrent);
  source(has(K::Doughnut_maker), R::Doughnut);
  source(has(K::Soda_Freezer), R::Soda);
  source(has(K::Grill_Machine) && tray(I::Fish), R::Fish);
  source(has(K::Grill_Machine) && tray(I::Lobster), R::Lobster);
  // Plain bread is held so that the ham cooker's row has something to start from; CanBeServed
  // keeps it from counting as a finished dish.
  source(tray(I::Bread_Ham), R::Bread);
  source(has(K::Custard_Bowl), R::Custard);
  source(has(K::Clamp_Soup_Bowl), R::Clamp_Soup);
  source(has(K::R3_JUICER), R::R3_JUICE);
  // Raw tray, pre-assembler (placed with the raw tray) and deep fryer; a
  // second delivery doubles the portion when the double dish is unlocked.
  source(has(K::R3_DEEP_FRYER) && tray(I::R3_Raw_Samosa), R::R3_SINGLE_SAMOSA);
  source(has(K::R3_DEEP_FRYER) && tray(I::R3_Raw_Samosa) && unlocked(R::R3_DOUBLE_SAMOSA), R::R3_DOUBLE_SAMOSA);
  source(has(K::R3_DEEP_FRYER) && tray(I::R3_Raw_Wada), R::R3_SINGLE_WADA);
  source(has(K::R3_DEEP_FRYER) && tray(I::R3_Raw_Wada) && unlocked(R::R3_DOUBLE_WADA), R::R3_DOUBLE_WADA);
  source(has(K::R3_PAV_BHAJI_MACHINE), R::R3_BHAJI);
  source(has(K::R3_IDLIMAKER), R::R3_IDLI);
  source(has(K::C5_REFRIGERATOR), R::CoffeeJelly);
  source(has(K::C5_GRILE_MACHINE), R::Yakitori);
  source(has(K::C5_NOODLE_FRYER) && tray(I::C5_RamenNoodles), R::RamenNoodles);
  source(has(K::C5_FISH_FRYER) && tray(I::C5_Fish), R::BuriTeriyaki);
  source(has(K::C5_SUSHI_MACHINE), R::Sushi);
  source(has(K::C5_OVEN_MACHINE), R::Spongecake);
  source(has(K::C5_MELON_SODA_MACHINE), R::MelonSoda);
  source(has(K::C6_BEER_MACHINE), R::C6_Beer);
  source(has(K::C6_BURGER_MACHINE), R::C6_Burger);
  source(has(K::C6_HOTDOG_MACHINE), R::C6_HotDog);
  source(has(K::C6_FRIEDCHICKEN_MACHINE), R::C6_FiedChicken);
  source(has(K::C7_CHUROS_MACHINE) && tray(I::C7_Churos), R::C7_Churros);
  source(tray(I::C7_Nachos), R::C7_Nachos);
  source(tray(I::C7_Quesadilla), R::C7_Quesadilla);
  source(has(K::C7_COCKTAIL_MACHINE), R::C7_Cocktail);
  source(has(K::C8_WINE_MAKER), R::C8_Sherry);
  source(has(K::C8_DUCK_FRYER), R::C8_DuckCanard);
  source(has(K::C8_Oven), R::C8_Ratatouille);
  for (const auto& a : Assemblers())
    if (has(a.kind))
      for (R r : Assemble(a, unlocked)) held.insert(r);
  // The taco packer: a taco shell from the tray through a taco stove into
  // its storage, then the packer's parts, each shown only when a dish that
  // uses it is unlocked.
  if (has(K::C7_TACO_MACHINE) && tray(I::C7_Taco) && unlocked(R::C7_Taco)) {
    // The plain taco must be unlocked to open the packer, yet it is not inserted itself: what
    // comes out has veg or chicken in it.
    bool vegPart = unlocked(R::C7_Taco_Veg), chickenPart = unlocked(R::C7_Taco_chicken);
    // Either salad taco makes the salad part show, so the exact result is tested again below. With
    // C7_Taco_Veg and C7_Taco_Chicken_salad unlocked, saladPart is true but C7_Taco_Veg_salad is
    // still not made.
    bool saladPart = unlocked(R::C7_Taco_Veg_salad) || unlocked(R::C7_Taco_Chicken_salad);
    if (vegPart) {
      held.insert(R::C7_Taco_Veg);
      if (saladPart && unlocked(R::C7_Taco_Veg_salad)) held.insert(R::C7_Taco_Veg_salad);
    }
    if (chickenPart) {
      held.insert(R::C7_Taco_chicken);
      if (saladPart && unlocked(R::C7_Taco_Chicken_salad)) held.insert(R::C7_Taco_Chicken_salad);
    }
  }
  // Toppings until nothing more can be made.
  for (bool grew = true; grew;) {
    // The loop ends after a pass without news, and one pass may not do. With Fish,
    // Fish_with_White_Mayo and the dish with both mayos unlocked, the GreenMayo row adds nothing
    // in pass one, the WhiteMayo row then adds Fish_with_White_Mayo, pass two turns that into the
    // dish with both, and pass three adds nothing.
    grew = false;
    for (const auto& t : Toppers()) {
      bool placed = t.isMachine ? has(static_cast<K>(t.id)) : tray(static_cast<I>(t.id));
      if (!placed) continue;
      for (const auto& c : t.changes) {
        // Skipping a result already held is what lets the outer loop end: grew is set for new
        // dishes alone, and the table names a finite number of them.
        if (!held.count(c.before) || held.count(c.after)) continue;
        bool allowed = t.rule == Rule::Always || unlocked(c.after);
        // The pav tray takes a bhaji when either pav bhaji is unlocked.
        if (c.before == R::R3_BHAJI) allowed = unlocked(R::R3_PAV_BAHAJI) || unlocked(R::R3_PAV_BHAJI_ONION);
        // For bhaji the rule's answer has been replaced: R3_PAV_BAHAJI can be made while locked if
        // R3_PAV_BHAJI_ONION is unlocked, which leaves the onion tray a dish to work on.
        if (allowed) {
          held.insert(c.after);
          grew = true;
        }
      }
    }
  }
  return held;
}

// Bread, R3_BHAJI and R3_IDLI do turn up in Reachable, so they have to be refused here. A dish
// without a case is left to design_ids::IsRecipe, so a new half-made dish needs its own case or it
// passes as finished whenever IsRecipe accepts it.
bool CanBeServed(RECEIPE_ID dish) {
  switch (dish) {
    case R::Bread:
    case R::R3_BHAJI:
    case R::R3_IDLI:
    case R::R3_UNFRIED_SAMOSA:
    case R::R3_UNFRIED_WADA:
    case R::C7_Taco:
      return false;
    default:
      return design_ids::IsRecipe(dish);
  }
}

}  // namespace kitchen_parts
