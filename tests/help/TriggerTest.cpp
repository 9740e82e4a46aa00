/*
 * Checks what starts a help and what the end of one sets off. The Triggers tests choose area,
 * level, sub-level and customers and then call CheckForReciepeHelp, while the FollowUps tests
 * create a help directly and end it with IncrementStep or SkipTutorial. Both read the results from
 * the shared fixture: the help generator, the game's completion flags, the manager's help recipes
 * and the recorded analytics events. A help shows only if the area's table has steps for it, so
 * the tables are filled first wherever one is expected. A separate test pins the help number for
 * each recipe number.
 */
#include <gtest/gtest.h>

#include <map>

#include "help/HelpFixture.hpp"
#include "help/HelpIds.hpp"

namespace {

using helptest::HelpFixture;
using H = HELP_ID;
using P = HELP_POSTION_ID;
using R = RECEIPE_ID;

class Triggers : public HelpFixture {
 protected:
  // Every help in every area's table, with one waiting step.
  void EveryHelpEverywhere() {
    // Areas count from 0, so this reaches area 7, the last one in the cases below.
    for (int a = 0; a < 8; ++a)
      for (int id = 0; id < help_ids::kHelpCount; ++id)
        Table(a, static_cast<H>(id), std::vector<HELP_STEPS>{StepAt(P::HELP_POS_NONE, 100)});
  }
};

TEST_F(Triggers, EachAreasLevelStartStartsItsHelpOnItsLevelAndSubLevel) {
  struct Case {
    int area, level, sub;
    std::vector<R> helpRecipes;
    H expected;  // NONE: no help
    int starts;  // first-time start events
  };
  // Level and sub-level must both match, and so must the recipe where one is listed: the chips
  // start their help on area 0, level 0, sub-level 0, but not on sub-level 1. Only the first
  // level's chips and the second level's honey waffle expect a start event; the red sauce chips on
  // level 3 start a help without one.
  const Case cases[] = {
      {0, 0, 0, {R::POTATO_CHIPS, R::COCONUT_WATER}, H::HELP_POTATO_CHIPS_ID, 1},
      {0, 0, 0, {R::COCONUT_WATER}, H::NONE, 0},  // the chips were met already
      {0, 0, 1, {R::POTATO_CHIPS}, H::NONE, 0},
      {0, 1, 0, {R::WAFFLE_WITH_HONEY}, H::HELP_WAFFLE_WITH_HONEY_ID, 1},
      {0, 2, 1, {}, H::HELP_DUSTBIN_ID, 0},
      {0, 3, 0, {R::POTATO_CHIPS_RED_SAUCE}, H::HELP_POTATO_CHIPS_RED_SAUCE_ID, 0},
      {0, 4, 0, {}, H::HELP_TIMER_ID, 0},
      {0, 4, 2, {}, H::NONE, 0},
      {0, 5, 0, {R::POTATO_CHIPS_GREEN_CHATINI}, H::NONE, 0},
      {1, 0, 0, {R::Veg_pizza, R::Hot_chocolate}, H::HELP_Veg_pizza_ID, 0},
      {2, 1, 0, {}, H::HELP_RECIPEBOOK_ID, 0},
      {2, 1, 1, {}, H::NONE, 0},
      {3, 0, 0, {R::R3_SINGLE_SAMOSA}, H::HELP_R3_SINGLE_SAMOSA, 0},
      {3, 3, 0, {R::R3_DOUBLE_SAMOSA}, H::HELP_R3_DOUBLE_SAMOSA, 0},
      {4, 0, 0, {R::BuriTeriyaki_with_TentsuyuSauce}, H::HELP_C5_BuriTeriyaki_with_TentsuyuSauce, 0},
      {4, 10, 0, {R::BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish},
       H::HELP_C5_BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish, 0},
      {4, 13, 0, {R::Sushi}, H::HELP_C5_Sushi, 0},
      {4, 20, 0, {R::Yakitori}, H::HELP_C5_Yakitori, 0},
      {5, 0, 0, {R::C6_Burger_Fries}, H::HELP_C6_Burger_Fries, 0},
      {5, 2, 0, {R::C6_IceCream_MC}, H::HELP_C6_IceCream_MC, 0},
      {5, 5, 0, {R::C6_Burger_Fries_Coke}, H::HELP_C6_Burger_Fries_Coke, 0},
      {5, 13, 0, {R::C6_Pestry_MC}, H::HELP_C6_Pestry_MC, 0},
      {6, 0, 0, {R::C7_Taco_Veg}, H::HELP_C7_Taco_Veg, 0},
      {6, 1, 0, {R::C7_Taco_Veg_salad}, H::HELP_C7_Taco_Veg_salad, 0},
      {6, 2, 0, {R::C7_Quesadilla}, H::HELP_C7_Quesadilla, 0},
      {6, 5, 0, {R::C7_Churros}, H::HELP_C7_Churros, 0},
      {6, 7, 0, {R::C7_Taco_chicken}, H::HELP_C7_Taco_chicken, 0},
      {6, 11, 0, {R::C7_Nachos}, H::HELP_C7_Nachos, 0},
      {6, 11, 0, {R::C7_Churros}, H::NONE, 0},  // another level's recipe
      {7, 0, 0, {R::C8_Ratatouille}, H::C8_HELP_Ratatouille, 0},
      {7, 1, 0, {R::C8_Ratatouille_With_Rice}, H::C8_HELP_Ratatouille_With_Rice, 0},
      {7, 9, 0, {R::C8_DuckCanard}, H::C8_HELP_DuckCanard, 0},
      {7, 13, 0, {R::C8_DuckCanard_With_Salad}, H::C8_HELP_DuckCanard_With_Salad, 0},
  };
  EveryHelpEverywhere();
  for (const Case& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area) + " level " + std::to_string(c.level) + " sub " +
                 std::to_string(c.sub));
    // Ends the help left by the previous row, since no trigger starts one while another shows.
    help->SkipTutorial();
    help->helpId = -1;
    analytics->events.clear();
    // The dustbin and timer helps start only while their flags are clear, so clearing both keeps
    // the rows independent of their order.
    game->setDustbinHelpCompleted(false);
    game->setTimerHelpCompleted(false);
    At(c.area, c.level, c.sub);
    Customers(c.helpRecipes);
    help->CheckForReciepeHelp();
    EXPECT_EQ(help->IsShowingHelp(), c.expected != H::NONE);
    if (c.expected != H::NONE) {
      EXPECT_EQ(help->HelpId(), c.expected);
    }
    EXPECT_EQ(analytics->Count("start"), c.starts);
    if (c.starts) {
      // Events count from 1: area 0, level 1 is sent as area 1, level 2. The rows with an event
      // are all on sub-level 0, hence the fixed 1.
      EXPECT_EQ(analytics->events.back().area, c.area + 1);
      EXPECT_EQ(analytics->events.back().level, c.level + 1);
      EXPECT_EQ(analytics->events.back().sub, 1);
    }
  }
}

