/*
 * Follows the pause menu from its opening to its ways out: resume, replay, and home with its
 * question. Opening ends in a freeze of the level, and until then the menu's exits are refused.
 * Replay and home set the time scale back to 1 and pass through the map curtain and MAP_SCREEN
 * before FromIngame is set. Times are measured from the end of the tap and fall on whole 0.05 s
 * frames. A true TapPanel says only that a control was there to tap, not that the press was
 * obeyed.
 */
#include <gtest/gtest.h>

#include "PanelsFixture.hpp"
#include "engine/platform/Preferences.hpp"

namespace panelstest {
namespace {

using PauseMenu = PanelsFixture;

TEST_F(PauseMenu, ResumeIsRefusedUntilTheMenuHasOpened) {
  Pause()->PauseButtonPressed(false);
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Resume"));  // 0.1 s into the 0.25 s opening
  EXPECT_EQ(State(), Constant::PAUSE_SCREEN);
  EXPECT_TRUE(Active("LevelPanels/Pause/Menu"));
  // The tap took 0.1 s, so this brings the opening to its full 0.25 s, where the level freezes.
  Run(0.15);
  EXPECT_EQ(TimeScale(), 0);
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Resume"));
  EXPECT_EQ(State(), Constant::GAMEPLAY);
  EXPECT_EQ(TimeScale(), 1);
}

// Two presses in one frame and a third a frame later must together give one click sound and one
// hiding of the buttons.
TEST_F(PauseMenu, ASecondPauseIsIgnoredAndSoIsAPauseDuringAHelpOrOutsidePlay) {
  Pause()->PauseButtonPressed(false);
  Pause()->PauseButtonPressed(false);
  Run(0.05);
  Pause()->PauseButtonPressed(false);
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1);
  EXPECT_EQ(hud->hideButtons, 1);
  Run(0.5);
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Resume"));
  // Waits until the pause flag has dropped, so the refusals below come from the help and from the
  // state, not from the pause before.
  Run(0.25);
  EXPECT_FALSE(Pause()->PausebuttonPress());

  help->showing = true;
  Pause()->PauseButtonPressed(false);
  EXPECT_EQ(State(), Constant::GAMEPLAY);
  help->showing = false;
  Constant::CurrentState(Constant::OBJECTIVE_SCREEN);
  Pause()->PauseButtonPressed(false);
  EXPECT_EQ(State(), Constant::OBJECTIVE_SCREEN);
  EXPECT_FALSE(Active("LevelPanels/Pause/Menu"));
}

// Counted from the accepted press, the black layer goes at 0.25 s, the map state and curtain come
// at 0.45 s, and FromIngame follows 1.5 s later at 1.95 s.
TEST_F(PauseMenu, ReplayGoesToTheMapAndTheSameStartScreenOnItsTimeline) {
  Pause()->PauseButtonPressed(false);
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Replay"));  // refused: still opening
  EXPECT_EQ(State(), Constant::PAUSE_SCREEN);
  // With the 0.1 s of the refused tap this makes 0.3 s, past the 0.25 s opening.
  Run(0.2);
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Replay"));
  const double pressed = Now();
  EXPECT_EQ(TimeScale(), 1);
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Replay"));  // only the first counts
  ASSERT_TRUE(RunUntil([&] { return !Active("LevelPanels/Pause/BlackLayer"); }, 1));
  EXPECT_NEAR(Now() - pressed, 0.25, 1e-3);
  ASSERT_TRUE(RunUntil([&] { return State() == Constant::MAP_SCREEN; }, 1));
  EXPECT_NEAR(Now() - pressed, 0.45, 1e-3);
  EXPECT_TRUE(Active("Loader/MapCurtain"));
  EXPECT_FALSE(Constant::FromIngame);
  // From 0.45 s this leads to 1.90 s, one frame before the switch, so the next step pins the exact
  // frame.
  Run(1.45);
  EXPECT_FALSE(Constant::FromIngame);
  Step(kDt);
  EXPECT_NEAR(Now() - pressed, 1.95, 1e-3);
  EXPECT_TRUE(Constant::FromIngame);
  EXPECT_TRUE(Constant::OnPauseReplayPressed);
  EXPECT_FALSE(Constant::OnHomePressed);
  EXPECT_EQ(engine().activeScene().buildIndex, 1);
  // The level is not reloaded from here: the map's start screen starts (and pays for) it.
  EXPECT_TRUE(bundles->gameplayLoads.empty());
}

// Home opens a question over the pause menu and only its Ok leaves. The map state comes 0.1 s
// after that press and FromIngame at 1.6 s, the same 1.5 s gap as in a replay. The balances taken
// here must be unchanged at the end.
TEST_F(PauseMenu, HomeAsksFirstAndYesLeavesForTheMapPayingAndSavingNothing) {
  const double coins = game->COIN(), gems = game->GEM(), energy = game->ENERGY();
  // Emptied so that the count of save lines covers only the way out.
  log().Clear();
  Pause()->PauseButtonPressed(false);
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Home"));  // refused: still opening
  EXPECT_EQ(State(), Constant::PAUSE_SCREEN);
  Run(0.2);
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Home"));
  EXPECT_EQ(State(), Constant::LEAVE_LEVEL_POPUP_SCREEN);
  // Past the 0.3 s after which the question freezes the level.
  Run(0.5);
  EXPECT_EQ(TimeScale(), 0);
  ASSERT_TRUE(TapPanel("LeaveLevel/Content/Ok"));
  const double pressed = Now();
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Active("LevelPanels/LeaveLevel"));
  EXPECT_FALSE(Active("LevelPanels/DimLayer"));
  ASSERT_TRUE(RunUntil([&] { return State() == Constant::MAP_SCREEN; }, 1));
  EXPECT_NEAR(Now() - pressed, 0.1, 1e-3);
  EXPECT_TRUE(Constant::OnHomePressed);
  EXPECT_TRUE(Active("Loader/MapCurtain"));
  EXPECT_FALSE(Constant::FromIngame);
  ASSERT_TRUE(RunUntil([&] { return Constant::FromIngame; }, 2));
  EXPECT_NEAR(Now() - pressed, 1.6, 1e-3);
  EXPECT_EQ(game->COIN(), coins);
  EXPECT_EQ(game->GEM(), gems);
  EXPECT_EQ(game->ENERGY(), energy);
  EXPECT_EQ(log().Count("Saved Data "), 0u);
  EXPECT_TRUE(bundles->gameplayLoads.empty());
  EXPECT_EQ(engine().activeScene().buildIndex, 1);
}

