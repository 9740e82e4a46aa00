/*
 * Opens real levels and checks the help that greets the player. One parameterised test goes
 * through a table of levels and compares the help that starts, then follows its lens to what it
 * points at; the HelpLayer tests take single levels through the welcome, the chef's walk, the
 * timer prompt, skipping and first-time help switched off. They work through HelpGenerator, whose
 * step count and visible objects change as presses are simulated, so the order of presses and
 * checks within a test matters.
 */
#include <gtest/gtest.h>

#include "core/StringConstant.hpp"
#include "engine/input/Collider2D.hpp"
#include "help/HelpGates.hpp"
#include "help/HelpIds.hpp"
#include "help/SceneFixture.hpp"
#include "level/Chef.hpp"
#include "level/Machine.hpp"

namespace {

using helptest::SceneFixture;
using H = HELP_ID;
using P = HELP_POSTION_ID;

// Area, level and sub count from zero, as Open takes them, with the help expected to be showing
// when play begins.
struct Row {
  int area, level, sub;
  H help;
};

// Builds the readable test name: Row{0, 2, 1} becomes Area0Level3B. The level is shown counting
// from one, and sub must be 0 to 2 because it indexes the three letters. GoogleTest needs these
// names to be unique, so a level can be listed just once.
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  static const char* subs = "ABC";
  return "Area" + std::to_string(info.param.area) + "Level" + std::to_string(info.param.level + 1) +
         subs[info.param.sub];
}

// Every level-start help of the shipped content, on a fresh save.
class TutorialLevels : public SceneFixture, public ::testing::WithParamInterface<Row> {};

// The help and its id are checked for each row. What follows depends on the first step: a kitchen
// step is pressed for real, a timer or recipe book step has its lens position compared, and other
// steps get no further check of their own.
TEST_P(TutorialLevels, StartOnAFreshSaveWithTheirLensOnWhatTheyAskToPress) {
  const Row& row = GetParam();
  ASSERT_TRUE(Open(row.area, row.level, row.sub));
  HelpGenerator* help = Help();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->IsShowingHelp()) << "help " << help->helpId;
  EXPECT_EQ(help->HelpId(), row.help);
  // Read before the press below, which moves the help on to another step.
  const P step = help->GetStepID();
  SCOPED_TRACE(std::string(help_ids::Name(step)));
  if (help_gates::IsKitchenPosition(step)) {
    ASSERT_TRUE(Shown(help->CircularObject));
    ASSERT_TRUE(Shown(help->BlackAlpha));
    // A press where the lens points reaches a part the step accepts, and moves the help on.
    const dw::Vector2 screen = ScreenOf(*help->CircularObject);
    auto& ui = engine().Module<dw::UiModule>();
    // The UI must let the press through here, otherwise it would not get to the kitchen parts
    // beneath.
    EXPECT_FALSE(ui.TakesPress(screen)) << "the help layer keeps the press";
    // Kitchen parts are found by world position, so the lens's screen point is converted first.
    const auto hits = engine().Module<dw::InputModule>().RaycastAll(ui.ScreenToWorld(screen));
    ASSERT_FALSE(hits.empty()) << "nothing under the lens";
    // The collider may sit on a child object, so the machine is looked for among its parents as
    // well.
    Machine* part = hits.front()->gameObject().GetComponentInParent<Machine>();
    ASSERT_NE(part, nullptr) << hits.front()->gameObject().path();
    PressAt(screen);
    // The count starts at 0, so 1 means this single press was accepted and counted once.
    EXPECT_EQ(help->StepCount(), 1) << "pressed " << hits.front()->gameObject().path();
  } else if (step == P::HELP_POS_TIMER || step == P::HELP_POS_RECIPEBOOK) {
    dw::GameObject* lens = step == P::HELP_POS_TIMER ? help->TimerLence.get() : help->RecipeLence.get();
    ASSERT_TRUE(lens && lens->activeInHierarchy());
    dw::GameObject* control = Find(step == P::HELP_POS_TIMER ? "GameplayHud/Hud/HudBar/LimitGroup"
                                                               : "GameplayHud/Hud/RecipeBook");
    ASSERT_NE(control, nullptr);
    // The lens must be centred on the control it explains, within two units of screen distance.
    EXPECT_LT(dw::Vector2::Distance(ScreenOf(*lens), ScreenOf(*control)), 2.0f);
  }
  // A level that opens and shows the right help still fails if anything was logged as an error on
  // the way.
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

