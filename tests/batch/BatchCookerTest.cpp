/*
 * Checks the grill, the sushi maker and the oven, machines that cook a batch into up to three
 * slots. Tests place a part from its template, start a batch by a tap or directly, and step frames
 * until machineState changes. Slots and machine have separate states: grill and sushi portions
 * land in the slots when cooking ends, while an oven batch stays inside, and can burn, until a
 * second machine visit takes it out. Recipe times, level flags and boosters are shared state, set
 * before the part that needs them is placed.
 */
#include <gtest/gtest.h>

#include "BatchFixture.hpp"

namespace batchtest {
namespace {

// What it takes to place one kind of machine and name it in a trace. The template's component must
// derive from BatchCooker, because Place fetches it as that type.
struct Member {
  const char* name;
  const char* templ;
  K kind;
  U unit;
  R recipe;
};

const Member kGrill{"grill", "C5_GrileMakerScript", K::C5_GRILE_MACHINE, U::C5_GRILE_MACHINE, R::Yakitori};
const Member kSushi{"sushi maker", "C5_SushiMaker", K::C5_SUSHI_MACHINE, U::C5_SUSHI_MACHINE, R::Sushi};
const Member kOven{"oven", "C8_OvenMachine", K::C8_Oven, U::C8_Oven, R::C8_Ratatouille};

class BatchCookerTest : public BatchFixture {
 protected:
  BatchCooker* Place(const Member& m, int level) {
    return PlacePart<BatchCooker>(m.templ, m.kind, m.unit, level);
  }
  C8_OvenMachine* PlaceOven(int level = 2) { return static_cast<C8_OvenMachine*>(Place(kOven, level)); }

