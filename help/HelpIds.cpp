/*
 * Translates the tutorial ids between enumerator values and their text names, in both directions,
 * through one table per enumeration in which the position of a name is its value. The Name
 * overloads index a table and give an empty view for a value outside it; the ByName functions scan
 * the same table and give an empty optional for a name it lacks. NONE of the help ids and hand ids
 * has no table entry, so both directions deal with it before the lookup. The tables are
 * compile-time constants, so there is no changing state and no order of calls to keep.
 */
#include "help/HelpIds.hpp"

#include <array>

namespace help_ids {

namespace {

// In value order, from 0.
constexpr std::array<std::string_view, 144> kHelpNames = {
    "HELP_COCONUT_WATER_ID",
    "HELP_POTATO_CHIPS_ID",
    "HELP_POTATO_CHIPS_RED_SAUCE_ID",
    "HELP_POTATO_CHIPS_GREEN_CHATINI_ID",
    "HELP_WAFFLE_ID",
    "HELP_WAFFLE_WITH_HONEY_ID",
    "HELP_WAFFLE_WITH_HONEY_AND_BERRIES_ID",
    "HELP_STORAGE_ID",
    "HELP_DUSTBIN_ID",
    "HELP_TIMER_ID",
    "HELP_HEART_ID",
    "HELP_LOLIPOP_ID",
    "HELP_RECIPEBOOK_ID",
    "HELP_Hot_chocolate_ID",
    "HELP_Veg_pizza_ID",
    "HELP_Veg_pizza_with_garlic_bread_ID",
    "HELP_Veg_pizza_with_salad_ID",
    "HELP_Chicken_pizza_ID",
    "HELP_Chicken_pizza_with_garlic_bread_ID",
    "HELP_Chicken_pizza_with_salad_ID",
    "HELP_Vanilla_ID",
    "HELP_Pista_ID",
    "HELP_BlackCurrent_ID",
    "HELP_Vanilla_pista_ID",
    "HELP_Vanilla_BlackCurrent_ID",
    "HELP_Pista_BlackCurrent_ID",
    "HELP_Vanilla_Pista_BlackCurrent_ID",
    "HELP_Doughnut_ID",
    "HELP_Soda_ID",
    "HELP_Fish_ID",
    "HELP_Fish_with_Green_Mayo_ID",
    "HELP_Fish_with_White_Mayo_ID",
    "HELP_Fish_with_Green_Mayo_and_White_Mayo_ID",
    "HELP_Lobster_ID",
    "HELP_Lobster_with_Onions_ID",
    "HELP_Lobster_with_pineapple_ID",
    "HELP_Lobster_with_Onions_and_pineapple_ID",
    "HELP_Bread_ID",
    "HELP_Bread_with_ham_ID",
    "HELP_Bread_with_ham_and_cheese_ID",
    "HELP_Custard_ID",
    "HELP_Clamp_Soup_ID",
    "HELP_R3_JUICE",
    "HELP_R3_SINGLE_SAMOSA",
    "HELP_R3_DOUBLE_SAMOSA",
    "HELP_R3_SINGLE_SAMOSA_SAUCE",
    "HELP_R3_DOUBLE_SAMOSA_SAUCE",
    "HELP_R3_SINGLE_WADA",
    "HELP_R3_DOUBLE_WADA",
    "HELP_R3_SINGLE_WADA_PAV",
    "HELP_R3_DOUBLE_WADA_PAV",
    "HELP_R3_PAV_BHAJI_ONION",
    "HELP_R3_IDLI_CHATANI",
    "HELP_R3_IDLI_SAMBHAR",
    "HELP_R3_PAV_BHAJI",
    "HELP_C5_CoffeeJelly",
    "HELP_C5_CoffeeJelly_with_WhippedCream",
    "HELP_C5_CoffeeJelly_with_MintLeaves",
    "HELP_C5_CoffeeJelly_with_WhippedCream_and_MintLeaves",
    "HELP_C5_Yakitori",
    "HELP_C5_Yakitori_with_BoildEggs",
    "HELP_C5_Yakitori_with_ChineseCabbage",
    "HELP_C5_Yakitori_with_BoiledEggs_and_ChineseCabbage",
    "HELP_C5_RamenNoodles",
    "HELP_C5_RamenNoodles_with_BoildEggs",
    "HELP_C5_RamenNoodles_with_ChineseCabbage",
    "HELP_C5_RamenNoodles_with_BoildedEggs_and_ChineseCabbage",
    "HELP_C5_BuriTeriyaki",
    "HELP_C5_BuriTeriyaki_with_TentsuyuSauce",
    "HELP_C5_BuriTeriyaki_with_WhiteRadish",
    "HELP_C5_BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish",
    "HELP_C5_Sushi",
    "HELP_C5_Sushi_with_TentsuyuSauce",
    "HELP_C5_Sushi_with_WhiteRadish",
    "HELP_C5_Sushi_with_TentsuyuSauce_and_WhiteRadish",
    "HELP_C5_Spongecake",
    "HELP_C5_MelonSoda",
    "HELP_C6_Beer",
    "HELP_C6_Burger",
    "HELP_C6_Burger_Fries",
    "HELP_C6_Burger_Coke",
    "HELP_C6_Burger_Fries_Coke",
    "HELP_C6_HotDog",
    "HELP_C6_HotDog_Fries",
    "HELP_C6_HotDog_Coke",
    "HELP_C6_HotDog_Fries_Coke",
    "HELP_C6_FiedChicken",
    "HELP_C6_FiedChicken_Fries",
    "HELP_C6_FiedChicken_Coke",
    "HELP_C6_FiedChicken_Fries_Coke",
    "HELP_C6_Pestry_M",
    "HELP_C6_Pestry_C",
    "HELP_C6_Pestry_S",
    "HELP_C6_Pestry_MC",
    "HELP_C6_Pestry_MS",
    "HELP_C6_Pestry_CS",
    "HELP_C6_Pestry_MCS",
    "HELP_C6_IceCream_M",
    "HELP_C6_IceCream_C",
    "HELP_C6_IceCream_S",
    "HELP_C6_IceCream_MC",
    "HELP_C6_IceCream_MS",
    "HELP_C6_IceCream_CS",
    "HELP_C6_IceCream_MCS",
    "HELP_C7_Taco",
    "HELP_C7_Taco_Veg",
    "HELP_C7_Taco_chicken",
    "HELP_C7_Taco_Veg_salad",
    "HELP_C7_Taco_Chicken_salad",
    "HELP_C7_Churros",
    "HELP_C7_Churros_with_caramel",
    "HELP_C7_Churros_with_Chocolate",
    "HELP_C7_Churros_with_caramel_and_chocolate",
    "HELP_C7_Nachos",
    "HELP_C7_Nachos_with_Salsa_dip",
    "HELP_C7_Nachos_with_mayo_dip",
    "HELP_C7_Nachos_with_salsa_and_mayo_dip",
    "HELP_C7_Quesadilla",
    "HELP_C7_Quesadilla_with_salsa_dip",
    "HELP_C7_Quesadilla_with_mayo_dip",
    "HELP_C7_Quesadilla_with_salsa_and_mayo_dip",
    "HELP_C7_Cocktail",
    "HELP_C7_Cocktail_with_cherry",
    "C8_HELP_Sherry",
    "C8_HELP_DuckCanard",
    "C8_HELP_DuckCanard_With_Salad",
    "C8_HELP_DuckCanard_With_Roasted_Potato",
    "C8_HELP_Ratatouille",
    "C8_HELP_Ratatouille_With_Rice",
    "C8_HELP_Ratatouille_With_Pasta",
    "C8_HELP_B_Macrooni",
    "C8_HELP_S_Macrooni",
    "C8_HELP_C_Macrooni",
    "C8_HELP_BS_Macrooni",
    "C8_HELP_BC_Macrooni",
    "C8_HELP_SC_Macrooni",
    "C8_HELP_BSC_Macrooni",
    "C8_HELP_Creme_Brulee",
    "C8_HELP_Eclair",
    "C8_HELP_Croissant",
    "C8_HELP_Creme_Brulee_Eclair",
    "C8_HELP_Creme_Brulee_Croissant",
    "C8_HELP_Eclair_Croissant",
    "C8_HELP_Creme_Brulee_Eclair_Croissant"};

// The order has to follow HELP_POSTION_ID: an entry inserted in the middle shifts the value of
// each later name, in both directions of the lookup. HELP_POS_HONEY, for example, is the fifth
// entry and so stands for 4. The none value is itself the entry at 0, so this enumeration needs no
// special case.
constexpr std::array<std::string_view, 93> kPositionNames = {
    "HELP_POS_NONE",
    "HELP_POS_COOKING",
    "HELP_POS_POTATO",
    "HELP_POS_BERRIES",
    "HELP_POS_HONEY",
    "HELP_POS_GREEN_CHATANI",
    "HELP_POS_RED_SAUCE",
    "HELP_POS_CUSTOMER",
    "HELP_POS_CUSTOMER_CLICK",
    "HELP_POS_COCONUT",
    "HELP_POS_STORAGE",
    "HELP_POS_CHIP_FRYER",
    "HELP_POS_WAFFLE",
    "HELP_POS_RECIPEBOOK",
    "HELP_POS_DUSTBIN",
    "HELP_POS_TIMER",
    "HELP_POS_HEART",
    "HELP_POS_LOLIPOP",
    "HELP_POS_VEG_PIZZA",
    "HELP_POS_OVEN",
    "HELP_POS_HOT_CHOCALATE",
    "HELP_POS_RAW_SAMOSA",
    "HELP_POS_RAW_WADA",
    "HELP_POS_UNFRIED_SAMOSA",
    "HELP_POS_UNFRIED_WADA",
    "HELP_POS_DEEP_FRYER",
    "HELP_POS_R3_RED_SAUCE",
    "HELP_POS_PAV",
    "HELP_POS_PAVBHAJIMACHINE",
    "HELP_POS_ONION",
    "HELP_POS_IDLIMAKER",
    "HELP_POS_R3_GREEN_CHATANI",
    "HELP_POS_SAMBHAR",
    "HELP_POS_R3_JUICER",
    "HELP_POS_FISH",
    "HELP_POS_FISH_FRYER",
    "HELP_POS_TENTSU_SAUCE",
    "HELP_POS_WHITE_RADISH",
    "HELP_POS_NOODLE",
    "HELP_POS_NOODLE_FRYER",
    "HELP_POS_CABAGE",
    "HELP_POS_EGG",
    "HELP_POS_SUSHI_MACHINE",
    "HELP_POS_SUSHI_PLATE",
    "HELP_POS_YAKITORI_MACHINE",
    "HELP_POS_YAKITORI_PLATE",
    "C6_HELP_POS_BEER",
    "C6_HELP_POS_BURGER",
    "C6_HELP_POS_HOTDOG",
    "C6_HELP_POS_FRIEDCHICKEN",
    "C6_HELP_POS_FRIES",
    "C6_HELP_POS_COKE",
    "C6_HELP_POS_P_M",
    "C6_HELP_POS_P_C",
    "C6_HELP_POS_P_S",
    "C6_HELP_POS_P_DISH",
    "C6_HELP_POS_IC_M",
    "C6_HELP_POS_IC_C",
    "C6_HELP_POS_IC_S",
    "C6_HELP_POS_IC_DISH",
    "C7_HELP_POS_Taco",
    "C7_HELP_POS_TacoMaker",
    "C7_HELP_POS_TacoStorage",
    "C7_HELP_POS_TacoVeg",
    "C7_HELP_POS_TacoChicken",
    "C7_HELP_POS_TacoSalad",
    "C7_HELP_POS_TacoDish",
    "C7_HELP_POS_Cocktail",
    "C7_HELP_POS_Cherry",
    "C7_HELP_POS_Churos",
    "C7_HELP_POS_ChurosMaker",
    "C7_HELP_POS_Caramel",
    "C7_HELP_POS_Chocolate",
    "C7_HELP_POS_Nachos",
    "C7_HELP_POS_Quesadilla",
    "C7_HELP_POS_Salsa",
    "C7_HELP_POS_Mayo",
    "C8_HELP_POS_WineMaker",
    "C8_HELP_POS_DuckFryer",
    "C8_HELP_POS_Potato",
    "C8_HELP_POS_Salad",
    "C8_HELP_POS_Oven",
    "C8_HELP_POS_Rice",
    "C8_HELP_POS_Pasta",
    "C8_HELP_POS_Blueberry",
    "C8_HELP_POS_Strawberry",
    "C8_HELP_POS_Chocolate",
    "C8_HELP_POS_Macroons",
    "C8_HELP_POS_CremeBrule",
    "C8_HELP_POS_Eclair",
    "C8_HELP_POS_Croissant",
    "C8_HELP_POS_SweetDish",
    "C8_HELP_POS_OvenDish"};

// The spellings are lookup keys matched letter for letter, RIGHT_BOTOM included; changing one here
// makes text that still uses it unknown to HandByName.
constexpr std::array<std::string_view, 6> kHandNames = {"DOWN", "UP", "LEFT_TOP", "LEFT_BOTTOM", "RIGHT_TOP", "RIGHT_BOTOM"};
// The length in the type has to grow with the list: a surplus name does not compile, while a
// missing one compiles and leaves an empty view at the end.
constexpr std::array<std::string_view, 3> kGirlNames = {"IDLE", "NORMAL", "SAD"};

// N is deduced from the table passed in, so the bound checked is that table's own length. The
// returned view points at a string literal and stays valid for the whole run.
template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
  // The sign is tested before the cast because a negative int turns into a huge size_t. With the
  // 93 positions, 92 gives C8_HELP_POS_OvenDish, while 93 and -1 give an empty view.
  return value >= 0 && static_cast<size_t>(value) < N ? names[static_cast<size_t>(value)] : std::string_view();
}

// The reverse of NameAt: a scan from the front whose index is the value, so LEFT_TOP in the hand
// table gives 2. The comparison is exact, case included, and the first match would win if a name
// stood twice.
template <size_t N>
int ValueOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<int>(i);
  // Table positions start at 0, so -1 cannot be mistaken for a value; the ByName functions test
  // for it with v < 0.
  return -1;
}

}  // namespace

