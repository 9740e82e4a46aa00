/*
 * Checks the waffle machine together with the batter tray that pours for it. The fixture places
 * the area loader, hands it the tray and counts how often the tray's Pour clip is entered. A
 * machine asks for batter as soon as it is made, so loader and tray have to stand before it; an
 * idle griddle starts baking a frame later. The tests read griddle states, remaining times, sounds
 * and the chef's hands between frames.
 */
#include <gtest/gtest.h>

#include "BowlFixture.hpp"
#include "support/Tap.hpp"

namespace bowltest {
namespace {

using K = MACHINE_IDS;
using U = ALL_MACHINE_IDS;
using R = RECEIPE_ID;
using S = MACHINE_STATE;
using H = HELP_ID;

class WaffleGriddles : public BowlFixture {
 protected:
  void SetUp() override {
    BowlFixture::SetUp();
    // The area-0 loader keeps the batter tray beside the machine.
    loader = Place<MachineDeseigner1>("MachineDeseigner1");
    batter = MakePart<WaffleIngrdientScript>("WaffleIngrdientScript", K::WAFFLE_INGREDIENT_MACHINE,
                                             U::WAFFLE_INGREDIENT_MACHINE, 1, -3);
    loader->waffleBatter = batter;
    // Counts entries into the clip, not requests, so two requests that lead to one clip count
    // once.
    batter->ClickedAnimator->OnStateEnter("Pour",
                                          [this](dw::Animator&, const dw::AnimatorStateInfo&) { ++pours; });
    CookingTime(R::WAFFLE, 1);  // waffle fryer rows: 100 % at level 0, 90 % at 1
  }
  WaffleMachineScript* Waffle(int level) {
    return MakePart<WaffleMachineScript>("WaffleMachineScript", K::WAFFLE_FRYER, U::WAFFLE_FRYER, level);
  }
  // The request as it stands on the tray's animator, readable before the clip starts.
  bool Clicked() const { return batter->ClickedAnimator->GetBool("Clicked"); }

