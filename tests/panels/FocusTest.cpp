/*
 * Checks when losing focus or being paused by the system stops a level: during play it opens the
 * pause menu, while a help is showing or outside play it leaves the state alone. The last test
 * covers a pause asked for before the menu's controller has started.
 */
#include <gtest/gtest.h>

#include "PanelsFixture.hpp"

namespace panelstest {
namespace {

using Focus = PanelsFixture;

TEST_F(Focus, LosingFocusDuringPlayPausesTheLevel) {
  engine().SendApplicationFocus(false);
  EXPECT_EQ(State(), Constant::PAUSE_SCREEN);
  EXPECT_TRUE(Active("LevelPanels/Pause/Menu"));
  engine().SendApplicationFocus(true);
  engine().SendApplicationFocus(false);  // a second loss while paused changes nothing
  Run(0.3);
  EXPECT_EQ(TimeScale(), 0);
  // Pausing by focus plays the button's sound too, so a count of one means the second loss pressed
  // nothing.
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1);
}

TEST_F(Focus, LosingFocusDuringAHelpLeavesThePlayAlone) {
  help->showing = true;
  engine().SendApplicationFocus(false);
  engine().SendApplicationPause(true);
  Run(0.5);
  EXPECT_EQ(State(), Constant::GAMEPLAY);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Active("LevelPanels/Pause/Menu"));
}

TEST_F(Focus, AnApplicationPauseDuringPlayPausesTheLevelToo) {
  engine().SendApplicationPause(true);
  EXPECT_EQ(State(), Constant::PAUSE_SCREEN);
}

TEST_F(Focus, OutsidePlayTheFocusLossDoesNotPause) {
  Constant::CurrentState(Constant::OBJECTIVE_SCREEN);
  engine().SendApplicationFocus(false);
  Run(0.3);
  EXPECT_EQ(State(), Constant::OBJECTIVE_SCREEN);
  EXPECT_FALSE(Active("LevelPanels/Pause/Menu"));
}

// Before the pause menu's controller has started, the display opens the
// menu and presses pause at the end of the frame.
TEST_F(Focus, BeforeTheMenuHasStartedTheDisplayOpensIt) {
  engine().DestroyImmediate(panels);
  panels = engine().Instantiate("LevelPanels");
  // The fixture's pointers still refer to the destroyed panels, so ui and the HUD's menu must be
  // set again from the new instance.
  ui = panels->GetComponent<UIManager>();
  hud->PauseListPanel = Find("LevelPanels/Pause/Menu");
  ASSERT_EQ(Pause(), nullptr);
  ui->CheckGameFocus();
  EXPECT_TRUE(Active("LevelPanels/Pause/Menu"));
  EXPECT_EQ(State(), Constant::GAMEPLAY);
  Step(kDt);
  EXPECT_EQ(State(), Constant::PAUSE_SCREEN);
  ASSERT_NE(Pause(), nullptr);
  EXPECT_TRUE(Pause()->PausebuttonPress());
}

}  // namespace
}  // namespace panelstest