  // Gives a recipe its base times.
  void RecipeTimes(R id, float cooking, float burning) {
    // Writes to the shared recipe table, so the tests call it before they place the part. An
    // upgrade level can still shorten these times.
    for (RECEIPE_DATA& row : ReceipeDeseigner::Instance()->receipedata)
      if (row.receipeId == id) {
        row.receipeCookingTime = cooking;
        row.receipeBurningTime = burning;
      }
  }
  // Runs a started batch until the slots hold it (grill, sushi) or the oven is done.
  bool CookOut(BatchCooker& part) {
    // Waits on the machine's state, not the slots', because a finished oven leaves its slots at
    // START_COOKING. A batch that never started meets the condition at once, so start it first.
    return StepUntil([&] { return part.machineState != S::START_COOKING; }, 6000);
  }
  std::array<S, 3> Slots(const BatchCooker& part) const { return part.teaPotState; }
};

TEST_F(BatchCookerTest, SlotCountComesFromTheUpgradeRow) {
  struct Case {
    const Member* member;
    int level;
    int count;
  };
  // The shipped rows give one, two and three slots at levels 0, 1 and 2; a
  // level the table lacks leaves the part without slots.
  const Case cases[] = {{&kGrill, 0, 1}, {&kGrill, 1, 2}, {&kGrill, 2, 3}, {&kSushi, 0, 1}, {&kSushi, 2, 3},
                        {&kOven, 0, 1},  {&kOven, 1, 2},  {&kOven, 2, 3},  {&kGrill, 7, -1}, {&kOven, 7, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member->name) + " at level " + std::to_string(c.level));
    BatchCooker* part = Place(*c.member, c.level);
    EXPECT_EQ(part->machineCount, c.count);
    EXPECT_EQ(part->machineState, S::IDLE);
    EXPECT_EQ(Slots(*part), (std::array<S, 3>{S::IDLE, S::IDLE, S::IDLE}));
    // Bowls are compared only for parts with slots; count 2, for example, wants Bowl1 and Bowl2
    // shown and Bowl3 hidden.
    if (c.count > 0) {
      EXPECT_TRUE(part->Bowl1->activeSelf());
      EXPECT_EQ(part->Bowl2->activeSelf(), c.count >= 2);
      EXPECT_EQ(part->Bowl3->activeSelf(), c.count >= 3);
    }
    // Without slots a machine-part visit starts nothing.
    part->StartWorkingWithClickID(*chef, C::MACHINE_CLICKED);
    EXPECT_EQ(part->machineState, c.count > 0 ? S::START_COOKING : S::IDLE);
    engine().DestroyImmediate(&part->gameObject());
  }
}

TEST_F(BatchCookerTest, ABatchCooksOnlyTheEmptySlotsAndEarlierPortionsCanBeTaken) {
  RecipeTimes(R::Yakitori, 4, 5);
  BatchCooker* grill = Place(kGrill, 2);  // three slots, cooking at 72 %

  TapAndServe(*grill, "Machine");
  EXPECT_EQ(grill->machineState, S::START_COOKING);
  EXPECT_EQ(Slots(*grill), (std::array<S, 3>{S::START_COOKING, S::START_COOKING, S::START_COOKING}));
  // The 4 s base time at 72 % gives 2.88 s.
  EXPECT_FLOAT_EQ(grill->currentMaxCookingTime, 4 * 0.72f);
  EXPECT_TRUE(grill->progressBarObject->activeSelf());
  ASSERT_TRUE(CookOut(*grill));
  // Cooked: the machine is idle again, the portions wait in the slots, with no ready sound.
  EXPECT_EQ(grill->machineState, S::IDLE);
  EXPECT_EQ(Slots(*grill), (std::array<S, 3>{S::READY, S::READY, S::READY}));
  EXPECT_FALSE(grill->progressBarObject->activeSelf());
  EXPECT_EQ(sound->Count(SoundId::DISH_READY_SOUND), 0u);
  EXPECT_EQ(grill->slotAnimators[1]->GetInteger("MachineState"), 2);

  TapAndServe(*grill, "Dish");
  // The first portion comes from slot 0 and goes to the left hand. The next one goes to the right
  // hand and comes from slot 1, because slot 0 is cooking again by then.
  EXPECT_EQ(chef->leftHandObject, HandObject(R::Yakitori, 100));
  EXPECT_EQ(Slots(*grill), (std::array<S, 3>{S::IDLE, S::READY, S::READY}));

  // A new batch fills only the emptied slot.
  TapAndServe(*grill, "Machine");
  EXPECT_EQ(grill->machineState, S::START_COOKING);
  EXPECT_EQ(Slots(*grill), (std::array<S, 3>{S::START_COOKING, S::READY, S::READY}));

  // While it cooks, an earlier portion can be taken.
  TapAndServe(*grill, "Dish");
  EXPECT_EQ(chef->rightHandObject, HandObject(R::Yakitori, 100));
  EXPECT_EQ(Slots(*grill), (std::array<S, 3>{S::START_COOKING, S::IDLE, S::READY}));
  EXPECT_EQ(grill->machineState, S::START_COOKING);

  // Both hands full: a dish tap changes nothing.
  TapAndServe(*grill, "Dish");
  EXPECT_EQ(Slots(*grill), (std::array<S, 3>{S::START_COOKING, S::IDLE, S::READY}));

  // A machine tap while a batch cooks changes nothing either.
  const float left = grill->currentCookingTime;
  grill->StartWorkingWithClickID(*chef, C::MACHINE_CLICKED);
  // A restart would put the remaining time back to the full 2.88 s, above the value kept in left,
  // so less-or-equal is enough to show that the running batch was left alone.
  EXPECT_LE(grill->currentCookingTime, left);

  ASSERT_TRUE(CookOut(*grill));
  EXPECT_EQ(Slots(*grill), (std::array<S, 3>{S::READY, S::IDLE, S::READY}));

  // Every slot holding a portion: a machine-part visit starts nothing.
  chef->ResetHandValues();
  // The slots are filled by hand and the chef's hands were emptied first, so only the lack of an
  // empty slot can keep the machine idle.
  grill->teaPotState = {S::READY, S::READY, S::READY};
  grill->StartWorkingWithClickID(*chef, C::MACHINE_CLICKED);
  EXPECT_EQ(grill->machineState, S::IDLE);
}

TEST_F(BatchCookerTest, TheMachinePartPunchesTheDishPartDoesNot) {
  BatchCooker* sushi = Place(kSushi, 0);
  dw::Transform& machine = sushi->machineAnimator->transform();
  ASSERT_NE(TapOn(*sushi, "Machine"), nullptr);
  // The punch runs on the machine animator's transform. It must be over, with the scale back at
  // one, before the dish tap, or the later checks could not tell an old punch from a new one.
  EXPECT_TRUE(dw::Tweens::Get().IsTweening(machine));
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  ASSERT_TRUE(ServeQueue());
  StepSeconds(0.4);
  EXPECT_EQ(machine.localScale(), dw::Vector3::one());

  ASSERT_NE(TapOn(*sushi, "Dish"), nullptr);
  EXPECT_FALSE(dw::Tweens::Get().IsTweening(sushi->transform()));
  EXPECT_FALSE(dw::Tweens::Get().IsTweening(machine));
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 2u);
}