  MachineDeseigner1* loader = nullptr;
  WaffleIngrdientScript* batter = nullptr;
  int pours = 0;
};

TEST_F(WaffleGriddles, TheUpgradeLevelGivesOneOrTwoGriddles) {
  const struct {
    int level, count;
    bool grile2;
  } cases[] = {{0, 1, true}, {1, 2, false}, {3, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    WaffleMachineScript* m = Waffle(c.level);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->machineCount, c.count);
    EXPECT_FALSE(m->Grile1->activeSelf());
    // Grile2 is active at level 0, where one griddle is in use, and hidden once there are two.
    EXPECT_EQ(m->Grile2->activeSelf(), c.grile2);
    EXPECT_FALSE(m->progressBarObject[0]->activeSelf());
    Step();
    EXPECT_EQ(m->teaPotState[0], S::START_COOKING);
    // An unused second griddle stays at NONE, not IDLE, and its ring stays hidden.
    EXPECT_EQ(m->teaPotState[1], c.count == 2 ? S::START_COOKING : S::NONE);
    EXPECT_TRUE(m->progressBarObject[0]->activeSelf());
    EXPECT_EQ(m->progressBarObject[1]->activeSelf(), c.count == 2);
    EXPECT_EQ(m->currentRecipeId, R::WAFFLE);
    // The fixture's 1 s times the level's share: 1.0 s, 0.9 s, and 0.75 s at level 3.
    EXPECT_FLOAT_EQ(m->grileMaxCookingTime[0], c.level == 0 ? 1.0f : c.level == 1 ? 0.9f : 0.75f);
    engine().DestroyImmediate(&m->gameObject());
  }
}

TEST_F(WaffleGriddles, TwoRefillRoutinesNeverTakeTheSameGriddle) {
  WaffleMachineScript* m = Waffle(1);
  // Both routines asked the batter tray to pour at once; neither holds a griddle yet.
  EXPECT_TRUE(Clicked());
  EXPECT_EQ(m->teaPotState, std::vector<S>(2, S::IDLE));
  // Asking reserves nothing: both routines would get 0 here. If they kept that answer over the
  // wait, both would take griddle 0 and griddle 1 would stay idle.
  EXPECT_EQ(m->GetAvailableMachineIndex(), 0);
  Step();
  // The first took griddle 0, the second, asking again, griddle 1.
  EXPECT_EQ(m->teaPotState, std::vector<S>(2, S::START_COOKING));
  // No idle griddle is left.
  EXPECT_EQ(m->GetAvailableMachineIndex(), -1);
  EXPECT_EQ(pours, 1);
}

TEST_F(WaffleGriddles, OneWaffleAVisitAndTheEmptiedGriddleBakesAgainAfterTheBatterPours) {
  WaffleMachineScript* m = Waffle(1);
  ASSERT_TRUE(StepUntil([&] { return m->teaPotState[1] == S::READY; }));
  EXPECT_EQ(m->teaPotState[0], S::READY);
  EXPECT_FALSE(m->progressBarObject[0]->activeSelf());
  EXPECT_EQ(m->machineAnimator[0]->GetInteger("MachineState"), 2);
  // The first bake has poured already, so the refill is measured as a difference.
  const int poursBefore = pours;
  m->StartWorking(*chef);
  EXPECT_EQ(chef->getLeftHandObject().getReceipeId(), R::WAFFLE);
  EXPECT_EQ(chef->getLeftHandObject().getReceipeQuality(), 100);
  EXPECT_TRUE(chef->getRightHandObject().IsEmpty());
  EXPECT_EQ(m->teaPotState, (std::vector<S>{S::IDLE, S::READY}));
  // The visit empties the griddle and asks for batter at once; baking waits for the next frame.
  EXPECT_TRUE(Clicked());
  Step();
  EXPECT_EQ(pours, poursBefore + 1);
  EXPECT_EQ(m->teaPotState, (std::vector<S>{S::START_COOKING, S::READY}));
  // Full hands take nothing.
  FillHands();
  m->StartWorking(*chef);
  EXPECT_EQ(m->teaPotState[1], S::READY);
}

TEST_F(WaffleGriddles, TheGriddleSoundStopsWhenOneIsReadyAndComesBackForTheOther) {
  WaffleMachineScript* m = Waffle(1);
  ASSERT_TRUE(StepUntil([&] { return m->teaPotState[1] == S::READY; }));
  m->StartWorking(*chef);  // griddle 0 bakes again
  // The gap guarantees a moment in which griddle 0 is done and griddle 1 still bakes.
  StepFrames(20);
  EmptyHands();
  m->StartWorking(*chef);  // griddle 1 too, 20 frames behind
  const size_t stops = shared->Stops(SoundId::GRILE_COOKING_SOUND);
  const size_t ready = shared->Plays(SoundId::DISH_READY_SOUND);
  ASSERT_TRUE(StepUntil([&] { return m->teaPotState[0] == S::READY; }));
  // The checks below depend on this: with both griddles done, nothing would bring the sound back.
  ASSERT_EQ(m->teaPotState[1], S::START_COOKING);
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), ready + 1);
  EXPECT_EQ(shared->Stops(SoundId::GRILE_COOKING_SOUND), stops + 1);
  Step();
  // The two griddles share one sound, so the stop silenced griddle 1 too; its next baking frame
  // starts it again, without a second ready sound.
  EXPECT_TRUE(shared->IsPlaying(SoundId::GRILE_COOKING_SOUND));
  EXPECT_EQ(shared->Plays(SoundId::DISH_READY_SOUND), ready + 1);
}