std::string_view Name(HELP_ID id) {
  // Answered ahead of the table because kHelpNames has no such entry; the lookup alone could not
  // return this name.
  if (id == HELP_ID::NONE) return "NONE";
  return NameAt(kHelpNames, static_cast<int>(id));
}

// The cast passes on whatever number the enum holds, so a value forced in from outside the range
// reaches the check in NameAt and comes back empty.
std::string_view Name(HELP_POSTION_ID id) { return NameAt(kPositionNames, static_cast<int>(id)); }

std::string_view Name(HAND_ID id) {
  // Keeps the round trip whole: HandByName accepts the same word and gives the same id back.
  if (id == HAND_ID::NONE) return "NONE";
  return NameAt(kHandNames, static_cast<int>(id));
}

std::string_view Name(GIRL_ANIM_ID id) { return NameAt(kGirlNames, static_cast<int>(id)); }

// Two results must be kept apart: the text NONE is a known name and gives an optional that holds
// HELP_ID::NONE, while an unknown name gives an optional that holds nothing. A caller has to test
// the optional before it looks at the id.
std::optional<HELP_ID> HelpByName(std::string_view name) {
  if (name == "NONE") return HELP_ID::NONE;
  const int v = ValueOf(kHelpNames, name);
  // The optional is spelled out because nullopt and a bare HELP_ID have no common type for the
  // conditional.
  return v < 0 ? std::nullopt : std::optional<HELP_ID>(static_cast<HELP_ID>(v));
}

// The bare word NONE is unknown here; only the full HELP_POS_NONE gives the none position, with
// value 0.
std::optional<HELP_POSTION_ID> PositionByName(std::string_view name) {
  const int v = ValueOf(kPositionNames, name);
  return v < 0 ? std::nullopt : std::optional<HELP_POSTION_ID>(static_cast<HELP_POSTION_ID>(v));
}

std::optional<HAND_ID> HandByName(std::string_view name) {
  if (name == "NONE") return HAND_ID::NONE;
  const int v = ValueOf(kHandNames, name);
  return v < 0 ? std::nullopt : std::optional<HAND_ID>(static_cast<HAND_ID>(v));
}

// There is no none case: only the three table names are accepted, so SAD gives 2, while NONE or a
// lower-case sad gives nothing.
std::optional<GIRL_ANIM_ID> GirlAnimByName(std::string_view name) {
  const int v = ValueOf(kGirlNames, name);
  return v < 0 ? std::nullopt : std::optional<GIRL_ANIM_ID>(static_cast<GIRL_ANIM_ID>(v));
}

}  // namespace help_ids
