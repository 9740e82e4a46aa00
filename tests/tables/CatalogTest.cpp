/*
 * Pins the lookup tables that the design data is read through: the numeric ids and their names,
 * the foods each dish is made of, the areas, and the field names used for content keys and titles.
 * Ids are cast from plain integers, often one step outside the valid range, to show that an
 * unknown id gets an empty name, no area error and no crash. The tests share no state and need no
 * engine, so they can run in any order. Several compare whole sets gathered over the full id
 * range, so an extra entry fails as surely as a lost one.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/DesignCatalog.hpp"
#include "data/DesignIds.hpp"
#include "data/ReceipeDeseigner.hpp"

namespace {

using design_catalog::PriceBase;
using I = INGREDIENTS_IDS;
using R = RECEIPE_ID;
using K = MACHINE_IDS;

// Content may refer to ids by number, so inserting or reordering an enumerator would silently give
// existing numbers a new meaning. The values near the end of each enum catch a shift anywhere
// before them.
TEST(DesignIds, NamesAndValuesMatch) {
  EXPECT_EQ(static_cast<int>(R::C8_Creme_Brulee_Eclair_Croissant), 141);
  EXPECT_EQ(static_cast<int>(R::CoffeeJelly), 53);
  EXPECT_EQ(static_cast<int>(R::C6_Beer), 75);
  EXPECT_EQ(static_cast<int>(I::C8_Croissant), 86);
  EXPECT_EQ(static_cast<int>(I::Custard), 21);
  EXPECT_EQ(static_cast<int>(K::C8_SUPER_DUCK_FRYER_FOR_DEVELOPER), 111);
  EXPECT_EQ(static_cast<int>(K::Doughnut_maker), 15);
  EXPECT_EQ(static_cast<int>(K::C7_SALASA_INGREDIENT_MACHINE), 96);
  EXPECT_EQ(static_cast<int>(K::C6_ICECREAM_MACHINE), 80);
  EXPECT_EQ(design_ids::Name(R::Vanilla_pista), "Vanilla_pista");
  EXPECT_EQ(design_ids::Name(R::NONE), "");
  // 142 is one past the last recipe, 141, so this probes the upper bound of the name table.
  EXPECT_EQ(design_ids::Name(static_cast<R>(142)), "");
  // Goes from id to name and back for each machine. Two machines with the same name would fail
  // here, because the name can lead back to only one of them.
  for (int i = 0; i < design_ids::kMachineCount; ++i)
    EXPECT_EQ(static_cast<int>(design_ids::MachineByName(design_ids::Name(static_cast<K>(i)))), i);
  EXPECT_EQ(design_ids::IngredientByName("Honey"), I::Honey);
  EXPECT_EQ(design_ids::IngredientByName("Jam"), I::None);
}

TEST(DesignCatalog, EveryDishIsMadeOfFoodsOfItsOwnArea) {
  // Catches a shifted row in the composition table.
  for (int id = 0; id < design_ids::kRecipeCount; ++id) {
    const auto& c = design_catalog::CompositionOf(static_cast<R>(id));
    int area = design_catalog::AreaOfRecipe(id);
    // The main food is checked only where it sets the price. Dishes with another price base are
    // still checked through their toppings.
    if (c.base == PriceBase::MainFood) {
      EXPECT_EQ(design_ids::AreaOfIngredient(c.mainFood), area) << id;
    }
    for (I t : c.toppings) {
      // Unfilled topping places hold None, which belongs to no area and has to be skipped.
      if (t != I::None) {
        EXPECT_EQ(design_ids::AreaOfIngredient(t), area) << id;
      }
    }
  }
}

TEST(DesignCatalog, PriceBases) {
  std::set<int> noPrice, firstEntry;
  for (int id = 0; id < design_ids::kRecipeCount; ++id) {
    auto base = design_catalog::CompositionOf(static_cast<R>(id)).base;
    if (base == PriceBase::NoPrice) noPrice.insert(id);
    if (base == PriceBase::FirstEntry) firstEntry.insert(id);
  }
  EXPECT_EQ(noPrice, (std::set<int>{31, 45, 48, 51, 52}));
  std::set<int> fixed{49, 50};
  // 53 to 74 is the whole of area 4, as the area boundary test shows, so each dish there has a
  // fixed base, along with 49 and 50 from area 3.
  for (int id = 53; id <= 74; ++id) fixed.insert(id);
  EXPECT_EQ(firstEntry, fixed);

  const auto& pastry = design_catalog::CompositionOf(R::C6_Pestry_CS);
  EXPECT_EQ(pastry.mainFood, I::C6_Pestry_C);
  EXPECT_EQ(pastry.toppings[0], I::C6_Pestry_S);
  const auto& last = design_catalog::CompositionOf(R::C8_Creme_Brulee_Eclair_Croissant);
  EXPECT_EQ(last.mainFood, I::C8_CremeBrulee);
  EXPECT_EQ(last.toppings[1], I::C8_Croissant);
  EXPECT_EQ(design_catalog::CompositionOf(R::NONE).base, PriceBase::NoPrice);
}

TEST(DesignCatalog, StovesAreExactlyTheThirteenKinds) {
  std::set<K> stoves;
  // Starts at -1 and includes kMachineCount itself, so the ids just outside the enum are asked too
  // and must not count as stoves.
  for (int i = -1; i <= design_ids::kMachineCount; ++i)
    if (design_catalog::IsStove(static_cast<K>(i))) stoves.insert(static_cast<K>(i));
  EXPECT_EQ(stoves, (std::set<K>{K::POTATO_CHIP_FRYER, K::Oven, K::Grill_Machine, K::R3_DEEP_FRYER,
                                 K::C5_FISH_FRYER, K::C5_NOODLE_FRYER, K::C6_BURGER_MACHINE,
                                 K::C6_HOTDOG_MACHINE, K::C6_FRIEDCHICKEN_MACHINE, K::C7_TACO_MACHINE,
                                 K::C7_CHUROS_MACHINE, K::C8_DUCK_FRYER, K::C8_Oven}));
}

TEST(DesignCatalog, FoodFieldNames) {
  EXPECT_EQ(design_catalog::FoodMaxField(I::Coconut), "Coconut_MAX_UPGRADE");
  EXPECT_EQ(design_catalog::FoodUnlockField(I::Coconut), "Coconut_UNLOCK_AT_LEVEL");
  // The keys follow the spelling used in the content, which can differ from the enumerator:
  // Doughnut is stored as Donut.
  EXPECT_EQ(design_catalog::FoodMaxField(I::Doughnut), "Donut_MAX_UPGRADE");
  EXPECT_EQ(design_catalog::FoodMaxField(I::Hot_chocolate), "HotChocolate_MAX_UPGRADE");
  EXPECT_EQ(design_catalog::FoodMaxField(I::WhiteMayo), "WhiteMayo_MAX_UPGRADE");
  EXPECT_EQ(design_catalog::FoodMaxField(I::R3_Raw_Samosa), "R3_Samosa_Max_Upgrade");
  EXPECT_EQ(design_catalog::FoodMaxField(I::C7_Coctail), "C7_Cocktail_Max_Upgrade");
  EXPECT_EQ(design_catalog::FoodUnlockField(I::C7_Coctail), "C7_Cocktail_Unlock_At_Level");
  EXPECT_EQ(design_catalog::FoodUnlockField(I::C8_Bluberry), "C8_Blueberry_Unlock_At_Level");
  EXPECT_EQ(design_catalog::FoodMaxField(I::None), "");
  // Every field name is distinct, so no two foods share a content key.
  std::set<std::string> names;
  for (int i = 0; i < design_ids::kIngredientCount; ++i) {
    names.insert(design_catalog::FoodMaxField(static_cast<I>(i)));
    names.insert(design_catalog::FoodUnlockField(static_cast<I>(i)));
  }
  for (const auto& m : design_catalog::UpgradableMachines()) {
    names.insert(m.maxField);
    names.insert(m.unlockField);
    names.insert(m.rowList);
  }
  // The set drops duplicates, so a shared key makes the total too small. 87 foods give 174 names
  // and 34 machines give 102, which makes 276; RecommendedList brings it to 277.
  EXPECT_EQ(names.size(), 2u * 87u + 3u * 34u);
  // Together with RecommendedList these are the table's 277 fields.
  EXPECT_EQ(names.size() + 1, 277u);
}

TEST(DesignCatalog, AreaOfRecipeBoundaries) {
  struct Case {
    int id, area;
  };
  // The pairs sit on both sides of each border, such as 6 and 7 for areas 0 and 1. Ids below the
  // range fall into area 0 and ids above it into area 7, so the result can index an eight-area
  // list.
  for (Case c : {Case{-1, 0}, Case{-20, 0}, Case{0, 0}, Case{6, 0}, Case{7, 1}, Case{21, 1}, Case{22, 2},
                 Case{35, 2}, Case{36, 3}, Case{52, 3}, Case{53, 4}, Case{74, 4}, Case{75, 5}, Case{101, 5},
                 Case{102, 6}, Case{120, 6}, Case{121, 7}, Case{141, 7}, Case{500, 7}})
    EXPECT_EQ(ReceipeDeseigner::getAreaIndexOfRecipe(static_cast<R>(c.id)), c.area) << c.id;
}

TEST(ReceipeTitles, Fields) {
  using namespace receipe_titles;
  EXPECT_EQ(RecipeField(R::COCONUT_WATER), "COCONUT_WATER");
  EXPECT_EQ(RecipeField(R::Hot_chocolate), "Hot_chocolate");  // shared with the food
  EXPECT_EQ(RecipeField(R::Sushi), "C5_Sushi");
  EXPECT_EQ(RecipeField(R::Sushi_with_WhiteRadish), "C5_Sushi_with_WhiteRadish");
  EXPECT_EQ(RecipeField(R::CoffeeJelly), "C5_CoffeeJelly");
  EXPECT_EQ(RecipeField(R::MelonSoda), "C5_MelonSoda");
  EXPECT_EQ(RecipeField(R::C6_Beer), "C6_Beer");
  EXPECT_EQ(RecipeField(R::R3_PAV_BAHAJI), "R3_PAV_BHAJI");
  EXPECT_EQ(RecipeField(R::C6_FiedChicken), "C6_FriedChicken");
  // Only the plain dish has a corrected spelling; the one with fries keeps that of its enumerator.
  EXPECT_EQ(RecipeField(R::C6_FiedChicken_Fries), "C6_FiedChicken_Fries");
  EXPECT_EQ(RecipeField(R::C8_Creme_Brulee), "C8_CremeBrulee");
  // A macaroon dish of one flavour borrows the field of that flavour, while a mix such as
  // C8_BS_Macrooni has its own.
  EXPECT_EQ(RecipeField(R::C8_B_Macrooni), "C8_Bluberry");
  EXPECT_EQ(RecipeField(R::C8_S_Macrooni), "C8_Strawberry");
  EXPECT_EQ(RecipeField(R::C8_C_Macrooni), "C8_Chocolate");
  EXPECT_EQ(RecipeField(R::C8_BS_Macrooni), "C8_BS_Macrooni");
  for (R none : {R::Bread, R::R3_BHAJI, R::R3_IDLI, R::R3_UNFRIED_SAMOSA, R::R3_UNFRIED_WADA, R::NONE,
                 static_cast<R>(142), static_cast<R>(-7)})
    EXPECT_EQ(RecipeField(none), "") << static_cast<int>(none);

  EXPECT_EQ(IngredientField(I::Coconut), "Coconut");
  EXPECT_EQ(IngredientField(I::R3_Raw_Samosa), "R3_Samosa");
  EXPECT_EQ(IngredientField(I::R3_Raw_Wada), "R3_Wada");
  EXPECT_EQ(IngredientField(I::C7_Churos), "C7_Churros");
  EXPECT_EQ(IngredientField(I::C7_Coctail), "C7_Cocktail");
  EXPECT_EQ(IngredientField(I::None), "");
  EXPECT_EQ(IngredientField(static_cast<I>(87)), "");

  // The same food can lead to two titles: Coconut is "Coconut" as a food but "COCONUT_WATER" as
  // the dish made from it. Red_Sauce gives its own name in this lookup.
  EXPECT_EQ(DishFieldOfFood(I::Coconut), "COCONUT_WATER");
  EXPECT_EQ(DishFieldOfFood(I::Potato), "POTATO_CHIPS");
  EXPECT_EQ(DishFieldOfFood(I::C7_Coctail), "C7_Cocktail");
  EXPECT_EQ(DishFieldOfFood(I::Red_Sauce), "Red_Sauce");

  EXPECT_EQ(MachineField(K::Oven), "Oven");
  EXPECT_EQ(MachineField(K::C8_SUPER_DUCK_FRYER_FOR_DEVELOPER), "C8_SUPER_DUCK_FRYER_FOR_DEVELOPER");
  EXPECT_EQ(MachineField(K::POTATO_CHIP_FRYER), "Chip_Fryer");
  EXPECT_EQ(MachineField(K::C6_FRIEDCHICKEN_MACHINE), "C6_FRIED_CHICKEN_MACHINE");
  EXPECT_EQ(MachineField(K::R3_UNFRIED_WADA_INGREDIENT_MACHINE), "R3_WADA_ASSEMBLER");
  // The extra storages of different areas share one title field.
  EXPECT_EQ(MachineField(K::C1_EXTRA_STORAGE), "Extra_Storage");
  EXPECT_EQ(MachineField(K::C8_EXTRA_STORAGE), "Extra_Storage");
  for (K none : {K::DUSTBIN, K::STORAGE, K::C6_PESTRY_MACHINE, K::C6_ICECREAM_MACHINE,
                 K::C7_TACO_CONTAINER_MACHINE, K::C8_MACROONS_MACHINE, K::C8_SWEET_DISH_MACHINE,
                 K::HONEY_INGREDIENT_MACHINE, K::NONE, static_cast<K>(112)})
    EXPECT_EQ(MachineField(none), "") << static_cast<int>(none);
}

}  // namespace
