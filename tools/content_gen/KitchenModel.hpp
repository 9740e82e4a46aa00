#pragma once
#include <vector>

#include "data/DesignIds.hpp"

// How each dish is made in its area's kitchen, as the content generator and
// the content test see it: what must stand in the kitchen, which dish the
// chef must already hold, which other dishes must be unlocked for the parts
// to offer the step, how many visits of the chef the step takes and what it
// waits for while it cooks. One step per dish; a dish with toppings names
// the dish it tops.
namespace kitchen_model {

using R = RECEIPE_ID;
using I = INGREDIENTS_IDS;
using K = MACHINE_IDS;

// A wait for cooking: the dish whose cooking time runs, on which kind (whose
// upgrade row scales the time and whose units share the work).
struct Cook {
  R recipe = R::NONE;
  K kind = K::NONE;
};

struct Step {
  R recipe = R::NONE;
  R from = R::NONE;  // the dish held before the step; NONE: made from nothing
  std::vector<K> machines;
  std::vector<I> ingredients;
  std::vector<R> unlocked;  // further dishes the parts ask to be unlocked
  int visits = 1;           // chef visits of this step (the customer's not counted)
  std::vector<Cook> cooks;  // waits of this step, in order
  bool orderable = true;    // a customer may order it (has a price, can be handed over)
};

inline const std::vector<Step>& Steps() {
  // clang-format off
  static const std::vector<Step> kSteps = {
    // Area 0: coconut pots fill by themselves; chips from the potato tray
    // through the fryer; waffles bake by themselves; toppings in the hand.
    {R::COCONUT_WATER, R::NONE, {K::COCONUT_MACHINE}, {}, {}, 1, {{R::COCONUT_WATER, K::COCONUT_MACHINE}}},
    {R::POTATO_CHIPS, R::NONE, {K::POTATO_CHIP_FRYER}, {I::Potato}, {}, 2, {{R::POTATO_CHIPS, K::POTATO_CHIP_FRYER}}},
    {R::POTATO_CHIPS_RED_SAUCE, R::POTATO_CHIPS, {}, {I::Red_Sauce}, {}, 1, {}},
    {R::POTATO_CHIPS_GREEN_CHATINI, R::POTATO_CHIPS, {}, {I::Green_Chatani}, {}, 1, {}},
    {R::WAFFLE, R::NONE, {K::WAFFLE_FRYER}, {}, {}, 1, {{R::WAFFLE, K::WAFFLE_FRYER}}},
    {R::WAFFLE_WITH_HONEY, R::WAFFLE, {}, {I::Honey}, {}, 1, {}},
    {R::WAFFLE_WITH_HONEY_AND_BERRIES, R::WAFFLE_WITH_HONEY, {}, {I::Berries}, {}, 1, {}},
    // Area 1: pizzas from base trays through the ovens; scoops build the ice
    // cream in the hand; pots and the doughnut bowls.
    {R::Hot_chocolate, R::NONE, {K::Hot_chocolate_maker}, {}, {}, 1, {{R::Hot_chocolate, K::Hot_chocolate_maker}}},
    {R::Veg_pizza, R::NONE, {K::Oven}, {I::Veg_pizza}, {}, 2, {{R::Veg_pizza, K::Oven}}},
    {R::Veg_pizza_with_garlic_bread, R::Veg_pizza, {}, {I::Garlic_bread}, {}, 1, {}},
    {R::Veg_pizza_with_salad, R::Veg_pizza, {}, {I::Salad}, {}, 1, {}},
    {R::Chicken_pizza, R::NONE, {K::Oven}, {I::Chicken_pizza}, {}, 2, {{R::Chicken_pizza, K::Oven}}},
    {R::Chicken_pizza_with_garlic_bread, R::Chicken_pizza, {}, {I::Garlic_bread}, {}, 1, {}},
    {R::Chicken_pizza_with_salad, R::Chicken_pizza, {}, {I::Salad}, {}, 1, {}},
    {R::Vanilla, R::NONE, {}, {I::Vanilla}, {}, 1, {}},
    {R::Pista, R::NONE, {}, {I::Pista}, {}, 1, {}},
    {R::BlackCurrent, R::NONE, {}, {I::BlackCurrent}, {}, 1, {}},
    {R::Vanilla_pista, R::Vanilla, {}, {I::Pista}, {}, 1, {}},
    {R::Vanilla_BlackCurrent, R::Vanilla, {}, {I::BlackCurrent}, {}, 1, {}},
    {R::Pista_BlackCurrent, R::Pista, {}, {I::BlackCurrent}, {}, 1, {}},
    {R::Vanilla_Pista_BlackCurrent, R::Vanilla_pista, {}, {I::BlackCurrent}, {}, 1, {}},
    {R::Doughnut, R::NONE, {K::Doughnut_maker}, {}, {}, 1, {{R::Doughnut, K::Doughnut_maker}}},
    // Area 2: fish and lobster from their trays through the grills; bread
    // from its tray, ham laid on it by the ham cooker, cheese on top; soda
    // and custard bowls; clam soup cooks when a bowl is tapped.
    {R::Soda, R::NONE, {K::Soda_Freezer}, {}, {}, 1, {{R::Soda, K::Soda_Freezer}}},
    {R::Fish, R::NONE, {K::Grill_Machine}, {I::Fish}, {}, 2, {{R::Fish, K::Grill_Machine}}},
    {R::Fish_with_Green_Mayo, R::Fish, {}, {I::GreenMayo}, {}, 1, {}},
    {R::Fish_with_White_Mayo, R::Fish, {}, {I::WhiteMayo}, {}, 1, {}},
    {R::Fish_with_Green_Mayo_and_White_Mayo, R::Fish_with_Green_Mayo, {}, {I::WhiteMayo}, {}, 1, {}},
    {R::Lobster, R::NONE, {K::Grill_Machine}, {I::Lobster}, {}, 2, {{R::Lobster, K::Grill_Machine}}},
    {R::Lobster_with_Onions, R::Lobster, {}, {I::Onion}, {}, 1, {}},
    {R::Lobster_with_pineapple, R::Lobster, {}, {I::Pineapple}, {}, 1, {}},
    {R::Lobster_with_Onions_and_pineapple, R::Lobster_with_Onions, {}, {I::Pineapple}, {}, 1, {}},
    {R::Bread, R::NONE, {}, {I::Bread_Ham}, {}, 1, {}, false},
    {R::Bread_with_ham, R::Bread, {K::Ham_Maker}, {}, {}, 1, {{R::Bread_with_ham, K::Ham_Maker}}},
    {R::Bread_with_ham_and_cheese, R::Bread_with_ham, {}, {I::Cheese}, {}, 1, {}},
    {R::Custard, R::NONE, {K::Custard_Bowl}, {}, {}, 1, {{R::Custard, K::Custard_Bowl}}},
    {R::Clamp_Soup, R::NONE, {K::Clamp_Soup_Bowl}, {}, {}, 2, {{R::Clamp_Soup, K::Clamp_Soup_Bowl}}},
    // Area 3: raw tray, pre-assembler, deep fryer (a second raw delivery
    // makes the portion double); the bhaji pot and the idli bowls hand their
    // plain dish, which takes its topping in the hand; the juicer pours cups.
    {R::R3_JUICE, R::NONE, {K::R3_JUICER}, {}, {}, 1, {{R::R3_JUICE, K::R3_JUICER}}},
    {R::R3_SINGLE_SAMOSA, R::NONE, {K::R3_DEEP_FRYER}, {I::R3_Raw_Samosa}, {}, 3,
     {{R::R3_UNFRIED_SAMOSA, K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE}, {R::R3_SINGLE_SAMOSA, K::R3_DEEP_FRYER}}},
    {R::R3_DOUBLE_SAMOSA, R::NONE, {K::R3_DEEP_FRYER}, {I::R3_Raw_Samosa}, {}, 4,
     {{R::R3_UNFRIED_SAMOSA, K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE}, {R::R3_DOUBLE_SAMOSA, K::R3_DEEP_FRYER}}},
    {R::R3_SINGLE_SAMOSA_SAUCE, R::R3_SINGLE_SAMOSA, {}, {I::R3_Red_sauce}, {}, 1, {}},
    {R::R3_DOUBLE_SAMOSA_SAUCE, R::R3_DOUBLE_SAMOSA, {}, {I::R3_Red_sauce}, {}, 1, {}},
    {R::R3_SINGLE_WADA, R::NONE, {K::R3_DEEP_FRYER}, {I::R3_Raw_Wada}, {}, 3,
     {{R::R3_UNFRIED_WADA, K::R3_UNFRIED_WADA_INGREDIENT_MACHINE}, {R::R3_SINGLE_WADA, K::R3_DEEP_FRYER}}},
    {R::R3_DOUBLE_WADA, R::NONE, {K::R3_DEEP_FRYER}, {I::R3_Raw_Wada}, {}, 4,
     {{R::R3_UNFRIED_WADA, K::R3_UNFRIED_WADA_INGREDIENT_MACHINE}, {R::R3_DOUBLE_WADA, K::R3_DEEP_FRYER}}},
    {R::R3_SINGLE_WADA_PAV, R::R3_SINGLE_WADA, {}, {I::R3_Pav}, {}, 1, {}},
    {R::R3_DOUBLE_WADA_PAV, R::R3_DOUBLE_WADA, {}, {I::R3_Pav}, {}, 1, {}},
    {R::R3_BHAJI, R::NONE, {K::R3_PAV_BHAJI_MACHINE}, {}, {}, 1, {{R::R3_PAV_BAHAJI, K::R3_PAV_BHAJI_MACHINE}}, false},
    {R::R3_PAV_BAHAJI, R::R3_BHAJI, {}, {I::R3_Pav}, {}, 1, {}},
    {R::R3_PAV_BHAJI_ONION, R::R3_PAV_BAHAJI, {}, {I::R3_Onion}, {}, 1, {}},
    {R::R3_IDLI, R::NONE, {K::R3_IDLIMAKER}, {}, {}, 1, {{R::R3_IDLI, K::R3_IDLIMAKER}}, false},
    {R::R3_IDLI_CHATANI, R::R3_IDLI, {}, {I::R3_Green_Chatani}, {}, 1, {}},
    {R::R3_IDLI_SAMBHAR, R::R3_IDLI, {}, {I::R3_Sambhar}, {}, 1, {}},
    // Area 4: bowls that refill by themselves; fish and noodles from their
    // trays through the fryers; the yakitori grill and the sushi maker cook
    // batches (a machine tap, then a dish tap); toppings in the hand.
    {R::CoffeeJelly, R::NONE, {K::C5_REFRIGERATOR}, {}, {}, 1, {{R::CoffeeJelly, K::C5_REFRIGERATOR}}},
    {R::CoffeeJelly_with_WhippedCream, R::CoffeeJelly, {}, {I::C5_WhippedCream}, {}, 1, {}},
    {R::CoffeeJelly_with_MintLeaves, R::CoffeeJelly, {}, {I::C5_MintLeaves}, {}, 1, {}},
    {R::CoffeeJelly_with_WhippedCream_and_MintLeaves, R::CoffeeJelly_with_WhippedCream, {}, {I::C5_MintLeaves}, {}, 1, {}},
    {R::Yakitori, R::NONE, {K::C5_GRILE_MACHINE}, {}, {}, 2, {{R::Yakitori, K::C5_GRILE_MACHINE}}},
    {R::Yakitori_with_BoildEggs, R::Yakitori, {}, {I::C5_BoiledEggs}, {}, 1, {}},
    {R::Yakitori_with_ChineseCabbage, R::Yakitori, {}, {I::C5_ChineseCabbage}, {}, 1, {}},
    {R::Yakitori_with_BoiledEggs_and_ChineseCabbage, R::Yakitori_with_BoildEggs, {}, {I::C5_ChineseCabbage}, {}, 1, {}},
    {R::RamenNoodles, R::NONE, {K::C5_NOODLE_FRYER}, {I::C5_RamenNoodles}, {}, 2, {{R::RamenNoodles, K::C5_NOODLE_FRYER}}},
    {R::RamenNoodles_with_BoildEggs, R::RamenNoodles, {}, {I::C5_BoiledEggs}, {}, 1, {}},
    {R::RamenNoodles_with_ChineseCabbage, R::RamenNoodles, {}, {I::C5_ChineseCabbage}, {}, 1, {}},
    {R::RamenNoodles_with_BoildedEggs_and_ChineseCabbage, R::RamenNoodles_with_ChineseCabbage, {}, {I::C5_BoiledEggs}, {}, 1, {}},
    {R::BuriTeriyaki, R::NONE, {K::C5_FISH_FRYER}, {I::C5_Fish}, {}, 2, {{R::BuriTeriyaki, K::C5_FISH_FRYER}}},
    {R::BuriTeriyaki_with_TentsuyuSauce, R::BuriTeriyaki, {}, {I::C5_TentsuyuSauce}, {}, 1, {}},
    {R::BuriTeriyaki_with_WhiteRadish, R::BuriTeriyaki, {}, {I::C5_WhiteRadish}, {}, 1, {}},
    {R::BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish, R::BuriTeriyaki_with_TentsuyuSauce, {}, {I::C5_WhiteRadish}, {}, 1, {}},
    {R::Sushi, R::NONE, {K::C5_SUSHI_MACHINE}, {}, {}, 2, {{R::Sushi, K::C5_SUSHI_MACHINE}}},
    {R::Sushi_with_TentsuyuSauce, R::Sushi, {}, {I::C5_TentsuyuSauce}, {}, 1, {}},
    {R::Sushi_with_WhiteRadish, R::Sushi, {}, {I::C5_WhiteRadish}, {}, 1, {}},
    {R::Sushi_with_TentsuyuSauce_and_WhiteRadish, R::Sushi_with_TentsuyuSauce, {}, {I::C5_WhiteRadish}, {}, 1, {}},
    {R::Spongecake, R::NONE, {K::C5_OVEN_MACHINE}, {}, {}, 1, {{R::Spongecake, K::C5_OVEN_MACHINE}}},
    {R::MelonSoda, R::NONE, {K::C5_MELON_SODA_MACHINE}, {}, {}, 1, {{R::MelonSoda, K::C5_MELON_SODA_MACHINE}}},
    // Area 5: the three stoves start when the chef comes, and take two more
    // visits (off the heat, then into a hand); the pastry plate and the
    // ice-cream cup assemble up to three flavours, each shown only once its
    // single dish is unlocked.
    {R::C6_Beer, R::NONE, {K::C6_BEER_MACHINE}, {}, {}, 1, {{R::C6_Beer, K::C6_BEER_MACHINE}}},
    {R::C6_Burger, R::NONE, {K::C6_BURGER_MACHINE}, {}, {}, 3, {{R::C6_Burger, K::C6_BURGER_MACHINE}}},
    {R::C6_Burger_Fries, R::C6_Burger, {}, {I::C6_Fries}, {}, 1, {}},
    {R::C6_Burger_Coke, R::C6_Burger, {}, {I::C6_Coke}, {}, 1, {}},
    {R::C6_Burger_Fries_Coke, R::C6_Burger_Fries, {}, {I::C6_Coke}, {}, 1, {}},
    {R::C6_HotDog, R::NONE, {K::C6_HOTDOG_MACHINE}, {}, {}, 3, {{R::C6_HotDog, K::C6_HOTDOG_MACHINE}}},
    {R::C6_HotDog_Fries, R::C6_HotDog, {}, {I::C6_Fries}, {}, 1, {}},
    {R::C6_HotDog_Coke, R::C6_HotDog, {}, {I::C6_Coke}, {}, 1, {}},
    {R::C6_HotDog_Fries_Coke, R::C6_HotDog_Fries, {}, {I::C6_Coke}, {}, 1, {}},
    {R::C6_FiedChicken, R::NONE, {K::C6_FRIEDCHICKEN_MACHINE}, {}, {}, 3, {{R::C6_FiedChicken, K::C6_FRIEDCHICKEN_MACHINE}}},
    {R::C6_FiedChicken_Fries, R::C6_FiedChicken, {}, {I::C6_Fries}, {}, 1, {}},
    {R::C6_FiedChicken_Coke, R::C6_FiedChicken, {}, {I::C6_Coke}, {}, 1, {}},
    {R::C6_FiedChicken_Fries_Coke, R::C6_FiedChicken_Fries, {}, {I::C6_Coke}, {}, 1, {}},
    {R::C6_Pestry_M, R::NONE, {K::C6_PESTRY_MACHINE}, {}, {}, 2, {}},
    {R::C6_Pestry_C, R::NONE, {K::C6_PESTRY_MACHINE}, {}, {}, 2, {}},
    {R::C6_Pestry_S, R::NONE, {K::C6_PESTRY_MACHINE}, {}, {}, 2, {}},
    {R::C6_Pestry_MC, R::NONE, {K::C6_PESTRY_MACHINE}, {}, {R::C6_Pestry_M, R::C6_Pestry_C}, 3, {}},
    {R::C6_Pestry_MS, R::NONE, {K::C6_PESTRY_MACHINE}, {}, {R::C6_Pestry_M, R::C6_Pestry_S}, 3, {}},
    {R::C6_Pestry_CS, R::NONE, {K::C6_PESTRY_MACHINE}, {}, {R::C6_Pestry_C, R::C6_Pestry_S}, 3, {}},
    {R::C6_Pestry_MCS, R::NONE, {K::C6_PESTRY_MACHINE}, {}, {R::C6_Pestry_M, R::C6_Pestry_C, R::C6_Pestry_S, R::C6_Pestry_MC}, 4, {}},
    {R::C6_IceCream_M, R::NONE, {K::C6_ICECREAM_MACHINE}, {}, {}, 2, {}},
    {R::C6_IceCream_C, R::NONE, {K::C6_ICECREAM_MACHINE}, {}, {}, 2, {}},
    {R::C6_IceCream_S, R::NONE, {K::C6_ICECREAM_MACHINE}, {}, {}, 2, {}},
    {R::C6_IceCream_MC, R::NONE, {K::C6_ICECREAM_MACHINE}, {}, {R::C6_IceCream_M, R::C6_IceCream_C}, 3, {}},
    {R::C6_IceCream_MS, R::NONE, {K::C6_ICECREAM_MACHINE}, {}, {R::C6_IceCream_M, R::C6_IceCream_S}, 3, {}},
    {R::C6_IceCream_CS, R::NONE, {K::C6_ICECREAM_MACHINE}, {}, {R::C6_IceCream_C, R::C6_IceCream_S}, 3, {}},
    {R::C6_IceCream_MCS, R::NONE, {K::C6_ICECREAM_MACHINE}, {}, {R::C6_IceCream_M, R::C6_IceCream_C, R::C6_IceCream_S, R::C6_IceCream_MC}, 4, {}},
    // Area 6: a taco shell goes from its tray through a taco stove into the
    // packer, which takes the fillings and hands the taco; churros from their
    // tray through the churros stoves; nachos and quesadillas are handed by
    // their trays and take dips in the hand; the cocktail bottles refill.
    {R::C7_Taco, R::NONE, {K::C7_TACO_MACHINE}, {I::C7_Taco}, {}, 3, {{R::C7_Taco, K::C7_TACO_MACHINE}}, false},
    {R::C7_Taco_Veg, R::NONE, {K::C7_TACO_MACHINE}, {I::C7_Taco}, {R::C7_Taco}, 5, {{R::C7_Taco, K::C7_TACO_MACHINE}}},
    {R::C7_Taco_chicken, R::NONE, {K::C7_TACO_MACHINE}, {I::C7_Taco}, {R::C7_Taco}, 5, {{R::C7_Taco, K::C7_TACO_MACHINE}}},
    {R::C7_Taco_Veg_salad, R::NONE, {K::C7_TACO_MACHINE}, {I::C7_Taco}, {R::C7_Taco, R::C7_Taco_Veg}, 6, {{R::C7_Taco, K::C7_TACO_MACHINE}}},
    {R::C7_Taco_Chicken_salad, R::NONE, {K::C7_TACO_MACHINE}, {I::C7_Taco}, {R::C7_Taco, R::C7_Taco_chicken}, 6, {{R::C7_Taco, K::C7_TACO_MACHINE}}},
    {R::C7_Churros, R::NONE, {K::C7_CHUROS_MACHINE}, {I::C7_Churos}, {}, 2, {{R::C7_Churros, K::C7_CHUROS_MACHINE}}},
    {R::C7_Churros_with_caramel, R::C7_Churros, {}, {I::C7_Caramel}, {}, 1, {}},
    {R::C7_Churros_with_Chocolate, R::C7_Churros, {}, {I::C7_Chocolate}, {}, 1, {}},
    {R::C7_Churros_with_caramel_and_chocolate, R::C7_Churros_with_caramel, {}, {I::C7_Chocolate}, {}, 1, {}},
    {R::C7_Nachos, R::NONE, {}, {I::C7_Nachos}, {}, 1, {}},
    {R::C7_Nachos_with_Salsa_dip, R::C7_Nachos, {}, {I::C7_Salasa}, {}, 1, {}},
    {R::C7_Nachos_with_mayo_dip, R::C7_Nachos, {}, {I::C7_Mayo}, {}, 1, {}},
    {R::C7_Nachos_with_salsa_and_mayo_dip, R::C7_Nachos_with_Salsa_dip, {}, {I::C7_Mayo}, {}, 1, {}},
    {R::C7_Quesadilla, R::NONE, {}, {I::C7_Quesadilla}, {}, 1, {}},
    {R::C7_Quesadilla_with_salsa_dip, R::C7_Quesadilla, {}, {I::C7_Salasa}, {}, 1, {}},
    {R::C7_Quesadilla_with_mayo_dip, R::C7_Quesadilla, {}, {I::C7_Mayo}, {}, 1, {}},
    {R::C7_Quesadilla_with_salsa_and_mayo_dip, R::C7_Quesadilla_with_salsa_dip, {}, {I::C7_Mayo}, {}, 1, {}},
    {R::C7_Cocktail, R::NONE, {K::C7_COCKTAIL_MACHINE}, {}, {}, 1, {{R::C7_Cocktail, K::C7_COCKTAIL_MACHINE}}},
    {R::C7_Cocktail_with_cherry, R::C7_Cocktail, {}, {I::C7_Cherry}, {}, 1, {}},
    // Area 7: sherry bottles refill; the duck fryers start when the chef
    // comes; the ratatouille oven cooks a batch that must be taken out before
    // it burns; two plates assemble macaroons and sweets.
    {R::C8_Sherry, R::NONE, {K::C8_WINE_MAKER}, {}, {}, 1, {{R::C8_Sherry, K::C8_WINE_MAKER}}},
    {R::C8_DuckCanard, R::NONE, {K::C8_DUCK_FRYER}, {}, {}, 2, {{R::C8_DuckCanard, K::C8_DUCK_FRYER}}},
    {R::C8_DuckCanard_With_Salad, R::C8_DuckCanard, {}, {I::C8_Salad}, {}, 1, {}},
    {R::C8_DuckCanard_With_Roasted_Potato, R::C8_DuckCanard, {}, {I::C8_Potato}, {}, 1, {}},
    {R::C8_Ratatouille, R::NONE, {K::C8_Oven}, {}, {}, 3, {{R::C8_Ratatouille, K::C8_Oven}}},
    {R::C8_Ratatouille_With_Rice, R::C8_Ratatouille, {}, {I::C8_Rice}, {}, 1, {}},
    {R::C8_Ratatouille_With_Pasta, R::C8_Ratatouille, {}, {I::C8_Pasta}, {}, 1, {}},
    {R::C8_B_Macrooni, R::NONE, {K::C8_MACROONS_MACHINE}, {}, {}, 2, {}},
    {R::C8_S_Macrooni, R::NONE, {K::C8_MACROONS_MACHINE}, {}, {}, 2, {}},
    {R::C8_C_Macrooni, R::NONE, {K::C8_MACROONS_MACHINE}, {}, {}, 2, {}},
    {R::C8_BS_Macrooni, R::NONE, {K::C8_MACROONS_MACHINE}, {}, {R::C8_B_Macrooni, R::C8_S_Macrooni}, 3, {}},
    {R::C8_BC_Macrooni, R::NONE, {K::C8_MACROONS_MACHINE}, {}, {R::C8_B_Macrooni, R::C8_C_Macrooni}, 3, {}},
    {R::C8_SC_Macrooni, R::NONE, {K::C8_MACROONS_MACHINE}, {}, {R::C8_S_Macrooni, R::C8_C_Macrooni}, 3, {}},
    {R::C8_BSC_Macrooni, R::NONE, {K::C8_MACROONS_MACHINE}, {}, {R::C8_B_Macrooni, R::C8_S_Macrooni, R::C8_C_Macrooni, R::C8_BS_Macrooni}, 4, {}},
    {R::C8_Creme_Brulee, R::NONE, {K::C8_SWEET_DISH_MACHINE}, {}, {}, 2, {}},
    {R::C8_Eclair, R::NONE, {K::C8_SWEET_DISH_MACHINE}, {}, {}, 2, {}},
    {R::C8_Croissant, R::NONE, {K::C8_SWEET_DISH_MACHINE}, {}, {}, 2, {}},
    {R::C8_Creme_Brulee_Eclair, R::NONE, {K::C8_SWEET_DISH_MACHINE}, {}, {R::C8_Creme_Brulee, R::C8_Eclair}, 3, {}},
    {R::C8_Creme_Brulee_Croissant, R::NONE, {K::C8_SWEET_DISH_MACHINE}, {}, {R::C8_Creme_Brulee, R::C8_Croissant}, 3, {}},
    {R::C8_Eclair_Croissant, R::NONE, {K::C8_SWEET_DISH_MACHINE}, {}, {R::C8_Eclair, R::C8_Croissant}, 3, {}},
    {R::C8_Creme_Brulee_Eclair_Croissant, R::NONE, {K::C8_SWEET_DISH_MACHINE}, {}, {R::C8_Creme_Brulee, R::C8_Eclair, R::C8_Croissant, R::C8_Creme_Brulee_Eclair}, 4, {}},
  };
  // clang-format on
  return kSteps;
}

// The step of a dish; nullptr for the unfried portions of area 3, which
// only ever stand on the pre-assembler, and for ids outside 0 to 141.
inline const Step* StepOf(R recipe) {
  for (const Step& s : Steps())
    if (s.recipe == recipe) return &s;
  return nullptr;
}

// The whole chain of a dish, base first: the dish made from nothing, then
// each topping step up to the dish itself.
inline std::vector<const Step*> ChainOf(R recipe) {
  std::vector<const Step*> chain;
  for (const Step* s = StepOf(recipe); s; s = s->from == R::NONE ? nullptr : StepOf(s->from))
    chain.insert(chain.begin(), s);
  return chain;
}

}  // namespace kitchen_model
