/*
 * Defines the food and machine ids, their counts and range checks, and declares the conversions
 * between ids and names. An id's value is its position in its list, so the order of a list is part
 * of its meaning. Adding an entry at the end keeps the existing ids, while inserting one in the
 * middle shifts all later ones. Either change needs the matching count updated, and a new food can
 * also move the area starts used by AreaOfIngredient. The recipe ids come from the included header
 * but share the same helpers here.
 */
#pragma once
#include <string_view>

#include "data/RECEIPE_ID.hpp"

// Id enumerations of the design tables: foods, machine kinds and the small
// enumerations of the level rows (recipes have a header of their own, which
// the save record uses too). Each id list is written once, as an X-macro, so
// the enumeration and its name table cannot drift apart.

// Foods (ingredients and toppings), 0 to 86.
#define DW_INGREDIENTS_IDS(X) \
  X(Coconut)                  \
  X(Potato)                   \
  X(Red_Sauce)                \
  X(Green_Chatani)            \
  X(Waffle)                   \
  X(Honey)                    \
  X(Berries)                  \
  X(Hot_chocolate)            \
  X(Veg_pizza)                \
  X(Garlic_bread)             \
  X(Salad)                    \
  X(Chicken_pizza)            \
  X(Vanilla)                  \
  X(Pista)                    \
  X(BlackCurrent)             \
  X(Doughnut)                 \
  X(Soda)                     \
  X(Fish)                     \
  X(Lobster)                  \
  X(Bread_Ham)                \
  X(Cheese)                   \
  X(Custard)                  \
  X(Clamp_soup)               \
  X(Pineapple)                \
  X(Onion)                    \
  X(GreenMayo)                \
  X(WhiteMayo)                \
  X(R3_Raw_Samosa)            \
  X(R3_Raw_Wada)              \
  X(R3_Red_sauce)             \
  X(R3_Pav)                   \
  X(R3_Onion)                 \
  X(R3_Green_Chatani)         \
  X(R3_Sambhar)               \
  X(R3_Juice)                 \
  X(R3_Bhaji)                 \
  X(C5_MelonSoda)             \
  X(C5_Spongecake)            \
  X(C5_Sushi)                 \
  X(C5_TentsuyuSauce)         \
  X(C5_WhiteRadish)           \
  X(C5_Fish)                  \
  X(C5_RamenNoodles)          \
  X(C5_ChineseCabbage)        \
  X(C5_BoiledEggs)            \
  X(C5_Yakitori)              \
  X(C5_CoffeeJelly)           \
  X(C5_WhippedCream)          \
  X(C5_MintLeaves)            \
  X(C6_Beer)                  \
  X(C6_Burger)                \
  X(C6_HotDog)                \
  X(C6_FriedChicken)          \
  X(C6_Fries)                 \
  X(C6_Coke)                  \
  X(C6_Pestry_M)              \
  X(C6_Pestry_C)              \
  X(C6_Pestry_S)              \
  X(C6_IceCream_M)            \
  X(C6_IceCream_C)            \
  X(C6_IceCream_S)            \
  X(C7_Taco)                  \
  X(C7_Veg)                   \
  X(C7_Chicken)               \
  X(C7_Salad)                 \
  X(C7_Churos)                \
  X(C7_Caramel)               \
  X(C7_Chocolate)             \
  X(C7_Nachos)                \
  X(C7_Salasa)                \
  X(C7_Mayo)                  \
  X(C7_Quesadilla)            \
  X(C7_Coctail)               \
  X(C7_Cherry)                \
  X(C8_Sherry)                \
  X(C8_Duck)                  \
  X(C8_Potato)                \
  X(C8_Salad)                 \
  X(C8_Ratatouille)           \
  X(C8_Rice)                  \
  X(C8_Pasta)                 \
  X(C8_Bluberry)              \
  X(C8_Strawberry)            \
  X(C8_Chocolate)             \
  X(C8_CremeBrulee)           \
  X(C8_Eclair)                \
  X(C8_Croissant)

