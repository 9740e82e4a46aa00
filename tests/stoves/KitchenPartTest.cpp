/*
 * Takes a cooking part through its states: idle, cooking, ready, burned, and idle again once the
 * chef has taken the dish. A test makes a TestPart, starts a dish with Cook and steps frames,
 * mostly of 0.25 s, then reads the state, bar, animator and sounds. StartWorking stands for the
 * chef's arrival and moves a finished dish into a free hand. Recipe times are set before Cook, as
 * the dish takes its countdown from them. Parts share the chef, the sounds, the shown help and the
 * flags in Constant, so one part can affect another.
 */
#include <gtest/gtest.h>

#include <climits>

#include "StoveFixture.hpp"

namespace stovetest {
namespace {

using R = RECEIPE_ID;
using S = MACHINE_STATE;

class KitchenPartRules : public StoveFixture {
 protected:
  void SetUp() override {
    StoveFixture::SetUp();
    // One second of cooking is four frames of 0.25 s, and with ten seconds of burning each second
    // left is worth ten points of quality. Tests that need other times overwrite these before
    // cooking.
    RecipeTimes(R::POTATO_CHIPS, 1, 10);
  }
};

TEST_F(KitchenPartRules, CountdownAtZeroFillsTheBarAndReadyComesTheNextFrame) {
  TestPart* part = MakePart();
  Cook(part);
  EXPECT_TRUE(part->progressBarObject->activeSelf());
  EXPECT_EQ(part->progressBar->barType, KitchenPart::GREEN_BAR);
  EXPECT_FLOAT_EQ(part->progressBar->currentFill(), 0);
  EXPECT_EQ(part->machineAnimator->GetInteger("MachineState"), 1);
  EXPECT_EQ(part->machineAnimator->GetInteger("RecipeType"), 0);
  // 0.25 s frames: the fourth brings the time to 0.
  StepFrames(3, 0.25);
  EXPECT_EQ(part->machineState, S::START_COOKING);
  EXPECT_FLOAT_EQ(part->currentCookingTime, 0.25f);
  Step(0.25);
  // The frame that brings the time to 0 just fills the bar. The change to READY, with its sound
  // and effects, is made by the next frame, so nothing may have played yet.
  EXPECT_EQ(part->machineState, S::START_COOKING);
  EXPECT_LE(part->currentCookingTime, 0);
  EXPECT_GE(part->progressBar->currentFill(), 1);
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), 0u);
  Step(0.25);
  EXPECT_EQ(part->machineState, S::READY);
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), 1u);
  EXPECT_EQ(part->readyEffects, 1);
  EXPECT_EQ(part->progressBar->barType, KitchenPart::RED_BAR);
  // The same bar serves both countdowns: it turns red and starts again from empty for the burning.
  EXPECT_FLOAT_EQ(part->progressBar->currentFill(), 0);
  EXPECT_EQ(part->machineAnimator->GetInteger("MachineState"), 2);
  // The ready punch (elasticity 0.1) runs on a part at scale one.
  EXPECT_TRUE(Punching(part));
}

TEST_F(KitchenPartRules, InstantCookCooksOnTheFirstFrame) {
  // Switched on before the part is made and the dish is started, so the very first cooking frame
  // already finds it.
  Booster(POWERUP_ID::INSTANT_COOK, true);
  TestPart* part = MakePart();
  Cook(part);
  Step();
  // Exactly 0, though one frame alone would leave 0.75 s. READY still takes a frame of its own, as
  // in normal cooking.
  EXPECT_EQ(part->currentCookingTime, 0);
  EXPECT_EQ(part->machineState, S::START_COOKING);
  EXPECT_FLOAT_EQ(part->progressBar->currentFill(), 1);
  Step();
  EXPECT_EQ(part->machineState, S::READY);
}

