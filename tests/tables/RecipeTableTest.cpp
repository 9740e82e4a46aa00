/*
 * Checks what the recipe table answers for dishes and ingredients by id: row position, times,
 * prices, upgrade prices and XP. Two kinds of miss are kept apart. An id without a row gets a
 * neutral value and logs no error, while an upgrade level outside a row's list gets 0 and is
 * logged. The expected numbers are literals from the test content, so a change to those tables has
 * to be matched here.
 */
#include <gtest/gtest.h>

#include "TablesFixture.hpp"

namespace {

using I = INGREDIENTS_IDS;
using R = RECEIPE_ID;

using RecipeTable = TablesFixture;

TEST_F(RecipeTable, TakesTheContentRows) {
  EXPECT_EQ(recipes().receipedata.size(), 22u + 17u);
  EXPECT_EQ(recipes().ingdata.size(), 87u);
  // Positions count from 0 and -1 means no row, so 0 is a real hit and callers must not test the
  // result for truth.
  EXPECT_EQ(recipes().getReceipeDataObjectIndex(R::COCONUT_WATER), 0);
  EXPECT_EQ(recipes().getReceipeDataObjectIndex(R::C8_Eclair), -1);
  EXPECT_EQ(recipes().getIngredientDataObjectIndex(I::Honey), 5);
  EXPECT_EQ(recipes().getIngredientDataObjectIndex(I::None), -1);
  EXPECT_FLOAT_EQ(recipes().GetReceipeCookingTime(R::WAFFLE), 3.0f);
  EXPECT_FLOAT_EQ(recipes().GetReceipeBurningTime(R::WAFFLE), 6.0f);
  EXPECT_EQ(recipes().getRecipeType(R::WAFFLE), RECEIPE_TYPE::BASIC);
  EXPECT_EQ(recipes().getRecipeType(R::WAFFLE_WITH_HONEY), RECEIPE_TYPE::MIXED);
  EXPECT_FLOAT_EQ(recipes().getRecipeUnlockedLevel(R::WAFFLE_WITH_HONEY), 3.0f);
}

TEST_F(RecipeTable, IdsWithoutARowAnswerTheirNoRowValues) {
  // A named dish that has no row, the NONE value and a bare number cast to the enum must all take
  // the same path.
  for (R id : {R::C8_Eclair, R::NONE, static_cast<R>(142)}) {
    EXPECT_EQ(recipes().GetReceipeCookingTime(id), 0.0f);
    EXPECT_EQ(recipes().GetReceipeBurningTime(id), 0.0f);
    EXPECT_EQ(recipes().GetReceipeWaitTime(id), 0.0f);
    EXPECT_EQ(recipes().GetReceipePrice(id), 0);
    EXPECT_EQ(recipes().GetReceipePrice(id, 1), 0);
    EXPECT_EQ(recipes().GetReceipeMaxPrice(id), 0);
    EXPECT_EQ(recipes().GetReceipeUpgradePrice(id, 1), 0);
    EXPECT_EQ(recipes().GetReceipeXpOnUpgrade(id, 1), 0);
    EXPECT_EQ(recipes().getRecipeUnlockedLevel(id), 0.0f);
    EXPECT_EQ(recipes().getRecipeType(id), RECEIPE_TYPE::NONE);
    // No row also means no lock, in line with the unlock level of 0 above.
    EXPECT_TRUE(recipes().IsRecipeUnlocked(id));
  }
  EXPECT_EQ(recipes().GetIngredientPrice(I::None), 0);
  EXPECT_EQ(recipes().GetIngredientPrice(static_cast<I>(87), 0), 0);
  EXPECT_EQ(recipes().GetIngredientMaxPrice(I::None), 0);
  EXPECT_EQ(recipes().GetIngredientUpgradePrice(I::None, 1), 0);
  EXPECT_EQ(recipes().GetIngredientXpOnUpgrade(I::None, 1), 0);
  // Asking for an id without a row is an ordinary question, not a content fault, so nothing above
  // may raise the error count.
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(RecipeTable, ExplicitUpgradeLevels) {
  // Price lists are indexed by upgrade level from 0. WAFFLE holds three entries, so level 2 is the
  // last one and its 430 is also the maximum.
  EXPECT_EQ(recipes().GetReceipePrice(R::WAFFLE, 2), 430);
  EXPECT_EQ(recipes().GetReceipeMaxPrice(R::WAFFLE), 430);
  EXPECT_EQ(recipes().GetReceipeUpgradePrice(R::WAFFLE, 1), 1004);
  EXPECT_EQ(recipes().GetReceipeXpOnUpgrade(R::WAFFLE, 2), 3);
  EXPECT_EQ(recipes().GetIngredientPrice(I::Honey, 1), 7);
  EXPECT_EQ(recipes().GetIngredientMaxPrice(I::Honey), 8);
  EXPECT_EQ(recipes().GetIngredientUpgradePrice(I::Honey, 2), 905);
  EXPECT_EQ(recipes().GetIngredientXpOnUpgrade(I::Honey, 1), 1);
}

TEST_F(RecipeTable, UpgradeLevelsBeyondARowFindNothingAndLogOnce) {
  // The same misses are repeated so that the counts of 1 below prove one message for each list and
  // entry, not one for each call. Entries 3 and -1 of the same list are reported separately.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(recipes().GetReceipePrice(R::WAFFLE, 3), 0);
    EXPECT_EQ(recipes().GetReceipePrice(R::WAFFLE, -1), 0);
    EXPECT_EQ(recipes().GetIngredientUpgradePrice(I::Honey, 7), 0);
  }
  EXPECT_EQ(log().Count("receipePrice of WAFFLE has no entry 3 (it holds 3)"), 1u) << log().Dump();
  EXPECT_EQ(log().Count("receipePrice of WAFFLE has no entry -1"), 1u);
  EXPECT_EQ(log().Count("UpgradePrice of Honey has no entry 7"), 1u);
}

TEST_F(RecipeTable, UpgradesScreenFoodPrices) {
  // The juice's prices live in its recipe row even though the food has a row too.
  ASSERT_GE(recipes().getIngredientDataObjectIndex(I::R3_Juice), 0);
  EXPECT_EQ(recipes().GetFoodPrice(I::R3_Juice, 1), 3620);
  EXPECT_EQ(recipes().GetFoodMaxPrice(I::R3_Juice), 3630);
  // A base food shows its own price, not the dish's.
  EXPECT_EQ(recipes().GetFoodPrice(I::Potato, 1), 3);
  EXPECT_EQ(recipes().GetFoodMaxPrice(I::Potato), 4);
  EXPECT_EQ(recipes().GetFoodPrice(I::None, 1), 0);
  EXPECT_EQ(recipes().GetFoodPrice(static_cast<I>(87), 1), 0);
  EXPECT_EQ(recipes().GetFoodMaxPrice(static_cast<I>(87)), 0);
}

TEST_F(RecipeTable, DishesWithoutAPricePayNothingEvenWithARow) {
  // Without this check the 0 below could come from a missing row, which is a different case.
  ASSERT_GE(recipes().getReceipeDataObjectIndex(R::Bread), 0);
  EXPECT_EQ(recipes().GetReceipePrice(R::Bread), 0);
  EXPECT_EQ(recipes().GetReceipePrice(R::Bread, 1), 3120);  // the row itself is still readable
}

}  // namespace