// Ok is pressed while the question's own freeze is still to come. If that opening were left
// running, it would stop the scaled time that the way to the map waits on.
TEST_F(PauseMenu, YesDuringTheQuestionsOpeningStillReachesTheMap) {
  OpenPauseFully();
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Home"));
  Run(0.15);  // the question has grown; it freezes the level 0.3 s after it began
  ASSERT_TRUE(TapPanel("LeaveLevel/Content/Ok"));
  EXPECT_EQ(State(), Constant::LEAVE_LEVEL_POPUP_SCREEN) << "not yet on the way";
  // Goes well beyond the moment at which the question would have frozen the level.
  Run(1);
  EXPECT_EQ(TimeScale(), 1) << "the cancelled opening does not freeze the way out";
  EXPECT_TRUE(RunUntil([&] { return Constant::FromIngame; }, 2));
}

// Each press must change three things together: the sound manager's flag, the stored preference,
// kept as the text "False", and the icon's sprite. Neither switch may close the menu or unfreeze
// the level.
TEST_F(PauseMenu, TheSwitchesFlipTheSettingAndItsPictureAndTheMenuStaysOpen) {
  OpenPauseFully();
  auto* soundIcon = Get<dw::Image>("LevelPanels/Pause/Menu/Content/Sound/Icon");
  auto* musicIcon = Get<dw::Image>("LevelPanels/Pause/Menu/Content/Music/Icon");
  EXPECT_EQ(soundIcon->sprite().name, "SoundOn");
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Sound"));
  EXPECT_FALSE(sound->soundOn);
  EXPECT_EQ(dw::PlayerPrefs::GetString("SoundOn", ""), "False");
  EXPECT_EQ(soundIcon->sprite().name, "SoundOff");
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Music"));
  EXPECT_FALSE(sound->musicOn);
  EXPECT_EQ(dw::PlayerPrefs::GetString("MusicOn", ""), "False");
  EXPECT_EQ(musicIcon->sprite().name, "MusicOff");
  Run(1);
  EXPECT_EQ(State(), Constant::PAUSE_SCREEN);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Active("LevelPanels/Pause/Menu"));
  // The second press goes back the other way, which shows a toggle and not a one-way switch.
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Sound"));
  EXPECT_TRUE(sound->soundOn);
  EXPECT_EQ(soundIcon->sprite().name, "SoundOn");
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Resume"));
  EXPECT_EQ(State(), Constant::GAMEPLAY);
}

}  // namespace
}  // namespace panelstest
