/*
 * Drives the coconut, hot chocolate and R3 juice machines frame by frame and checks their pots
 * against the chef's hands. Helpers set a short cooking time and build a machine at an upgrade
 * level; the tests then mix Step calls with StartWorking visits and taps, and read the machine's
 * state lists in between. Coconut and hot chocolate pots fill side by side, while the juicer's
 * cups share one jug, so its fixture also records the frames in which animation clips are left.
 */
#include <gtest/gtest.h>

#include <map>

#include "BowlFixture.hpp"

namespace bowltest {
namespace {

using K = MACHINE_IDS;
using U = ALL_MACHINE_IDS;
using R = RECEIPE_ID;
using S = MACHINE_STATE;
using T = TEAPOT_STATE;
using H = HELP_ID;

class PotMachines : public BowlFixture {
 protected:
  // Coconut water of 1 s (coconut machine rows: 100 % at level 0, 90 % at level 1).
  CoconutMachine* Coconut(int level) {
    CookingTime(R::COCONUT_WATER, 1);
    return MakePart<CoconutMachine>("CoconutMachine", K::COCONUT_MACHINE, U::COCONUT_MACHINE, level);
  }
  ChocoJuicerMachine* Choco(int level) {
    CookingTime(R::Hot_chocolate, 1);
    return MakePart<ChocoJuicerMachine>("ChocoJuicerMachine", K::Hot_chocolate_maker, U::Hot_chocolate_maker,
                                        level);
  }
};

TEST_F(PotMachines, TwoCoconutPotsFillTogetherAndGiveOneDrinkPerVisit) {
  CoconutMachine* m = Coconut(1);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->machineCount, 2);
  EXPECT_TRUE(m->Ketali1->activeSelf());
  EXPECT_TRUE(m->Ketali2->activeSelf());
  EXPECT_EQ(m->teaPotState, std::vector<S>(2, S::IDLE));
  // Making the machine leaves both pots IDLE; filling starts in the first frame, so times and
  // rings are read after one Step.
  Step();
  EXPECT_EQ(m->teaPotState, std::vector<S>(2, S::START_COOKING));
  EXPECT_FLOAT_EQ(m->coconutMaxCookingTime[0], 0.9f);
  EXPECT_TRUE(m->progressBarObject[0]->activeSelf());
  EXPECT_TRUE(m->progressBarObject[1]->activeSelf());
  Step();
  EXPECT_TRUE(shared->IsPlaying(SoundId::TEA_FEELING_SOUND));
  ASSERT_TRUE(StepUntil([&] { return m->teaPotState[0] == S::READY; }));
  // Both pots started in the same frame with the same time, so pot 1 is full in the very frame pot
  // 0 is.
  EXPECT_EQ(m->teaPotState[1], S::READY);
  EXPECT_FALSE(m->IsEmpty[0]);
  EXPECT_FALSE(m->progressBarObject[0]->activeSelf());
  EXPECT_FALSE(shared->IsPlaying(SoundId::TEA_FEELING_SOUND));
  EXPECT_TRUE(Punching(m->cupObjectList[0].get()));
  EXPECT_EQ(m->potAnimatorList[0]->GetInteger("MachineState"), 2);

  // Two free hands: one drink, from the first full pot; it refills the next frame.
  m->StartWorking(*chef);
  EXPECT_EQ(chef->getLeftHandObject().getReceipeId(), R::COCONUT_WATER);
  EXPECT_EQ(chef->getLeftHandObject().getReceipeQuality(), 100);
  EXPECT_TRUE(chef->getRightHandObject().IsEmpty());
  EXPECT_EQ(m->teaPotState, (std::vector<S>{S::IDLE, S::READY}));
  EXPECT_TRUE(m->IsEmpty[0]);
  Step();
  EXPECT_EQ(m->teaPotState, (std::vector<S>{S::START_COOKING, S::READY}));