TEST_F(KitchenPartRules, BurnQualityFollowsTheTimeLeftAndTheFlameComesAt55) {
  TestPart* part = MakePart();
  Cook(part);
  ASSERT_TRUE(StepUntilState(part, S::READY, 100, 0.25));
  // 10 s of burning in 0.25 s frames: exact binary steps.
  StepFrames(17, 0.25);  // 5.75 s left
  // 5.75 of 10 s is 57.5 percent, cut to 57, and at 57 the flame is still off. The next frame
  // gives exactly 55, which already counts as low enough.
  EXPECT_EQ(part->currentRecipeQuality, 57);
  EXPECT_FALSE(part->BurnFlameObject->activeSelf());
  Step(0.25);  // 5.5 s
  EXPECT_EQ(part->currentRecipeQuality, 55);
  EXPECT_TRUE(part->BurnFlameObject->activeSelf());
  StepFrames(2, 0.25);  // 5 s: half of the full time
  EXPECT_EQ(part->currentRecipeQuality, 50);
  EXPECT_EQ(part->machineState, S::READY);
  ASSERT_TRUE(StepUntilState(part, S::BURNED, 100, 0.25));
  // Burning ends at quality 0, and flame and bar go with it, since nothing is left to count down.
  EXPECT_EQ(part->currentRecipeQuality, 0);
  EXPECT_FALSE(part->BurnFlameObject->activeSelf());
  EXPECT_FALSE(part->progressBarObject->activeSelf());
  EXPECT_EQ(part->machineAnimator->GetInteger("MachineState"), 3);
}

TEST_F(KitchenPartRules, BurnQualityTruncates) {
  EXPECT_EQ(KitchenPart::BurnQuality(2.5f, 5), 50);
  // 55.9 percent is cut to 55, not rounded to 56.
  EXPECT_EQ(KitchenPart::BurnQuality(5.59f, 10), 55);
  EXPECT_EQ(KitchenPart::BurnQuality(0.001f, 10), 0);
  // A full time of zero allows no percentage. The test fixes the answer at INT_MIN, which lies
  // below every real quality.
  EXPECT_EQ(KitchenPart::BurnQuality(1, 0), INT_MIN);
}

TEST_F(KitchenPartRules, BurnTimeZeroBurnsTheFrameAfterReady) {
  RecipeTimes(R::POTATO_CHIPS, 1, 0);
  TestPart* part = MakePart();
  Cook(part);
  ASSERT_TRUE(StepUntilState(part, S::READY, 100, 0.25));
  // Even with no time to burn, READY lasts one frame, so the dish passes through both states in
  // order.
  Step(0.25);
  EXPECT_EQ(part->machineState, S::BURNED);
  EXPECT_TRUE(part->IsBurned());
}

TEST_F(KitchenPartRules, DishBurnedIsSetOnlyOnDontBurnLevels) {
  for (bool dontBurn : {false, true}) {
    SCOPED_TRACE(dontBurn ? "don't-burn level" : "plain level");
    // The flag is static and outlives the part, so it is cleared in each round to show this
    // round's burning alone.
    Constant::DishBurned = false;
    Row().DontBurn = dontBurn;
    RecipeTimes(R::POTATO_CHIPS, 0.25f, 0.25f);
    TestPart* part = MakePart();
    Cook(part);
    ASSERT_TRUE(StepUntilState(part, S::BURNED, 100, 0.25));
    EXPECT_EQ(Constant::DishBurned, dontBurn);
    // Removed so that the part of the second round is the only one on the stove.
    engine().DestroyImmediate(&part->gameObject());
  }
}

