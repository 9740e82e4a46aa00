/*
 * Drives the ham cooker, the bhaji cooker and the soup bowls through their cycle of idle, cooking,
 * ready and hand-over, and checks state, timer, sounds and hands along the way. A test builds a
 * pot through the fixture, advances frames with Step or StepSeconds, sets the chef's hands, then
 * calls StartWorking directly, so no walking is involved. The two cookers start a portion unasked
 * at the end of a frame, while a bowl starts when it is visited. Recipe times are set before a pot
 * is made, and help or the booster is switched on before cooking begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TrayFixture.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "kitchen/SinglePots.hpp"
#include "support/Tap.hpp"

namespace traytest {
namespace {

// Passed to Step explicitly wherever frames are counted, so that frames * kFrame is the simulated
// time that really went by.
constexpr double kFrame = 1.0 / 60.0;

// Notes at the end of every frame whether the pot was cooking then.
class EndOfFrameProbe : public dw::Component {
 public:
  // Must be set before the first end of frame, because Watch dereferences it there without a
  // check.
  Machine* part = nullptr;
  std::vector<S> states;
  void Start() override { StartCoroutine(Watch()); }
  // Waits before it records, so states holds one entry per finished frame and its front is the
  // first frame's end. The loop has no exit of its own.
  dw::Routine Watch() {
    for (;;) {
      co_await dw::EndOfFrame();
      states.push_back(part->machineState);
    }
  }
};

// Fixes the recipe times so that a wrong choice of clock shows up in the numbers, and offers one
// maker for each kind of pot.
class SinglePots : public CookingFixture {
 protected:
  void SetUp() override {
    CookingFixture::SetUp();
    RecipeTimes(R::Bread_with_ham, 3, 5);
    RecipeTimes(R::R3_PAV_BAHAJI, 4, 5);
    RecipeTimes(R::R3_BHAJI, 40, 50);  // not the bhaji cooker's clock
    RecipeTimes(R::Clamp_Soup, 2, 5);
    chef = MakeChef({-7.5f, 0, 0});
  }
  HamMaker* MakeHam(bool locked = false) {
    return MakePart<HamMaker>("HamMaker", K::Ham_Maker, U::Ham_Maker, locked, 1, {0, -1.6f, 0});
  }
  R3_PavBhajiScript* MakeBhaji() {
    return MakePart<R3_PavBhajiScript>("R3_PavBhajiScript", K::R3_PAV_BHAJI_MACHINE, U::R3_PAV_BHAJI_MACHINE, false,
                                       1, {0, -1.6f, 0});
  }
  // The x position lets several bowls stand side by side, so that a tap meets the intended one.
  ClampSoupBowl* MakeBowl(U unit, bool locked, float x = 0) {
    return MakePart<ClampSoupBowl>("ClampSoupBowl", K::Clamp_Soup_Bowl, unit, locked, 1, {x, -1.6f, 0});
  }
  template <class P>
  void Ready(P* pot) {
    // A failed ASSERT returns from this helper alone; the calling test carries on with its next
    // line.
    ASSERT_TRUE(StepUntilState(pot, S::READY));
  }
  Chef* chef = nullptr;
};

// The probe is created after the cooker, so its routine resumes second at the same end of frame.
// That order is what lets a single Step show IDLE already replaced by START_COOKING.
TEST_F(SinglePots, TheHamCookerCooksByItselfAtTheEndOfEachFrame) {
  HamMaker* ham = MakeHam();
  EXPECT_EQ(ham->machineState, S::IDLE);  // from NONE at set-up
  auto* probe = engine().CreateGameObject("Probe")->AddComponent<EndOfFrameProbe>();
  probe->part = ham;
  Step();
  // Its routine started before the probe's, so the first end of frame already saw it cooking.
  ASSERT_FALSE(probe->states.empty());
  EXPECT_EQ(probe->states.front(), S::START_COOKING);
  EXPECT_EQ(ham->currentRecipeId, R::Bread_with_ham);
  EXPECT_GT(ham->currentMaxCookingTime, 0);
  EXPECT_TRUE(ham->progressBarObject->activeSelf());
  EXPECT_TRUE(shared->IsPlaying(SoundId::OVEN_COOKING_SOUND));
  EXPECT_EQ(ham->machineAnimator->GetInteger("MachineState"), 1);
  Ready(ham);
  EXPECT_FALSE(ham->progressBarObject->activeSelf());
  EXPECT_FALSE(shared->IsPlaying(SoundId::OVEN_COOKING_SOUND));
  EXPECT_EQ(shared->Plays(SoundId::OVEN_STOP_SOUND), 1u);
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), 1u);
  // It waits, never burning.
  StepSeconds(20);
  EXPECT_EQ(ham->machineState, S::READY);
  EXPECT_EQ(ham->currentRecipeQuality, 100);
}

// A lone bread needs priority on its own hand. With both hands full, priority picks which hand is
// tried first, and the other one is tried when that fails: fish left with priority and bread right
// gives 'R'. Without priority nothing is taken even then.
TEST_F(SinglePots, HamGoesOnlyOnAnUnburnedBreadInTheHandTheRuleChooses) {
  const HandObject none, bread(R::Bread, 80), burned(R::Bread, 0), fish(R::Fish, 90);
  const HandObject ham(R::Bread_with_ham, 80);
  struct Case {
    const char* name;
    HandObject left, right;
    int lp, rp;
    char chosen;  // 'L', 'R' or '-'
  };
  const Case cases[] = {
      {"both empty", none, none, 0, 0, '-'},
      {"bread left with priority", bread, none, 1, 0, 'L'},
      {"bread left without priority", bread, none, 0, 0, '-'},
      {"bread right with priority", none, bread, 0, 1, 'R'},
      {"burned bread", burned, none, 1, 0, '-'},
      {"not a bread", fish, none, 1, 0, '-'},
      {"both full, left first", bread, bread, 1, 0, 'L'},
      {"both full, left first but fish", fish, bread, 1, 0, 'R'},
      {"both full, right first", bread, bread, 0, 1, 'R'},
      {"both full, right first but burned", bread, burned, 0, 1, 'L'},
      {"both full, no priority", bread, bread, 0, 0, '-'},
      {"both full, nothing qualifies", fish, burned, 1, 0, '-'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own cooker, because a successful hand-over leaves the pot IDLE and would
    // spoil the next case.
    HamMaker* cooker = MakeHam();
    Ready(cooker);
    Hands(*chef, c.left, c.right, c.lp, c.rp);
    cooker->StartWorking(*chef);
    // The expected hand keeps the bread's quality: a chosen bread of 80 becomes bread with ham of
    // 80, whatever quality the pot had.
    const HandObject left = c.chosen == 'L' ? HandObject(R::Bread_with_ham, c.left.objectQuality) : c.left;
    const HandObject right = c.chosen == 'R' ? HandObject(R::Bread_with_ham, c.right.objectQuality) : c.right;
    EXPECT_EQ(chef->leftHandObject, left);
    EXPECT_EQ(chef->rightHandObject, right);
    // A refused visit must leave the portion in the pot, so the state tells a refusal from a
    // hand-over.
    EXPECT_EQ(cooker->machineState, c.chosen == '-' ? S::READY : S::IDLE);
    engine().DestroyImmediate(&cooker->gameObject());
  }
}

TEST_F(SinglePots, AfterAHandOverTheHamCookerStartsItsNextPortionAtTheNextEndOfFrame) {
  HamMaker* cooker = MakeHam();
  Ready(cooker);
  Hands(*chef, HandObject(R::Bread, 64), HandObject(), 1, 0);
  cooker->StartWorking(*chef);
  EXPECT_EQ(cooker->machineState, S::IDLE);
  EXPECT_EQ(chef->leftHandObject, HandObject(R::Bread_with_ham, 64));
  Step();
  EXPECT_EQ(cooker->machineState, S::START_COOKING);
  // The frame that starts a portion takes nothing off its time yet, so the time left still equals
  // the full time.
  EXPECT_EQ(cooker->currentCookingTime, cooker->currentMaxCookingTime);
  // A visit while cooking does nothing.
  Hands(*chef, HandObject(R::Bread, 64), HandObject(), 1, 0);
  cooker->StartWorking(*chef);
  EXPECT_EQ(chef->leftHandObject, HandObject(R::Bread, 64));
}

// The help is shown before the cooker is made, so the whole portion cooks at the faster rate. Were
// the full time 4 s, a quarter would be 1 s or 60 frames, and the bounds would admit about 59 to
// 63 frames.
TEST_F(SinglePots, HamHelpsCookFourTimesAsFast) {
  ShowHelp(static_cast<int>(HELP_ID::HELP_Bread_with_ham_and_cheese_ID), HELP_POSTION_ID::HELP_POS_CUSTOMER);
  HamMaker* cooker = MakeHam();
  Step();
  const float full = cooker->currentMaxCookingTime;
  int frames = 0;
  // The cap of 2000 frames, about 33 s, ends the loop if the pot never becomes ready; the bounds
  // below then fail instead of the test hanging.
  while (cooker->machineState != S::READY && frames < 2000) {
    Step(kFrame);
    ++frames;
  }
  EXPECT_LE(frames * kFrame, full / 4 + 3 * kFrame);
  EXPECT_GE(frames * kFrame, full / 4 - kFrame);
}

// Three frame ends are told apart: the first starts the portion with time on the clock, the second
// brings the time to 0 while still cooking, and the third turns the pot READY.
TEST_F(SinglePots, UnderInstantCookAPotIsReadyTwoEndsOfFrameAfterItStarts) {
  Booster(POWERUP_ID::INSTANT_COOK, true);
  for (bool bhaji : {false, true}) {
    SCOPED_TRACE(bhaji ? "bhaji" : "ham");
    // Both sound records are emptied so that the counts below belong to this pot alone and not to
    // the one before it.
    shared->playing.clear();
    shared->played.clear();
    // The cast gives both branches of the conditional a common base pointer type; two unrelated
    // derived pointers would not compile.
    SelfRunningPot* pot = bhaji ? static_cast<SelfRunningPot*>(MakeBhaji()) : MakeHam();
    Step();  // started at this frame's end
    EXPECT_EQ(pot->machineState, S::START_COOKING);
    EXPECT_GT(pot->currentCookingTime, 0);
    Step();
    EXPECT_EQ(pot->currentCookingTime, 0);
    EXPECT_EQ(pot->machineState, S::START_COOKING);
    Step();
    EXPECT_EQ(pot->machineState, S::READY);
    // The bhaji cooker stays silent under the booster; the ham cooker does not.
    EXPECT_EQ(shared->Plays(SoundId::OVEN_COOKING_SOUND), bhaji ? 0u : 1u);
    EXPECT_EQ(shared->Plays(SoundId::OVEN_STOP_SOUND), bhaji ? 0u : 1u);
    engine().DestroyImmediate(&pot->gameObject());
  }
}

// The portion is already running when the screen changes, so an unchanged time shows a halted
// clock and not a pot that had yet to start. Back in play the same portion finishes.
TEST_F(SinglePots, OutsidePlayTheSelfRunningPotsStandStill) {
  HamMaker* cooker = MakeHam();
  Step();
  const float left = cooker->currentCookingTime;
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  StepSeconds(10);
  EXPECT_EQ(cooker->currentCookingTime, left);
  EXPECT_EQ(cooker->machineState, S::START_COOKING);
  Constant::CurrentState(Constant::GAMEPLAY);
  Ready(cooker);
}

// A locked ham cooker stays at NONE, never reaching the IDLE from which cooking starts, yet its
// object remains active. A locked bowl, in contrast, is hidden.
TEST_F(SinglePots, ALockedHamCookerDoesNothing) {
  HamMaker* cooker = MakeHam(true);
  StepSeconds(5);
  EXPECT_EQ(cooker->machineState, S::NONE);
  EXPECT_TRUE(cooker->gameObject().activeSelf());
}

TEST_F(SinglePots, ASecondTapDuringThePunchIsLost) {
  HamMaker* cooker = MakeHam();
  Step();
  dwtest::Tap(engine(), &cooker->gameObject(), [&] { Step(); });
  EXPECT_TRUE(Punching(cooker));
  dwtest::Tap(engine(), &cooker->gameObject(), [&] { Step(); });
  EXPECT_EQ(cooker->TickCount(), 1);
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_EQ(help->asked, 1);
  // Gives the punch time to finish, after which a tap counts again.
  StepSeconds(0.4);
  dwtest::Tap(engine(), &cooker->gameObject(), [&] { Step(); });
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 2u);
}

// The recipe shown while cooking and the dish handed over differ: R3_PAV_BAHAJI sets the clock,
// R3_BHAJI goes into the hand.
TEST_F(SinglePots, TheBhajiCookerHandsBhajiTimedAsPavBhaji) {
  auto* bhaji = MakeBhaji();
  Step();
  EXPECT_EQ(bhaji->currentRecipeId, R::R3_PAV_BAHAJI);
  // The limit of 10 lies between the times set for the two recipes, 4 and 5 against 40 and 50, so
  // it tells which one was used.
  EXPECT_LT(bhaji->currentMaxCookingTime, 10);  // not the bhaji's own 40 s
  ASSERT_EQ(bhaji->dishReadyAnimators.size(), 2u);
  Ready(bhaji);
  for (auto& flash : bhaji->dishReadyAnimators) EXPECT_TRUE(flash->GetBool("DishReady"));
  Hands(*chef, HandObject(R::Fish, 30), HandObject(), 1, 0);
  bhaji->StartWorking(*chef);
  EXPECT_EQ(chef->rightHandObject, HandObject(R::R3_BHAJI, 100));
  EXPECT_EQ(bhaji->machineState, S::IDLE);
  Step();
  EXPECT_EQ(bhaji->machineState, S::START_COOKING);
  // The chef still holds the fish and the first bhaji from the visit above, which is why the next
  // visit finds no free hand.
  Ready(bhaji);
  // Both hands full: it keeps its bhaji.
  bhaji->StartWorking(*chef);
  EXPECT_EQ(bhaji->machineState, S::READY);
  Hands(*chef, HandObject(), HandObject(R::Fish, 30), 0, 1);
  bhaji->StartWorking(*chef);
  EXPECT_EQ(chef->leftHandObject, HandObject(R::R3_BHAJI, 100));
}

TEST_F(SinglePots, InItsHelpsTheBhajiCookerCooksSixteenTimesAsFastAndWaitsForItsStep) {
  ShowHelp(static_cast<int>(HELP_ID::HELP_R3_PAV_BHAJI), HELP_POSTION_ID::HELP_POS_CUSTOMER, 0);
  auto* bhaji = MakeBhaji();
  Step();
  const float full = bhaji->currentMaxCookingTime;
  // While cooking, a tap at step count 0 never reaches the gate.
  dwtest::Tap(engine(), &bhaji->gameObject(), [&] { Step(); });
  EXPECT_EQ(help->asked, 0);
  EXPECT_EQ(bhaji->TickCount(), 0);
  // Starts at 2 and not 0 to allow for the frames that ran during the tap, when the pot was
  // already cooking.
  int frames = 2;
  while (bhaji->machineState != S::READY && frames < 2000) {
    Step(kFrame);
    ++frames;
  }
  // With a full time of 8 s a sixteenth is 0.5 s or 30 frames, so up to about 34 frames would
  // pass.
  EXPECT_LE(frames * kFrame, full / 16 + 4 * kFrame);
  // Ready, the tap goes on to the gate.
  dwtest::Tap(engine(), &bhaji->gameObject(), [&] { Step(); });
  EXPECT_EQ(help->asked, 1);
  EXPECT_EQ(bhaji->TickCount(), 1);
  // Past the first step the gate is asked while cooking too.
  bhaji->machineState = S::START_COOKING;
  // The state is put back to cooking by hand, so the one thing that differs from the first tap is
  // the step count.
  help->stepCount = 1;
  StepSeconds(0.4);
  dwtest::Tap(engine(), &bhaji->gameObject(), [&] { Step(); });
  EXPECT_EQ(help->asked, 2);
}

class ClamBowls : public SinglePots {};

// With a quantity of 2, bowl 1 is open because 2 < 2 is false, and bowl 2 is locked because 2 < 3
// is true.
TEST_F(ClamBowls, TheBowlsOpenByTheQuantityOfTheirUpgradeRow) {
  // The loader locks bowl k (from 0) when the row's quantity is below k + 1.
  const UPGRADE_DATA* row = nullptr;
  int level = 0;
  // Takes the first level from 0 to 9 whose row has a quantity of exactly 2, skipping levels
  // without a row.
  for (; level < 10 && !row; ++level) {
    const UPGRADE_DATA* r = UpgradeDeseigner::Instance()->GetUpgradeRow(K::Clamp_Soup_Bowl, level);
    if (r && r->Quantity == 2) row = r;
  }
  ASSERT_NE(row, nullptr) << "the shipped table has a level with two bowls";
  std::vector<ClampSoupBowl*> bowls;
  const U units[] = {U::Clamp_Soup_Bowl1, U::Clamp_Soup_Bowl2, U::Clamp_Soup_Bowl3};
  // The k > 0 test keeps the first bowl open whatever the quantity says. The bowls stand at x =
  // -3, 0 and 3.
  for (int k = 0; k < 3; ++k) bowls.push_back(MakeBowl(units[k], k > 0 && row->Quantity < k + 1, -3.0f + 3 * k));
  EXPECT_TRUE(bowls[0]->gameObject().activeSelf());
  EXPECT_TRUE(bowls[1]->gameObject().activeSelf());
  EXPECT_FALSE(bowls[2]->gameObject().activeSelf());
  // The hidden bowl cannot be tapped, even directly.
  bowls[2]->OnMouseDown();
  EXPECT_EQ(bowls[2]->TickCount(), 0);
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 0u);
  dwtest::Tap(engine(), &bowls[1]->gameObject(), [&] { Step(); });
  EXPECT_EQ(bowls[1]->TickCount(), 1);
}

// The same call, StartWorking, does two jobs depending on state: it starts an idle bowl and
// empties a ready one. Hands matter for the second job alone.
TEST_F(ClamBowls, ABowlCooksWhenVisitedEmptyAndHandsTheSoupOnTheNextVisit) {
  ClampSoupBowl* bowl = MakeBowl(U::Clamp_Soup_Bowl1, false);
  StepSeconds(3);
  EXPECT_EQ(bowl->machineState, S::IDLE);  // it waits to be tapped
  Hands(*chef, HandObject(R::Fish, 20), HandObject(R::Bread, 20), 1, 0);
  bowl->StartWorking(*chef);  // hands do not matter to start it
  EXPECT_EQ(bowl->machineState, S::START_COOKING);
  EXPECT_EQ(bowl->currentRecipeId, R::Clamp_Soup);
  EXPECT_TRUE(bowl->progressBarObject->activeSelf());
  EXPECT_TRUE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));
  // A visit while cooking changes nothing.
  const float left = bowl->currentCookingTime;
  bowl->StartWorking(*chef);
  EXPECT_EQ(bowl->machineState, S::START_COOKING);
  EXPECT_EQ(bowl->currentCookingTime, left);
  Ready(bowl);
  EXPECT_FALSE(bowl->progressBarObject->activeSelf());
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), 1u);
  StepSeconds(10);
  EXPECT_EQ(bowl->machineState, S::READY);  // never burns
  // The sound goes on until the soup is taken.
  EXPECT_TRUE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));
  bowl->StartWorking(*chef);
  // The fish and the bread from the first visit are still held, so the soup stays in the bowl and
  // its sound keeps playing.
  EXPECT_EQ(bowl->machineState, S::READY);  // both hands full
  Hands(*chef, HandObject(R::Fish, 20), HandObject(), 1, 0);
  bowl->StartWorking(*chef);
  EXPECT_EQ(chef->rightHandObject, HandObject(R::Clamp_Soup, 100));
  EXPECT_EQ(bowl->machineState, S::IDLE);
  EXPECT_FALSE(shared->IsPlaying(SoundId::STOVE_AND_SAUCE_COOKING_SOUND));
  StepSeconds(3);
  EXPECT_EQ(bowl->machineState, S::IDLE);  // it does not start again by itself
}

TEST_F(ClamBowls, ItsHelpCooksThreeTimesAsFastAndCompletesTheCookingStep) {
  ClampSoupBowl* bowl = MakeBowl(U::Clamp_Soup_Bowl2, false);
  ShowHelp(static_cast<int>(HELP_ID::HELP_Clamp_Soup_ID), HELP_POSTION_ID::HELP_POS_COOKING);
  bowl->StartWorking(*chef);
  // Read after the visit, since it is the visit that starts the portion and with it the clock.
  const float full = bowl->currentMaxCookingTime;
  int frames = 0;
  while (bowl->machineState != S::READY && frames < 2000) {
    Step(kFrame);
    ++frames;
  }
  EXPECT_LE(frames * kFrame, full / 3 + 3 * kFrame);
  // Reaching READY is what moves the help on; no hand-over has taken place by then.
  EXPECT_EQ(help->stepCount, 1);
}

// The soup's level and the area are set before the bowl is made, because the bowl's level is
// already expected right after set-up, ahead of any frame.
TEST_F(ClamBowls, TheAnimationShowsTheStateAndTheSoupsLevel) {
  game->SetFoodLevel(I::Clamp_soup, 2, 2);
  LevelDesigner::Instance()->AreaIndex(2);
  ClampSoupBowl* bowl = MakeBowl(U::Clamp_Soup_Bowl1, false);
  EXPECT_EQ(bowl->ClampSoupUpgradeLevel, 2);
  EXPECT_EQ(bowl->machineAnimator->GetInteger("ClampSoupUpgradeLevel"), 2);
  bowl->StartWorking(*chef);
  EXPECT_EQ(bowl->machineAnimator->GetInteger("MachineState"), 1);
}

}  // namespace
}  // namespace traytest
