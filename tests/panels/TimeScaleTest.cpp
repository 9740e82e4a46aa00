/*
 * Opens the panels that lie over a level and checks when game time stops and starts again. The
 * tests open a panel through the pause panel or the UI object, move time on with Run, and read the
 * time scale, the game state and the active flags below LevelPanels. A freeze comes at the end of
 * a panel's opening, while a thaw comes at once on closing. So the time scale is sampled just
 * before and just after the freeze is due, and again well after a close, where a freeze left
 * pending would show up.
 */
#include <gtest/gtest.h>

#include "PanelsFixture.hpp"
#include "level_ui/RecBookManager.hpp"

namespace panelstest {
namespace {

using Freezing = PanelsFixture;

TEST_F(Freezing, TheRecipeBookFreezesTheLevelOnceItHasOpenedAndThawsItOnClose) {
  Pause()->RecipeBookPressed();
  EXPECT_EQ(State(), Constant::RECBOOK_SCREEN);
  EXPECT_TRUE(Active("LevelPanels/RecipeBook"));
  EXPECT_TRUE(Active("LevelPanels/DimLayer"));
  // It flies in from the next frame's end on, and freezes 0.4 s later.
  Run(0.4);
  // The freeze is pinned to a window: at 0.4 s the scale is still 1, and 0.05 s later it is 0.
  EXPECT_EQ(TimeScale(), 1) << "the book is still flying in";
  Run(0.05);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_FLOAT_EQ(ScaleOf("LevelPanels/RecipeBook/Content"), 1);
  Run(1);
  EXPECT_EQ(TimeScale(), 0);

  ASSERT_TRUE(TapPanel("RecipeBook/Content/Close"));
  // Thaw and state change happen within the tap, but the book and the dim layer stay active until
  // the closing animation ends, hence the 0.3 s before they are checked.
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(State(), Constant::GAMEPLAY);
  Run(0.3);
  EXPECT_FALSE(Active("LevelPanels/RecipeBook"));
  EXPECT_FALSE(Active("LevelPanels/DimLayer"));
  EXPECT_FLOAT_EQ(ScaleOf("LevelPanels/RecipeBook/Content"), 0);
  Run(1);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Freezing, TheRecipeBookButtonIsRefusedOutsidePlayAndDuringAHelp) {
  help->showing = true;
  Pause()->RecipeBookPressed();
  EXPECT_EQ(State(), Constant::GAMEPLAY);
  help->showing = false;
  // With the help gone, the state alone has to refuse the press.
  Constant::CurrentState(Constant::OBJECTIVE_SCREEN);
  Pause()->RecipeBookPressed();
  EXPECT_EQ(State(), Constant::OBJECTIVE_SCREEN);
  EXPECT_FALSE(Active("LevelPanels/RecipeBook"));
  // Neither refused press plays the button sound, so the refusal comes before any feedback.
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 0);
}

// A showing help normally refuses the button. Here the first step waits for exactly this button,
// so the press opens the book and removes that step: two steps become one, and the customer step
// is now current.
TEST_F(Freezing, TheRecipeBookStepOfAHelpLetsTheButtonThroughAndIsDone) {
  help->showing = true;
  help->currentHelpSteps = {HELP_STEPS{HELP_POSTION_ID::HELP_POS_RECIPEBOOK}, HELP_STEPS{HELP_POSTION_ID::HELP_POS_CUSTOMER}};
  help->MaxCount = 2;
  Pause()->RecipeBookPressed();
  EXPECT_EQ(State(), Constant::RECBOOK_SCREEN);
  ASSERT_EQ(help->currentHelpSteps.size(), 1u);
  EXPECT_EQ(help->GetStep().Step_Id, HELP_POSTION_ID::HELP_POS_CUSTOMER);
}

// An open shop leaves the state at GAMEPLAY, so a check of the state would let the press through;
// the refusal has to look at the shop itself.
TEST_F(Freezing, TheRecipeBookButtonIsRefusedWhileTheShopIsOpen) {
  ui->OpenShopPanel(1);
  Pause()->RecipeBookPressed();
  EXPECT_EQ(State(), Constant::GAMEPLAY);
  EXPECT_FALSE(Active("LevelPanels/RecipeBook"));
}

TEST_F(Freezing, ClosingTheRecipeBookDuringItsOpeningNeverFreezesThePlay) {
  Pause()->RecipeBookPressed();
  Run(0.1);
  PressBack();  // the back key closes the book
  EXPECT_EQ(State(), Constant::GAMEPLAY);
  // The freeze would have been due about 0.4 s after opening. Running 2 s goes well past that, so
  // a close that failed to cancel it would be seen here.
  Run(2);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Active("LevelPanels/RecipeBook"));
  EXPECT_FALSE(Active("LevelPanels/DimLayer"));
}