TEST_F(KitchenPartRules, SuperStoveDecision) {
  struct Case {
    const char* name;
    bool bought, flag, readsFlag, noBurn, super;
  };
  // Any one reason is enough: the mega stove was bought, the no-burn booster is on, or the design
  // flag is set and the part reads it. The fourth case has the flag set but unread, so it stays
  // plain; the last shows that a purchase counts even for a part that ignores the flag.
  const Case cases[] = {
      {"nothing", false, false, true, false, false},
      {"mega stove bought", true, false, true, false, true},
      {"design flag read", false, true, true, false, true},
      {"design flag not read", false, true, false, false, false},
      {"no-burn booster", false, false, false, true, true},
      {"mega stove of a part that skips the flag", true, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Purchases start empty in each round. Otherwise the stove bought in the second case would
    // make all later cases super.
    game->gameData = GAME_DATA{};
    game->NewAreas();
    if (c.bought) game->PurChaseMachine(MACHINE_IDS::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER);
    Row().SuperStoveOn = c.flag;
    Booster(POWERUP_ID::NO_BURN, c.noBurn);
    dw::GameObject* o = engine().CreateGameObject("Part");
    auto* part = Dress(o->AddComponent<TestPart>());
    part->mega = MACHINE_IDS::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER;
    part->readsFlag = c.readsFlag;
    EXPECT_EQ(part->DecideSuperStove(), c.super);
    // The decision is also stored in the part, so later reads give the same answer without
    // deciding again.
    EXPECT_EQ(part->IsSuperStove(), c.super);
    engine().DestroyImmediate(o);
  }
}

TEST_F(KitchenPartRules, PartWithoutMegaStoveIsNotSuperByAnotherKindsPurchase) {
  game->PurChaseMachine(MACHINE_IDS::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER);
  TestPart* part = MakePart();
  // A part without a mega stove of its own must not match the purchase above. The flag is left
  // unread, so that it cannot be the reason for a different answer.
  part->mega = MACHINE_IDS::NONE;
  part->readsFlag = false;
  EXPECT_FALSE(part->DecideSuperStove());
}

TEST_F(KitchenPartRules, SuperStoveHoldsItsDishAtFullQualityWithoutBarOrFlame) {
  TestPart* part = MakePart();
  // Set directly, without the decision, so the test needs neither purchase nor booster.
  part->IsSuperStove(true);
  Cook(part);
  ASSERT_TRUE(StepUntilState(part, S::READY, 100, 0.25));
  EXPECT_FALSE(part->progressBarObject->activeSelf());
  // 200 frames of 0.25 s are 50 s, five times the burn time, and the quality must still be 100.
  StepFrames(200, 0.25);
  EXPECT_EQ(part->machineState, S::READY);
  EXPECT_EQ(part->currentRecipeQuality, 100);
  EXPECT_FALSE(part->BurnFlameObject->activeSelf());
  EXPECT_FALSE(part->progressBarObject->activeSelf());
  part->StartWorking(*chef);
  EXPECT_EQ(chef->getLeftHandObject(), HandObject(R::POTATO_CHIPS, 100));
}

TEST_F(KitchenPartRules, HandOverLeftThenRightThenNothing) {
  TestPart* a = MakePart("A", -2);
  TestPart* b = MakePart("B", 0);
  TestPart* c = MakePart("C", 2);
  for (TestPart* p : {a, b, c}) Cook(p);
  ASSERT_TRUE(StepUntilState(c, S::READY, 100, 0.25));
  // One burning frame brings the quality below 100: 9.75 of 10 s is 97.5, cut to 97. The hand-over
  // is thus shown to carry the current value and not a fixed one.
  Step(0.25);
  // The three parts were started together with the same times, so A's quality also holds for B's
  // dish below.
  const int quality = a->currentRecipeQuality;
  a->StartWorking(*chef);
  EXPECT_EQ(chef->getLeftHandObject(), HandObject(R::POTATO_CHIPS, quality));
  EXPECT_TRUE(chef->getRightHandObject().IsEmpty());
  EXPECT_EQ(a->machineState, S::IDLE);
  EXPECT_EQ(a->stoppedEffects, 1);
  EXPECT_FALSE(a->progressBarObject->activeSelf());
  b->StartWorking(*chef);
  EXPECT_EQ(chef->getRightHandObject(), HandObject(R::POTATO_CHIPS, quality));
  EXPECT_EQ(b->machineState, S::IDLE);
  // Both hands full: the dish stays and keeps burning.
  const float before = c->currentBurningTime;
  c->StartWorking(*chef);
  // With no free hand the visit changes nothing. The part must not go idle, or the dish would be
  // lost.
  EXPECT_EQ(c->machineState, S::READY);
  Step(0.25);
  EXPECT_LT(c->currentBurningTime, before);
  EXPECT_TRUE(c->progressBarObject->activeSelf());
}

TEST_F(KitchenPartRules, BurnedDishIsHandedAtQualityZero) {
  RecipeTimes(R::POTATO_CHIPS, 0.25f, 0.25f);
  TestPart* part = MakePart();
  Cook(part);
  ASSERT_TRUE(StepUntilState(part, S::BURNED, 100, 0.25));
  part->StartWorking(*chef);
  // A burned dish does not block the part: it is handed over like any other, and its quality of 0
  // marks it as burned in the hand.
  EXPECT_EQ(chef->getLeftHandObject(), HandObject(R::POTATO_CHIPS, 0));
  EXPECT_TRUE(chef->getLeftHandObject().IsBurned());
  EXPECT_EQ(part->machineState, S::IDLE);
}

TEST_F(KitchenPartRules, ArrivalAtAnIdleOrCookingPartDoesNothing) {
  TestPart* part = MakePart();
  // There is nothing to hand over yet. The second visit, in the middle of cooking, must neither
  // take the raw dish nor stop the countdown.
  part->StartWorking(*chef);
  EXPECT_EQ(part->machineState, S::IDLE);
  Cook(part);
  part->StartWorking(*chef);
  EXPECT_EQ(part->machineState, S::START_COOKING);
  EXPECT_TRUE(chef->getLeftHandObject().IsEmpty());
}

TEST_F(KitchenPartRules, ANewDishAfterABurnedOneIsFresh) {
  RecipeTimes(R::POTATO_CHIPS, 0.25f, 0.25f);
  TestPart* part = MakePart();
  Cook(part);
  ASSERT_TRUE(StepUntilState(part, S::BURNED, 100, 0.25));
  part->StartWorking(*chef);
  // Frees the left hand, so the second dish lands there again and can be checked in the same
  // place.
  chef->ResetHandValues();
  // The part still carries quality 0 from the burned dish; starting a new one has to set it back
  // to 100.
  Cook(part);
  ASSERT_TRUE(StepUntilState(part, S::READY, 100, 0.25));
  // Taken in the frame it became ready, before any burn step.
  part->StartWorking(*chef);
  EXPECT_EQ(chef->getLeftHandObject(), HandObject(R::POTATO_CHIPS, 100));
}

TEST_F(KitchenPartRules, OneCookingSoundSharedByAllParts) {
  TestPart* a = MakePart("A", -2);
  TestPart* b = MakePart("B", 2);
  Cook(a);
  Cook(b);
  // The first asks, the second finds it playing.
  EXPECT_EQ(shared->Plays(SoundId::STOVE_AND_SAUCE_COOKING_SOUND), 1u);
  ASSERT_TRUE(StepUntilState(a, S::READY, 100, 0.25));
  // Both parts are now burning and go on asking for the sound, but it is still playing, so the
  // count stays at 1.
  Step(0.25);
  EXPECT_EQ(shared->Plays(SoundId::STOVE_AND_SAUCE_COOKING_SOUND), 1u);
  // A's hand-over silences the sound for both; B asks again on its next frame.
  a->StartWorking(*chef);
  EXPECT_FALSE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));
  Step(0.25);
  EXPECT_TRUE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));
  EXPECT_EQ(shared->Plays(SoundId::STOVE_AND_SAUCE_COOKING_SOUND), 2u);
  // An idle part does not ask.
  b->StartWorking(*chef);
  Step(0.25);
  // B's hand-over has stopped the sound and both parts are idle, so no frame starts it again.
  EXPECT_FALSE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));
}

