#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TablesFixture.hpp"

namespace {

using I = INGREDIENTS_IDS;
using R = RECEIPE_ID;

// The first row of an id, the slow way.
int WalkRecipes(const ReceipeDeseigner& t, R id) {
  for (size_t i = 0; i < t.receipedata.size(); ++i)
    if (t.receipedata[i].receipeId == id) return static_cast<int>(i);
  return -1;
}
int WalkIngredients(const ReceipeDeseigner& t, I id) {
  for (size_t i = 0; i < t.ingdata.size(); ++i)
    if (t.ingdata[i].ingId == id) return static_cast<int>(i);
  return -1;
}

// A food id that no row has.
I UnusedFood(const ReceipeDeseigner& t) {
  for (int v = 0;; ++v)
    if (WalkIngredients(t, static_cast<I>(v)) < 0) return static_cast<I>(v);
}

using RowIndex = TablesFixture;

// Each case changes the rows after a first look (which makes the index) and
// then every id must still find the row a walk finds.
struct Case {
  std::string name;
  std::function<void(ReceipeDeseigner&)> change;
};

TEST_F(RowIndex, FindsTheRowAWalkFindsAfterTheRowsChange) {
  auto row = [](R id) {
    RECEIPE_DATA r;
    r.receipeId = id;
    return r;
  };
  auto food = [](I id) {
    INGREDIENT_DATA r;
    r.ingId = id;
    return r;
  };
  const std::vector<Case> cases = {
      {"unchanged", [](ReceipeDeseigner&) {}},
      {"a row added at the end", [&](ReceipeDeseigner& t) { t.receipedata.push_back(row(R::C8_Eclair)); }},
      {"a row added in front", [&](ReceipeDeseigner& t) {
         t.receipedata.insert(t.receipedata.begin(), row(R::C8_Eclair));
         t.ingdata.insert(t.ingdata.begin(), food(I::C8_Eclair));
       }},
      {"a row removed", [](ReceipeDeseigner& t) {
         t.receipedata.erase(t.receipedata.begin());
         t.ingdata.erase(t.ingdata.begin() + 5);
       }},
      {"two rows swapped in place", [](ReceipeDeseigner& t) {
         std::swap(t.receipedata[0], t.receipedata[1]);
         std::swap(t.ingdata[4], t.ingdata[5]);
       }},
      // Ids stay one to a row (the loader refuses a second): a row changed in
      // place takes an id no row has.
      {"an id changed in place", [](ReceipeDeseigner& t) {
         t.receipedata[2].receipeId = R::C8_Eclair;
         t.ingdata[3].ingId = UnusedFood(t);
       }},
      {"an id given a second row in front", [&](ReceipeDeseigner& t) {
         t.receipedata.insert(t.receipedata.begin(), row(t.receipedata[3].receipeId));
         t.ingdata.insert(t.ingdata.begin(), food(I::Honey));
       }},
      {"a second row at the end", [&](ReceipeDeseigner& t) {
         t.receipedata.push_back(row(R::WAFFLE));
         t.ingdata.push_back(food(I::Honey));
       }},
      {"no rows", [](ReceipeDeseigner& t) {
         t.receipedata.clear();
         t.ingdata.clear();
       }},
  };
  std::vector<R> recipeIds{R::NONE, static_cast<R>(142)};
  for (int i = 0; i <= 141; ++i) recipeIds.push_back(static_cast<R>(i));
  std::vector<I> foodIds{I::None, I::C8_Eclair, I::Honey, UnusedFood(recipes())};
  for (const auto& r : recipes().ingdata) foodIds.push_back(r.ingId);

  const std::vector<RECEIPE_DATA> shippedRecipes = recipes().receipedata;
  const std::vector<INGREDIENT_DATA> shippedFoods = recipes().ingdata;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReceipeDeseigner& t = recipes();
    t.receipedata = shippedRecipes;
    t.ingdata = shippedFoods;
    // The first look, then the change, then looks through whatever the index kept.
    EXPECT_EQ(t.getReceipeDataObjectIndex(R::WAFFLE), WalkRecipes(t, R::WAFFLE));
    EXPECT_EQ(t.getIngredientDataObjectIndex(I::Honey), WalkIngredients(t, I::Honey));
    c.change(t);
    for (R id : recipeIds) EXPECT_EQ(t.getReceipeDataObjectIndex(id), WalkRecipes(t, id)) << static_cast<int>(id);
    for (I id : foodIds) EXPECT_EQ(t.getIngredientDataObjectIndex(id), WalkIngredients(t, id)) << static_cast<int>(id);
  }
}

TEST_F(RowIndex, PricesAndTimesReadTheSameRowsAsBefore) {
  // The row read by each look-up is the row with the id, however the rows are ordered.
  const float waffle = recipes().GetReceipeCookingTime(R::WAFFLE);
  const int price = recipes().GetReceipePrice(R::WAFFLE_WITH_HONEY);
  std::reverse(recipes().receipedata.begin(), recipes().receipedata.end());
  std::reverse(recipes().ingdata.begin(), recipes().ingdata.end());
  EXPECT_FLOAT_EQ(recipes().GetReceipeCookingTime(R::WAFFLE), waffle);
  EXPECT_EQ(recipes().GetReceipePrice(R::WAFFLE_WITH_HONEY), price);
  for (auto& r : recipes().receipedata)
    if (r.receipeId == R::WAFFLE) r.receipeCookingTime = waffle + 1;
  EXPECT_FLOAT_EQ(recipes().GetReceipeCookingTime(R::WAFFLE), waffle + 1);
}

}  // namespace