// Level index 2 of area 0 appears with all three subs because the dustbin help is expected in
// each. Areas 5 to 7 also exercise the file-loading branch of Open.
INSTANTIATE_TEST_SUITE_P(
    Shipped, TutorialLevels,
    ::testing::Values(Row{0, 0, 0, H::HELP_POTATO_CHIPS_ID}, Row{0, 1, 0, H::HELP_WAFFLE_WITH_HONEY_ID},
                      Row{0, 2, 0, H::HELP_DUSTBIN_ID}, Row{0, 2, 1, H::HELP_DUSTBIN_ID},
                      Row{0, 2, 2, H::HELP_DUSTBIN_ID}, Row{0, 3, 0, H::HELP_POTATO_CHIPS_RED_SAUCE_ID},
                      Row{0, 4, 0, H::HELP_TIMER_ID}, Row{1, 0, 0, H::HELP_Veg_pizza_ID},
                      Row{2, 1, 0, H::HELP_RECIPEBOOK_ID}, Row{3, 0, 0, H::HELP_R3_SINGLE_SAMOSA},
                      Row{3, 3, 0, H::HELP_R3_DOUBLE_SAMOSA}, Row{4, 0, 0, H::HELP_C5_BuriTeriyaki_with_TentsuyuSauce},
                      Row{4, 10, 0, H::HELP_C5_BuriTeriyaki_with_TentsuyuSauce_and_WhiteRadish},
                      Row{4, 13, 0, H::HELP_C5_Sushi}, Row{4, 20, 0, H::HELP_C5_Yakitori},
                      Row{5, 0, 0, H::HELP_C6_Burger_Fries}, Row{5, 2, 0, H::HELP_C6_IceCream_MC},
                      Row{5, 5, 0, H::HELP_C6_Burger_Fries_Coke}, Row{5, 13, 0, H::HELP_C6_Pestry_MC},
                      Row{6, 0, 0, H::HELP_C7_Taco_Veg}, Row{6, 1, 0, H::HELP_C7_Taco_Veg_salad},
                      Row{6, 2, 0, H::HELP_C7_Quesadilla}, Row{6, 5, 0, H::HELP_C7_Churros},
                      Row{6, 7, 0, H::HELP_C7_Taco_chicken}, Row{6, 11, 0, H::HELP_C7_Nachos},
                      Row{7, 0, 0, H::C8_HELP_Ratatouille}, Row{7, 1, 0, H::C8_HELP_Ratatouille_With_Rice},
                      Row{7, 9, 0, H::C8_HELP_DuckCanard}, Row{7, 13, 0, H::C8_HELP_DuckCanard_With_Salad}),
    RowName);

class HelpLayer : public SceneFixture {};

// The first level opens on the welcome, which waits for a press at the lens, so the
// touch-to-continue prompt stays hidden.
TEST_F(HelpLayer, TheWelcomeShowsTheGirlTheSkipButtonAndTheLensAndShieldsTheHeadsUpButtons) {
  ASSERT_TRUE(Open(0, 0, 0));
  HelpGenerator* help = Help();
  ASSERT_TRUE(Shown(help->GirlObject));
  EXPECT_EQ(help->Message->text(), StringConstant::WellcomeHelp);
  ASSERT_TRUE(Shown(help->SkipButton));
  EXPECT_EQ(help->SkipMsg->text(), StringConstant::Skip);
  EXPECT_FALSE(Shown(help->TochToContinueObject));
  EXPECT_TRUE(Shown(help->HandObject));
  auto& ui = engine().Module<dw::UiModule>();
  dw::GameObject* pause = Find("GameplayHud/Hud/PausePanel/PauseButton");
  ASSERT_NE(pause, nullptr);
  // The dark layer is the topmost thing over the pause button. That covers the button, yet the
  // layer itself does not count as taking the press.
  EXPECT_EQ(ui.RaycastTop(ScreenOf(*pause)), help->BlackAlpha.get());
  EXPECT_FALSE(ui.TakesPress(ScreenOf(*pause)));
}