TEST_F(Freezing, TheBookReopenedWhileItClosesStaysOpen) {
  Pause()->RecipeBookPressed();
  Run(0.5);
  RecBookManager::Instance()->CloseRecipeBook();
  Run(0.1);
  // Reopened 0.1 s into the closing. The end of that closing must not switch off the book or the
  // dim layer, nor leave the level running.
  Pause()->RecipeBookPressed();
  Run(1);
  EXPECT_EQ(State(), Constant::RECBOOK_SCREEN);
  EXPECT_TRUE(Active("LevelPanels/RecipeBook"));
  EXPECT_TRUE(Active("LevelPanels/DimLayer"));
  EXPECT_EQ(TimeScale(), 0);
}

TEST_F(Freezing, TheShopFreezesTheLevelAfterItsOpeningAndThawsWhenClosed) {
  ui->OpenShopPanel(2);
  EXPECT_TRUE(ui->ShopPopOpen);
  EXPECT_EQ(State(), Constant::GAMEPLAY) << "the shop keeps the state";
  EXPECT_TRUE(Active("LevelPanels/Shop/Backdrop"));
  EXPECT_TRUE(Active("LevelPanels/Shop/Content/Coins"));
  EXPECT_FALSE(Active("LevelPanels/Shop/Content/Gems"));
  // The shop freezes between 0.15 s and 0.2 s after opening, sooner than the book does.
  Run(0.15);
  EXPECT_EQ(TimeScale(), 1);
  Run(0.05);
  EXPECT_EQ(TimeScale(), 0);

  ASSERT_TRUE(TapPanel("Shop/Content/Close"));
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(ui->ShopPopOpen);
  EXPECT_FALSE(Active("LevelPanels/Shop"));
  EXPECT_FALSE(Active("LevelPanels/DimLayer"));
  Run(1);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Freezing, AShopClosedDuringItsOpeningLeavesTheLevelRunning) {
  ui->OpenShopPanel(1);
  Run(0.1);
  PressBack();
  EXPECT_FALSE(ui->ShopPopOpen);
  Run(1);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Active("LevelPanels/Shop"));
}

// Page 3 shows Boosters. Page 7 has no content of its own, so the reopened shop still shows
// Boosters instead of an empty panel or Gems.
TEST_F(Freezing, AShopPageOtherThanTheThreeKeepsThePageItShowed) {
  ui->OpenShopPanel(3);
  Run(0.3);
  ui->CloseShopPanel();
  ui->OpenShopPanel(7);
  EXPECT_TRUE(Active("LevelPanels/Shop/Content/Boosters"));
  EXPECT_FALSE(Active("LevelPanels/Shop/Content/Gems"));
}