  // The next visit takes the other pot's drink into the right hand.
  m->StartWorking(*chef);
  EXPECT_EQ(chef->getRightHandObject().getReceipeId(), R::COCONUT_WATER);
  // Pot 0 is refilling at this point, so the visit passes over it.
  EXPECT_EQ(m->teaPotState[1], S::IDLE);
}

TEST_F(PotMachines, WithBothHandsFullThePotsStayFull) {
  CoconutMachine* m = Coconut(1);
  ASSERT_TRUE(StepUntil([&] { return m->teaPotState[1] == S::READY; }));
  FillHands();
  m->StartWorking(*chef);
  // Ten more frames would show a late change, such as a refill started although nothing was taken.
  StepFrames(10);
  EXPECT_EQ(m->teaPotState, std::vector<S>(2, S::READY));
  EXPECT_EQ(chef->getLeftHandObject().getReceipeId(), R::POTATO_CHIPS);
}

TEST_F(PotMachines, ACoconutPotFillsFourTimesAsFastOnlyInTheCoconutHelp) {
  for (H h : {H::HELP_COCONUT_WATER_ID, H::HELP_Hot_chocolate_ID, H::NONE}) {
    SCOPED_TRACE(static_cast<int>(h));
    CoconutMachine* m = Coconut(0);
    // Two frames bring the pot into its filling before the help opens and the time is measured.
    StepFrames(2);
    if (h != H::NONE) ShowHelp(h);
    const float before = m->coconutCurrentCookingTime[0];
    Step(0.01);
    // A step of 0.01 s takes off 0.04 s under the coconut help and 0.01 s otherwise; the hot
    // chocolate help shows that just any open help is not enough.
    EXPECT_NEAR(before - m->coconutCurrentCookingTime[0], h == H::HELP_COCONUT_WATER_ID ? 0.04f : 0.01f,
                1e-4f);
    // The rounds share one engine: with the help left open, the NONE round would run under the hot
    // chocolate help.
    help->helpId = -1;
    help->isShowingHelp = false;
    engine().DestroyImmediate(&m->gameObject());
  }
}

TEST_F(PotMachines, InstantCookEmptiesTheTimeInTheFirstFillingStepAndFillsOnTheNext) {
  InstantCook(true);
  CoconutMachine* m = Coconut(0);
  Step();  // the filling starts
  ASSERT_EQ(m->teaPotState[0], S::START_COOKING);
  Step();
  EXPECT_EQ(m->coconutCurrentCookingTime[0], 0);
  // The step that empties the time does not also finish the pot; READY follows one step later.
  EXPECT_EQ(m->teaPotState[0], S::START_COOKING);
  Step();
  EXPECT_EQ(m->teaPotState[0], S::READY);
}

TEST_F(PotMachines, PotsFillOnlyInPlay) {
  Constant::CurrentState(Constant::OBJECTIVE_SCREEN);
  CoconutMachine* m = Coconut(0);
  StepFrames(120);
  // Starting a pot does not depend on the screen, but the countdown does: after 120 frames the
  // full 1 s is still there.
  EXPECT_EQ(m->teaPotState[0], S::START_COOKING);
  EXPECT_FLOAT_EQ(m->coconutCurrentCookingTime[0], 1);
  Constant::CurrentState(Constant::GAMEPLAY);
  ASSERT_TRUE(StepUntil([&] { return m->teaPotState[0] == S::READY; }, 100));
}

TEST_F(PotMachines, ALockedMachineShowsNothingNewAndNeverFills) {
  CookingTime(R::COCONUT_WATER, 1);
  // Made by hand because the test needs Init's lock argument true and a ring switched on before
  // Init runs.
  dw::GameObject* o = engine().Instantiate("CoconutMachine");
  auto* m = o->GetComponent<CoconutMachine>();
  m->machineType = K::COCONUT_MACHINE;
  m->progressBarObject[0]->SetActive(true);
  m->Init(true, 1);
  EXPECT_FALSE(m->progressBarObject[0]->activeSelf());  // the rings hide even so
  StepFrames(100);
  EXPECT_EQ(m->machineCount, -1);
  EXPECT_EQ(m->teaPotState, std::vector<S>(2, S::NONE));
  m->OnMouseDown();
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 0u);
}