TEST_F(HelpLayer, WhileTheChefWalksNothingOfTheHelpShowsAndTheStepComesBackAfterwards) {
  ASSERT_TRUE(Open(0, 0, 0));
  HelpGenerator* help = Help();
  PressAt(ScreenOf(*help->CircularObject));
  ASSERT_EQ(help->StepCount(), 1);
  Chef* chef = engine().FindObjectOfType<Chef>();
  // The chef must really be walking, or the hidden objects below would prove nothing about the
  // walk.
  ASSERT_TRUE(chef && chef->move);
  for (const auto* o : {&help->BlackAlpha, &help->CircularObject, &help->HandObject, &help->GirlObject, &help->SkipButton})
    EXPECT_FALSE(Shown(*o));
  // Waits at most 600 steps for the chef to arrive, then runs one more so the help can show its
  // next step.
  for (int i = 0; i < 600 && chef->move; ++i) Step();
  Step();
  // The cooking step: the skip button again, nothing to press.
  EXPECT_EQ(help->GetStepID(), P::HELP_POS_COOKING);
  EXPECT_TRUE(Shown(help->SkipButton));
  EXPECT_FALSE(Shown(help->BlackAlpha));
}

TEST_F(HelpLayer, TheTimerLensLetsTheHeadsUpDisplayTakePressesAndItsPromptLeadsToTheStorageHelp) {
  ASSERT_TRUE(Open(0, 4, 0));
  HelpGenerator* help = Help();
  ASSERT_TRUE(Shown(help->TimerLence));
  EXPECT_EQ(help->TimerHelpMsg->text(), StringConstant::TimerBookHelp);
  // With the help's own raycaster off, presses get to the pause button, the reverse of the welcome
  // step.
  EXPECT_FALSE(help->HelpRaycaster->enabled());
  auto& ui = engine().Module<dw::UiModule>();
  dw::GameObject* pause = Find("GameplayHud/Hud/PausePanel/PauseButton");
  EXPECT_TRUE(ui.TakesPress(ScreenOf(*pause)));
  EXPECT_FALSE(Shown(help->TochToContinueObject));
  // The prompt is absent at first and must be there after 2.1 seconds. Pressing it ends the timer
  // help and leads straight into the storage help.
  StepSeconds(2.1);
  ASSERT_TRUE(Shown(help->TochToContinueObject));
  PressAt(ScreenOf(*help->TochToContinueObject));
  ASSERT_TRUE(help->IsShowingHelp());
  EXPECT_EQ(help->HelpId(), H::HELP_STORAGE_ID);
  // The storage help is marked completed while it is still showing, not once it is finished.
  EXPECT_TRUE(Singleton<GameData>::Instance()->IsStorageHelpCompleted());
  EXPECT_TRUE(Shown(help->CircularObject));
}

TEST_F(HelpLayer, WithFirstTimeHelpOffTheFirstLevelHasNoTutorial) {
  ASSERT_TRUE(Open(0, 0, 0, false));
  EXPECT_FALSE(Help()->IsShowingHelp());
  // An id of -1 stands for no help having been started.
  EXPECT_EQ(Help()->helpId, -1);
  EXPECT_FALSE(Shown(Help()->BlackAlpha));
}

TEST_F(HelpLayer, SkippingTheWelcomeHidesEverythingAndLetsThePlayerPlay) {
  ASSERT_TRUE(Open(0, 0, 0));
  HelpGenerator* help = Help();
  PressAt(ScreenOf(*help->SkipButton));
  EXPECT_FALSE(help->IsShowingHelp());
  for (const auto* o : {&help->BlackAlpha, &help->CircularObject, &help->HandObject, &help->GirlObject,
                        &help->SkipButton, &help->TochToContinueObject})
    EXPECT_FALSE(Shown(*o));
  // False means the press is accepted: once the help is skipped, the gate no longer holds the
  // machine back.
  EXPECT_FALSE(help->IsInValidMachinePress(MACHINE_IDS::WAFFLE_INGREDIENT_MACHINE, ALL_MACHINE_IDS::NONE));
}

}  // namespace