TEST_F(WaffleGriddles, WaffleHelpsBakeThreeTimesAsFastAndCompleteTheCookingStep) {
  const struct {
    H help;
    bool faster;
  } cases[] = {{H::HELP_WAFFLE_ID, true},
               {H::HELP_WAFFLE_WITH_HONEY_ID, true},
               {H::HELP_WAFFLE_WITH_HONEY_AND_BERRIES_ID, true},
               {H::HELP_COCONUT_WATER_ID, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.help));
    WaffleMachineScript* m = Waffle(0);
    StepFrames(2);
    ShowHelp(c.help);
    const float before = m->grileCurrentCookingTime[0];
    Step(0.01);
    // A step of 0.01 s takes off 0.03 s under a waffle help and 0.01 s under the coconut help.
    EXPECT_NEAR(before - m->grileCurrentCookingTime[0], c.faster ? 0.03f : 0.01f, 1e-4f);
    // Unhelped, 1 s in steps of 0.01 s needs about 100 steps, well within the 1000 allowed.
    ASSERT_TRUE(StepUntil([&] { return m->teaPotState[0] == S::READY; }, 1000, 0.01));
    // The count is per help, 1 each time and not a running 1, 2, 3; a waffle does not complete the
    // coconut help's step.
    EXPECT_EQ(help->stepCount, c.faster ? 1 : 0);
    // Closing the help and removing the machine keeps this case from affecting the next one's
    // measurement.
    help->helpId = -1;
    help->isShowingHelp = false;
    engine().DestroyImmediate(&m->gameObject());
  }
}

TEST_F(WaffleGriddles, InstantCookAndThePause) {
  InstantCook(true);
  WaffleMachineScript* m = Waffle(0);
  Step();  // baking starts
  Step();
  // The time is emptied in the second step; the griddle turns READY in the third.
  EXPECT_EQ(m->grileCurrentCookingTime[0], 0);
  Step();
  EXPECT_EQ(m->teaPotState[0], S::READY);

  // Switched off before the second machine bakes, or its time would drop to 0 and the pause check
  // could not find the full 1 s.
  InstantCook(false);
  WaffleMachineScript* paused = Waffle(0);
  Step();
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  StepFrames(100);
  EXPECT_FLOAT_EQ(paused->grileCurrentCookingTime[0], 1);
}

TEST_F(WaffleGriddles, WithoutABatterTrayTheMachineStillBakes) {
  // Has to come before the machine is made, because that is when it asks for batter. The tray
  // itself still exists, and Clicked staying false shows that it was not asked.
  MachineDeseigner1::ResetStatics();
  WaffleMachineScript* m = Waffle(0);
  EXPECT_FALSE(Clicked());
  Step();
  EXPECT_EQ(m->teaPotState[0], S::START_COOKING);
}

TEST_F(WaffleGriddles, ATapBouncesTheBodyAndSendsTheChef) {
  WaffleMachineScript* m = Waffle(0);
  // The bounce plays on the machine's first child, not on its root object.
  dw::GameObject* body = &m->transform().GetChild(0)->gameObject();
  m->OnMouseDown();
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_TRUE(Punching(body));
  EXPECT_EQ(m->tickCount, 1);
}

TEST_F(WaffleGriddles, TheBatterTrayIgnoresTapsAndFollowsItsLock) {
  EXPECT_TRUE(batter->gameObject().activeSelf());
  EXPECT_EQ(batter->ClickedAnimator->GetInteger("WaffleUpgradeLevel"), 1);
  Step();
  // The tap goes through the engine with frames stepped, unlike the direct OnMouseDown calls
  // elsewhere.
  dwtest::Tap(engine(), &batter->gameObject(), [&] { Step(); });
  EXPECT_EQ(shared->Plays(SoundId::BUTTON_PRESS_SOUND), 0u);
  EXPECT_EQ(batter->tickCount, 0);
  EXPECT_TRUE(chef->chefQueueObjectsList.empty());
  batter->IngredientId(INGREDIENTS_IDS::Waffle);
  EXPECT_EQ(batter->ingredientId, INGREDIENTS_IDS::Waffle);
  // A locked Init hides the whole tray; the fixture's unlocked one left it active.
  batter->Init(true, 0);
  EXPECT_FALSE(batter->gameObject().activeSelf());
}

}  // namespace
}  // namespace bowltest
