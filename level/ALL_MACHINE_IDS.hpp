/*
 * Keeps the kitchen unit names in one macro list, from which the enum, the name table and the
 * count check are all made, so that a name is written once. The list calls the macro passed as X
 * for each entry in order and puts nothing between the calls, so that macro has to supply the
 * comma or plus sign. The enum numbers the entries by position, and Name uses that number as an
 * index into a table built from the same list. A new unit therefore needs a line in the list and a
 * matching change to kUnitCount.
 */
#pragma once
#include <string_view>

// Unit ids of the kitchen parts a kitchen can place: one per stove slot,
// tray, dustbin and shelf (MACHINE_IDS groups them into kinds).
#define DW_ALL_MACHINE_IDS(X)                     \
  X(COCONUT_MACHINE)                              \
  X(POTATO_CHIP_FRYER_1)                          \
  X(POTATO_CHIP_FRYER_2)                          \
  X(WAFFLE_FRYER)                                 \
  X(POTATO_INGREDIENT_MACHINE)                    \
  X(GREEN_CHATINI_INGREDIENT_MACHINE)             \
  X(REDSAUCE_INGREDIENT_MACHINE)                  \
  X(WAFFLE_INGREDIENT_MACHINE)                    \
  X(HONEY_INGREDIENT_MACHINE)                     \
  X(BERRIES_INGREDIENT_MACHINE)                   \
  X(DUSTBIN)                                      \
  X(STORAGE)                                      \
  X(C1_EXTRA_STORAGE)                             \
  X(Hot_chocolate_maker)                          \
  X(Oven_1)                                       \
  X(Oven_2)                                       \
  X(Oven_3)                                       \
  X(Oven_4)                                       \
  X(Doughnut_maker)                               \
  X(Veg_pizza_INGREDIENT_MACHINE)                 \
  X(Chicken_pizza_INGREDIENT_MACHINE)             \
  X(Garlic_Bread_INGREDIENT_MACHINE)              \
  X(Salad_INGREDIENT_MACHINE)                     \
  X(Vanilla_INGREDIENT_MACHINE)                   \
  X(Pista_INGREDIENT_MACHINE)                     \
  X(BlackCurrent_INGREDIENT_MACHINE)              \
  X(C2_EXTRA_STORAGE)                             \
  X(Soda_Freezer)                                 \
  X(Custard_Bowl_Machine)                         \
  X(Clamp_Soup_Bowl1)                             \
  X(Clamp_Soup_Bowl2)                             \
  X(Clamp_Soup_Bowl3)                             \
  X(Grill_Machine1)                               \
  X(Grill_Machine2)                               \
  X(Grill_Machine3)                               \
  X(Grill_Machine4)                               \
  X(Ham_Maker)                                    \
  X(Fish_INGREDIENT_MACHINE)                      \
  X(Lobster_INGREDIENT_MACHINE)                   \
  X(Bread_INGREDIENT_MACHINE)                     \
  X(Cheese_INGREDIENT_MACHINE)                    \
  X(Pineapple_INGREDIENT_MACHINE)                 \
  X(Onion_INGREDIENT_MACHINE)                     \
  X(Green_Mayo_INGREDIENT_MACHINE)                \
  X(White_Mayo_INGREDIENT_MACHINE)                \
  X(R3_JUICER)                                    \
  X(R3_DEEP_FRYER_SLOT1)                          \
  X(R3_DEEP_FRYER_SLOT2)                          \
  X(R3_DEEP_FRYER_SLOT3)                          \
  X(R3_DEEP_FRYER_SLOT4)                          \
  X(R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE)         \
  X(R3_UNFRIED_WADA_INGREDIENT_MACHINE)           \
  X(R3_SAMOSA_INGREDIENT_MACHINE)                 \
  X(R3_WADA_INGREDIENT_MACHINE)                   \
  X(R3_PAV_INGREDIENT_MACHINE)                    \
  X(R3_RED_SAUCE_INGREDIENT_MACHINE)              \
  X(R3_PAV_BHAJI_MACHINE)                         \
  X(R3_ONION_INGREDIENT_MACHINE)                  \
  X(R3_IDLIMAKER)                                 \
  X(R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE)     \
  X(R3_SAMBHAR_INGREDIENT_MACHINE)                \
  X(R3_EXTRA_STORAGE)                             \
  X(C5_MELON_SODA_MACHINE)                        \
  X(C5_OVEN_MACHINE)                              \
  X(C5_SUSHI_MACHINE)                             \
  X(C5_FISH_FRYER_SLOT1)                          \
  X(C5_FISH_FRYER_SLOT2)                          \
  X(C5_FISH_FRYER_SLOT3)                          \
  X(C5_FISH_INGREDIENT_MACHINE)                   \
  X(C5_SAUCE_INGREDIENT_MACHINE)                  \
  X(C5_WHITE_RADISH_INGREDIENT_MACHINE)           \
  X(C5_GRILE_MACHINE)                             \
  X(C5_NOODLE_FRYER_SLOT1)                        \
  X(C5_NOODLE_FRYER_SLOT2)                        \
  X(C5_NOODLE_FRYER_SLOT3)                        \
  X(C5_NOODLE_INGREDIENT_MACHINE)                 \
  X(C5_EGG_INGREDIENT_MACHINE)                    \
  X(C5_CABBAGE_INGREDIENT_MACHINE)                \
  X(C5_REFRIGERATOR)                              \
  X(C5_CREAM_INGREDIENT_MACHINE)                  \
  X(C5_MINT_LEAVES_INGREDIENT_MACHINE)            \
  X(C5_SUPER_FISH_FRYER_FOR_DEVELOPER)            \
  X(C5_SUPER_NOODLE_FRYER_FOR_DEVELOPER)          \
  X(C5_EXTRA_STORAGE)                             \
  X(C6_BEER_MACHINE)                              \
  X(C6_BURGER_MACHINE)                            \
  X(C6_HOTDOG_MACHINE)                            \
  X(C6_FRIEDCHICKEN_MACHINE)                      \
  X(C6_FRIES_INGREDIENT_MACHINE)                  \
  X(C6_COKE_INGREDIENT_MACHINE)                   \
  X(C6_PESTRY_MACHINE)                            \
  X(C6_ICECREAM_MACHINE)                          \
  X(C6_EXTRA_STORAGE)                             \
  X(C6_SUPER_BURGER_MACHINE_FOR_DEVELOPER)        \
  X(C6_SUPER_HOTDOG_MACHINE_FOR_DEVELOPER)        \
  X(C6_SUPER_FRIEDCHICKEN_MACHINE_FOR_DEVELOPER)  \
  X(C7_COCKTAIL_MACHINE)                          \
  X(C7_CHERRY_INGREDIENT_MACHINE)                 \
  X(C7_TACO_INGREDIENT_MACHINE)                   \
  X(C7_TACO_MACHINE1)                             \
  X(C7_TACO_MACHINE2)                             \
  X(C7_TACO_MACHINE3)                             \
  X(C7_TACO_MACHINE4)                             \
  X(C7_TACO_CONTAINER_MACHINE)                    \
  X(C7_CHUROS_INGREDIENT_MACHINE)                 \
  X(C7_CHUROS_MACHINE1)                           \
  X(C7_CHUROS_MACHINE2)                           \
  X(C7_CARAMEL_INGREDIENT_MACHINE)                \
  X(C7_CHOCOLATE_INGREDIENT_MACHINE)              \
  X(C7_NACHOS_INGREDIENT_MACHINE)                 \
  X(C7_QUESSADILLA_INGREDIENT_MACHINE)            \
  X(C7_SALASA_INGREDIENT_MACHINE)                 \
  X(C7_MAYO_INGREDIENT_MACHINE)                   \
  X(C7_EXTRA_STORAGE)                             \
  X(C7_SUPER_TACO_MACHINE_FOR_DEVELOPER)          \
  X(C7_SUPER_CHUROS_MACHINE_FOR_DEVELOPER)        \
  X(C8_WINE_MAKER)                                \
  X(C8_DUCK_FRYER1)                               \
  X(C8_DUCK_FRYER2)                               \
  X(C8_DUCK_FRYER3)                               \
  X(C8_SALAD_INGREDIENT_MACHINE)                  \
  X(C8_POTATO_INGREDIENT_MACHINE)                 \
  X(C8_Oven)                                      \
  X(C8_RICE_INGREDIENT_MACHINE)                   \
  X(C8_PASTA_INGREDIENT_MACHINE)                  \
  X(C8_MACROONS_MACHINE)                          \
  X(C8_SWEET_DISH_MACHINE)                        \
  X(C8_EXTRA_STORAGE)                             \
  X(C8_SUPER_DUCK_FRYER_FOR_DEVELOPER)

