/*
 * Checks which recipe groups a bonus run draws, what offer they make, and which bonus tables are
 * accepted or refused. The selection tests queue numbers with PushInt, change bonusLevelData on
 * the designer directly, call loadRecipes and then read the chosen groups and dishes. The table
 * tests go through Parse instead: PlainTable builds a table that reads, and each refusal case
 * spoils a new copy and looks for the file name and a telling word in the error. The last test
 * loads the shipped table from the engine's content.
 */
#include <gtest/gtest.h>

#include "BonusFixture.hpp"
#include "engine/Registry.hpp"

namespace bonustest {
namespace {

using Recipes = std::vector<RECEIPE_ID>;

class RecipeSelection : public BonusFixture {};

TEST_F(RecipeSelection, TheFirstGroupsDrawnFillTheOfferInDrawOrderUpToItsSize) {
  // Group 1 first, then 1 again (drawn anew), 2, then 0.
  for (int draw : {1, 1, 2, 0}) random().PushInt(draw);
  // The second 1 is already taken and is passed over, which leaves groups 1, 2 and 0. Each holds
  // five dishes, so the first two give 5 + 5 = 10 and the offer of twelve has room for just the
  // first two dishes of group 0.
  design->loadRecipes();
  EXPECT_EQ(design->SelectedRecipesGroupIndexes, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(design->CurrentRecipeList(),
            (Recipes{R::Veg_pizza, R::Hot_chocolate, R::Vanilla, R::Pista, R::Doughnut, R::Fish, R::Soda, R::Lobster,
                     R::Custard, R::Clamp_Soup, R::COCONUT_WATER, R::POTATO_CHIPS}));
  // The panel shows what is offered.
  EXPECT_EQ(panel->recipeList, design->CurrentRecipeList());
  // Every id from 0 to 74 is counted in the log.
  EXPECT_TRUE(log().Contains("RecipeID 0=1\nRecipeID 1=1\n"));
  EXPECT_TRUE(log().Contains("RecipeID 74=0\n"));
}

TEST_F(RecipeSelection, ARecipeOfTwoDrawnGroupsIsOfferedTwiceAndANewDrawReplacesTheOld) {
  // Veg_pizza already heads group 1, so putting it in group 2 as well makes one dish belong to two
  // groups.
  design->bonusLevelData.GroupsOfBonusLevelRecipes[2].recipeList[0] = R::Veg_pizza;
  // Fifteen is three groups of five, so nothing is cut off and both copies of the dish stay in the
  // offer.
  design->bonusLevelData.MaxRecipes = 15;
  for (int draw : {1, 2, 0}) random().PushInt(draw);
  design->loadRecipes();
  EXPECT_EQ(std::count(design->SelectedRecipes.begin(), design->SelectedRecipes.end(), R::Veg_pizza), 2);
  EXPECT_EQ(design->SelectedRecipes.size(), 15u);

  // The second load starts from a filled offer. If loadRecipes did not empty both lists first, the
  // fifteen old dishes would still be there; the limit of 15 does not pad the five new ones
  // either.
  design->bonusLevelData.MaxRecipesGroupCount = 1;
  random().PushInt(2);
  design->loadRecipes();
  EXPECT_EQ(design->SelectedRecipesGroupIndexes, (std::vector<int>{2}));
  EXPECT_EQ(design->SelectedRecipes, (Recipes{R::Veg_pizza, R::Soda, R::Lobster, R::Custard, R::Clamp_Soup}));
}

TEST_F(RecipeSelection, AskingForMoreGroupsThanExistDrawsEachOnceAndSaysSo) {
  // Set on the designer directly, this count passes by Parse, which refuses a table asking for
  // more groups than it has. The draw has to stop by itself once every group is taken.
  design->bonusLevelData.MaxRecipesGroupCount = 5;
  // Twenty is more than the 3 x 5 = 15 dishes that exist, so the size checked below comes from the
  // groups and not from this limit.
  design->bonusLevelData.MaxRecipes = 20;
  design->loadRecipes();
  // No draws are queued here, so the order is not fixed; sorting a copy compares the set of groups
  // alone.
  std::vector<int> drawn = design->SelectedRecipesGroupIndexes;
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(design->SelectedRecipes.size(), 15u);
  EXPECT_TRUE(log().Contains("5 recipe groups asked, only 3 exist"));
}

TEST_F(RecipeSelection, NoGroupsAskedOffersNothing) {
  design->bonusLevelData.MaxRecipesGroupCount = 0;
  design->loadRecipes();
  EXPECT_TRUE(design->SelectedRecipes.empty());
  EXPECT_TRUE(design->SelectedRecipesGroupIndexes.empty());
}

// ------------------------------------------------------------------ the table

dw::Json PlainTable() {
  // The three groups differ only in their first dish, which lets a test tell from
  // recipeList.front() that the order of the groups was kept.
  dw::Json groups = dw::Json::array();
  for (const char* first : {"COCONUT_WATER", "Veg_pizza", "Fish"}) {
    dw::Json list = dw::Json::array({first, "POTATO_CHIPS", "WAFFLE", "Vanilla", "Soda"});
    groups.push_back(dw::Json{{"recipeList", list}});
  }
  // Cases change single entries of this table, so the rest has to stay valid: three groups asked
  // of three, twelve recipes out of fifteen, and gem thresholds that rise 150, 300, 450.
  return dw::Json{{"MaxLevelTime", 90},
                  {"CustomerMinLongerDelay", 4},
                  {"CustomerMaxLongerDelay", 7},
                  {"CustomerShorterDelay", 1.5},
                  {"CustomerMaxSlotOpen", 4},
                  {"MaxCustomerToSpawnAtFirstTime", 2},
                  {"RecipePrice", 10},
                  {"CustomerWaitTime", 25},
                  {"LevelTargetType", "COIN"},
                  {"MaxLevelTarget", 450},
                  {"Gem1Target", 150},
                  {"Gem2Target", 300},
                  {"Gem3Target", 450},
                  {"MaxRecipes", 12},
                  {"MaxRecipesGroupCount", 3},
                  {"GroupsOfBonusLevelRecipes", groups}};
}

// One way to spoil a plain table. The lambdas in the list below capture nothing, which is what
// lets them convert to the plain function pointer.
struct BadTable {
  const char* what;
  void (*spoil)(dw::Json&);
  const char* message;  // part of the refusal
};

class RefusedTable : public ::testing::TestWithParam<BadTable> {};

TEST(BonusTable, APlainTableReads) {
  BonusLevelData d = BonusLevelDeseigner::Parse(PlainTable(), "tables/bonus.json");
  EXPECT_EQ(d.GroupsOfBonusLevelRecipes.size(), 3u);
  EXPECT_EQ(d.GroupsOfBonusLevelRecipes[1].recipeList.front(), R::Veg_pizza);
  EXPECT_EQ(d.LevelTargetType, LEVEL_TARGET_TYPE::COIN);
  EXPECT_FLOAT_EQ(d.CustomerShorterDelay, 1.5f);
}

TEST_P(RefusedTable, IsRefusedNamingTheFileAndTheEntry) {
  // Built anew for each case, so one case's damage cannot reach the next.
  dw::Json table = PlainTable();
  GetParam().spoil(table);
  try {
    BonusLevelDeseigner::Parse(table, "tables/bonus.json");
    // Reached only if Parse returns. FAIL ends the test here, and an exception of another type is
    // not caught below and fails the test as well.
    FAIL() << GetParam().what << " was taken";
  } catch (const dw::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("tables/bonus.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// Each message is a fragment that points at the broken entry. The slot cases lie on either side of
// the plain table's 4, and the gem case lifts Gem2Target to 500, above the Gem3Target of 450, so
// the thresholds no longer rise.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedTable,
    ::testing::Values(
        BadTable{"no clock", [](dw::Json& t) { t["MaxLevelTime"] = 0; }, "MaxLevelTime"},
        BadTable{"a heart target", [](dw::Json& t) { t["LevelTargetType"] = "HEART"; }, "LevelTargetType"},
        BadTable{"two slots", [](dw::Json& t) { t["CustomerMaxSlotOpen"] = 2; }, "CustomerMaxSlotOpen"},
        BadTable{"five slots", [](dw::Json& t) { t["CustomerMaxSlotOpen"] = 5; }, "CustomerMaxSlotOpen"},
        BadTable{"more groups asked than exist", [](dw::Json& t) { t["MaxRecipesGroupCount"] = 4; },
                 "MaxRecipesGroupCount"},
        BadTable{"a draw of ten recipes",
                 [](dw::Json& t) {
                   // Two groups of five can give at most ten dishes, one fewer than the eleven
                   // asked for on the next line.
                   t["MaxRecipesGroupCount"] = 2;
                   t["MaxRecipes"] = 11;
                 },
                 "offers only 10 recipes"},
        BadTable{"an offer of ten", [](dw::Json& t) { t["MaxRecipes"] = 10; }, "MaxRecipes"},
        BadTable{"a dish of area 5",
                 [](dw::Json& t) { t["GroupsOfBonusLevelRecipes"][1]["recipeList"][2] = "C6_Beer"; },
                 "GroupsOfBonusLevelRecipes[1].recipeList[2]"},
        BadTable{"an unknown dish",
                 [](dw::Json& t) { t["GroupsOfBonusLevelRecipes"][0]["recipeList"][0] = "Toast"; }, "Toast"},
        BadTable{"an unknown member", [](dw::Json& t) { t["MaxLevelTimes"] = 3; }, "MaxLevelTimes"},
        BadTable{"a missing member", [](dw::Json& t) { t.erase("RecipePrice"); }, "RecipePrice"},
        BadTable{"falling gem thresholds", [](dw::Json& t) { t["Gem2Target"] = 500; }, "Gem"}));

TEST_F(RecipeSelection, TheShippedTableReadsAndEveryDrawOffersWhatThePanelCanShow) {
  BonusLevelData d;
  // An assertion, because after a failed load d would hold no table and the checks below would say
  // nothing.
  ASSERT_NO_THROW(d = BonusLevelDeseigner::Load(engine().content()));
  // Positions count from 0, so three slots are the fewest that include position 2, where the
  // introduction's first customer stands.
  EXPECT_GE(d.CustomerMaxSlotOpen, 3);
  // Every dish is a known dish with a row in the recipe table.
  for (const auto& g : d.GroupsOfBonusLevelRecipes)
    for (RECEIPE_ID r : g.recipeList)
      EXPECT_GE(ReceipeDeseigner::Instance()->getReceipeDataObjectIndex(r), 0) << design_ids::Name(r);
}

}  // namespace
}  // namespace bonustest
