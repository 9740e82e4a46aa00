/*
 * Tests what a dish costs, how long a customer waits for it, when it unlocks and what it is
 * called. A price is a base plus its toppings: the base usually follows the upgrade level of the
 * main food, and each topping follows its own. Those levels are read from the save record of the
 * current area, so a test selects the area, writes the levels into that record and then asks for
 * the price. The test content uses simple number patterns, so each expected price can be split
 * back into its parts. The last tests tie titles to the text table.
 */
#include <gtest/gtest.h>

#include <set>

#include "TablesFixture.hpp"
#include "core/StringConstant.hpp"

namespace {

using I = INGREDIENTS_IDS;
using R = RECEIPE_ID;

// The test content prices recipe r at 100r + 10, +20, +30 for upgrade levels
// 0, 1, 2 of its main food, and food f at f + 1, f + 2, f + 3 for its levels.
class Pricing : public TablesFixture {
 protected:
  // The base SetUp has to run first, as the new game builds on the engine it starts. Eight counts
  // are given so that the records of areas 0 to 7 can be used, although the test content has
  // levels only in the first two.
  void SetUp() override {
    TablesFixture::SetUp();
    NewGame({3, 2, 0, 0, 0, 0, 0, 0});
  }
};

// One dish with the levels bought and the price they must give. A null upgrades function stands
// for a new game, with every level at 0.
struct PriceCase {
  const char* name;
  int area;
  R recipe;
  std::function<void(Pricing&)> upgrades;  // sets the upgrade levels bought in that area
  int price;
};

// Pricing is already a test fixture, so only WithParamInterface is added. TestWithParam would
// bring in a second Test base and make the class ambiguous.
class SalePrice : public Pricing, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(SalePrice, BaseByMainFoodPlusToppings) {
  const PriceCase& c = GetParam();
  // Selects the area before pricing, because the upgrade levels are looked up in the current one.
  levels().AreaIndex(c.area);
  if (c.upgrades) c.upgrades(*this);
  EXPECT_EQ(recipes().GetReceipePrice(c.recipe), c.price) << c.name;
  // A right price isn't enough: the lookup must also stay within the tables, without a logged
  // miss.
  EXPECT_EQ(log().Count("has no entry"), 0u) << log().Dump();
}

void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

// Prices are written as base plus toppings. Recipe r at main food level n gives 100r + 10(n + 1),
// and food f at level n gives f + n + 1. A plain waffle is recipe 4 at level 2, so 400 + 30 = 430.
// Several cases give two foods different levels, so a price that followed the wrong one would come
// out wrong.
INSTANTIATE_TEST_SUITE_P(
    RepresentativeDishes, SalePrice,
    ::testing::Values(
        // Area 0.
        PriceCase{"plain waffle", 0, R::WAFFLE,
                  [](Pricing& t) { t.RecordOf<BROTHMERE1_DATA>(0).WaffleUpgradeLevel = 2; }, 430},
        PriceCase{"waffle with honey and berries", 0, R::WAFFLE_WITH_HONEY_AND_BERRIES,
                  [](Pricing& t) {
                    // Recipe 6 at waffle level 1 gives 600 + 20. Honey is food 5 at level 2, so 5
                    // + 3 = 8, and the berries are food 6 at level 0, so 6 + 1 = 7.
                    auto& r = t.RecordOf<BROTHMERE1_DATA>(0);
                    r.WaffleUpgradeLevel = 1;
                    r.HoneyUpgradeLevel = 2;
                  },
                  620 + 8 + 7},
        PriceCase{"chips with chutney", 0, R::POTATO_CHIPS_GREEN_CHATINI,
                  [](Pricing& t) { t.RecordOf<BROTHMERE1_DATA>(0).GreenChatiniUpgradeLevel = 1; }, 310 + 5},
        PriceCase{"new game coconut water", 0, R::COCONUT_WATER, nullptr, 10},
        // Area 1: the base follows the pizza, not the salad.
        PriceCase{"chicken pizza with salad", 1, R::Chicken_pizza_with_salad,
                  [](Pricing& t) {
                    // Pizza level 1 gives 1300 + 20. Had the base followed the salad at level 2,
                    // it would be 1330.
                    auto& r = t.RecordOf<BROTHMERE2_DATA>(1);
                    r.ChickenPizzaUpgradeLevel = 1;
                    r.SaladUpgradeLevel = 2;
                  },
                  1320 + 13},
        PriceCase{"three scoops", 1, R::Vanilla_Pista_BlackCurrent,
                  [](Pricing& t) { t.RecordOf<BROTHMERE2_DATA>(1).PistaUpgradeLevel = 1; }, 2010 + 15 + 15},
        // Area 2.
        PriceCase{"soda", 2, R::Soda, [](Pricing& t) { t.RecordOf<BROTHMERE3_DATA>(2).SodaUpgradeLevel = 2; },
                  2230},
        PriceCase{"fish with both mayos", 2, R::Fish_with_Green_Mayo_and_White_Mayo,
                  [](Pricing& t) { t.RecordOf<BROTHMERE3_DATA>(2).WhiteMayoUpgradeLevel = 1; },
                  2610 + 26 + 28},
        PriceCase{"bread is never paid", 2, R::Bread,
                  [](Pricing& t) { t.RecordOf<BROTHMERE3_DATA>(2).BreadHamUpgradeLevel = 2; }, 0},
        // Area 3.
        PriceCase{"juice", 3, R::R3_JUICE,
                  [](Pricing& t) { t.RecordOf<BROTHMERE4_DATA>(3).R3_JuiceUpgradeLevel = 1; }, 3620},
        PriceCase{"single samosa with sauce", 3, R::R3_SINGLE_SAMOSA_SAUCE,
                  [](Pricing& t) { t.RecordOf<BROTHMERE4_DATA>(3).R3_SamosaUpgradeLevel = 1; }, 3920 + 30},
        PriceCase{"double samosa with sauce", 3, R::R3_DOUBLE_SAMOSA_SAUCE,
                  [](Pricing& t) { t.RecordOf<BROTHMERE4_DATA>(3).R3_SamosaUpgradeLevel = 1; }, 4020 + 30},
        PriceCase{"pav bhaji with onion", 3, R::R3_PAV_BHAJI_ONION,
                  [](Pricing& t) {
                    // Bhaji at level 2 gives 4700 + 30. The onion's level 2 changes only its own
                    // topping price.
                    auto& r = t.RecordOf<BROTHMERE4_DATA>(3);
                    r.R3_BhajiUpgradeLevel = 2;
                    r.R3_OnionUpgradeLevel = 2;
                  },
                  4730 + 31 + 34},
        PriceCase{"idli ignores the upgrades of its base", 3, R::R3_IDLI_CHATANI,
                  [](Pricing& t) {
                    // Recipe 49 has a fixed base, so it stays at 4900 + 10 although levels were
                    // bought. The chutney still counts as a topping, and its level 1 makes it 34
                    // instead of 33.
                    auto& r = t.RecordOf<BROTHMERE4_DATA>(3);
                    r.R3_GreenchatiniUpgradeLevel = 1;
                    r.R3_SambharUpgradeLevel = 2;
                  },
                  4910 + 34},
        // Area 4: fixed bases, toppings still follow their levels.
        PriceCase{"sushi", 4, R::Sushi,
                  [](Pricing& t) { t.RecordOf<BROTHMERE5_DATA>(4).C5_SushiUpgradeLevel = 2; }, 6910},
        PriceCase{"sushi with sauce", 4, R::Sushi_with_TentsuyuSauce,
                  [](Pricing& t) {
                    // The base is fixed at 7000 + 10 despite sushi level 1. The sauce is food 39
                    // at level 1, so 39 + 2 = 41.
                    auto& r = t.RecordOf<BROTHMERE5_DATA>(4);
                    r.C5_SushiUpgradeLevel = 1;
                    r.C5_TentsuyuSauceUpgradeLevel = 1;
                  },
                  7010 + 41},
        // Area 5: a pastry's base is its first flavour.
        PriceCase{"chocolate strawberry pastry", 5, R::C6_Pestry_CS,
                  [](Pricing& t) {
                    // Chocolate is the main food, and its level 1 gives 9300 + 20. Mango is no
                    // part of this dish and is raised to 2 so that reading its level by mistake
                    // would give 9330.
                    auto& r = t.RecordOf<BROTHMERE6_DATA>(5);
                    r.C6_PestryMangoUpgradeLevel = 2;
                    r.C6_PestryChocolateUpgradeLevel = 1;
                  },
                  9320 + 58},
        PriceCase{"chocolate strawberry ice cream", 5, R::C6_IceCream_CS,
                  [](Pricing& t) { t.RecordOf<BROTHMERE6_DATA>(5).C6_IceCreamStrawberryUpgradeLevel = 2; },
                  10010 + 63},
        PriceCase{"burger menu", 5, R::C6_Burger_Fries_Coke,
                  [](Pricing& t) {
                    // The two toppings both come to 55 by different routes: fries are food 53 at
                    // level 1, and the drink is food 54 at level 0.
                    auto& r = t.RecordOf<BROTHMERE6_DATA>(5);
                    r.C6_BurgerUpgradeLevel = 2;
                    r.C6_FriesUpgradeLevel = 1;
                  },
                  7930 + 55 + 55},
        // Area 6.
        PriceCase{"chicken taco with salad", 6, R::C7_Taco_Chicken_salad,
                  [](Pricing& t) {
                    // Taco level 1 sets the base at 10600 + 20, while salad level 2 shows only in
                    // the toppings.
                    auto& r = t.RecordOf<BROTHMERE7_DATA>(6);
                    r.C7_TacoUpgradeLevel = 1;
                    r.C7_SaladUpgradeLevel = 2;
                  },
                  10620 + 64 + 67},
        PriceCase{"cocktail", 6, R::C7_Cocktail,
                  [](Pricing& t) { t.RecordOf<BROTHMERE7_DATA>(6).C7_CocktailUpgradeLevel = 2; }, 11930},
        // Area 7.
        PriceCase{"three macaroons", 7, R::C8_BSC_Macrooni,
                  [](Pricing& t) {
                    // Neither upgraded flavour is the main food, so the base stays at level 0,
                    // 13400 + 10, and the bought levels appear only in the toppings.
                    auto& r = t.RecordOf<BROTHMERE8_DATA>(7);
                    r.C8_StrawberryUpgradeLevel = 1;
                    r.C8_ChocolateUpgradeLevel = 2;
                  },
                  13410 + 84 + 86},
        PriceCase{"three sweets", 7, R::C8_Creme_Brulee_Eclair_Croissant,
                  [](Pricing& t) {
                    // Main food level 2 gives 14100 + 30. The croissant is food 86 at level 1, so
                    // 88, and the eclair is food 85 at level 0, so 86.
                    auto& r = t.RecordOf<BROTHMERE8_DATA>(7);
                    r.C8_CremeBruleeUpgradeLevel = 2;
                    r.C8_CroissantUpgradeLevel = 1;
                  },
                  14130 + 86 + 88}),
    [](const ::testing::TestParamInfo<PriceCase>& info) {
      // Spaces and other signs are not allowed in GoogleTest parameter names, so they become
      // underscores.
      std::string n = info.param.name;
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(Pricing, FixedBasesAreTheSameForEveryPlayer) {
  levels().AreaIndex(4);
  int before = recipes().GetReceipePrice(R::Sushi_with_TentsuyuSauce);
  EXPECT_EQ(before, 7010 + 40);
  // Raising the main food must leave the price as it was, since this dish takes the first entry of
  // its price list whatever the level.
  RecordOf<BROTHMERE5_DATA>(4).C5_SushiUpgradeLevel = 2;
  EXPECT_EQ(recipes().GetReceipePrice(R::Sushi_with_TentsuyuSauce), before);
  RecordOf<BROTHMERE5_DATA>(4).C5_TentsuyuSauceUpgradeLevel = 1;
  // One more topping level adds exactly 1, so a fixed base doesn't freeze the toppings as well.
  EXPECT_EQ(recipes().GetReceipePrice(R::Sushi_with_TentsuyuSauce), before + 1);
}

TEST_F(Pricing, AnUpgradeLevelBeyondTheTablePricesAsTheHighestLevel) {
  levels().AreaIndex(0);
  auto& r = RecordOf<BROTHMERE1_DATA>(0);
  r.HoneyUpgradeLevel = 1;
  r.WaffleUpgradeLevel = 2;  // the test table's highest level
  const int highest = recipes().GetReceipePrice(R::WAFFLE_WITH_HONEY);
  // Honey at level 1 costs 5 + 2 = 7 by itself, so a total above 7 proves that the waffle base was
  // counted. Two equal prices that both lacked the base would prove nothing.
  ASSERT_GT(highest, 7);
  r.WaffleUpgradeLevel = 9;  // a save from a richer table, or a tampered one
  EXPECT_EQ(recipes().GetReceipePrice(R::WAFFLE_WITH_HONEY), highest);
  // Asks a second time so that the log count below can show that the warning is not repeated.
  EXPECT_EQ(recipes().GetReceipePrice(R::WAFFLE_WITH_HONEY), highest);
  // The level is limited only while pricing. Writing the limit back would lose upgrades that a
  // longer table could still honour.
  EXPECT_EQ(r.WaffleUpgradeLevel, 9);  // the stored value is kept for a longer table
  EXPECT_EQ(log().Count("has no entry"), 0u) << log().Dump();
  EXPECT_EQ(log().Count("Upgrade level 9 of food Waffle is past the upgrade table's highest level 2"), 1u)
      << log().Dump();
}

TEST_F(Pricing, ToppingPricesFollowTheCurrentArea) {
  levels().AreaIndex(0);
  RecordOf<BROTHMERE1_DATA>(0).HoneyUpgradeLevel = 2;
  // Honey is food 5, so level 2 gives 5 + 3 = 8, and level 0 in the other area gives 5 + 1 = 6.
  EXPECT_EQ(recipes().GetIngredientPrice(I::Honey), 8);
  // In another area the food has no field, so it prices at its level 0.
  levels().AreaIndex(1);
  EXPECT_EQ(recipes().GetIngredientPrice(I::Honey), 6);
}

TEST_F(Pricing, WaitingTimeOfTheCurrentLevelAndSubLevel) {
  // The arguments are area, level and sub-level, all counted from zero. The next two positions
  // change them in turn, so mixing up the order would give the wrong time.
  Position(0, 1, 2);
  EXPECT_FLOAT_EQ(recipes().GetReceipeWaitTime(R::WAFFLE), 17.0f);
  Position(0, 2, 0);
  EXPECT_FLOAT_EQ(recipes().GetReceipeWaitTime(R::WAFFLE), 22.0f);
  Position(1, 1, 1);
  EXPECT_FLOAT_EQ(recipes().GetReceipeWaitTime(R::Vanilla_pista), 19.0f);
  // A level the row has no waiting time for: 0, logged once.
  Area(0).userCurrentLevel = 5;
  // The last position left area 1 current, so area 0 has to be selected again for its level 5 to
  // count.
  levels().AreaIndex(0);
  EXPECT_EQ(recipes().GetReceipeWaitTime(R::WAFFLE), 0.0f);
  // The repeat must give 0 again without a second log line.
  EXPECT_EQ(recipes().GetReceipeWaitTime(R::WAFFLE), 0.0f);
  EXPECT_EQ(log().Count("receipeWaitingTimeData of WAFFLE has no entry 5"), 1u) << log().Dump();
}

// The stored level counts from 0 and UnlockedAtLevel from 1, so a recipe is open once level + 1
// reaches its number. At level 1 that makes 2, which opens the chips but not yet the ones with red
// sauce.
TEST_F(Pricing, RecipesUnlockFromTheirOneBasedLevel) {
  // UnlockedAtLevel: COCONUT_WATER 1, POTATO_CHIPS 2, POTATO_CHIPS_RED_SAUCE 3.
  struct Case {
    int level;
    bool coconut, chips, sauce;
  };
  for (Case c : {Case{0, true, false, false}, Case{1, true, true, false}, Case{2, true, true, true}}) {
    Position(0, c.level, 0);
    EXPECT_EQ(recipes().IsRecipeUnlocked(R::COCONUT_WATER), c.coconut) << c.level;
    EXPECT_EQ(recipes().IsRecipeUnlocked(R::POTATO_CHIPS), c.chips) << c.level;
    EXPECT_EQ(recipes().IsRecipeUnlocked(R::POTATO_CHIPS_RED_SAUCE), c.sauce) << c.level;
  }
}

TEST_F(Pricing, TitlesReadTheTextTable) {
  EXPECT_EQ(recipes().GetReceipeTittle(R::COCONUT_WATER), StringConstant::COCONUT_WATER);
  EXPECT_EQ(recipes().GetReceipeTittle(R::Sushi), StringConstant::C5_Sushi);
  EXPECT_EQ(recipes().GetReceipeTittle(R::C8_B_Macrooni), StringConstant::C8_Bluberry);
  EXPECT_EQ(recipes().GetReceipeTittle(R::Bread), "");
  EXPECT_EQ(recipes().GetIngreDientTittle(I::Coconut), StringConstant::Coconut);
  EXPECT_EQ(recipes().GetReceipeTittleFromIngId(I::Coconut), StringConstant::COCONUT_WATER);
  // Guards against both lookups falling back to the same title for a food and its dish.
  EXPECT_NE(recipes().GetReceipeTittleFromIngId(I::Coconut), recipes().GetIngreDientTittle(I::Coconut));
  EXPECT_EQ(recipes().GetIngreDientTittle(I::C7_Coctail), "Cocktail");
  EXPECT_EQ(recipes().GetMachineTittle(MACHINE_IDS::C1_EXTRA_STORAGE),
            recipes().GetMachineTittle(MACHINE_IDS::C8_EXTRA_STORAGE));
  EXPECT_EQ(recipes().GetMachineTittle(MACHINE_IDS::C1_EXTRA_STORAGE), StringConstant::Extra_Storage);
  EXPECT_EQ(recipes().GetMachineTittle(MACHINE_IDS::DUSTBIN), "");
  // The title follows the text table's current text.
  std::string saved = StringConstant::C5_Sushi;
  // Changes a text shared by the whole program, so it must be put back before the test ends. The
  // check in between is an EXPECT, which carries on after a failure and so still reaches the
  // restoring line.
  StringConstant::C5_Sushi = "Sushi (test)";
  EXPECT_EQ(recipes().GetReceipeTittle(R::Sushi), "Sushi (test)");
  StringConstant::C5_Sushi = saved;
}

// Field names are plain strings, so the compiler can't notice one that is missing from the text
// table. This walks the three id ranges and looks up each name.
TEST(ReceipeTitleFields, EveryTitleFieldIsInTheTextTable) {
  std::set<std::string> fields;
  for (const auto& e : StringConstant::Entries()) fields.insert(e.name);
  for (int i = 0; i < design_ids::kRecipeCount; ++i) {
    std::string f = receipe_titles::RecipeField(static_cast<R>(i));
    // An empty field means that the dish has no title by design, so there is nothing to look up.
    if (!f.empty()) {
      EXPECT_TRUE(fields.count(f)) << f;
    }
  }
  for (int i = 0; i < design_ids::kIngredientCount; ++i) {
    std::string f(receipe_titles::IngredientField(static_cast<I>(i)));
    // There is no check for an empty field here, unlike for recipes and machines: each food in the
    // range must have a title of its own and one for its dish.
    EXPECT_TRUE(fields.count(f)) << f;
    EXPECT_TRUE(fields.count(std::string(receipe_titles::DishFieldOfFood(static_cast<I>(i))))) << i;
  }
  for (int i = 0; i < design_ids::kMachineCount; ++i) {
    std::string f(receipe_titles::MachineField(static_cast<MACHINE_IDS>(i)));
    // Machines such as DUSTBIN have no title, so an empty field is accepted.
    if (!f.empty()) {
      EXPECT_TRUE(fields.count(f)) << f;
    }
  }
}

}  // namespace