TEST_F(Triggers, TheHelpRecipeIsTakenOutAndTheStartEventSentEvenWhenNoHelpStarts) {
  Customers({R::POTATO_CHIPS, R::COCONUT_WATER});
  help->CheckForReciepeHelp();  // the table has no chips help
  EXPECT_FALSE(help->IsShowingHelp());
  // The id is set although no help shows, so HelpId alone does not tell that one is running.
  EXPECT_EQ(help->HelpId(), H::HELP_POTATO_CHIPS_ID);
  // Only the recipe that was matched is used up; the coconut water stays a help recipe.
  EXPECT_FALSE(manager->IsHelpReceipe(R::POTATO_CHIPS));
  EXPECT_TRUE(manager->IsHelpReceipe(R::COCONUT_WATER));
  EXPECT_EQ(analytics->Count("start"), 1);
}

TEST_F(Triggers, TheDustbinHelpStartsOnceOnAnySubLevelAndItsFlagIsSetWithoutSteps) {
  At(0, 2, 1);
  help->CheckForReciepeHelp();
  EXPECT_FALSE(help->IsShowingHelp());  // no steps in the table
  EXPECT_TRUE(game->IsDustbinHelpCompleted());
  Table(0, H::HELP_DUSTBIN_ID, {P::HELP_POS_NONE});
  // The table now has a step, but the flag set by the first call keeps the help from starting.
  help->CheckForReciepeHelp();
  EXPECT_FALSE(help->IsShowingHelp());
}

