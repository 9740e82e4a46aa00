/*
 * Tests the part that shapes raw samosas and wadas before frying. A raw tray delivers into it, it
 * shapes for a set time, and a visit then moves the ready portion into the first free deep fryer
 * of the loader. The shaping parts are real, while the fryers are fakes that record what they were
 * asked to start. The tests cover growing a single into a double, instant cooking, the faster help
 * lessons, the lesson step a ready portion completes, and taps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TrayFixture.hpp"
#include "kitchen/PreAssembler.hpp"
#include "kitchen/RawTrays.hpp"
#include "support/Tap.hpp"

namespace traytest {
namespace {

// Waits are counted in frames of this length, so measured times can be late by a few frames but
// not exact.
constexpr double kFrame = 1.0 / 60.0;

class PreAssembler : public CookingFixture {
 protected:
  void SetUp() override {
    CookingFixture::SetUp();
    RecipeTimes(R::R3_UNFRIED_SAMOSA, 4, 10);
    RecipeTimes(R::R3_UNFRIED_WADA, 3, 10);
    chef = MakeChef({-7.5f, 0, 0});
    loader = Place<MachineDeseigner4>("Loader");
    samosa = MakePart<R3_DeepFryerUnfriedIngrdientScript>("R3_DeepFryerUnfriedIngrdientScript",
                                                          K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE,
                                                          U::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, false, 1,
                                                          {-3, -1.6f, 0});
    wada = MakePart<R3_DeepFryerUnfriedIngrdientScript>("R3_DeepFryerUnfriedIngrdientScript",
                                                        K::R3_UNFRIED_WADA_INGREDIENT_MACHINE,
                                                        U::R3_UNFRIED_WADA_INGREDIENT_MACHINE, false, 1, {3, -1.6f, 0});
    samosaTray = MakePart<R3_DeepFryerRawIngrdientScript>("R3_DeepFryerRawIngrdientScript",
                                                         K::R3_SAMOSA_INGREDIENT_MACHINE,
                                                         U::R3_SAMOSA_INGREDIENT_MACHINE, false, 1, {-3, -3.4f, 0});
    wadaTray = MakePart<R3_DeepFryerRawIngrdientScript>("R3_DeepFryerRawIngrdientScript", K::R3_WADA_INGREDIENT_MACHINE,
                                                       U::R3_WADA_INGREDIENT_MACHINE, false, 1, {3, -3.4f, 0});
    loader->samosaAssembler = {samosa};
    loader->wadaAssembler = {wada};
    busy = MakeStove("Busy", false, S::START_COOKING);
    locked = MakeStove("Locked", true);
    idleFryer = MakeStove("Idle");
    // The two unusable fryers stand before the idle one, so a search that ignored the state or the
    // lock would pick the wrong one.
    loader->deepFryerMachines = {busy, locked, idleFryer};
    Step();
  }
  // Seconds of play until the part is ready.
  double SecondsUntilReady(Machine* part) {
    int frames = 0;
    // The limit is about 83 seconds of play (5000 / 60), so a part that never gets ready ends the
    // wait instead of hanging the test. A part that is ready already gives 0.
    while (part->machineState != S::READY && frames < 5000) {
      Step(kFrame);
      ++frames;
    }
    return frames * kFrame;
  }

  Chef* chef = nullptr;
  MachineDeseigner4* loader = nullptr;
  R3_DeepFryerUnfriedIngrdientScript *samosa = nullptr, *wada = nullptr;
  R3_DeepFryerRawIngrdientScript *samosaTray = nullptr, *wadaTray = nullptr;
  FakeStove *busy = nullptr, *locked = nullptr, *idleFryer = nullptr;
};

TEST_F(PreAssembler, ASinglePortionShapesWithoutBurningAndMovesIntoTheFirstFreeFryer) {
  samosaTray->StartWorking(*chef);
  EXPECT_EQ(samosa->machineState, S::START_COOKING);
  EXPECT_EQ(samosa->recipeType, T::R3_SINGLE_SAMOSA);
  EXPECT_EQ(samosa->currentRecipeId, R::R3_UNFRIED_SAMOSA);
  // Taken from the part instead of being written as a number, so the bounds below hold for
  // whatever time it works out from its recipe.
  const float shaping = samosa->currentMaxCookingTime;
  EXPECT_GT(shaping, 0);
  EXPECT_EQ(samosa->currentCookingTime, shaping);
  // The animator follows the machine: 1 while shaping, 2 when ready and 0 once the portion has
  // left.
  EXPECT_EQ(samosa->machineAnimator->GetInteger("MachineState"), 1);
  EXPECT_EQ(samosa->machineAnimator->GetInteger("RecipeType"), 10);
  EXPECT_TRUE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));
  const double took = SecondsUntilReady(samosa);
  EXPECT_GE(took, shaping);
  // Three frames, or 50 ms, allow for the time being checked once a frame: a shaping time of 4 s
  // may measure 4.00 to 4.05 s.
  EXPECT_LE(took, shaping + 3 * kFrame);
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), 1u);
  EXPECT_EQ(samosa->machineAnimator->GetInteger("MachineState"), 2);
  // A ready portion never burns.
  StepSeconds(30);
  EXPECT_EQ(samosa->machineState, S::READY);
  EXPECT_EQ(samosa->currentRecipeQuality, 100);
  // Full hands do not matter: the portion goes to the fryer, not to a hand.
  Hands(*chef, HandObject(R::R3_JUICE, 100), HandObject(R::R3_IDLI, 100), 1, 0);
  samosa->StartWorking(*chef);
  EXPECT_TRUE(busy->started.empty());
  EXPECT_TRUE(locked->started.empty());
  EXPECT_EQ(idleFryer->started, (std::vector<T>{T::R3_SINGLE_SAMOSA}));
  // Handing over empties the part completely, recipe type included, so the next delivery starts a
  // new single portion.
  EXPECT_EQ(samosa->machineState, S::IDLE);
  EXPECT_EQ(samosa->recipeType, T::NONE);
  EXPECT_EQ(samosa->machineAnimator->GetInteger("MachineState"), 0);
  EXPECT_EQ(samosa->machineAnimator->GetInteger("RecipeType"), -1);
  EXPECT_EQ(chef->leftHandObject, HandObject(R::R3_JUICE, 100));
  EXPECT_EQ(chef->rightHandObject, HandObject(R::R3_IDLI, 100));
}

// Runs the same sequence for the samosa and the wada pair, each with its own tray, part and recipe
// types.
TEST_F(PreAssembler, ASecondDeliveryMakesItDoubleAndShapesFromTheStart) {
  for (auto [tray, part, single, twice] :
       {std::tuple{samosaTray, samosa, T::R3_SINGLE_SAMOSA, T::R3_DOUBLE_SAMOSA},
        std::tuple{wadaTray, wada, T::R3_SINGLE_WADA, T::R3_DOUBLE_WADA}}) {
    SCOPED_TRACE(static_cast<int>(single));
    // The fryer took the first round's portion and is cooking. Without this reset the wada would
    // find no free fryer, and without the clear below the list would still hold the samosa.
    idleFryer->machineState = S::IDLE;
    idleFryer->started.clear();
    tray->StartWorking(*chef);
    StepSeconds(part->currentMaxCookingTime / 2);
    // Proves that the timer had moved, so that the check after the second delivery really sees it
    // refilled.
    EXPECT_LT(part->currentCookingTime, part->currentMaxCookingTime);
    tray->StartWorking(*chef);
    EXPECT_EQ(part->recipeType, twice);
    EXPECT_EQ(part->currentCookingTime, part->currentMaxCookingTime);
    const double took = SecondsUntilReady(part);
    // The wait is measured from the second delivery and must be a whole shaping time; the half
    // already done is not credited.
    EXPECT_GE(took, part->currentMaxCookingTime);
    // A third delivery leaves the double as it is, also when ready.
    tray->StartWorking(*chef);
    EXPECT_EQ(part->recipeType, twice);
    EXPECT_EQ(part->machineState, S::READY);
    part->StartWorking(*chef);
    EXPECT_EQ(idleFryer->started, (std::vector<T>{twice}));
  }
}

TEST_F(PreAssembler, AReadySinglePortionBecomesDoubleAndShapesAgain) {
  samosaTray->StartWorking(*chef);
  SecondsUntilReady(samosa);
  samosaTray->StartWorking(*chef);
  // Growing a ready portion takes its ready state away, so it cannot go to the fryer until it has
  // been shaped again.
  EXPECT_EQ(samosa->machineState, S::START_COOKING);
  EXPECT_EQ(samosa->recipeType, T::R3_DOUBLE_SAMOSA);
  EXPECT_EQ(samosa->currentCookingTime, samosa->currentMaxCookingTime);
}

TEST_F(PreAssembler, AReadyPortionWaitsUntilAFryerIsFree) {
  // Now no fryer can take a portion: two are cooking and one is locked.
  idleFryer->machineState = S::START_COOKING;
  wadaTray->StartWorking(*chef);
  SecondsUntilReady(wada);
  wada->StartWorking(*chef);
  // A visit that finds no fryer must keep the portion as it was, so that a later visit can still
  // move it.
  EXPECT_EQ(wada->machineState, S::READY);
  EXPECT_EQ(wada->recipeType, T::R3_SINGLE_WADA);
  StepSeconds(5);
  busy->machineState = S::IDLE;
  wada->StartWorking(*chef);
  EXPECT_EQ(busy->started, (std::vector<T>{T::R3_SINGLE_WADA}));
  EXPECT_EQ(wada->machineState, S::IDLE);
  // Nothing to move: a visit does nothing.
  wada->StartWorking(*chef);
  EXPECT_EQ(busy->started.size(), 1u);
}

TEST_F(PreAssembler, InstantCookStillTakesTheDelayOfPlayTimeAndRestartsWithEachDelivery) {
  Booster(POWERUP_ID::INSTANT_COOK, true);
  samosaTray->StartWorking(*chef);
  // Shorter than the 1.5 s delay, so the booster must not have finished the portion yet.
  StepSeconds(1.0);
  EXPECT_EQ(samosa->machineState, S::START_COOKING);
  EXPECT_GT(samosa->currentCookingTime, 0);
  // A pause does not count.
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  // Much longer than the whole delay: if paused time counted, the portion would be ready when play
  // resumes.
  StepSeconds(5);
  Constant::CurrentState(Constant::GAMEPLAY);
  EXPECT_EQ(samosa->machineState, S::START_COOKING);
  // The second delivery starts the delay again.
  samosaTray->StartWorking(*chef);
  EXPECT_EQ(samosa->DelayCounter, samosa->MaxDelayCounter);
  const double took = SecondsUntilReady(samosa);
  // The second played before this delivery is not credited; if it were, only about 0.5 s would be
  // left.
  EXPECT_GE(took, 1.5);
  EXPECT_LE(took, 1.5 + 3 * kFrame);
  // Idle, the delay stands full.
  samosa->StartWorking(*chef);
  Step();
  // The counter is full again before the next delivery, so a new portion never starts with a
  // used-up delay.
  EXPECT_EQ(samosa->DelayCounter, samosa->MaxDelayCounter);
}

TEST_F(PreAssembler, ItsHelpsShapeTwiceAsFast) {
  samosaTray->StartWorking(*chef);
  const float shaping = samosa->currentMaxCookingTime;
  // The lesson is about wada pav while the part shapes a samosa: the speed-up depends on which
  // help is shown, not on what this part holds.
  ShowHelp(static_cast<int>(HELP_ID::HELP_R3_SINGLE_WADA_PAV), HELP_POSTION_ID::HELP_POS_CUSTOMER);
  const double took = SecondsUntilReady(samosa);
  EXPECT_GE(took, shaping / 2);
  EXPECT_LE(took, shaping / 2 + 3 * kFrame);
  // Another help does not.
  samosa->machineState = S::IDLE;
  // The state was set to idle by hand, so the next delivery starts a new portion instead of
  // growing the ready one.
  ShowHelp(static_cast<int>(HELP_ID::HELP_R3_JUICE), HELP_POSTION_ID::HELP_POS_CUSTOMER);
  samosaTray->StartWorking(*chef);
  EXPECT_GE(SecondsUntilReady(samosa), shaping);
}

TEST_F(PreAssembler, ADoublePortionHelpCompletesTheCookingStepOnlyAfterItsSecondDelivery) {
  struct Case {
    HELP_ID help;
    // The lesson's step when the portion gets ready. For the double lessons listed here, 0 and 1
    // are too early and 2 completes; the single lessons complete at 0 or 1 as well.
    int stepCount;
    bool completes;
  };
  const Case cases[] = {
      {HELP_ID::HELP_R3_SINGLE_SAMOSA, 0, true},  {HELP_ID::HELP_R3_DOUBLE_SAMOSA, 0, false},
      {HELP_ID::HELP_R3_DOUBLE_SAMOSA, 1, false}, {HELP_ID::HELP_R3_DOUBLE_SAMOSA, 2, true},
      {HELP_ID::HELP_R3_DOUBLE_WADA_PAV, 1, false}, {HELP_ID::HELP_R3_SINGLE_WADA, 1, true},
      {HELP_ID::HELP_R3_JUICE, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.help) * 10 + c.stepCount);
    samosa->machineState = S::IDLE;
    // Each round makes one delivery only, and makes it before the help appears. The outcome
    // therefore comes from the lesson and its step count when shaping ends, not from the size of
    // the portion.
    samosaTray->StartWorking(*chef);
    ShowHelp(static_cast<int>(c.help), HELP_POSTION_ID::HELP_POS_COOKING, c.stepCount);
    SecondsUntilReady(samosa);
    // Completing moves the lesson on by exactly one: the double samosa goes from 2 to 3 and then
    // points at the customer, while at 1 it stays at 1 and at the cooking step.
    EXPECT_EQ(help->stepCount, c.stepCount + (c.completes ? 1 : 0));
    EXPECT_EQ(help->GetStep().Step_Id,
              c.completes ? HELP_POSTION_ID::HELP_POS_CUSTOMER : HELP_POSTION_ID::HELP_POS_COOKING);
    EndHelp();
  }
  // Not at the cooking step: nothing.
  samosa->machineState = S::IDLE;
  samosaTray->StartWorking(*chef);
  ShowHelp(static_cast<int>(HELP_ID::HELP_R3_SINGLE_SAMOSA), HELP_POSTION_ID::HELP_POS_CUSTOMER);
  SecondsUntilReady(samosa);
  EXPECT_EQ(help->stepCount, 0);
}

TEST_F(PreAssembler, ATapSoundsPunchesAtScaleOneAndQueuesTheChef) {
  dwtest::Tap(engine(), &samosa->gameObject(), [&] { Step(); });
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_TRUE(Punching(samosa));
  EXPECT_EQ(samosa->TickCount(), 1);
  EXPECT_EQ(help->asked, 1);
  help->refuse = true;
  // Lets the first punch end, so that the last check can only see a punch from the refused tap.
  StepSeconds(0.5);
  dwtest::Tap(engine(), &samosa->gameObject(), [&] { Step(); });
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_FALSE(Punching(samosa));
}

}  // namespace
}  // namespace traytest
