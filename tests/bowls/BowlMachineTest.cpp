/*
 * Drives the bowl machines frame by frame and checks their shared cooking cycle: a bowl goes from
 * IDLE to START_COOKING to READY, and back to IDLE when the chef takes its dish. A call to
 * StartWorking stands for a chef's visit, while the cooking itself moves on in the frames stepped
 * afterwards, so tests step once before they look for a started bowl. Both machines that wait for
 * a first visit and machines that start by themselves are covered. Further tests cover upgrades,
 * helps, pauses, sounds, animations and taps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BowlFixture.hpp"
#include "support/Tap.hpp"

namespace bowltest {
namespace {

using K = MACHINE_IDS;
using U = ALL_MACHINE_IDS;
using R = RECEIPE_ID;
using S = MACHINE_STATE;
using H = HELP_ID;

// Counts bowls in START_COOKING; idle and ready bowls do not count. The machines keep this at 0 or
// 1.
int Cooking(const BowlMachine& m) {
  return static_cast<int>(std::count(m.teaPotState.begin(), m.teaPotState.end(), S::START_COOKING));
}

// One row holds what MakeMember needs: the template's name, the two ids handed to the part, and
// the dish whose cooking time is set to 1 s.
struct Member {
  const char* name;
  K kind;
  U unit;
  R dish;
};

// Areas 1 to 3: started by the chef's first visit.
const Member kChefStarted[] = {
    {"DoughnutMakerMachine", K::Doughnut_maker, U::Doughnut_maker, R::Doughnut},
    {"CustardMakerMachine", K::Custard_Bowl, U::Custard_Bowl_Machine, R::Custard},
    {"SodaFreezerMachine", K::Soda_Freezer, U::Soda_Freezer, R::Soda},
    {"R3_IdliMakerMachine", K::R3_IDLIMAKER, U::R3_IDLIMAKER, R::R3_IDLI},
};
// Areas 4 to 7: starting by themselves.
const Member kSelfStarted[] = {
    {"C5_CakeOvenMachine", K::C5_OVEN_MACHINE, U::C5_OVEN_MACHINE, R::Spongecake},
    {"C5_MelonSodaMachine", K::C5_MELON_SODA_MACHINE, U::C5_MELON_SODA_MACHINE, R::MelonSoda},
    {"C5_Refrigerator", K::C5_REFRIGERATOR, U::C5_REFRIGERATOR, R::CoffeeJelly},
    {"C6_BeerMachine", K::C6_BEER_MACHINE, U::C6_BEER_MACHINE, R::C6_Beer},
    {"C7_JuiceMaker", K::C7_COCKTAIL_MACHINE, U::C7_COCKTAIL_MACHINE, R::C7_Cocktail},
    {"C8_WineMaker", K::C8_WINE_MAKER, U::C8_WINE_MAKER, R::C8_Sherry},
};

class BowlMachines : public BowlFixture {
 protected:
  // A custard maker with 1 s custard (times 100 % at level 0, 90 % at 1, 82 % at 2).
  CustardMakerMachine* Custard(int level) {
    // The recipe's time is put in the table before the machine is made, so it is there when Init
    // runs.
    CookingTime(R::Custard, 1);
    return MakePart<CustardMakerMachine>("CustardMakerMachine", K::Custard_Bowl, U::Custard_Bowl_Machine,
                                         level);
  }
  BowlMachine* MakeMember(const Member& m, int level) {
    CookingTime(m.dish, 1);
    // The part is fetched through its BowlMachine base, so one helper serves each kind in the two
    // tables above.
    return MakePart<BowlMachine>(m.name, m.kind, m.unit, level);
  }
  // Steps, checking after every frame that at most one bowl cooks.
  bool StepCheckingOneCooks(BowlMachine* m, const std::function<bool()>& done, int limit = 2000) {
    // The condition is tested before each step, so nothing is stepped when it already holds. The
    // progress bar must be visible in exactly those frames in which a bowl cooks. A false return
    // means the limit ran out.
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
      EXPECT_LE(Cooking(*m), 1);
      EXPECT_EQ(m->progressBarObject->activeSelf(), Cooking(*m) == 1);
    }
    return done();
  }
  bool Ready(BowlMachine* m, int i) { return m->teaPotState[static_cast<size_t>(i)] == S::READY; }
};

TEST_F(BowlMachines, ACustardMakerCooksItsBowlsOneAtATimeAfterTheFirstVisit) {
  CustardMakerMachine* m = Custard(2);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->machineCount, 3);
  EXPECT_EQ(m->teaPotState, std::vector<S>(3, S::IDLE));
  // No visit has happened yet, so even a long wait must leave the bowls idle.
  StepFrames(120);
  EXPECT_EQ(Cooking(*m), 0);
  EXPECT_FALSE(m->progressBarObject->activeSelf());
  EXPECT_EQ(m->machineState, S::IDLE);

  m->StartWorking(*chef);
  EXPECT_EQ(m->teaPotState[0], S::IDLE);  // it starts at the end of the frame
  EXPECT_TRUE(chef->getLeftHandObject().IsEmpty());
  Step();
  EXPECT_EQ(m->teaPotState[0], S::START_COOKING);
  EXPECT_EQ(m->machineState, S::START_COOKING);
  // The base time of 1 s at the 82 % of level 2 gives 0.82 s.
  EXPECT_FLOAT_EQ(m->currentMaxCookingTime, 0.82f);
  EXPECT_TRUE(m->progressBarObject->activeSelf());
  EXPECT_TRUE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));

  for (int bowl = 0; bowl < 3; ++bowl) {
    ASSERT_TRUE(StepCheckingOneCooks(m, [&] { return Ready(m, bowl); })) << bowl;
    // Ready at this frame end: the machine rests, and the next bowl waits for the next one.
    EXPECT_EQ(m->machineState, S::IDLE);
    EXPECT_FALSE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));
    // The last bowl has no successor. For the others there is one frame of rest between one bowl's
    // READY and the next one's start.
    if (bowl < 2) {
      EXPECT_EQ(m->teaPotState[static_cast<size_t>(bowl + 1)], S::IDLE);
      Step();
      EXPECT_EQ(m->teaPotState[static_cast<size_t>(bowl + 1)], S::START_COOKING);
      EXPECT_EQ(m->machineState, S::START_COOKING);
    }
  }
  // With three bowls ready and nobody taking a dish, there is no idle bowl left to start, so the
  // machine stays at rest.
  StepFrames(60);
  EXPECT_EQ(m->teaPotState, std::vector<S>(3, S::READY));
  EXPECT_FALSE(m->progressBarObject->activeSelf());

  // Both hands free: bowl 0's dish goes left, and bowl 0 cooks again at the frame end.
  m->StartWorking(*chef);
  EXPECT_EQ(chef->getLeftHandObject().getReceipeId(), R::Custard);
  EXPECT_EQ(chef->getLeftHandObject().getReceipeQuality(), 100);
  EXPECT_TRUE(chef->getRightHandObject().IsEmpty());
  EXPECT_EQ(m->teaPotState[0], S::IDLE);
  Step();
  EXPECT_EQ(m->teaPotState[0], S::START_COOKING);
}

TEST_F(BowlMachines, ATakenBowlWaitsWhileAnotherCooksAndStartsWhenThatOneIsReady) {
  CustardMakerMachine* m = Custard(2);
  m->StartWorking(*chef);
  ASSERT_TRUE(StepCheckingOneCooks(m, [&] { return Ready(m, 2); }));
  // Visit one takes bowl 0 (which cooks again), visit two bowl 1 (which waits).
  m->StartWorking(*chef);
  Step();
  m->StartWorking(*chef);
  // The left hand still holds the first custard, so the second one goes into the right.
  EXPECT_EQ(chef->getRightHandObject().getReceipeId(), R::Custard);
  StepFrames(3);
  EXPECT_EQ(m->teaPotState, (std::vector<S>{S::START_COOKING, S::IDLE, S::READY}));
  // Once bowl 0 is ready the waiting bowl 1 starts a frame later, which gives the mixed state the
  // next part needs.
  ASSERT_TRUE(StepCheckingOneCooks(m, [&] { return Ready(m, 0); }));
  Step();
  ASSERT_EQ(m->teaPotState, (std::vector<S>{S::READY, S::START_COOKING, S::READY}));

  // Bowls 0 and 2 ready, bowl 1 cooking, a dish in the left hand: bowl 0's goes right.
  chef->ResetRightHandValues();
  // The right hand was just emptied while the left still holds custard, and of the two ready bowls
  // the one with the lower index is taken.
  m->StartWorking(*chef);
  EXPECT_EQ(chef->getRightHandObject().getReceipeId(), R::Custard);
  EXPECT_EQ(chef->getRightHandObject().getReceipeQuality(), 100);
  EXPECT_EQ(m->teaPotState[0], S::IDLE);
  StepFrames(3);
  EXPECT_EQ(m->teaPotState[0], S::IDLE);  // bowl 1 still cooks
  // Bowl 0 has been idle since the visit and may start in the frame after bowl 1 is ready, without
  // another visit.
  ASSERT_TRUE(StepCheckingOneCooks(m, [&] { return Ready(m, 1); }));
  Step();
  EXPECT_EQ(m->teaPotState[0], S::START_COOKING);
}

TEST_F(BowlMachines, FullHandsOrNothingReadyChangeNothing) {
  CustardMakerMachine* m = Custard(1);
  m->StartWorking(*chef);
  Step();
  // A visit while bowl 0 cooks and none is ready.
  m->StartWorking(*chef);
  EXPECT_TRUE(chef->getLeftHandObject().IsEmpty());
  ASSERT_TRUE(StepCheckingOneCooks(m, [&] { return Ready(m, 1); }));
  FillHands();
  m->StartWorking(*chef);
  StepFrames(5);
  // Level 1 has two bowls, so the third stays idle throughout. The two ready ones keep their
  // dishes because a visit with full hands takes nothing.
  EXPECT_EQ(m->teaPotState, (std::vector<S>{S::READY, S::READY, S::IDLE}));
  EXPECT_EQ(chef->getLeftHandObject().getReceipeId(), R::POTATO_CHIPS);
}

TEST_F(BowlMachines, QuantityTwoNeverUsesTheThirdBowl) {
  CustardMakerMachine* m = Custard(1);
  EXPECT_EQ(m->machineCount, 2);
  EXPECT_TRUE(m->Bowl1->activeSelf());
  EXPECT_TRUE(m->Bowl2->activeSelf());
  EXPECT_FALSE(m->Bowl3->activeSelf());
  m->StartWorking(*chef);
  // A long service: the chef takes every dish as it comes.
  for (int frame = 0; frame < 1500; ++frame) {
    Step();
    EXPECT_EQ(m->teaPotState[2], S::IDLE);
    EXPECT_LE(Cooking(*m), 1);
    // Hands are emptied before each visit; otherwise the chef would be full after two dishes and
    // the bowls would stop cycling. Visiting every seventh frame catches the machine in many
    // different states.
    if (frame % 7 == 0) {
      EmptyHands();
      m->StartWorking(*chef);
    }
  }
  EXPECT_EQ(m->teaPotState[2], S::IDLE);
}

TEST_F(BowlMachines, TheBowlCountFollowsTheUpgradeRowsQuantity) {
  const struct {
    int level;
    int count;
    bool shown[3];
  } cases[] = {{0, 1, {true, false, false}}, {1, 2, {true, true, false}}, {2, 3, {true, true, true}}};
  // Levels 0, 1 and 2 give one, two and three bowls, and the bowl objects beyond the count are
  // hidden.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    SodaFreezerMachine* m =
        MakePart<SodaFreezerMachine>("SodaFreezerMachine", K::Soda_Freezer, U::Soda_Freezer, c.level);
    EXPECT_EQ(m->machineCount, c.count);
    EXPECT_EQ(m->Bowl1->activeSelf(), c.shown[0]);
    EXPECT_EQ(m->Bowl2->activeSelf(), c.shown[1]);
    EXPECT_EQ(m->Bowl3->activeSelf(), c.shown[2]);
    EXPECT_EQ(m->Bowl1->name(), "Bottle1");
    // Each machine is removed before the next level's is made, so the cases do not share the
    // scene.
    engine().DestroyImmediate(&m->gameObject());
  }
  // The two-slot members show entries of the display list.
  BowlMachine* cake = MakeMember(kSelfStarted[0], 0);
  EXPECT_EQ(cake->machineCount, 1);
  // The state list is sized by the machine's two slots and not by its upgrade: it has two entries
  // although just one bowl is in use. Code that loops over it must not take its size for the bowl
  // count.
  EXPECT_EQ(cake->teaPotState.size(), 2u);
  EXPECT_TRUE(cake->bowlObjectList[0]->activeSelf());
  EXPECT_FALSE(cake->bowlObjectList[1]->activeSelf());
}

TEST_F(BowlMachines, QuantityZeroNeverGivesADish) {
  // The rows are changed before the machines are made, because a machine's bowl count is settled
  // when it is set up.
  UpgradeRow(K::Custard_Bowl, 0, 0);
  UpgradeRow(K::C6_BEER_MACHINE, 0, 0);
  CustardMakerMachine* custard = Custard(0);
  BowlMachine* beer = MakeMember(kSelfStarted[3], 0);
  for (BowlMachine* m : {static_cast<BowlMachine*>(custard), beer}) {
    // A quantity of 0 ends up as -1 and not as 0, so a test for exactly zero bowls would miss this
    // case.
    EXPECT_EQ(m->machineCount, -1);
    // No bowl object was shown or hidden.
    EXPECT_TRUE(m->Bowl1->activeSelf() && m->Bowl2->activeSelf() && m->Bowl3->activeSelf());
    EXPECT_EQ(m->teaPotState, std::vector<S>(3, S::IDLE));
  }
  // The beer machine even cooks bowl 0; the chef's visits never take it.
  for (int frame = 0; frame < 400; ++frame) {
    // Both machines are visited in every frame, so a dish that could be taken at any moment would
    // show up in the chef's hands.
    custard->StartWorking(*chef);
    beer->StartWorking(*chef);
    Step();
  }
  EXPECT_EQ(custard->teaPotState, std::vector<S>(3, S::IDLE));
  // Starting by itself does not depend on the bowl count, so bowl 0 gets ready and then stays so.
  EXPECT_EQ(beer->teaPotState, (std::vector<S>{S::READY, S::IDLE, S::IDLE}));
  EXPECT_TRUE(chef->getLeftHandObject().IsEmpty());
  EXPECT_TRUE(chef->getRightHandObject().IsEmpty());
  // A missing upgrade row counts as no bowls.
  BowlMachine* beyond = MakeMember(kChefStarted[1], 40);
  EXPECT_EQ(beyond->machineCount, -1);
}

TEST_F(BowlMachines, AreasOneToThreeCookNothingBeforeTheChefsFirstArrival) {
  for (const auto& member : kChefStarted) {
    SCOPED_TRACE(member.name);
    BowlMachine* m = MakeMember(member, 1);
    ASSERT_NE(m, nullptr);
    // The wait before the visit is what sets this group apart; the self-starting kinds would be
    // cooking after a single frame.
    StepFrames(90);
    EXPECT_EQ(Cooking(*m), 0);
    EXPECT_EQ(m->machineState, S::IDLE);
    EXPECT_FALSE(m->progressBarObject->activeSelf());
    EXPECT_FALSE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));
    m->StartWorking(*chef);
    Step();
    EXPECT_EQ(m->teaPotState[0], S::START_COOKING);
    ASSERT_TRUE(StepUntil([&] { return Ready(m, 0); }));
    Step();
    EXPECT_EQ(m->teaPotState[1], S::START_COOKING);  // no tap needed for the next
    engine().DestroyImmediate(&m->gameObject());
    // The sound source is shared, so the cooking sound of the machine just destroyed could still
    // be marked as playing and would fail the next member's check for silence.
    shared->playing.clear();
  }
}

TEST_F(BowlMachines, AreasFourToSevenStartBowlZeroAtTheFirstFrameEndButCountOnlyInPlay) {
  for (const auto& member : kSelfStarted) {
    SCOPED_TRACE(member.name);
    // Each pass ends in GAMEPLAY, so the state is set back here before the next machine is made.
    Constant::CurrentState(Constant::OBJECTIVE_SCREEN);
    shared->playing.clear();
    BowlMachine* m = MakeMember(member, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->teaPotState[0], S::IDLE);
    Step();
    EXPECT_EQ(m->teaPotState[0], S::START_COOKING);
    for (size_t i = 1; i < m->teaPotState.size(); ++i) EXPECT_EQ(m->teaPotState[i], S::IDLE);
    EXPECT_EQ(m->machineState, S::START_COOKING);
    EXPECT_TRUE(m->progressBarObject->activeSelf());
    EXPECT_TRUE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));
    // The full time is read from the machine, so the test needs no percentage for each kind's
    // upgrade.
    const float full = m->currentCookingTime;
    EXPECT_GT(full, 0);
    StepFrames(60);
    // The bowl counts as cooking and the sound plays, yet the time left stands still until the
    // state is GAMEPLAY.
    EXPECT_FLOAT_EQ(m->currentCookingTime, full);
    Constant::CurrentState(Constant::GAMEPLAY);
    Step();
    EXPECT_LT(m->currentCookingTime, full);
    // The next bowl follows without a tap.
    ASSERT_TRUE(StepUntil([&] { return Ready(m, 0); }));
    Step();
    EXPECT_EQ(m->teaPotState[1], S::START_COOKING);
    engine().DestroyImmediate(&m->gameObject());
  }
}

TEST_F(BowlMachines, APauseFreezesTheCountdownWhileTheRoutineKeepsStepping) {
  CustardMakerMachine* m = Custard(0);
  m->StartWorking(*chef);
  StepFrames(10);
  const float left = m->currentCookingTime;
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  StepFrames(200);
  EXPECT_FLOAT_EQ(m->currentCookingTime, left);
  Constant::CurrentState(Constant::GAMEPLAY);
  // The limit of 100 frames at 1/60 s is about 1.67 s, enough for what is left of the 1 s custard.
  // A countdown that started over or a routine that had ended would show here or in the check
  // above.
  ASSERT_TRUE(StepUntil([&] { return Ready(m, 0); }, 100));
}

TEST_F(BowlMachines, InstantCookMakesABowlReadyTwoStepsAfterItStarted) {
  InstantCook(true);
  CustardMakerMachine* m = Custard(2);
  m->StartWorking(*chef);
  Step();  // the step that starts it
  ASSERT_EQ(m->teaPotState[0], S::START_COOKING);
  // The first frame after the start sets the remaining time to 0 and fills the bar, but the bowl
  // still counts as cooking. The state changes one frame later.
  Step();
  EXPECT_EQ(m->currentCookingTime, 0);
  EXPECT_EQ(m->teaPotState[0], S::START_COOKING);
  EXPECT_FLOAT_EQ(m->progressBar->currentFill(), 1);
  Step();
  EXPECT_EQ(m->teaPotState[0], S::READY);
}

TEST_F(BowlMachines, HelpsSpeedCookingEightfoldAndCompleteTheirCookingStep) {
  // Speed and progress are separate. The machine's own help makes it faster at whatever step it
  // stands, but the step count moves on just when the current step is the cooking one.
  const struct {
    const char* name;
    H help;
    bool faster;
    bool advances;
  } cases[] = {
      {"custard help", H::HELP_Custard_ID, true, true},
      {"another help", H::HELP_Soda_ID, false, false},
      {"custard help at another step", H::HELP_Custard_ID, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CustardMakerMachine* m = Custard(0);
    m->StartWorking(*chef);
    Step();
    const bool atCooking = std::string(c.name) != "custard help at another step";
    ShowHelp(c.help, atCooking ? HELP_POSTION_ID::HELP_POS_COOKING : HELP_POSTION_ID::HELP_POS_CUSTOMER);
    const float before = m->currentCookingTime;
    Step(0.01);
    // A step of 0.01 s takes 8 x 0.01 = 0.08 s off the remaining time under the machine's own
    // help, and 0.01 s otherwise.
    EXPECT_NEAR(before - m->currentCookingTime, c.faster ? 0.08f : 0.01f, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return Ready(m, 0); }, 1000, 0.01));
    EXPECT_EQ(help->stepCount, c.advances ? 1 : 0);
    // The help is switched off so that the next pass starts its machine at normal speed.
    help->helpId = -1;
    help->isShowingHelp = false;
    engine().DestroyImmediate(&m->gameObject());
  }
}

TEST_F(BowlMachines, TheWineMakerSpeedsUpInBothHelpsButAdvancesOnlyTheSherryHelp) {
  for (H h : {H::C8_HELP_Sherry, H::C8_HELP_Ratatouille}) {
    SCOPED_TRACE(static_cast<int>(h));
    BowlMachine* m = MakeMember(kSelfStarted[5], 0);
    // The wine maker starts by itself, so one step is enough and no visit is needed.
    Step();
    ShowHelp(h);
    const float before = m->currentCookingTime;
    Step(0.01);
    EXPECT_NEAR(before - m->currentCookingTime, 0.08f, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return Ready(m, 0); }, 1000, 0.01));
    // The Ratatouille help gives the same eightfold speed, but a finished sherry leaves its step
    // count at 0.
    EXPECT_EQ(help->stepCount, h == H::C8_HELP_Sherry ? 1 : 0);
    help->helpId = -1;
    help->isShowingHelp = false;
    engine().DestroyImmediate(&m->gameObject());
  }
}

TEST_F(BowlMachines, TheReadyAnimationActsOncePerReadyBowlOnlyThroughItsEvent) {
  CustardMakerMachine* m = Custard(2);
  m->StartWorking(*chef);
  ASSERT_TRUE(StepUntil([&] { return Ready(m, 0); }));
  // The step that makes the bowl ready plays nothing and punches nothing.
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), 0u);
  // PlayIndex holds the bowl whose animation is still to be played. The event uses it up and sets
  // it to -1, so a repeated call has nothing to act on.
  EXPECT_EQ(m->PlayIndex, 0);
  EXPECT_FALSE(Punching(m->getBowlObject(0)));
  // The machine's controller calls PlayDishReadyAnimation in its next step.
  Step();
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), 1u);
  EXPECT_TRUE(Punching(m->getBowlObject(0)));
  EXPECT_EQ(m->PlayIndex, -1);
  m->PlayDishReadyAnimation();  // a second call finds nothing to play
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), 1u);
  ASSERT_TRUE(StepUntil([&] { return Ready(m, 2); }));
  StepFrames(30);
  // One sound for each of the three bowls; the extra call made by hand added none.
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), 3u);
  // The punch ends where it began.
  EXPECT_EQ(m->getBowlObject(2)->transform().localScale(), dw::Vector3::one());

  // Without the event nothing sounds, though the bowls still cook.
  InstantCook(true);
  BowlMachine* silent = MakeMember(kSelfStarted[3], 2);
  // The event comes from the machine's own animator, so removing that component takes away the
  // trigger while the cooking goes on. The count therefore stays at the custard maker's three.
  engine().DestroyImmediate(silent->machineAnimator.get());
  ASSERT_TRUE(StepUntil([&] { return Ready(silent, 1); }));
  StepFrames(30);
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), 3u);
}

TEST_F(BowlMachines, AnimationParametersOfTheMachineAndItsBowls) {
  // The soda's food level of 2 differs from the machine's upgrade level of 1, so a mix-up of the
  // two parameters would be noticed. The food level is in place before the machine is made.
  ASSERT_TRUE(game->SetFoodLevel(INGREDIENTS_IDS::Soda, 2, 2));
  LevelDesigner::Instance()->AreaIndex(2);
  SodaFreezerMachine* soda =
      MakePart<SodaFreezerMachine>("SodaFreezerMachine", K::Soda_Freezer, U::Soda_Freezer, 1);
  dw::Animator* a = soda->machineAnimator.get();
  EXPECT_EQ(a->GetInteger("MachineState"), 0);
  EXPECT_EQ(a->GetInteger("SodaFreezerUpgradeLevel"), 1);
  EXPECT_EQ(soda->ingredientUpgradeLevel, 2);
  EXPECT_EQ(a->GetInteger("sodaUpgradeLevel"), 2);
  EXPECT_EQ(soda->getBowlAnimator(0)->GetInteger("sodaUpgradeLevel"), 2);
  soda->StartWorking(*chef);
  Step();
  EXPECT_EQ(a->GetInteger("MachineState"), 1);
  // The machine and the bowl that cooks each have a MachineState of their own, and both must
  // change.
  EXPECT_EQ(soda->getBowlAnimator(0)->GetInteger("MachineState"), 1);
  EXPECT_FALSE(a->HasParameter("RecipeType"));

  BowlMachine* beer = MakeMember(kSelfStarted[3], 2);
  EXPECT_EQ(beer->machineAnimator->GetInteger("BeerMachineUpgradeLevel"), 2);
  EXPECT_TRUE(beer->machineAnimator->HasParameter("BeerUpgradeLevel"));
  EXPECT_TRUE(beer->getBowlAnimator(0)->HasParameter("BeerUpgradeLevel"));
}

TEST_F(BowlMachines, TheDoughnutMakerMapsItsPositionsOntoItsTwoLayouts) {
  CookingTime(R::Doughnut, 1);
  auto* one = MakePart<DoughnutMakerMachine>("DoughnutMakerMachine", K::Doughnut_maker, U::Doughnut_maker, 0);
  EXPECT_EQ(one->machineCount, 1);
  EXPECT_TRUE(one->Bowl1a->activeSelf());
  EXPECT_FALSE(one->Bowl1b->activeSelf());
  EXPECT_FALSE(one->Bowl2->activeSelf());
  // Position 0 means Bowl1a in the single layout and Bowl1b in the pair, so callers must go
  // through getBowlObject and not use a fixed member.
  EXPECT_EQ(one->getBowlObject(0), one->Bowl1a.get());
  one->StartWorking(*chef);
  Step();
  EXPECT_EQ(one->bowlAnimatorList[0]->GetInteger("MachineState"), 1);

  auto* pair =
      MakePart<DoughnutMakerMachine>("DoughnutMakerMachine", K::Doughnut_maker, U::Doughnut_maker, 1, 3);
  EXPECT_EQ(pair->machineCount, 2);
  EXPECT_FALSE(pair->Bowl1a->activeSelf());
  EXPECT_TRUE(pair->Bowl1b->activeSelf());
  EXPECT_TRUE(pair->Bowl2->activeSelf());
  EXPECT_EQ(pair->getBowlObject(0), pair->Bowl1b.get());
  EXPECT_EQ(pair->getBowlObject(1), pair->Bowl2.get());
  // The animator list runs Bowl1a, Bowl1b, Bowl2. In the pair layout position p is therefore entry
  // p + 1, and position 1 gives entry 2.
  EXPECT_EQ(pair->getBowlAnimator(1), pair->bowlAnimatorList[2].get());
  pair->StartWorking(*chef);
  Step();
  EXPECT_EQ(pair->bowlAnimatorList[1]->GetInteger("MachineState"), 1);
  // The hidden single bowl's animator must stay at 0, which shows that the cooking state went to
  // the mapped entry and not to entry 0.
  EXPECT_EQ(pair->bowlAnimatorList[0]->GetInteger("MachineState"), 0);
  // The tap punches the pair, not the hidden single bowl.
  pair->OnMouseDown();
  EXPECT_TRUE(Punching(pair->Bowl1b.get()));
  EXPECT_TRUE(Punching(pair->Bowl2.get()));
  EXPECT_FALSE(Punching(pair->Bowl1a.get()));
}

TEST_F(BowlMachines, ATapPunchesTheShownBowlsAtRestAndQueuesTheChef) {
  CustardMakerMachine* m = Custard(1);
  m->OnMouseDown();
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_TRUE(Punching(m->Bowl1.get()));
  EXPECT_TRUE(Punching(m->Bowl2.get()));
  EXPECT_FALSE(Punching(m->Bowl3.get()));  // hidden
  // The punch goes to the visible bowls one by one, and the machine's own transform is left alone.
  EXPECT_FALSE(Punching(&m->gameObject()));
  EXPECT_EQ(m->tickCount, 1);
  // Mid-punch the bowls are off their scale: the tap counts without a second punch.
  Step();
  Step();
  const dw::Vector3 during = m->Bowl1->transform().localScale();
  // This has to hold for the second tap to mean anything: a bowl already back at scale one would
  // simply be punched again.
  ASSERT_NE(during, dw::Vector3::one());
  // The count is read afresh instead of assumed to be 1, since frames have passed since the first
  // tap.
  const int ticks = m->tickCount;
  m->OnMouseDown();
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 2u);
  EXPECT_EQ(m->tickCount, ticks + 1);
  // Outside play the tap is ignored.
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  m->OnMouseDown();
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 2u);
}

TEST_F(BowlMachines, ATappedMachineStartsWhenTheChefArrivesAndHandsOverOnTheNextVisit) {
  CustardMakerMachine* m = Custard(0);
  // The chef stands at x 0, so moving the machine to x 2 makes him walk. The time between the tap
  // and his arrival can then be seen in tickCount, which returns to 0 when he has come.
  m->transform().position({2, -1.6f, 0});
  m->chefStandPosition = {2, -0.4f, 0};
  Step();
  // This tap goes through the engine and has to hit the machine's touch area, unlike the direct
  // OnMouseDown calls in the tests above.
  ASSERT_NE(dwtest::Tap(engine(), &m->gameObject(), [&] { Step(); }), nullptr);
  EXPECT_EQ(m->tickCount, 1);
  ASSERT_TRUE(StepUntil([&] { return m->teaPotState[0] == S::START_COOKING; }, 200));
  EXPECT_EQ(m->tickCount, 0);
  EXPECT_TRUE(chef->getLeftHandObject().IsEmpty());
  ASSERT_TRUE(StepUntil([&] { return Ready(m, 0); }));
  dwtest::Tap(engine(), &m->gameObject(), [&] { Step(); });
  // With a single bowl that is ready, cooking can start again just after its dish was taken, so
  // this state marks the completed second visit.
  ASSERT_TRUE(StepUntil([&] { return m->teaPotState[0] == S::START_COOKING; }, 200));
  EXPECT_EQ(chef->getLeftHandObject().getReceipeId(), R::Custard);
}

TEST_F(BowlMachines, TheIdliMakerFlashesItsPlatesOnDishReady) {
  CookingTime(R::R3_IDLI, 0.2f);
  auto* m = MakePart<R3_IdliMakerMachine>("R3_IdliMakerMachine", K::R3_IDLIMAKER, U::R3_IDLIMAKER, 2);
  ASSERT_EQ(m->dishReadyAnimatorList1.size(), 3u);
  int flashes = 0;
  // Only entry 0 of each list is watched, since bowl 0 is the one that gets ready. One flash from
  // each of the two lists makes the expected 2.
  for (auto* list : {&m->dishReadyAnimatorList1, &m->dishReadyAnimatorList2})
    (*list)[0]->OnStateEnter("Flash", [&](dw::Animator&, const dw::AnimatorStateInfo&) { ++flashes; });
  m->StartWorking(*chef);
  ASSERT_TRUE(StepUntil([&] { return Ready(m, 0); }));
  StepFrames(3);
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), 1u);
  EXPECT_EQ(flashes, 2);
}

}  // namespace
}  // namespace bowltest