TEST_F(Triggers, TheTimerHelpSetsItsFlagAndTheRecipeBookHelpComesEveryTime) {
  At(0, 4, 0);
  help->CheckForReciepeHelp();
  EXPECT_TRUE(game->IsTimerHelpCompleted());
  EveryHelpEverywhere();
  // The timer help has steps by now and still stays away, because its flag was set while the table
  // was empty.
  help->CheckForReciepeHelp();
  EXPECT_FALSE(help->IsShowingHelp());
  At(2, 1, 0);
  // No flag holds the recipe book help back, so it starts on each of the three plays.
  for (int play = 0; play < 3; ++play) {
    // Puts the id back so that the check below sees the value set by this round's call.
    help->helpId = -1;
    help->CheckForReciepeHelp();
    ASSERT_TRUE(help->IsShowingHelp());
    EXPECT_EQ(help->HelpId(), H::HELP_RECIPEBOOK_ID);
    help->SkipTutorial();
  }
}

TEST_F(Triggers, NoTriggerStartsWhileAHelpShows) {
  EveryHelpEverywhere();
  help->CreateHelp(H::HELP_HEART_ID);
  Customers({R::POTATO_CHIPS});
  help->CheckForReciepeHelp();
  EXPECT_EQ(help->HelpId(), H::HELP_HEART_ID);
  // The chips remain a help recipe, so their help is not lost and can start at a later check.
  EXPECT_TRUE(manager->IsHelpReceipe(R::POTATO_CHIPS));
  EXPECT_EQ(analytics->Count("start"), 0);
}

TEST(RecipeHelps, EveryRecipeGivesTheHelpOfItsDish) {
  struct Range {
    int from, to, offset;  // recipes from..to give recipe + offset
  };
  // Both ends are included: recipe 7 gives help 13, recipe 30 gives 36, and recipe 121 gives 123.
  const Range ranges[] = {{0, 6, 0}, {7, 30, 6}, {32, 44, 6}, {121, 141, 2}};
  // Each pair is a recipe and its help. The distance varies at first, 8 for recipe 46, 4 for 47
  // and 3 for 49 and 50, and is 2 from recipe 57 on.
  const std::pair<int, int> singles[] = {{46, 54},   {47, 51},   {49, 52},   {50, 53},   {57, 59},   {66, 68},
                                         {68, 70},   {69, 71},   {75, 77},   {77, 79},   {79, 81},   {91, 93},
                                         {95, 97},   {98, 100},  {103, 105}, {104, 106}, {105, 107}, {107, 109},
                                         {111, 113}, {115, 117}, {119, 121}, {120, 122}};
  std::map<int, int> expected;
  for (const Range& c : ranges)
    for (int r = c.from; r <= c.to; ++r) expected[r] = r + c.offset;
  for (const auto& [r, h] : singles) expected[r] = h;
  // Runs past both ends and through the gaps, such as 31 and 45, where a recipe without a help
  // must give -1.
  for (int r = -3; r <= 145; ++r) {
    SCOPED_TRACE(r);
    const auto it = expected.find(r);
    EXPECT_EQ(static_cast<int>(HelpGenerator::getHelpIdForRecId(static_cast<R>(r))),
              it == expected.end() ? -1 : it->second);
  }
  EXPECT_EQ(HelpGenerator::getHelpIdForRecId(R::Bread), H::NONE);
}

// ------------------------------------------------------------------ follow-ups

class FollowUps : public HelpFixture {};

TEST_F(FollowUps, TheChipsHelpLeadsToTheCoconutHelpWhoseEndSendsOneFinish) {
  Table(0, H::HELP_POTATO_CHIPS_ID, {P::HELP_POS_POTATO});
  Table(0, H::HELP_COCONUT_WATER_ID, {P::HELP_POS_COCONUT});
  help->CreateHelp(H::HELP_POTATO_CHIPS_ID);
  // The chips help has one step, so this single call ends it and starts the coconut help within
  // the same call.
  help->IncrementStep();
  ASSERT_TRUE(help->IsShowingHelp());
  EXPECT_EQ(help->HelpId(), H::HELP_COCONUT_WATER_ID);
  EXPECT_EQ(help->StepCount(), 0);
  // The finish waits for the end of the second help, so the pair sends one event and not two.
  EXPECT_EQ(analytics->Count("finish"), 0);
  help->IncrementStep();
  EXPECT_FALSE(help->IsShowingHelp());
  EXPECT_EQ(analytics->Count("finish"), 1);
}

