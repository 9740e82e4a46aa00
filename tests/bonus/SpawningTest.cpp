/*
 * Checks when customers arrive, where they stand and what they order, and how a run ends once its
 * clock is out. The tests work on the customer manager through the bonus fixture: some switch its
 * own spawning off and place customers by hand, others let it run and step frames until a
 * condition holds. Queued random numbers fix a draw where the outcome matters. The last group puts
 * the introduction in place and checks the special first customer, together with the cases that
 * fall back to an ordinary one.
 */
#include <gtest/gtest.h>

#include <set>

#include "BonusFixture.hpp"

namespace bonustest {
namespace {

class Spawning : public BonusFixture {
 protected:
  // The order size of a customer spawned with this share of the clock left.
  size_t OrderAt(float share) {
    // The order size depends on the share of time left, so the clock is set before the spawn.
    // Marking every slot vacant lets slot 0 be used again and again although the earlier customers
    // are still in the list; the newest is at its back.
    manager->currentTime = manager->maxTime * share;
    manager->IsVacant.fill(true);
    manager->SpawnCustomerAtPosition(0);
    return manager->ActiveCustomerList.back()->recipeList.size();
  }
};

TEST_F(Spawning, OrdersGrowAsTheClockRunsDown) {
  StartRun();
  // Turns off the manager's own spawning, so that each customer in the list comes from a direct
  // call.
  manager->StartSpwaning(false);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(OrderAt(0.9f), 1u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(OrderAt(0.6f), 2u);
  std::set<size_t> sizes;
  // At this share the size is drawn between one and three, so many customers are spawned to see
  // all three sizes turn up.
  for (int i = 0; i < 40; ++i) sizes.insert(OrderAt(0.3f));
  EXPECT_EQ(sizes, (std::set<size_t>{1, 2, 3}));
  // Every dish comes from the offer.
  for (const auto& c : manager->ActiveCustomerList)
    for (RECEIPE_ID r : c->recipeList)
      EXPECT_NE(std::find(design->SelectedRecipes.begin(), design->SelectedRecipes.end(), r),
                design->SelectedRecipes.end());
}

TEST_F(Spawning, TwoCustomersInARowNeverShareAKind) {
  StartRun();
  manager->StartSpwaning(false);
  // The kind draw repeats the last kind twice before it differs.
  random().PushInt(4);
  manager->SpawnCustomerAtPosition(0);
  // The first customer was of kind 4, so both 4s are thrown away and 1 is taken.
  for (int kind : {4, 4, 1}) random().PushInt(kind);
  manager->IsVacant.fill(true);
  manager->SpawnCustomerAtPosition(1);
  ASSERT_EQ(manager->ActiveCustomerList.size(), 2u);
  EXPECT_EQ(manager->ActiveCustomerList[0]->id, 4);
  EXPECT_EQ(manager->ActiveCustomerList[1]->id, 1);
  // No kind is -1, so the first round of the loop has nothing to clash with.
  int last = -1;
  for (int i = 0; i < 30; ++i) {
    manager->IsVacant.fill(true);
    manager->SpawnCustomerAtPosition(2);
    const int kind = manager->ActiveCustomerList.back()->id;
    EXPECT_NE(kind, last);
    last = kind;
  }
}

TEST_F(Spawning, FullSlotsWaitAndAFreedSlotIsTakenAtOnce) {
  design->bonusLevelData.MaxCustomerToSpawnAtFirstTime = 4;
  StartRun();
  ASSERT_TRUE(StepUntil([&] { return Present() == 4; }, 120));
  StepFrames(120);
  EXPECT_EQ(Present(), 4);
  EXPECT_EQ(manager->spawnCount, 4);
  // With all four slots taken, -1 says that there is no place to stand.
  EXPECT_EQ(manager->getVacantRandomStandPositionId(), -1);
  // A customer starts to leave: its slot is free for the next one.
  manager->RemoveCutomerFromStandPosition(2);
  // Makes one customer due on the next step. Slot 2 is the only free one, so that is where it has
  // to stand.
  manager->customersSpwanTaskCount = 1;
  Step();
  EXPECT_EQ(manager->spawnCount, 5);
  EXPECT_EQ(manager->ActiveCustomerList.back()->positionId, 2);
}

TEST_F(Spawning, TheWarningPlaysOncePerSecondFromTenToZeroAndAnEmptyCounterEndsTheRunWithTheBanner) {
  StartRun();
  design->SelectedRecipes.clear();  // nobody comes
  // Starting above ten lets the clock cross every whole second from 10 down to 0, which makes
  // eleven warnings.
  manager->currentTime = 12.4f;
  int64_t bannerFrame = -1;
  // Fifteen seconds at sixty frames each, enough for 12.4 seconds to run out.
  for (int i = 0; i < 60 * 15; ++i) {
    Step();
    if (bannerFrame < 0 && hud->timeUpBanners > 0) bannerFrame = dw::Time::frameCount();
  }
  EXPECT_EQ(sound->Count(SoundId::TIMER_RED_SOUND), 11u);
  EXPECT_EQ(hud->colourChanges, 11);
  ASSERT_EQ(ui->gameOvers.size(), 1u);
  // The fake UI records the frame of each game over. With nobody left to wait for, it has to be
  // the very frame in which the banner appeared.
  EXPECT_EQ(ui->gameOvers[0], bannerFrame);
  EXPECT_TRUE(BonusGameLoader::BonusGameplayOver);
  EXPECT_EQ(Present(), 0);
}

TEST_F(Spawning, AtTimeUpWaitingCustomersGiveUpAndTheRunEndsWhenAllWalkOff) {
  design->bonusLevelData.MaxCustomerToSpawnAtFirstTime = 2;
  StartRun();
  ASSERT_TRUE(StepUntil(
      [&] {
        // Counts customers who have stopped walking and are waiting. Entries in the list can be
        // empty, so each is tested before use.
        int waiting = 0;
        for (auto& c : manager->ActiveCustomerList) waiting += c && c->IsWaitingForOrder() && !c->move;
        return waiting == 2;
      },
      600));
  // No spawn is pending and the next one is put far off, so nobody new can arrive and delay the
  // end.
  manager->customersSpwanTaskCount = 0;
  manager->delay1 = 1000;
  // Almost nothing is left on the clock, so the next steps bring it to zero.
  manager->currentTime = 0.01f;
  Step();
  Step();
  EXPECT_GE(hud->timeUpBanners, 1);
  ASSERT_TRUE(StepUntil([&] { return !ui->gameOvers.empty(); }, 600));
  for (auto& c : manager->ActiveCustomerList)
    if (c) {
      EXPECT_TRUE(c->IsLeavingCounter());
    }
  // Customers who gave up were not served, so nothing may have been earned.
  EXPECT_EQ(Constant::CurrentLevelTarget, 0);
}

TEST_F(Spawning, ARunOfferingNothingBringsNobody) {
  design->bonusLevelData.MaxRecipesGroupCount = 0;
  StartRun();
  StepFrames(120);
  EXPECT_EQ(manager->spawnCount, 0);
  EXPECT_EQ(Present(), 0);
}

// ------------------------------------------------------------------ the tutorial's first customer

class FirstCustomer : public Spawning {
 protected:
  // The base set-up comes first because it creates the objects changed here. Three customers are
  // asked for at the start so that a test can see two of them held back.
  void SetUp() override {
    Spawning::SetUp();
    BonusGameLoader::IsGamePlayIntroductionOver = false;
    BONUS_HELP_DATA intro;
    intro.BonusHelpId = BONUS_HELP_ID::HELP_INTRO;
    BONUS_HELP_STEPS wait, recipe;
    recipe.Step_Id = BONUS_HELP_POSTION_ID::HELP_POS_RECIPE;
    // One step of waiting and then three on the recipes; the first keeps its default position id.
    intro.BonusHelpSteps = {wait, recipe, recipe, recipe};
    BonusHelpDeiseigner::Instance()->BonusHelpData = {intro};
    design->bonusLevelData.MaxCustomerToSpawnAtFirstTime = 3;
  }
};

TEST_F(FirstCustomer, StandsAtSlotTwoOrderingTheSecondAndEleventhRecipeAndHoldsTheClockAndTheOthers) {
  StartRun();
  const float clock = manager->currentTime;
  Step();
  ASSERT_EQ(manager->ActiveCustomerList.size(), 1u);
  dw::Ref<BonusCustomer> first = manager->ActiveCustomerList[0];
  EXPECT_EQ(first->positionId, 2);
  // Indexes start at 0, so 1 and 10 are the second and eleventh recipes, and the offer has to hold
  // at least eleven.
  EXPECT_EQ(first->recipeList, (std::vector<RECEIPE_ID>{design->SelectedRecipes[1], design->SelectedRecipes[10]}));
  EXPECT_TRUE(help->IsShowingHelp());
  EXPECT_TRUE(BonusGameLoader::IsGamePlayIntroductionOver);
  EXPECT_EQ(dw::PlayerPrefs::GetString("IsGamePlayIntroductionOver"), "True");
  // Three customers were asked for, yet after all these frames there is still one, and the clock
  // has not moved.
  StepFrames(300);
  EXPECT_EQ(manager->ActiveCustomerList.size(), 1u);
  EXPECT_FLOAT_EQ(manager->currentTime, clock);
  // Standing at the counter it moves the introduction on, and its patience stands.
  ASSERT_TRUE(first->IsWaitingForOrder());
  // The introduction stood at its first step, and the customer's arrival moved it on by one.
  EXPECT_EQ(help->StepCount(), 1);
  EXPECT_FLOAT_EQ(first->CurrentWaitTime, first->MaxWaitTime);
}

TEST_F(FirstCustomer, WithFirstTimeHelpOffEveryCustomerIsOrdinary) {
  game->FTUE = false;
  StartRun();
  ASSERT_TRUE(StepUntil([&] { return manager->spawnCount == 3; }, 120));
  EXPECT_FALSE(help->IsShowingHelp());
  // The introduction was not shown, so it must not be marked as seen either.
  EXPECT_FALSE(BonusGameLoader::IsGamePlayIntroductionOver);
  std::set<int> slots;
  for (auto& c : manager->ActiveCustomerList) slots.insert(c->positionId);
  EXPECT_EQ(slots.size(), 3u);
}

TEST_F(FirstCustomer, WithFewerThanElevenRecipesOrNoSlotTwoItIsAnOrdinaryCustomer) {
  // Ten recipes leave index 10 empty, so the special order cannot be made. The value goes straight
  // into the data because Parse would refuse it.
  design->bonusLevelData.MaxRecipes = 10;
  random().PushInt(0);
  random().PushInt(1);
  random().PushInt(2);
  StartRun();
  ASSERT_EQ(design->SelectedRecipes.size(), 10u);
  Step();
  ASSERT_GE(manager->ActiveCustomerList.size(), 1u);
  EXPECT_FALSE(help->IsShowingHelp());
  // An ordinary customer at the start of the clock orders one dish, where the introduction's
  // customer orders two.
  EXPECT_EQ(manager->ActiveCustomerList[0]->recipeList.size(), 1u);
}

}  // namespace
}  // namespace bonustest