// Adds the comma that the list leaves out, so X(DUSTBIN) becomes "DUSTBIN,"; the comma this leaves
// after the last entry is allowed in an enum. The macro is undefined right after use because
// macros ignore namespaces and would otherwise reach every file that includes this header.
// DW_ALL_MACHINE_IDS itself has to stay defined, since the source file expands it again for the
// names and the count.
#define DW_ALL_MACHINE_ID_ENUMERATOR(name) name,
// NONE is fixed at -1 so that the first entry gets 0 and each later one its place in the list:
// COCONUT_MACHINE is 0, WAFFLE_FRYER is 3, DUSTBIN is 10 and the last entry is 128. An entry put
// in before DUSTBIN would make DUSTBIN 11 and move all that follow, so anything that holds these
// ids as plain numbers depends on the order; adding at the end keeps the old values. With int as
// the underlying type, a cast can produce a value outside the list, which is why Name checks the
// range.
enum class ALL_MACHINE_IDS : int { NONE = -1, DW_ALL_MACHINE_IDS(DW_ALL_MACHINE_ID_ENUMERATOR) };
#undef DW_ALL_MACHINE_ID_ENUMERATOR

namespace all_machine_ids {
// The number of list entries without NONE, so valid ids run from 0 to kUnitCount - 1, which is
// 128. It is written by hand, and the static_assert in the source file stops the build when it
// differs from the list. It also sizes the name table: one too few would leave a name without a
// place, one too many would leave an empty name at the end.
inline constexpr int kUnitCount = 129;
// The enumerator's own name; the empty text for NONE and anything out of range.
std::string_view Name(ALL_MACHINE_IDS id);
}  // namespace all_machine_ids