TEST_F(BatchCookerTest, TapsOutsideGameplayOrRefusedByTheHelpAreIgnored) {
  BatchCooker* grill = Place(kGrill, 0);
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  sound->played.clear();
  TapOn(*grill, "Machine");
  EXPECT_TRUE(chef->chefQueueObjectsList.empty());
  EXPECT_TRUE(sound->played.empty());

  Constant::CurrentState(Constant::GAMEPLAY);
  // The gate is placed only after the pause check, so the first tap is stopped by the game state
  // alone and the second, in gameplay, by the gate alone.
  auto* gate = PlaceGate();
  gate->refuse = true;
  sound->played.clear();
  TapOn(*grill, "Dish");
  EXPECT_TRUE(chef->chefQueueObjectsList.empty());
  EXPECT_TRUE(sound->played.empty());
  // The gate was asked with the kind, the unit and the dish part's click id.
  ASSERT_EQ(gate->asked.size(), 1u);
  EXPECT_EQ(gate->asked[0], "62/71/1");
}

TEST_F(BatchCookerTest, HelpsSpeedTheCookingOfTheirMember) {
  struct Case {
    const Member* member;
    int helpId;  // -1: none showing
    float factor;
  };
  const Case cases[] = {{&kSushi, 72, 8}, {&kSushi, 70, 1}, {&kSushi, -1, 1}, {&kGrill, 59, 3},
                        {&kGrill, 62, 3}, {&kGrill, 71, 1}, {&kOven, 128, 3}, {&kOven, 59, 1}};
  auto* gate = PlaceGate();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member->name) + " in help " + std::to_string(c.helpId));
    gate->showing = c.helpId >= 0;
    gate->helpId = c.helpId;
    BatchCooker* part = Place(*c.member, 0);
    part->startCookingDish();
    const float full = part->currentCookingTime;
    Step(0.1);
    // One 0.1 s step takes 0.1 s times the factor off the countdown: 0.8 s for the sushi maker in
    // help 72, 0.3 s for the grill in help 59, but a plain 0.1 s for the oven in that same help.
    EXPECT_NEAR(full - part->currentCookingTime, 0.1f * c.factor, 1e-4f);
    engine().DestroyImmediate(&part->gameObject());
  }
}

TEST_F(BatchCookerTest, ABatchDoneDuringItsHelpCompletesTheCookingStep) {
  struct Case {
    const Member* member;
    int helpId;
    HELP_POSTION_ID step;
    int stepsDone;
  };
  // The last two rows are the counterexamples: a help the grill can advance, but at a step other
  // than cooking, and a cooking step in a help the grill does not advance.
  const Case cases[] = {{&kGrill, 60, HELP_POSTION_ID::HELP_POS_COOKING, 1},
                        {&kSushi, 74, HELP_POSTION_ID::HELP_POS_COOKING, 1},
                        {&kOven, 129, HELP_POSTION_ID::HELP_POS_COOKING, 1},
                        {&kGrill, 60, HELP_POSTION_ID::HELP_POS_YAKITORI_PLATE, 0},
                        {&kGrill, 71, HELP_POSTION_ID::HELP_POS_COOKING, 0}};
  HelpGenerator* help = CoreFixture::Place<HelpGenerator>("HelpGenerator");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member->name) + " in help " + std::to_string(c.helpId));
    help->helpId = c.helpId;
    // The customer step behind the first one keeps the help from running out of steps when the
    // cooking step is completed.
    help->currentHelpSteps = {HELP_STEPS{c.step}, HELP_STEPS{HELP_POSTION_ID::HELP_POS_CUSTOMER}};
    help->isShowingHelp = true;
    help->MaxCount = 2;
    help->stepCount = 0;
    BatchCooker* part = Place(*c.member, 0);
    part->startCookingDish();
    ASSERT_TRUE(CookOut(*part));
    EXPECT_EQ(help->stepCount, c.stepsDone);
    engine().DestroyImmediate(&part->gameObject());
  }
}