TEST_F(FollowUps, SkippingEndsTheHelpWithoutAnyOfItsCompletionActions) {
  // On this level IsShowingHelp also looks at IsDustBinHelpOver, so a skip that left it false
  // would still read as showing.
  At(0, 2, 0);
  Table(0, H::HELP_POTATO_CHIPS_ID, {P::HELP_POS_POTATO});
  Table(0, H::HELP_COCONUT_WATER_ID, {P::HELP_POS_COCONUT});
  Table(0, H::HELP_DUSTBIN_ID, {P::HELP_POS_POTATO, P::HELP_POS_DUSTBIN});
  for (H id : {H::HELP_POTATO_CHIPS_ID, H::HELP_COCONUT_WATER_ID, H::HELP_DUSTBIN_ID}) {
    SCOPED_TRACE(static_cast<int>(id));
    help->CreateHelp(id);
    ASSERT_TRUE(help->IsShowingHelp());
    help->SkipTutorial();
    EXPECT_FALSE(help->IsShowingHelp());
    // An unchanged id shows that no follow-up took over; a finished chips help would have moved on
    // to the coconut help.
    EXPECT_EQ(help->HelpId(), id);
    EXPECT_TRUE(help->IsDustBinHelpOver);
  }
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(FollowUps, TheTimerHelpLeadsToTheStorageHelpOnlyTheFirstTimeAndSetsItsFlagAnyway) {
  Table(0, H::HELP_TIMER_ID, {P::HELP_POS_TIMER});
  help->CreateHelp(H::HELP_TIMER_ID);
  help->IncrementStep();  // no storage help in the table
  EXPECT_FALSE(help->IsShowingHelp());
  EXPECT_TRUE(game->IsStorageHelpCompleted());
  Table(0, H::HELP_STORAGE_ID, {P::HELP_POS_STORAGE});
  help->CreateHelp(H::HELP_TIMER_ID);
  // The storage help has steps this time, but the flag from the first round still blocks it.
  help->IncrementStep();
  EXPECT_FALSE(help->IsShowingHelp());
  game->setStorageHelpCompleted(false);
  help->CreateHelp(H::HELP_TIMER_ID);
  help->IncrementStep();
  EXPECT_TRUE(help->IsShowingHelp());
  EXPECT_EQ(help->HelpId(), H::HELP_STORAGE_ID);
}

TEST_F(FollowUps, EachHelpWithAFollowUpStartsItAndNoOtherHelpDoes) {
  // Each pair is a help and the one that follows it: ending 79 must show 97, and a help without a
  // pair must show nothing.
  const std::pair<int, int> follow[] = {{79, 97}, {105, 121}, {107, 122}, {127, 123}, {128, 132},
                                        {1, 0},   {14, 13},   {68, 65},   {70, 66}};
  for (int id = 0; id < help_ids::kHelpCount; ++id) Table(0, static_cast<H>(id), {P::HELP_POS_NONE});
  // With this flag clear the timer help would lead to the storage help, which is not among the
  // pairs.
  game->setStorageHelpCompleted(true);
  for (int id = 0; id < help_ids::kHelpCount; ++id) {
    SCOPED_TRACE(id);
    // Ends the follow-up that the previous round may have left showing.
    help->SkipTutorial();
    help->CreateHelp(static_cast<H>(id));
    help->IncrementStep();
    int next = -1;
    for (const auto& [from, to] : follow)
      if (from == id) next = to;
    EXPECT_EQ(help->IsShowingHelp(), next != -1);
    if (next != -1) {
      EXPECT_EQ(help->helpId, next);
    }
  }
}

TEST_F(FollowUps, TheDustbinLevelReadsAsShowingWhileTheDustbinHelpRuns) {
  Table(0, H::HELP_DUSTBIN_ID, {P::HELP_POS_POTATO, P::HELP_POS_DUSTBIN});
  At(0, 2, 0);
  help->CreateHelp(H::HELP_DUSTBIN_ID);
  EXPECT_FALSE(help->IsDustBinHelpOver);
  help->isShowingHelp = false;  // the plain flag alone
  // On area 0, level 2, sub-level 0 an unfinished dustbin help counts as showing even with the
  // plain flag off.
  EXPECT_TRUE(help->IsShowingHelp());
  At(0, 2, 1);
  // On any other sub-level the plain flag decides, as here on sub-level 1.
  EXPECT_FALSE(help->IsShowingHelp());
  At(0, 2, 0);
  // The flag goes back on so that two increments can take the two steps to the normal end.
  help->isShowingHelp = true;
  help->IncrementStep();
  help->IncrementStep();
  EXPECT_TRUE(help->IsDustBinHelpOver);
  EXPECT_FALSE(help->IsShowingHelp());
}

}  // namespace