TEST_F(PotMachines, HotChocolateHasThreePotsWithoutRingsThatBounceOnlyAtTheirRestScale) {
  ChocoJuicerMachine* m = Choco(2);
  EXPECT_EQ(m->machineCount, 3);
  EXPECT_TRUE(m->Ketali3->activeSelf());
  // An empty list: indexing a ring here, as the coconut tests do, would read past its end.
  EXPECT_TRUE(m->progressBarObject.empty());
  Step();
  EXPECT_EQ(m->teaPotState, std::vector<S>(3, S::START_COOKING));
  EXPECT_EQ(m->potAnimatorList[2]->GetInteger("ChocoJuicerUpgradeLevel"), 2);
  // Pot 1 rests at 0.8; moved off it, it does not bounce.
  m->MachineObjectList[1]->transform().localScale(dw::Vector3::one());
  m->OnMouseDown();
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_TRUE(Punching(m->MachineObjectList[0].get()));
  EXPECT_FALSE(Punching(m->MachineObjectList[1].get()));
  EXPECT_TRUE(Punching(m->MachineObjectList[2].get()));
  StepFrames(40);
  // Once the punch is over the scale equals the stored rest vector again, so a later tap finds the
  // pot at rest.
  EXPECT_EQ(m->MachineObjectList[0]->transform().localScale(), m->machine1Vector);

  // The pot count is the level plus one: 1 and 2 here, 3 at level 2 above.
  const struct {
    int level, count;
    bool second, third;
  } cases[] = {{0, 1, false, false}, {1, 2, true, false}};
  for (const auto& c : cases) {
    ChocoJuicerMachine* fewer = Choco(c.level);
    EXPECT_EQ(fewer->machineCount, c.count);
    EXPECT_EQ(fewer->Ketali2->activeSelf(), c.second);
    EXPECT_EQ(fewer->Ketali3->activeSelf(), c.third);
  }
}

// ---------------------------------------------------------------- juicer

class Juicer : public BowlFixture {
 protected:
  // Builds the three-cup juicer and hooks the exits of both clips before a first frame runs, so no
  // exit is missed. A later exit of the same cup overwrites the earlier frame number.
  void SetUp() override {
    BowlFixture::SetUp();
    CookingTime(R::R3_JUICE, 0.5f);  // 82 % at level 2: 0.41 s of pouring
    j = MakePart<R3_JuicerMachine>("R3_JuicerMachine", K::R3_JUICER, U::R3_JUICER, 2);
    for (int i = 0; i < 3; ++i) {
      // The index is captured by value because the callbacks run after the loop variable is gone.
      j->ketaliAnimator[static_cast<size_t>(i)]->OnStateExit(
          "StopPour",
          [this, i](dw::Animator&, const dw::AnimatorStateInfo&) { stopExit[i] = dw::Time::frameCount(); });
      j->ketaliAnimator[static_cast<size_t>(i)]->OnStateExit(
          "StartPour",
          [this, i](dw::Animator&, const dw::AnimatorStateInfo&) { startExit[i] = dw::Time::frameCount(); });
    }
  }
  T Cup(int i) const { return j->teaPotState[static_cast<size_t>(i)]; }
  // Frames until a cup is in a state; the frame count when it got there.
  int64_t Until(int cup, T state) {
    // A wait that runs out fails the test without ending it; the caller goes on with the current
    // frame count.
    EXPECT_TRUE(StepUntil([&] { return Cup(cup) == state; })) << cup;
    return dw::Time::frameCount();
  }

  R3_JuicerMachine* j = nullptr;
  // Keyed by cup. A missing key means that clip has not been left yet: count() tests for it, at()
  // throws.
  std::map<int, int64_t> stopExit, startExit;
};