TEST_F(BatchCookerTest, InstantCookEndsTheBatchOnTheFrameAfterItsFirst) {
  game->gameData.IsInstantCookActive(true);
  BatchCooker* sushi = Place(kSushi, 2);
  sushi->startCookingDish();
  Step();
  // The first frame only drops the remaining time to 0 and fills the bar. The state changes on the
  // frame after, so the machine still counts as cooking here.
  EXPECT_EQ(sushi->currentCookingTime, 0);
  EXPECT_EQ(sushi->machineState, S::START_COOKING);
  EXPECT_FLOAT_EQ(sushi->progressBar->currentFill(), 1);
  Step();
  EXPECT_EQ(sushi->machineState, S::IDLE);
  EXPECT_EQ(Slots(*sushi), (std::array<S, 3>{S::READY, S::READY, S::READY}));
}

TEST_F(BatchCookerTest, NothingCooksOutsideGameplay) {
  BatchCooker* grill = Place(kGrill, 0);
  grill->startCookingDish();
  const float full = grill->currentCookingTime;
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  StepSeconds(2);
  EXPECT_FLOAT_EQ(grill->currentCookingTime, full);
}

TEST_F(BatchCookerTest, TheOvenBurnsTheWaitingBatchUntilItIsTakenOut) {
  RecipeTimes(R::C8_Ratatouille, 2, 10);
  C8_OvenMachine* oven = PlaceOven(0);  // one slot, the recipe's own times
  TapAndServe(*oven, "Machine");
  ASSERT_TRUE(CookOut(*oven));
  // Done: the batch waits inside, the red timer runs.
  EXPECT_EQ(oven->machineState, S::READY);
  // The machine turns READY but the slot keeps START_COOKING, since nothing reaches the slots
  // until the batch is taken out.
  EXPECT_EQ(oven->teaPotState[0], S::START_COOKING);
  EXPECT_EQ(sound->Count(SoundId::DISH_READY_SOUND), 1u);
  EXPECT_EQ(oven->progressBar->BarType(), CircularProgressBar::RED);
  EXPECT_TRUE(oven->progressBarObject->activeSelf());
  EXPECT_FALSE(oven->BurnFlameObject->activeSelf());

  // A pause freezes the countdown.
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  StepSeconds(3);
  EXPECT_FLOAT_EQ(oven->currentBurningTime, 10);
  Constant::CurrentState(Constant::GAMEPLAY);

  // The flame shows once the quality has fallen to 55.
  StepUntil([&] { return oven->currentRecipeQuality <= 56; }, 2000);
  EXPECT_FALSE(oven->BurnFlameObject->activeSelf());
  StepUntil([&] { return oven->currentRecipeQuality <= 55; }, 200);
  EXPECT_TRUE(oven->BurnFlameObject->activeSelf());

  // Burned after the ten seconds; the flame, timer and red bar stay.
  StepUntil([&] { return oven->machineState == S::BURNED; }, 2000);
  EXPECT_EQ(oven->machineState, S::BURNED);
  EXPECT_EQ(oven->currentRecipeQuality, 0);
  EXPECT_TRUE(oven->BurnFlameObject->activeSelf());
  EXPECT_TRUE(oven->progressBarObject->activeSelf());
  EXPECT_FALSE(Constant::DishBurned);  // not a don't-burn level

  // Taking it out: the slot holds a burned portion, handed at quality 0.
  TapAndServe(*oven, "Machine");
  // The first visit moves the burned batch into the slot and frees the machine; the second hands
  // the portion over. The slot animator goes back to quality 100 once the slot is empty.
  EXPECT_EQ(oven->machineState, S::IDLE);
  EXPECT_EQ(oven->teaPotState[0], S::BURNED);
  EXPECT_FALSE(oven->BurnFlameObject->activeSelf());
  EXPECT_FALSE(oven->progressBarObject->activeSelf());
  EXPECT_EQ(oven->slotAnimators[0]->GetInteger("Quality"), 0);
  TapAndServe(*oven, "Dish");
  EXPECT_EQ(chef->leftHandObject, HandObject(R::C8_Ratatouille, 0));
  EXPECT_EQ(oven->teaPotState[0], S::IDLE);
  EXPECT_EQ(oven->slotAnimators[0]->GetInteger("Quality"), 100);
}