TEST_F(KitchenPartRules, NothingMovesOutsideGameplay) {
  TestPart* part = MakePart();
  Cook(part);
  // Leaving GAMEPLAY stops the countdown and also refuses taps. On return the countdown goes on
  // from the time that was left.
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  const float left = part->currentCookingTime;
  StepFrames(10, 0.25);
  EXPECT_EQ(part->currentCookingTime, left);
  EXPECT_FALSE(part->TapPart());
  Constant::CurrentState(Constant::GAMEPLAY);
  Step(0.25);
  EXPECT_LT(part->currentCookingTime, left);
}

TEST_F(KitchenPartRules, SpeedUpHelpsMultiplyTheCookingFrame) {
  TestPart* part = MakePart();
  part->helps.speedUp = KitchenHelps::List({1, 2});
  part->helps.speedUpFactor = 3;
  RecipeTimes(R::POTATO_CHIPS, 10, 10);
  ShowHelp(HELP_ID::HELP_POTATO_CHIPS_RED_SAUCE_ID);
  Cook(part);
  Step(0.25);
  // The factor is applied to the frame: 10 - 3 * 0.25 = 9.25. With a help outside the list the
  // next frame takes the plain 0.25, giving 9.0, so the shown help is looked up anew as cooking
  // goes on.
  EXPECT_FLOAT_EQ(part->currentCookingTime, 9.25f);
  ShowHelp(HELP_ID::HELP_WAFFLE_ID);
  Step(0.25);
  EXPECT_FLOAT_EQ(part->currentCookingTime, 9.0f);
}