// Machine kinds (a kind groups the units of one kitchen part), 0 to 111.
#define DW_MACHINE_IDS(X)                        \
  X(COCONUT_MACHINE)                             \
  X(POTATO_CHIP_FRYER)                           \
  X(WAFFLE_FRYER)                                \
  X(POTATO_INGREDIENT_MACHINE)                   \
  X(GREEN_CHATINI_INGREDIENT_MACHINE)            \
  X(REDSAUCE_INGREDIENT_MACHINE)                 \
  X(WAFFLE_INGREDIENT_MACHINE)                   \
  X(HONEY_INGREDIENT_MACHINE)                    \
  X(BERRIES_INGREDIENT_MACHINE)                  \
  X(DUSTBIN)                                     \
  X(STORAGE)                                     \
  X(C1_SUPER_CHIP_FRYER_FOR_DEVELOPER)           \
  X(C1_EXTRA_STORAGE)                            \
  X(Hot_chocolate_maker)                         \
  X(Oven)                                        \
  X(Doughnut_maker)                              \
  X(Veg_pizza_INGREDIENT_MACHINE)                \
  X(Chicken_pizza_INGREDIENT_MACHINE)            \
  X(Garlic_Bread_INGREDIENT_MACHINE)             \
  X(Salad_INGREDIENT_MACHINE)                    \
  X(Vanilla_INGREDIENT_MACHINE)                  \
  X(Pista_INGREDIENT_MACHINE)                    \
  X(BlackCurrent_INGREDIENT_MACHINE)             \
  X(C2_SUPER_OVEN_FOR_DEVELOPER)                 \
  X(C2_EXTRA_STORAGE)                            \
  X(Soda_Freezer)                                \
  X(Custard_Bowl)                                \
  X(Clamp_Soup_Bowl)                             \
  X(Grill_Machine)                               \
  X(Ham_Maker)                                   \
  X(Fish_INGREDIENT_MACHINE)                     \
  X(Lobster_INGREDIENT_MACHINE)                  \
  X(Bread_INGREDIENT_MACHINE)                    \
  X(Cheese_INGREDIENT_MACHINE)                   \
  X(Pineapple_INGREDIENT_MACHINE)                \
  X(Onion_INGREDIENT_MACHINE)                    \
  X(Green_Mayo_INGREDIENT_MACHINE)               \
  X(White_Mayo_INGREDIENT_MACHINE)               \
  X(C3_SUPER_GRILL_FOR_DEVELOPER)                \
  X(C3_EXTRA_STORAGE)                            \
  X(R3_JUICER)                                   \
  X(R3_DEEP_FRYER)                               \
  X(R3_SAMOSA_INGREDIENT_MACHINE)                \
  X(R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE)        \
  X(R3_WADA_INGREDIENT_MACHINE)                  \
  X(R3_UNFRIED_WADA_INGREDIENT_MACHINE)          \
  X(R3_PAV_INGREDIENT_MACHINE)                   \
  X(R3_RED_SAUCE_INGREDIENT_MACHINE)             \
  X(R3_PAV_BHAJI_MACHINE)                        \
  X(R3_ONION_INGREDIENT_MACHINE)                 \
  X(R3_IDLIMAKER)                                \
  X(R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE)    \
  X(R3_SAMBHAR_INGREDIENT_MACHINE)               \
  X(R3_SUPER_DEEP_FRYER_FOR_DEVELOPER)           \
  X(R3_EXTRA_STORAGE)                            \
  X(C5_MELON_SODA_MACHINE)                       \
  X(C5_OVEN_MACHINE)                             \
  X(C5_SUSHI_MACHINE)                            \
  X(C5_FISH_FRYER)                               \
  X(C5_FISH_INGREDIENT_MACHINE)                  \
  X(C5_SAUCE_INGREDIENT_MACHINE)                 \
  X(C5_WHITE_RADISH_INGREDIENT_MACHINE)          \
  X(C5_GRILE_MACHINE)                            \
  X(C5_NOODLE_FRYER)                             \
  X(C5_NOODLE_INGREDIENT_MACHINE)                \
  X(C5_EGG_INGREDIENT_MACHINE)                   \
  X(C5_CABBAGE_INGREDIENT_MACHINE)               \
  X(C5_REFRIGERATOR)                             \
  X(C5_CREAM_INGREDIENT_MACHINE)                 \
  X(C5_MINT_LEAVES_INGREDIENT_MACHINE)           \
  X(C5_SUPER_FISH_FRYER_FOR_DEVELOPER)           \
  X(C5_SUPER_NOODLE_FRYER_FOR_DEVELOPER)         \
  X(C5_EXTRA_STORAGE)                            \
  X(C6_BEER_MACHINE)                             \
  X(C6_BURGER_MACHINE)                           \
  X(C6_HOTDOG_MACHINE)                           \
  X(C6_FRIEDCHICKEN_MACHINE)                     \
  X(C6_FRIES_INGREDIENT_MACHINE)                 \
  X(C6_COKE_INGREDIENT_MACHINE)                  \
  X(C6_PESTRY_MACHINE)                           \
  X(C6_ICECREAM_MACHINE)                         \
  X(C6_EXTRA_STORAGE)                            \
  X(C6_SUPER_BURGER_MACHINE_FOR_DEVELOPER)       \
  X(C6_SUPER_HOTDOG_MACHINE_FOR_DEVELOPER)       \
  X(C6_SUPER_FRIEDCHICKEN_MACHINE_FOR_DEVELOPER) \
  X(C7_COCKTAIL_MACHINE)                         \
  X(C7_CHERRY_INGREDIENT_MACHINE)                \
  X(C7_TACO_INGREDIENT_MACHINE)                  \
  X(C7_TACO_MACHINE)                             \
  X(C7_TACO_CONTAINER_MACHINE)                   \
  X(C7_CHUROS_INGREDIENT_MACHINE)                \
  X(C7_CHUROS_MACHINE)                           \
  X(C7_CARAMEL_INGREDIENT_MACHINE)               \
  X(C7_CHOCOLATE_INGREDIENT_MACHINE)             \
  X(C7_NACHOS_INGREDIENT_MACHINE)                \
  X(C7_QUESSADILLA_INGREDIENT_MACHINE)           \
  X(C7_SALASA_INGREDIENT_MACHINE)                \
  X(C7_MAYO_INGREDIENT_MACHINE)                  \
  X(C7_EXTRA_STORAGE)                            \
  X(C7_SUPER_TACO_MACHINE_FOR_DEVELOPER)         \
  X(C7_SUPER_CHUROS_MACHINE_FOR_DEVELOPER)       \
  X(C8_WINE_MAKER)                               \
  X(C8_DUCK_FRYER)                               \
  X(C8_SALAD_INGREDIENT_MACHINE)                 \
  X(C8_POTATO_INGREDIENT_MACHINE)                \
  X(C8_Oven)                                     \
  X(C8_RICE_INGREDIENT_MACHINE)                  \
  X(C8_PASTA_INGREDIENT_MACHINE)                 \
  X(C8_MACROONS_MACHINE)                         \
  X(C8_SWEET_DISH_MACHINE)                       \
  X(C8_EXTRA_STORAGE)                            \
  X(C8_SUPER_DUCK_FRYER_FOR_DEVELOPER)