TEST_F(BatchCookerTest, AnOvenBatchTakenOutInTimeIsHandedFresh) {
  RecipeTimes(R::C8_Ratatouille, 1, 10);
  C8_OvenMachine* oven = PlaceOven(1);  // two slots
  TapAndServe(*oven, "Machine");
  ASSERT_TRUE(CookOut(*oven));
  // The quality has to fall well below 100 while the oven is still READY; otherwise the 100 found
  // in the hands would prove nothing.
  StepUntil([&] { return oven->currentRecipeQuality <= 30; }, 4000);
  ASSERT_EQ(oven->machineState, S::READY);
  TapAndServe(*oven, "Machine");
  EXPECT_EQ(oven->teaPotState[0], S::READY);
  EXPECT_EQ(oven->teaPotState[1], S::READY);
  TapAndServe(*oven, "Dish");
  TapAndServe(*oven, "Dish");
  EXPECT_EQ(chef->leftHandObject, HandObject(R::C8_Ratatouille, 100));
  EXPECT_EQ(chef->rightHandObject, HandObject(R::C8_Ratatouille, 100));
}

TEST_F(BatchCookerTest, TheOvenBurnCountdownStandsStillDuringItsHelps) {
  RecipeTimes(R::C8_Ratatouille, 1, 10);
  C8_OvenMachine* oven = PlaceOven(0);
  oven->startCookingDish();
  ASSERT_TRUE(CookOut(*oven));
  auto* gate = PlaceGate();
  gate->showing = true;
  gate->helpId = 127;
  StepSeconds(2);
  EXPECT_FLOAT_EQ(oven->currentBurningTime, 10);
  // Help 126 is showing too but does not hold the timer, so the freeze depends on the help's
  // number and not on a help being shown.
  gate->helpId = 126;
  StepSeconds(1);
  EXPECT_LT(oven->currentBurningTime, 10);
}

TEST_F(BatchCookerTest, ASuperOvenWaitsWithoutATimerAndNeverBurns) {
  RecipeTimes(R::C8_Ratatouille, 1, 2);
  CurrentRow().SuperStoveOn = true;
  C8_OvenMachine* oven = PlaceOven(0);
  EXPECT_TRUE(oven->IsSuperStove());
  oven->startCookingDish();
  ASSERT_TRUE(CookOut(*oven));
  EXPECT_EQ(oven->machineState, S::READY);
  EXPECT_FALSE(oven->progressBarObject->activeSelf());
  // Five seconds is well past the 2 s burning time, so an ordinary oven would be BURNED by now.
  StepSeconds(5);
  EXPECT_EQ(oven->machineState, S::READY);
  EXPECT_FALSE(oven->BurnFlameObject->activeSelf());

  CurrentRow().SuperStoveOn = false;
  C8_OvenMachine* plain = PlaceOven(0);
  EXPECT_FALSE(plain->IsSuperStove());

  // The no-burn booster makes it one too.
  game->gameData.IsDontBurnActive(true);
  EXPECT_TRUE(PlaceOven(0)->IsSuperStove());
  game->gameData.IsDontBurnActive(false);
  // Set in the scene, it stays.
  plain->IsSuperStove(true);
  // The row flag and the booster are both off at this point, so neither can make this a super
  // oven; Init has to keep the value set by hand.
  plain->Init(false, 0);
  EXPECT_TRUE(plain->IsSuperStove());
}

TEST_F(BatchCookerTest, ABurnedOvenBatchOnADontBurnLevelEndsTheLevel) {
  RecipeTimes(R::C8_Ratatouille, 1, 1);
  CurrentRow().DontBurn = true;
  C8_OvenMachine* oven = PlaceOven(0);
  oven->startCookingDish();
  StepUntil([&] { return oven->machineState == S::BURNED; }, 2000);
  EXPECT_EQ(oven->machineState, S::BURNED);
  // SetUp clears DontBurn, so the test sets it itself. Without that flag, a burned batch leaves
  // DishBurned false.
  EXPECT_TRUE(Constant::DishBurned);
}

}  // namespace
}  // namespace batchtest