TEST_F(KitchenPartRules, BurnFreezeAndBurnFasterHelps) {
  TestPart* part = MakePart();
  part->helps.burnFreeze = KitchenHelps::List({1});
  part->helps.burnFaster = KitchenHelps::List({8});
  part->helps.burnFasterFactor = 3;
  Cook(part);
  ASSERT_TRUE(StepUntilState(part, S::READY, 100, 0.25));
  ShowHelp(HELP_ID::HELP_POTATO_CHIPS_ID);
  // A full second passes with neither burn time nor quality moving. The part still counts as
  // working, so its sound goes on.
  StepFrames(4, 0.25);
  EXPECT_FLOAT_EQ(part->currentBurningTime, 10);
  EXPECT_EQ(part->currentRecipeQuality, 100);
  EXPECT_TRUE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));
  ShowHelp(HELP_ID::HELP_DUSTBIN_ID);
  Step(0.25);
  // The freeze ends with the help that caused it, and the other list takes over: 10 - 3 * 0.25 =
  // 9.25.
  EXPECT_FLOAT_EQ(part->currentBurningTime, 9.25f);
}

TEST_F(KitchenPartRules, ReadyAndBurnedHelpsCompleteTheCookingStep) {
  struct Case {
    const char* name;
    HELP_POSTION_ID step;
    bool inList;
    int completed;
  };
  const Case cases[] = {
      {"cooking step of a listed help", HELP_POSTION_ID::HELP_POS_COOKING, true, 1},
      {"another step", HELP_POSTION_ID::HELP_POS_CHIP_FRYER, true, 0},
      {"help not listed", HELP_POSTION_ID::HELP_POS_COOKING, false, 0},
  };
  RecipeTimes(R::POTATO_CHIPS, 0.25f, 0.25f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPart* part = MakePart();
    // Two separate lists, one for becoming ready and one for burning, so a help is matched at its
    // own moment.
    part->helps.ready = KitchenHelps::List({1});
    part->helps.burned = KitchenHelps::List({8});
    ShowHelp(c.inList ? HELP_ID::HELP_POTATO_CHIPS_ID : HELP_ID::HELP_WAFFLE_ID, c.step);
    Cook(part);
    ASSERT_TRUE(StepUntilState(part, S::READY, 100, 0.25));
    // A step is completed when both conditions hold: the shown help is in the list and its current
    // step is the cooking step. Either one alone gives 0.
    EXPECT_EQ(help->stepCount, c.completed);
    // Shown while the dish is ready, so that it is in place before the burning is reached and the
    // second list is asked.
    ShowHelp(c.inList ? HELP_ID::HELP_DUSTBIN_ID : HELP_ID::HELP_WAFFLE_ID, c.step);
    ASSERT_TRUE(StepUntilState(part, S::BURNED, 100, 0.25));
    EXPECT_EQ(help->stepCount, c.completed);
    engine().DestroyImmediate(&part->gameObject());
  }
}

