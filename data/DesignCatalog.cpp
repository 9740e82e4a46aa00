/*
 * Answers fixed questions about ids from constant tables: what a recipe is made of, which area it
 * falls in, which machine kinds can be upgraded and what a food's upgrade fields are called. The
 * recipe table is read by position, so its order must follow the recipe ids, and the area bounds
 * further down repeat the same grouping as plain numbers. The machine table is searched by id
 * instead. Food field names are not stored but put together on each call, from a stem and a
 * suffix. Nothing here changes at run time, and ids outside the tables get neutral answers.
 */
#include "data/DesignCatalog.hpp"

namespace design_catalog {
namespace {

using I = INGREDIENTS_IDS;

// Builds an entry priced from its main food. Unused toppings stay None, so M(I::Potato,
// I::Red_Sauce) becomes MainFood, Potato and the toppings {Red_Sauce, None}. The first topping is
// filled before the second, so None in the first place means a plain dish.
constexpr Composition M(I main, I t1 = I::None, I t2 = I::None) {
  return {PriceBase::MainFood, main, {t1, t2}};
}
// Builds an entry with a fixed base price. The main food is None here, so code that looks up an
// upgrade level must test the price base first. Besides all of area 4, recipes 49 and 50 in area 3
// use this form, so the area alone does not tell how a dish is priced.
constexpr Composition F(I t1 = I::None, I t2 = I::None) { return {PriceBase::FirstEntry, I::None, {t1, t2}}; }
// Relies on the member defaults of Composition, which give NoPrice and no foods. It keeps the
// place of a recipe that is not sold, namely ids 31, 45, 48, 51 and 52. Removing such a row would
// move every later recipe one id down. Different ids may also hold equal entries, as 37 and 38 do,
// so a composition cannot be turned back into an id.
constexpr Composition N() { return {}; }

// Indexed by recipe id.
constexpr std::array<Composition, design_ids::kRecipeCount> kCompositions{{
    // Area 0, ids 0 to 6.
    M(I::Coconut),
    M(I::Potato),
    M(I::Potato, I::Red_Sauce),
    M(I::Potato, I::Green_Chatani),
    M(I::Waffle),
    M(I::Waffle, I::Honey),
    M(I::Waffle, I::Honey, I::Berries),
    // Area 1, ids 7 to 21.
    M(I::Hot_chocolate),
    M(I::Veg_pizza),
    M(I::Veg_pizza, I::Garlic_bread),
    M(I::Veg_pizza, I::Salad),
    M(I::Chicken_pizza),
    M(I::Chicken_pizza, I::Garlic_bread),
    M(I::Chicken_pizza, I::Salad),
    M(I::Vanilla),
    M(I::Pista),
    M(I::BlackCurrent),
    M(I::Vanilla, I::Pista),
    M(I::Vanilla, I::BlackCurrent),
    M(I::Pista, I::BlackCurrent),
    M(I::Vanilla, I::Pista, I::BlackCurrent),
    M(I::Doughnut),
    // Area 2, ids 22 to 35.
    M(I::Soda),
    M(I::Fish),
    M(I::Fish, I::GreenMayo),
    M(I::Fish, I::WhiteMayo),
    M(I::Fish, I::GreenMayo, I::WhiteMayo),
    M(I::Lobster),
    M(I::Lobster, I::Onion),
    M(I::Lobster, I::Pineapple),
    M(I::Lobster, I::Onion, I::Pineapple),
    N(),
    M(I::Bread_Ham),
    M(I::Bread_Ham, I::Cheese),
    M(I::Custard),
    M(I::Clamp_soup),
    // Area 3, ids 36 to 52.
    M(I::R3_Juice),
    M(I::R3_Raw_Samosa),
    M(I::R3_Raw_Samosa),
    M(I::R3_Raw_Samosa, I::R3_Red_sauce),
    M(I::R3_Raw_Samosa, I::R3_Red_sauce),
    M(I::R3_Raw_Wada),
    M(I::R3_Raw_Wada),
    M(I::R3_Raw_Wada, I::R3_Pav),
    M(I::R3_Raw_Wada, I::R3_Pav),
    N(),
    M(I::R3_Bhaji, I::R3_Pav),
    M(I::R3_Bhaji, I::R3_Pav, I::R3_Onion),
    N(),
    F(I::R3_Green_Chatani),
    F(I::R3_Sambhar),
    N(),
    N(),
    // Area 4, ids 53 to 74: fixed base prices.
    F(),
    F(I::C5_WhippedCream),
    F(I::C5_MintLeaves),
    F(I::C5_WhippedCream, I::C5_MintLeaves),
    F(),
    F(I::C5_BoiledEggs),
    F(I::C5_ChineseCabbage),
    F(I::C5_BoiledEggs, I::C5_ChineseCabbage),
    F(),
    F(I::C5_BoiledEggs),
    F(I::C5_ChineseCabbage),
    F(I::C5_BoiledEggs, I::C5_ChineseCabbage),
    F(),
    F(I::C5_TentsuyuSauce),
    F(I::C5_WhiteRadish),
    F(I::C5_TentsuyuSauce, I::C5_WhiteRadish),
    F(),
    F(I::C5_TentsuyuSauce),
    F(I::C5_WhiteRadish),
    F(I::C5_TentsuyuSauce, I::C5_WhiteRadish),
    F(),
    F(),
    // Area 5, ids 75 to 101.
    M(I::C6_Beer),
    M(I::C6_Burger),
    M(I::C6_Burger, I::C6_Fries),
    M(I::C6_Burger, I::C6_Coke),
    M(I::C6_Burger, I::C6_Fries, I::C6_Coke),
    M(I::C6_HotDog),
    M(I::C6_HotDog, I::C6_Fries),
    M(I::C6_HotDog, I::C6_Coke),
    M(I::C6_HotDog, I::C6_Fries, I::C6_Coke),
    M(I::C6_FriedChicken),
    M(I::C6_FriedChicken, I::C6_Fries),
    M(I::C6_FriedChicken, I::C6_Coke),
    M(I::C6_FriedChicken, I::C6_Fries, I::C6_Coke),
    M(I::C6_Pestry_M),
    M(I::C6_Pestry_C),
    M(I::C6_Pestry_S),
    M(I::C6_Pestry_M, I::C6_Pestry_C),
    M(I::C6_Pestry_M, I::C6_Pestry_S),
    M(I::C6_Pestry_C, I::C6_Pestry_S),
    M(I::C6_Pestry_M, I::C6_Pestry_C, I::C6_Pestry_S),
    M(I::C6_IceCream_M),
    M(I::C6_IceCream_C),
    M(I::C6_IceCream_S),
    M(I::C6_IceCream_M, I::C6_IceCream_C),
    M(I::C6_IceCream_M, I::C6_IceCream_S),
    M(I::C6_IceCream_C, I::C6_IceCream_S),
    M(I::C6_IceCream_M, I::C6_IceCream_C, I::C6_IceCream_S),
    // Area 6, ids 102 to 120.
    M(I::C7_Taco),
    M(I::C7_Taco, I::C7_Veg),
    M(I::C7_Taco, I::C7_Chicken),
    M(I::C7_Taco, I::C7_Veg, I::C7_Salad),
    M(I::C7_Taco, I::C7_Chicken, I::C7_Salad),
    M(I::C7_Churos),
    M(I::C7_Churos, I::C7_Caramel),
    M(I::C7_Churos, I::C7_Chocolate),
    M(I::C7_Churos, I::C7_Caramel, I::C7_Chocolate),
    M(I::C7_Nachos),
    M(I::C7_Nachos, I::C7_Salasa),
    M(I::C7_Nachos, I::C7_Mayo),
    M(I::C7_Nachos, I::C7_Salasa, I::C7_Mayo),
    M(I::C7_Quesadilla),
    M(I::C7_Quesadilla, I::C7_Salasa),
    M(I::C7_Quesadilla, I::C7_Mayo),
    M(I::C7_Quesadilla, I::C7_Salasa, I::C7_Mayo),
    M(I::C7_Coctail),
    M(I::C7_Coctail, I::C7_Cherry),
    // Area 7, ids 121 to 141.
    M(I::C8_Sherry),
    M(I::C8_Duck),
    M(I::C8_Duck, I::C8_Salad),
    M(I::C8_Duck, I::C8_Potato),
    M(I::C8_Ratatouille),
    M(I::C8_Ratatouille, I::C8_Rice),
    M(I::C8_Ratatouille, I::C8_Pasta),
    M(I::C8_Bluberry),
    M(I::C8_Strawberry),
    M(I::C8_Chocolate),
    M(I::C8_Bluberry, I::C8_Strawberry),
    M(I::C8_Bluberry, I::C8_Chocolate),
    M(I::C8_Strawberry, I::C8_Chocolate),
    M(I::C8_Bluberry, I::C8_Strawberry, I::C8_Chocolate),
    M(I::C8_CremeBrulee),
    M(I::C8_Eclair),
    M(I::C8_Croissant),
    M(I::C8_CremeBrulee, I::C8_Eclair),
    M(I::C8_CremeBrulee, I::C8_Croissant),
    M(I::C8_Eclair, I::C8_Croissant),
    M(I::C8_CremeBrulee, I::C8_Eclair, I::C8_Croissant),
}};

using K = MACHINE_IDS;

// Each row gives id, area, maximum field, unlock field, starting maximum, starting unlock level,
// row list and stove flag. WAFFLE_FRYER, for example, starts with a maximum of 4 and unlocks at
// level 2. The strings are content field names, so their spelling and capitals must agree with the
// content, even where they differ from the enumerator. The size 34 is repeated in the return type
// of UpgradableMachines. An extra row does not compile, but a missing one leaves a zeroed entry
// with null names.
constexpr std::array<UpgradableMachine, 34> kMachines{{
    {K::COCONUT_MACHINE, 0, "COCONUT_MACHINE_MAX_UPGRADE", "COCONUT_MACHINE_UNLOCK_AT_LEVEL", 5, 1,
     "coconutMachineData", false},
    {K::POTATO_CHIP_FRYER, 0, "CHIP_FRYER_MAX_UPGRADE", "CHIP_FRYER_UNLOCK_AT_LEVEL", 5, 1, "chipFryerData",
     true},
    {K::WAFFLE_FRYER, 0, "WAFFLE_FRYER_MAX_UPGRADE", "WAFFLE_FRYER_UNLOCK_AT_LEVEL", 4, 2, "waffleFryerData",
     false},
    {K::Hot_chocolate_maker, 1, "HotChocolateMachine_MAX_UPGRADE", "HotChocolateMachine_UNLOCK_AT_LEVEL", 5,
     1, "HotChocolateMachineData", false},
    {K::Oven, 1, "Oven_MAX_UPGRADE", "Oven_UNLOCK_AT_LEVEL", 5, 1, "OvenMachineData", true},
    {K::Doughnut_maker, 1, "DonutFryer_MAX_UPGRADE", "DonutFryer_UNLOCK_AT_LEVEL", 4, 2, "DonutFryerData",
     false},
    {K::Soda_Freezer, 2, "SodaFreezer_MAX_UPGRADE", "SodaFreezer_UNLOCK_AT_LEVEL", 5, 1, "SodaFreezerData",
     false},
    {K::Custard_Bowl, 2, "CustardBowl_MAX_UPGRADE", "CustardBowl_UNLOCK_AT_LEVEL", 4, 2, "CustardBowlData",
     false},
    {K::Clamp_Soup_Bowl, 2, "ClampSoupBowl_MAX_UPGRADE", "ClampSoupBowl_UNLOCK_AT_LEVEL", 4, 2,
     "ClampSoupBowlData", false},
    {K::Grill_Machine, 2, "GrillMachine_MAX_UPGRADE", "GrillMachine_UNLOCK_AT_LEVEL", 5, 1,
     "GrillMachineData", true},
    {K::Ham_Maker, 2, "HamMaker_MAX_UPGRADE", "HamMaker_UNLOCK_AT_LEVEL", 4, 2, "HamMakerData", false},
    {K::R3_JUICER, 3, "R3_JuiceMaker_Max_Upgrade", "R3_JuiceMaker_Unlock_At_Level", 4, 1, "R3_JuiceMakerData",
     false},
    {K::R3_DEEP_FRYER, 3, "R3_DeefFryer_Max_Upgrade", "R3_DeefFryer_Unlock_At_Level", 4, 1,
     "R3_DeefFryerData", true},
    {K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, 3, "R3_Samosa_Assembler_Max_Upgrade",
     "R3_Samosa_Assembler_Unlock_At_Level", 2, 1, "R3_SamosaAssembleData", false},
    {K::R3_UNFRIED_WADA_INGREDIENT_MACHINE, 3, "R3_Wada_Assembler_Max_Upgrade",
     "R3_Wada_Assembler_Unlock_At_Level", 2, 1, "R3_WadaAssembleData", false},
    {K::R3_PAV_BHAJI_MACHINE, 3, "R3_PavBhajiMachine_Max_Upgrade", "R3_PavBhajiMachine_Unlock_At_Level", 4, 1,
     "R3_PavBhajiMachineData", false},
    {K::R3_IDLIMAKER, 3, "R3_IdliMaker_Max_Upgrade", "R3_IdliMaker_Unlock_At_Level", 4, 1, "R3_IdliMakerData",
     false},
    {K::C5_MELON_SODA_MACHINE, 4, "C5_MelonSodaMachine_Max_Upgrade", "C5_MelonSodaMachine_Unlock_At_Level", 2,
     1, "C5_MelonSodaMachineData", false},
    {K::C5_OVEN_MACHINE, 4, "C5_Oven_Max_Upgrade", "C5_Oven_Unlock_At_Level", 2, 1, "C5_CakeOvenMachineData",
     false},
    {K::C5_SUSHI_MACHINE, 4, "C5_SushiMachine_Max_Upgrade", "C5_SushiMachine_Unlock_At_Level", 2, 1,
     "C5_SushiMachineData", false},
    {K::C5_FISH_FRYER, 4, "C5_FishFryer_Max_Upgrade", "C5_FishFryer_Unlock_At_Level", 2, 1,
     "C5_FishFryerData", true},
    {K::C5_GRILE_MACHINE, 4, "C5_Grile_Max_Upgrade", "C5_Grile_Unlock_At_Level", 2, 1, "C5_GrileMachineData",
     false},
    {K::C5_NOODLE_FRYER, 4, "C5_NoodleFryer_Max_Upgrade", "C5_NoodleFryer_Unlock_At_Level", 2, 1,
     "C5_NoodleFryerData", true},
    {K::C5_REFRIGERATOR, 4, "C5_Refrigerator_Max_Upgrade", "C5_Refrigerator_Unlock_At_Level", 2, 1,
     "C5_RefrigeratorMachineData", false},
    {K::C6_BEER_MACHINE, 5, "C6_BeerMachine_Max_Upgrade", "C6_BeerMachine_Unlock_At_Level", 2, 1,
     "C6_BeerMachineData", false},
    {K::C6_BURGER_MACHINE, 5, "C6_BurgerMachine_Max_Upgrade", "C6_BurgerMachine_Unlock_At_Level", 2, 1,
     "C6_BurgerMachineData", true},
    {K::C6_HOTDOG_MACHINE, 5, "C6_HotDogMachine_Max_Upgrade", "C6_HotDogMachine_Unlock_At_Level", 2, 1,
     "C6_HotDogMachineData", true},
    {K::C6_FRIEDCHICKEN_MACHINE, 5, "C6_FriedChickenMachine_Max_Upgrade",
     "C6_FriedChickenMachine_Unlock_At_Level", 2, 1, "C6_FriedChickenMachineData", true},
    {K::C7_COCKTAIL_MACHINE, 6, "C7_CocktailMachine_Max_Upgrade", "C7_CocktailMachine_Unlock_At_Level", 2, 1,
     "C7_CocktailMachineData", false},
    {K::C7_TACO_MACHINE, 6, "C7_TacoMachine_Max_Upgrade", "C7_TacoMachine_Unlock_At_Level", 2, 1,
     "C7_TacoMachineData", true},
    {K::C7_CHUROS_MACHINE, 6, "C7_ChurosMachine_Max_Upgrade", "C7_ChurosMachine_Unlock_At_Level", 2, 1,
     "C7_ChurosMachineData", true},
    {K::C8_WINE_MAKER, 7, "C8_WineMachine_Max_Upgrade", "C8_WineMachine_Unlock_At_Level", 2, 1,
     "C8_WineMachineData", false},
    {K::C8_DUCK_FRYER, 7, "C8_DuckFryer_Max_Upgrade", "C8_DuckFryer_Unlock_At_Level", 2, 1,
     "C8_DuckFryerMachineData", true},
    {K::C8_Oven, 7, "C8_Oven_Max_Upgrade", "C8_Oven_Unlock_At_Level", 2, 1, "C8_OvenMachineData", true},
}};

// Foods whose field stem is not their own name.
struct Stem {
  // Compared for equality in a linear search, so the order of the rows has no effect, and the
  // first row of an id wins.
  I id;
  // Holds the part before the suffix, including an area prefix such as R3_ where the field has
  // one.
  const char* stem;
};
// Only exceptions belong here, because a food without a row uses its enumerator name. Doughnut is
// listed since its fields begin with Donut, while Waffle needs no row.
constexpr Stem kStems[] = {
    {I::Hot_chocolate, "HotChocolate"},
    {I::Veg_pizza, "VegPizza"},
    {I::Garlic_bread, "GarlicBread"},
    {I::Chicken_pizza, "ChickenPizza"},
    {I::Doughnut, "Donut"},
    {I::Bread_Ham, "BreadHam"},
    {I::Clamp_soup, "ClampSoup"},
    {I::Pineapple, "PineApple"},
    {I::R3_Raw_Samosa, "R3_Samosa"},
    {I::R3_Raw_Wada, "R3_Wada"},
    {I::R3_Red_sauce, "R3_RedSauce"},
    {I::R3_Green_Chatani, "R3_Greenchatini"},
    {I::C7_Salasa, "C7_Salsa"},
    {I::C7_Quesadilla, "C7_Quessadilla"},
    {I::C7_Coctail, "C7_Cocktail"},
    {I::C8_Bluberry, "C8_Blueberry"},
};

// Expects a valid food id, which both callers check first. For any other id the name lookup gives
// empty text, and so would this.
std::string FoodStem(I id) {
  for (const auto& s : kStems)
    if (s.id == id) return s.stem;
  // The name is a string_view, which does not turn into a std::string by itself, hence the
  // explicit construction.
  return std::string(design_ids::Name(id));
}

// Foods of areas 0 to 2 spell their fields in capitals.
bool OldStyleFood(I id) { return static_cast<int>(id) <= static_cast<int>(I::WhiteMayo); }

}  // namespace

// The reference points to static storage in both cases, so callers may keep it for the whole run.
const Composition& CompositionOf(RECEIPE_ID id) {
  static const Composition kNone{};
  // The range check comes before the cast, since a negative id would become a huge index. Both
  // branches are const objects of the same type, so the expression yields a reference to one of
  // them and not to a temporary copy.
  return design_ids::IsRecipe(id) ? kCompositions[static_cast<size_t>(id)] : kNone;
}

// Each number is the last id of its area, and the tests must stay in rising order because each
// relies on the ones before it. Id 36 fails the test against 35 and passes the one against 52,
// which gives area 3. Adding recipes to an area means moving its bound and all later ones.
int AreaOfRecipe(int recipeId) {
  if (recipeId <= 6) return 0;  // negative ids too
  if (recipeId <= 21) return 1;
  if (recipeId <= 35) return 2;
  if (recipeId <= 52) return 3;
  if (recipeId <= 74) return 4;
  if (recipeId <= 101) return 5;
  if (recipeId <= 120) return 6;
  // Ids above 141 end here too, so the result is always 0 to 7 and does not show that an id is
  // valid. Use IsRecipe for that.
  return 7;
}

const std::array<UpgradableMachine, 34>& UpgradableMachines() { return kMachines; }

// Scans the rows one by one, which is enough for 34 entries and does not depend on their order.
// The pointer leads into the constant table, so the caller must not free it.
const UpgradableMachine* FindUpgradableMachine(MACHINE_IDS id) {
  for (const auto& m : kMachines)
    if (m.id == id) return &m;
  return nullptr;
}

// Kinds without a row, such as DUSTBIN, give a null pointer, and the && then yields false without
// reading the flag.
bool IsStove(MACHINE_IDS id) {
  const UpgradableMachine* m = FindUpgradableMachine(id);
  return m && m->stove;
}

// Without the range check, None would produce the bare suffix _MAX_UPGRADE: its name is empty, and
// its value -1 also counts as an old-style food.
std::string FoodMaxField(INGREDIENTS_IDS id) {
  if (!design_ids::IsIngredient(id)) return {};
  // The suffix depends on the id and not on the stem. Doughnut (15) gives Donut_MAX_UPGRADE, while
  // R3_Raw_Samosa (27), the first food after WhiteMayo, gives R3_Samosa_Max_Upgrade.
  return FoodStem(id) + (OldStyleFood(id) ? "_MAX_UPGRADE" : "_Max_Upgrade");
}

// Uses the same stem and the same capitals rule as FoodMaxField, so both fields of a food change
// together when its stem row is edited.
std::string FoodUnlockField(INGREDIENTS_IDS id) {
  if (!design_ids::IsIngredient(id)) return {};
  return FoodStem(id) + (OldStyleFood(id) ? "_UNLOCK_AT_LEVEL" : "_Unlock_At_Level");
}

}  // namespace design_catalog