// Turns each list entry into an enumerator followed by a comma. The trailing comma after the last
// entry is allowed in an enumeration. The macro is needed only for the two enumerations below and
// is undefined after them, so it does not leak into files that include this header.
#define DW_ID_ENUMERATOR(name) name,

// None is set to -1 and stands outside the list, so the first listed food, Coconut, becomes 0 and
// each further one is one higher, up to C8_Croissant at 86. For the same reason None has no entry
// in the name table and is not part of kIngredientCount. The foods of an area must stay next to
// each other, because areas are found by ranges of ids.
enum class INGREDIENTS_IDS : int { None = -1, DW_INGREDIENTS_IDS(DW_ID_ENUMERATOR) };
// Works like the food enumeration, with COCONUT_MACHINE as 0 and C8_SUPER_DUCK_FRYER_FOR_DEVELOPER
// as 111. The sentinel is spelled NONE here but None for foods. Only some of these kinds have
// upgrades, so a valid machine id may still have no entry in the upgrade catalog.
enum class MACHINE_IDS : int { NONE = -1, DW_MACHINE_IDS(DW_ID_ENUMERATOR) };

#undef DW_ID_ENUMERATOR

// Kind of a dish: the customer's recipe bonus counts served dishes by kind.
enum class RECEIPE_TYPE : int { NONE = -1, BASIC = 0, MIXED = 1 };