TEST_F(KitchenPartRules, TapGateAndFeedbackKinds) {
  // Far from the chef, so no visit is made while the test taps.
  TestPart* part = MakePart("Far", 6);
  // Accepted: click sound, punch, a visit queued with its marker.
  EXPECT_TRUE(part->TapPart());
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_TRUE(Punching(part));
  EXPECT_EQ(part->tickCount, 1);
  // A quick second tap still sounds and queues; the running punch is not restarted.
  Step();
  // Makes sure that the punch is in mid-motion; at scale one the second tap would not test the
  // running case.
  ASSERT_NE(part->transform().localScale(), dw::Vector3::one());
  EXPECT_TRUE(part->TapPart());
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 2u);
  EXPECT_EQ(part->tickCount, 2);
  // The chef may already have taken the first visit off the queue as the current target, so both
  // places are counted: 1 + 1 or 2 + 0.
  EXPECT_EQ(chef->chefQueueObjectsList.size() + (chef->currentSelectedTarget.Exists() ? 1u : 0u), 2u);

  TestPart* quiet = MakePart("Quiet", 4);
  quiet->feedback = TAP_FEEDBACK::NONE;
  // The tap is accepted and sounds like any other; the feedback kind takes away just the punch.
  EXPECT_TRUE(quiet->TapPart());
  EXPECT_FALSE(Punching(quiet));

  // Refused: locked, or by the help gate; no sound.
  TestPart* locked = MakePart("Locked", -4);
  locked->Init(true, 0);
  EXPECT_FALSE(locked->TapPart());
  ShowHelp(HELP_ID::HELP_WAFFLE_ID);
  // This part took a tap a moment ago, so the help shown above is the one thing that can refuse it
  // now.
  EXPECT_FALSE(quiet->TapPart());
  // Two accepted taps on the first part and one on the quiet part; the refused taps added nothing.
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 3u);
}

TEST_F(KitchenPartRules, StartCookingIdleOnlyHidesTheTimer) {
  TestPart* part = MakePart();
  Cook(part);
  // Called in the middle of cooking, when the bar is visible, so there is something to hide.
  part->StartCooking(S::IDLE, MACHINE_RECEIPE_TYPE::NONE);
  EXPECT_FALSE(part->progressBarObject->activeSelf());
  EXPECT_FALSE(part->BurnFlameObject->activeSelf());
  // The state stays what it was: only the look is refreshed.
  EXPECT_EQ(part->machineState, S::START_COOKING);
}

TEST_F(KitchenPartRules, UnknownRecipeTypeKeepsTheTimes) {
  TestPart* part = MakePart();
  // Planted values: if the unknown recipe wrote any time, the 7 would be gone. The type itself is
  // still taken over, while the recipe id becomes NONE.
  part->currentCookingTime = part->currentMaxCookingTime = 7;
  part->StartCooking(S::START_COOKING, MACHINE_RECEIPE_TYPE::FISH);
  EXPECT_EQ(part->currentMaxCookingTime, 7);
  EXPECT_EQ(part->currentRecipeId, R::NONE);
  EXPECT_EQ(part->recipeType, MACHINE_RECEIPE_TYPE::FISH);
}

TEST_F(KitchenPartRules, ResetRefreshesTheAnimation) {
  TestPart* part = MakePart();
  Cook(part);
  part->reset();
  EXPECT_EQ(part->machineAnimator->GetInteger("MachineState"), 0);
  // 0 is already taken by a real recipe, as the first test shows after Cook, so "no recipe" has to
  // be -1.
  EXPECT_EQ(part->machineAnimator->GetInteger("RecipeType"), -1);
}

}  // namespace
}  // namespace stovetest