TEST_F(Juicer, TheCupsPourInOrderEachAfterTheStopClipOfTheOneBefore) {
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->machineCount, 3);
  EXPECT_EQ(R3_JuicerMachine::Instance.get(), j);
  Step();
  EXPECT_EQ(Cup(0), T::START_FEELING);
  EXPECT_EQ(Cup(1), T::IDLE);
  EXPECT_EQ(Cup(2), T::IDLE);
  // All three cups are idle at first, but there is one jug: cup 0 gets it, and MachineWorkingId
  // tells which cup is being filled.
  EXPECT_EQ(j->MachineWorkingId, 0);
  EXPECT_TRUE(j->TeaPot[0]->activeSelf());
  EXPECT_FALSE(j->TeaPot[1]->activeSelf());
  for (int cup = 0; cup < 3; ++cup) {
    SCOPED_TRACE(cup);
    Until(cup, T::READY);
    EXPECT_TRUE(j->fullCupList[static_cast<size_t>(cup)]->activeSelf());
    EXPECT_FALSE(j->IsEmpty[static_cast<size_t>(cup)]);
    if (cup < 2) {
      const int64_t started = Until(cup + 1, T::START_FEELING);
      // The cup's stop clip was left in one frame; the follow-up waits one
      // frame, and the next cup's routine starts it at that frame's end.
      EXPECT_EQ(started, stopExit.at(cup) + 1);
      EXPECT_EQ(j->MachineWorkingId, cup + 1);
      EXPECT_TRUE(j->TeaPot[static_cast<size_t>(cup + 1)]->activeSelf());
      // TeaPot[0] is the jug at cup 0 and also the jug at rest, so it is hidden while another cup
      // pours.
      EXPECT_FALSE(j->TeaPot[0]->activeSelf());
    }
  }
  StepFrames(30);
  EXPECT_EQ(j->teaPotState, std::vector<T>(3, T::READY));
  EXPECT_FALSE(j->IsBusy());
  // The jug went back to rest.
  EXPECT_TRUE(j->TeaPot[0]->activeSelf());
  EXPECT_FALSE(j->TeaPot[2]->activeSelf());
}

TEST_F(Juicer, ThePouringTimeWaitsForTheStartClipToBeLeft) {
  Step();
  ASSERT_EQ(Cup(0), T::START_FEELING);
  const float full = j->currentCookingTime;
  EXPECT_FLOAT_EQ(full, 0.41f);
  EXPECT_EQ(j->ketaliAnimator[0]->GetInteger("MachineState"), 1);
  // While the start clip plays the time stands.
  for (int i = 0; i < 200 && !startExit.count(0); ++i) {
    Step();
    // The exit callback runs inside Step, and the cup moves on to FEELING in that same frame, so
    // the checks skip it.
    if (!startExit.count(0)) {
      EXPECT_FLOAT_EQ(j->currentCookingTime, full);
      EXPECT_EQ(Cup(0), T::START_FEELING);
    }
  }
  // The loop gives up after 200 frames; this ends the test if the clip was never left.
  ASSERT_TRUE(startExit.count(0));
  EXPECT_EQ(Cup(0), T::FEELING);
  EXPECT_TRUE(shared->IsPlaying(SoundId::TEA_FEELING_SOUND));
  // The exit frame changes the state; the countdown is checked one frame later.
  Step();
  EXPECT_LT(j->currentCookingTime, full);
  EXPECT_TRUE(log().Contains("R3 Juicer State-------- 1"));
  // The animation never sees FEELING.
  EXPECT_EQ(j->ketaliAnimator[0]->GetInteger("MachineState"), 1);
}

TEST_F(Juicer, AStartClipLeftWithAnotherStateResetsTheAnimation) {
  Step();
  dw::Animator& cup = *j->ketaliAnimator[0];
  // START_FEELING runs with the value 1. Leaving the start clip with 3 instead must put the
  // animation back to 0 and not move the cup on to FEELING.
  cup.SetInteger("MachineState", 3);
  R3_JuicerBehaviour behaviour;
  behaviour.OnStateExit(cup, cup.currentStateInfo());
  EXPECT_EQ(cup.GetInteger("MachineState"), 0);
  EXPECT_EQ(Cup(0), T::START_FEELING);
  // The stop callback acts only on state 3.
  R3_JuicerDownBehaviour down;
  // MachineState is 0 from the reset above, so this call changes nothing.
  down.OnStateExit(cup, cup.currentStateInfo());
  EXPECT_EQ(Cup(0), T::START_FEELING);
}