TEST_F(Freezing, TheShopOverTheContinueOfferHidesItAndBringsItBackRefreshed) {
  GameData::Instance()->SocloseHelpShown(true);
  ui->OnSoCloseOpen();
  Run(0.3);
  EXPECT_TRUE(Active("LevelPanels/SoClose"));
  ui->OpenShopPanel(1);
  EXPECT_FALSE(Active("LevelPanels/SoClose"));
  Run(0.3);
  EXPECT_EQ(TimeScale(), 0);
  ui->CloseShopPanel();
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(Active("LevelPanels/SoClose"));
  EXPECT_EQ(State(), Constant::SO_CLOSE_SCREEN);
  // The dim layer is checked after a further 0.3 s because the offer still needs it: the shop's
  // closing must not switch it off.
  Run(0.3);
  EXPECT_TRUE(Active("LevelPanels/DimLayer"));
}

TEST_F(Freezing, TheShopOverTheResultKeepsTheDimLayerOnWhenItCloses) {
  Constant::CurrentState(Constant::RESULT_SCREEN);
  ui->OpenShopPanel(1);
  Run(0.3);
  ui->CloseShopPanel();
  // During play, closing the shop switches the dim layer off; under the result it has to stay.
  EXPECT_TRUE(Active("LevelPanels/DimLayer"));
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Freezing, TheLeaveQuestionFreezesTheLevelAndItsNoResumesPlay) {
  OpenPauseFully();
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Home"));
  EXPECT_EQ(State(), Constant::LEAVE_LEVEL_POPUP_SCREEN);
  // The question starts with the level running, and the freeze follows between 0.25 s and 0.3 s
  // after the tap.
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(Active("LevelPanels/LeaveLevel"));
  EXPECT_EQ(TextOf("LevelPanels/LeaveLevel/Content/Title"), "Quit Level");
  EXPECT_EQ(TextOf("LevelPanels/LeaveLevel/Content/Message"),
            "Are you sure you want to quit this level and go back to map?");
  EXPECT_EQ(TextOf("LevelPanels/LeaveLevel/Content/Cancel/Label"), "Cancel");
  EXPECT_EQ(TextOf("LevelPanels/LeaveLevel/Content/Ok/Label"), "Ok");
  Run(0.25);
  EXPECT_EQ(TimeScale(), 1);
  Run(0.05);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_FALSE(Active("LevelPanels/Pause/Menu")) << "the pause menu closed behind the question";

  ASSERT_TRUE(TapPanel("LeaveLevel/Content/Cancel"));
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(State(), Constant::GAMEPLAY);
  EXPECT_FALSE(Active("LevelPanels/LeaveLevel"));
  EXPECT_FALSE(Active("LevelPanels/DimLayer"));
  Run(1);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Pause()->PausebuttonPress()) << "a new pause may start";
}

TEST_F(Freezing, AnswerNoDuringTheQuestionsOpeningLeavesThePlayRunning) {
  OpenPauseFully();
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Home"));  // 0.1 s of the 0.3 s opening gone
  PressBack();                                       // the back key answers no
  EXPECT_EQ(State(), Constant::GAMEPLAY);
  Run(1);
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Freezing, ThePauseMenuFreezesTheLevelAfterItsOpeningUntilResume) {
  Pause()->PauseButtonPressed(false);
  EXPECT_EQ(State(), Constant::PAUSE_SCREEN);
  EXPECT_TRUE(Active("LevelPanels/Pause/Menu"));
  EXPECT_TRUE(Active("LevelPanels/Pause/BlackLayer"));
  EXPECT_EQ(hud->hideButtons, 1);
  Run(0.2);
  EXPECT_EQ(TimeScale(), 1);
  Run(0.05);
  EXPECT_EQ(TimeScale(), 0);
  ASSERT_TRUE(TapPanel("Pause/Menu/Content/Resume"));
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(State(), Constant::GAMEPLAY);
  Run(0.25);
  EXPECT_FALSE(Active("LevelPanels/Pause/Menu"));
  // The HUD buttons come back once the menu's closing is over, whereas time runs again as soon as
  // Resume is tapped.
  EXPECT_EQ(hud->showButtons, 1);
  Run(1);
  EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
}  // namespace panelstest
