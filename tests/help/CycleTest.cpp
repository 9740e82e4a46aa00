/*
 * Runs a level's help from its start to its end and checks what the driver holds on the way. A
 * test writes a step table, starts the help with CreateHelp, then moves it by IncrementStep,
 * TouchToContinue or simulated time, and reads back the id and the step count. The table has to be
 * written before CreateHelp, which takes the steps from the current area. Timers and prompt calls
 * are not tied to their step: a late one acts on whichever step is current.
 */
#include <gtest/gtest.h>

#include "help/HelpFixture.hpp"

namespace {

using helptest::HelpFixture;
using H = HELP_ID;
using P = HELP_POSTION_ID;

class Cycle : public HelpFixture {};

TEST_F(Cycle, AHelpAskedForWhileAnotherShowsChangesNothingNotEvenTheId) {
  // Two steps, so that one advance leaves the help showing at step 1. With a single step it would
  // be over, and the second CreateHelp would be free to start.
  Table(0, H::HELP_TIMER_ID, {P::HELP_POS_NONE, P::HELP_POS_NONE});
  Table(0, H::HELP_STORAGE_ID, {P::HELP_POS_STORAGE});
  help->CreateHelp(H::HELP_TIMER_ID);
  help->IncrementStep();
  help->CreateHelp(H::HELP_STORAGE_ID);
  EXPECT_EQ(help->HelpId(), H::HELP_TIMER_ID);
  EXPECT_EQ(help->StepCount(), 1);
  EXPECT_EQ(help->MaxCount, 2);
  EXPECT_TRUE(help->IsShowingHelp());
}

TEST_F(Cycle, AnIdTheAreaLacksOrGivesNoStepsIsKeptButShowsNothing) {
  Table(0, H::HELP_TIMER_ID, std::vector<HELP_STEPS>{});
  Table(1, H::HELP_STORAGE_ID, {P::HELP_POS_STORAGE});  // another area's
  // Neither help ever shows, so the second CreateHelp is not turned away because of the first.
  for (H id : {H::HELP_STORAGE_ID, H::HELP_TIMER_ID}) {
    SCOPED_TRACE(static_cast<int>(id));
    help->CreateHelp(id);
    EXPECT_EQ(help->HelpId(), id);
    EXPECT_FALSE(help->IsShowingHelp());
    EXPECT_TRUE(help->currentHelpSteps.empty());
    // No step is left to read: a step pointing at nothing.
    EXPECT_EQ(StepId(), P::HELP_POS_NONE);
  }
}

TEST_F(Cycle, TheSameIdInTwoAreasGivesEachAreasOwnSteps) {
  Table(0, H::HELP_RECIPEBOOK_ID, {P::HELP_POS_RECIPEBOOK});
  Table(2, H::HELP_RECIPEBOOK_ID, {P::HELP_POS_TIMER, P::HELP_POS_RECIPEBOOK});
  help->CreateHelp(H::HELP_RECIPEBOOK_ID);
  EXPECT_EQ(help->MaxCount, 1);
  // CreateHelp is ignored while a help shows, so this one has to end before the same id can start
  // in another area.
  help->SkipTutorial();
  At(2, 0, 0);
  help->CreateHelp(H::HELP_RECIPEBOOK_ID);
  EXPECT_EQ(help->MaxCount, 2);
  EXPECT_EQ(StepId(), P::HELP_POS_TIMER);
}

TEST_F(Cycle, WithFirstTimeHelpOffNothingStartsAndEveryGateActsAsWithoutAHelp) {
  game->FTUE = false;
  Table(0, H::HELP_POTATO_CHIPS_ID, {P::HELP_POS_POTATO, P::HELP_POS_CUSTOMER_CLICK});
  Customers({RECEIPE_ID::POTATO_CHIPS});
  help->CheckForReciepeHelp();
  help->CreateHelp(H::HELP_POTATO_CHIPS_ID);
  EXPECT_FALSE(help->IsShowingHelp());
  // Not even the id is kept here, unlike an id without steps, which is kept although nothing
  // shows.
  EXPECT_EQ(help->helpId, -1);
  EXPECT_FALSE(help->IsInValidMachinePress(MACHINE_IDS::WAFFLE_INGREDIENT_MACHINE, ALL_MACHINE_IDS::NONE));
  EXPECT_FALSE(help->IsInValidMachinePress(MACHINE_IDS::C6_ICECREAM_MACHINE, ALL_MACHINE_IDS::NONE,
                                           CLICKED_IDS::DISH_CLICKED));
  EXPECT_FALSE(help->IsInValidCustomerPress());
  EXPECT_FALSE(help->IsInRecipeBookPress());
  EXPECT_FALSE(help->IsInValidLolliPopPress());
  // The first-time event of the row is still sent: the row fired.
  EXPECT_EQ(analytics->Count("start"), 1);
}

TEST_F(Cycle, AOneStepHelpEndsOnItsFirstAdvanceWithItsCompletionActions) {
  Table(0, H::HELP_COCONUT_WATER_ID, {P::HELP_POS_COCONUT});
  help->CreateHelp(H::HELP_COCONUT_WATER_ID);
  ASSERT_TRUE(help->IsShowingHelp());
  help->IncrementStep();
  EXPECT_FALSE(help->IsShowingHelp());
  // The count has gone from 0 to 1, which equals the number of steps, and that ends the help.
  EXPECT_EQ(help->StepCount(), 1);
  ASSERT_EQ(analytics->Count("finish"), 1);
  EXPECT_EQ(analytics->events.back().level, 1);
  // Advancing an ended help does nothing more.
  help->IncrementStep();
  EXPECT_EQ(help->StepCount(), 1);
  EXPECT_EQ(analytics->Count("finish"), 1);
}

TEST_F(Cycle, AStepAdvancedEarlyStillHasItsTimerWhichAdvancesTheNextStep) {
  Table(0, H::HELP_TIMER_ID,
        std::vector<HELP_STEPS>{StepAt(P::HELP_POS_NONE, 1), StepAt(P::HELP_POS_NONE), StepAt(P::HELP_POS_NONE)});
  help->CreateHelp(H::HELP_TIMER_ID);
  StepSeconds(0.3);
  help->IncrementStep();  // early, by other means
  EXPECT_EQ(help->StepCount(), 1);
  StepSeconds(0.5);
  EXPECT_EQ(help->StepCount(), 1);
  // 0.3 + 0.5 + 0.3 makes 1.1 seconds since the start, past the 1 second wait of step 0.
  StepSeconds(0.3);  // the first step's timer fires on the second step
  EXPECT_EQ(help->StepCount(), 2);
  StepSeconds(2);
  EXPECT_EQ(help->StepCount(), 2);
}

TEST_F(Cycle, AStepDrawnAgainAfterTheChefWalkedHasTwoTimersPending) {
  Table(0, H::HELP_TIMER_ID, std::vector<HELP_STEPS>{StepAt(P::HELP_POS_NONE, 1), StepAt(P::HELP_POS_NONE),
                                                     StepAt(P::HELP_POS_NONE), StepAt(P::HELP_POS_NONE)});
  Chef* chef = MakeChef();
  help->CreateHelp(H::HELP_TIMER_ID);
  StepSeconds(0.2);
  chef->move = true;
  Step();
  EXPECT_FALSE(help->stepActive);
  chef->move = false;
  Step();
  EXPECT_TRUE(help->stepActive);  // drawn again, with a timer of its own
  // The first timer is due 1 second after the start, the second about 1.2 seconds after it. Both
  // have fired by 1.7 seconds, taking the count from 0 to 2. Four steps keep the help from ending
  // on the way.
  StepSeconds(1.5);
  EXPECT_EQ(help->StepCount(), 2);
}

TEST_F(Cycle, ATouchBeforeThePromptIsIgnoredAndOneAfterItAdvancesOneStep) {
  Table(0, H::HELP_TIMER_ID, {P::HELP_POS_TIMER, P::HELP_POS_NONE, P::HELP_POS_NONE});
  help->CreateHelp(H::HELP_TIMER_ID);
  help->TouchToContinue();
  EXPECT_EQ(help->StepCount(), 0);
  // The prompt comes about 2 seconds after the timer step starts: not yet at 1.9, but there at
  // 2.1.
  StepSeconds(1.9);
  help->TouchToContinue();
  EXPECT_EQ(help->StepCount(), 0);
  StepSeconds(0.2);
  ASSERT_TRUE(help->TouchToContinueAllowed);
  help->TouchToContinue();
  // The first touch used up the permission, so this one is ignored and does not spend the next
  // step.
  help->TouchToContinue();
  EXPECT_EQ(help->StepCount(), 1);
  EXPECT_FALSE(help->TouchToContinueAllowed);
}

TEST_F(Cycle, ThePromptCallOfAnAdvancedStepStillComesAndAdvancesTheNextOne) {
  Table(0, H::HELP_TIMER_ID, {P::HELP_POS_TIMER, P::HELP_POS_NONE});
  help->CreateHelp(H::HELP_TIMER_ID);
  help->IncrementStep();
  StepSeconds(2.5);
  // The timer step's prompt call still fires, and the waiting step takes it.
  EXPECT_TRUE(help->TouchToContinueAllowed);
  help->TouchToContinue();
  EXPECT_FALSE(help->IsShowingHelp());
}

TEST_F(Cycle, SkippingWhileThePromptShowsTakesThePromptAwayToo) {
  // Left up, the prompt would wait for a help that is over.
  help->TochToContinueObject = engine().CreateGameObject("Prompt");
  help->SkipButton = engine().CreateGameObject("Skip");
  Table(0, H::HELP_TIMER_ID, {P::HELP_POS_TIMER});
  help->CreateHelp(H::HELP_TIMER_ID);
  StepSeconds(2.1);
  ASSERT_TRUE(help->TochToContinueObject->activeSelf());
  help->SkipTutorial();
  EXPECT_FALSE(help->TochToContinueObject->activeSelf());
  EXPECT_FALSE(help->SkipButton->activeSelf());
  help->TouchToContinue();
  EXPECT_EQ(help->StepCount(), 0);
}

TEST_F(Cycle, StepsAreCopiesAndTheTableStaysAsItWas) {
  Table(0, H::HELP_TIMER_ID, {P::HELP_POS_TIMER, P::HELP_POS_NONE});
  help->CreateHelp(H::HELP_TIMER_ID);
  help->IncrementStep();
  // This writes to the driver's working list; the table's second entry, read back below, must not
  // follow it.
  help->currentHelpSteps.front().Step_Id = P::HELP_POS_HEART;
  ASSERT_EQ(table->GetHelpSteps(0).size(), 2u);
  EXPECT_EQ(table->GetHelpSteps(0)[1].Step_Id, P::HELP_POS_NONE);
}

}  // namespace