TEST_F(Juicer, AVisitDuringAStopClipTakesThatJuiceAndTheNextFullCup) {
  for (int cup = 0; cup < 3; ++cup) Until(cup, T::READY);
  // Cup 0 emptied: it pours again while cups 1 and 2 wait full.
  j->StartWorking(*chef);
  EXPECT_EQ(Cup(0), T::IDLE);
  // Both hands must be free again, since the next visit hands out two juices.
  EmptyHands();
  Until(0, T::STOP_FEELING);
  ASSERT_EQ(Cup(1), T::READY);
  j->StartWorking(*chef);
  // A cup in its stop clip gives its juice without ending the visit; the search goes on to cup 1,
  // which is READY and ends it. Cup 2 therefore stays full.
  EXPECT_EQ(chef->getLeftHandObject().getReceipeId(), R::R3_JUICE);
  EXPECT_EQ(chef->getRightHandObject().getReceipeId(), R::R3_JUICE);
  EXPECT_EQ(chef->getRightHandObject().getReceipeQuality(), 100);
  EXPECT_EQ(Cup(0), T::STOP_FEELING);  // until its clip is over
  // The juice is marked as gone at once, while the state waits for the clip. The clip then ends in
  // IDLE, not in READY as for an untouched cup.
  EXPECT_TRUE(j->IsEmpty[0]);
  EXPECT_FALSE(j->fullCupList[0]->activeSelf());
  EXPECT_EQ(Cup(1), T::IDLE);
  EXPECT_EQ(Cup(2), T::READY);
  // At the clip's end cup 0 is empty, and it pours again (the first idle cup).
  ASSERT_TRUE(StepUntil([&] { return Cup(0) != T::STOP_FEELING; }));
  EXPECT_EQ(Cup(0), T::IDLE);
  EXPECT_FALSE(j->fullCupList[0]->activeSelf());
  Until(0, T::START_FEELING);
}

TEST_F(Juicer, AVisitEndsAtAFullCupBeforeAStopClip) {
  // Cup 0 full, cup 1 in its stop clip.
  Until(0, T::READY);
  Until(1, T::STOP_FEELING);
  j->StartWorking(*chef);
  EXPECT_EQ(chef->getLeftHandObject().getReceipeId(), R::R3_JUICE);
  // Cup 0 is looked at first and, being READY, ends the visit, so cup 1's juice is never reached
  // although a hand is free.
  EXPECT_TRUE(chef->getRightHandObject().IsEmpty());
  EXPECT_FALSE(j->IsEmpty[1]);
  EXPECT_EQ(Cup(0), T::IDLE);
  // Cup 1 ends full; then cup 0 pours.
  Until(1, T::READY);
  Until(0, T::START_FEELING);
}

TEST_F(Juicer, FullHandsTakeNothing) {
  Until(0, T::READY);
  FillHands();
  j->StartWorking(*chef);
  EXPECT_EQ(Cup(0), T::READY);
  EXPECT_FALSE(j->IsEmpty[0]);
}

TEST_F(Juicer, TheFirstJuicerKeepsTheCallbacksUntilItIsGone) {
  auto* second = MakePart<R3_JuicerMachine>("R3_JuicerMachine", K::R3_JUICER, U::R3_JUICER, 0);
  EXPECT_EQ(R3_JuicerMachine::Instance.get(), j);
  engine().DestroyImmediate(&j->gameObject());
  // Instance becomes empty and does not pass to the second juicer, which still exists. A juicer
  // claims the free place when it is made, as the third does. From here on j refers to a destroyed
  // object.
  EXPECT_FALSE(R3_JuicerMachine::Instance);
  auto* third = MakePart<R3_JuicerMachine>("R3_JuicerMachine", K::R3_JUICER, U::R3_JUICER, 0);
  EXPECT_EQ(R3_JuicerMachine::Instance.get(), third);
  EXPECT_NE(second, third);
}

TEST_F(Juicer, ATapPunchesTheCupsAtRestWithTheirFullPictures) {
  j->OnMouseDown();
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 1u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(Punching(j->cupObjectList[i].get())) << i;
    EXPECT_TRUE(Punching(j->fullCupList[i].get())) << i;
  }
  EXPECT_EQ(j->tickCount, 1);
}

TEST_F(Juicer, TheCupCountFollowsTheUpgradeRow) {
  auto* one = MakePart<R3_JuicerMachine>("R3_JuicerMachine", K::R3_JUICER, U::R3_JUICER, 0);
  // One cup is in use, yet the state list below still has three entries.
  EXPECT_EQ(one->machineCount, 1);
  EXPECT_TRUE(one->Ketali1->activeSelf());
  EXPECT_FALSE(one->Ketali2->activeSelf());
  EXPECT_FALSE(one->Ketali3->activeSelf());
  // Cup 0 pours; the others get their routine, find the jug busy and stay idle.
  Step();
  EXPECT_EQ(one->teaPotState, (std::vector<T>{T::START_FEELING, T::IDLE, T::IDLE}));
}

}  // namespace
}  // namespace bowltest