// What a sub-level's target counts.
enum class LEVEL_TARGET_TYPE : int { NONE = -1, COIN = 0, HEART = 1, DISH = 2 };

// Customer looks; also the index of the walk speeds and the voices.
enum class CUSTOMER_IDS : int {
  // The values are written out because they serve as indexes, so moving a line does not change
  // them. Renumbering would pair a look with another walk speed and voice. The two girls are not
  // neighbours: GIRL1 is 1 and GIRL2 is 5.
  YOUNG_BOY = 0,
  GIRL1 = 1,
  MAN = 2,
  SENIOR_WOMEN = 3,
  SENIOR_MAN = 4,
  GIRL2 = 5
};

// Stand slots in front of the counter.
enum class CUSTOMER_LOCATION_IDS : int { LOCATION_1 = 0, LOCATION_2 = 1, LOCATION_3 = 2, LOCATION_4 = 3 };

namespace design_ids {

// Sizes both the recipe name table and the composition table, so a new recipe needs a row in the
// catalog as well as a name. Valid ids are 0 to 141, one less than the count.
inline constexpr int kRecipeCount = 142;
// Checked at compile time against the list in DesignIds.cpp. It also closes the range of the last
// food area, so a food added at the end of the list falls into area 7.
inline constexpr int kIngredientCount = 87;
// Counts all machine kinds, not only the 34 that can be upgraded, and leaves out NONE.
inline constexpr int kMachineCount = 112;
// Must be kept equal to the number of CUSTOMER_IDS values, 0 to 5, by hand, since that enumeration
// is not built from a list.
inline constexpr int kCustomerKindCount = 6;
// Matches the four CUSTOMER_LOCATION_IDS values, 0 to 3, and is likewise kept in step by hand.
inline constexpr int kStandSlotCount = 4;
// Areas are numbered 0 to 7. The table of first food ids has one entry more than this, because
// each area also reads the start of the next one. AreaOfRecipe does not use this constant, so a
// new area needs an edit there too.
inline constexpr int kAreaCount = 8;

// Call this before using an id as an array index. It rejects the -1 of a failed name lookup as
// well as values past the end, such as 142.
inline constexpr bool IsRecipe(RECEIPE_ID id) {
  return static_cast<int>(id) >= 0 && static_cast<int>(id) < kRecipeCount;
}
// An enumeration based on int can hold any int after a cast, so a value of this type is not proof
// of a listed food. None fails the check because it is -1.
inline constexpr bool IsIngredient(INGREDIENTS_IDS id) {
  return static_cast<int>(id) >= 0 && static_cast<int>(id) < kIngredientCount;
}
// Tells only that the kind exists in the list. Whether it can be upgraded is a separate question,
// answered by FindUpgradableMachine.
inline constexpr bool IsMachine(MACHINE_IDS id) {
  return static_cast<int>(id) >= 0 && static_cast<int>(id) < kMachineCount;
}

// The enumerator's own name; the empty text for NONE and anything out of range.
std::string_view Name(RECEIPE_ID id);
// The overload is chosen by the enumeration type, and a plain int must be cast first because
// scoped enumerations do not convert by themselves. The text is the identifier as written, so
// Doughnut gives Doughnut although its content fields start with Donut.
std::string_view Name(INGREDIENTS_IDS id);
// The returned view refers to a string literal, so it stays valid for the whole run and needs no
// copy.
std::string_view Name(MACHINE_IDS id);

// The id whose enumerator is named so; NONE / None when no id has that name.
RECEIPE_ID RecipeByName(std::string_view name);
// The text must match the whole identifier, including capitals and any area prefix. Onion gives
// 24, R3_Onion gives 31, and onion gives None. Test the result before using it as an index.
INGREDIENTS_IDS IngredientByName(std::string_view name);
// Searches the names one after another, up to 112 comparisons, so keep the id instead of looking
// it up again and again. Passing the name of a valid id returns that same id.
MACHINE_IDS MachineByName(std::string_view name);

// The area (0 to 7) a food belongs to; -1 for an id outside 0 to 86.
int AreaOfIngredient(INGREDIENTS_IDS id);

}  // namespace design_ids
