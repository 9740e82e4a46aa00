/*
 * Checks when the lollipop button can be seen, when a press is accepted and what a press changes.
 * PlayLevel brings the shipped display to GAMEPLAY on a chosen level, and Press goes through the
 * real button component. The outcome is read from the fakes: lollipops given on the level, shop
 * pages on the panel log, sounds on the sound log. The help gate, the stock and the level's
 * canTake decide whether a press gets through.
 */
#include <gtest/gtest.h>

#include "HudFixture.hpp"
#include "engine/ui/Controls.hpp"

namespace hudtest {
namespace {

class Lollipop : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    help = Place<HelpGate>("HelpGenerator");
    panels = Place<PanelLog>("UIManager");
    game->gameData.GAME_LOLLIPOP_COUNT = 2;
  }
  // Plays the objective panel through to GAMEPLAY on a level.
  void PlayLevel(int area, int levelIndex) {
    SetLevel(area, levelIndex);
    MakeHud();
    hud->ResetHud();
    hud->ShowObjective();
    // The step limit turns an objective that never ends into a failure instead of a hang.
    ASSERT_TRUE(StepUntil([] { return Constant::CurrentState() == Constant::GAMEPLAY; }, 1000));
    // The objective plays a sound of its own, so the log is emptied to let the tests count from
    // the start of play.
    sound->played.clear();
  }
  void Press() { hud->LolliPopTarget->GetComponent<dw::Button>()->Press(); }

  HelpGate* help = nullptr;
  PanelLog* panels = nullptr;
};

TEST_F(Lollipop, TheButtonExistsFromTheFirstAreasEighthLevelAndInEveryOtherArea) {
  struct Case {
    int area, level;
    bool shown;
  };
  // Level indexes start at 0, so {0, 6} is the seventh level and still hidden, while {0, 7} is the
  // eighth and shown. SetUp runs again for each case to give it a fresh scene.
  for (const Case& c : {Case{0, 0, false}, Case{0, 6, false}, Case{0, 7, true}, Case{0, 9, true}, Case{1, 0, true},
                        Case{4, 3, true}}) {
    SetUp();
    PlayLevel(c.area, c.level);
    EXPECT_EQ(Active(hud->LolliPopTarget), c.shown) << c.area << "/" << c.level;
    EXPECT_FALSE(Active(hud->GrayLolliPop)) << c.area << "/" << c.level;
    // The pause menu hides and restores the buttons by the same rule.
    hud->HideButtons();
    EXPECT_FALSE(Active(hud->LolliPopTarget));
    EXPECT_FALSE(Active(hud->RecBookObject));
    hud->ShowButtons();
    EXPECT_EQ(Active(hud->LolliPopTarget), c.shown) << c.area << "/" << c.level;
    EXPECT_TRUE(Active(hud->RecBookObject));
  }
}

TEST_F(Lollipop, ALollipopIsUsedOncePerLevel) {
  PlayLevel(1, 2);
  ASSERT_TRUE(Active(hud->LolliPopTarget));
  EXPECT_EQ(TextOf(hud->LolliPopCountText), "2");
  Press();
  EXPECT_EQ(level->gave, 1);
  EXPECT_EQ(sound->Count(SoundId::STAR_AT_HUD_SOUND), 1u);
  EXPECT_TRUE(hud->IsLolliPopUsed);
  EXPECT_FALSE(Active(hud->LolliPopTarget));
  EXPECT_TRUE(Active(hud->GrayLolliPop));
  // A press that was still on its way is refused.
  hud->onLollipopClicked();
  EXPECT_EQ(level->gave, 1);
  // After the pause menu the used look comes back, not the button.
  hud->HideButtons();
  hud->ShowButtons();
  EXPECT_FALSE(Active(hud->LolliPopTarget));
  EXPECT_TRUE(Active(hud->GrayLolliPop));
}

TEST_F(Lollipop, WithoutStockThePressOpensTheBoosterShop) {
  PlayLevel(1, 2);
  game->gameData.GAME_LOLLIPOP_COUNT = 0;
  Step();
  EXPECT_EQ(TextOf(hud->LolliPopCountText), "+");
  Press();
  // The press with no stock still clicks once, but it leaves the lollipop unused, so the button
  // stays.
  EXPECT_EQ(panels->shopPages, (std::vector<int>{3}));
  EXPECT_EQ(sound->Count(SoundId::STAR_AT_HUD_SOUND), 1u);
  EXPECT_EQ(level->gave, 0);
  EXPECT_FALSE(hud->IsLolliPopUsed);
  EXPECT_TRUE(Active(hud->LolliPopTarget));
  EXPECT_FALSE(Active(hud->GrayLolliPop));
}

TEST_F(Lollipop, ARefusedPressDoesNothingAndPlaysNoSound) {
  PlayLevel(1, 2);
  help->showing = true;  // a tutorial step that is not the lollipop's
  Press();
  // The two refusals are set up one at a time, so each press has a single reason to fail.
  level->canTake = false;
  help->showing = false;
  Press();  // no customer waiting at the counter
  EXPECT_EQ(level->gave, 0);
  EXPECT_TRUE(panels->shopPages.empty());
  EXPECT_TRUE(sound->played.empty());
  EXPECT_FALSE(hud->IsLolliPopUsed);
  EXPECT_TRUE(Active(hud->LolliPopTarget));
}

TEST_F(Lollipop, TheTutorialsLollipopStepLetsThePressThroughAndIsDone) {
  PlayLevel(1, 2);
  help->showing = true;
  help->currentHelpSteps = {HELP_STEPS{HELP_POSTION_ID::HELP_POS_LOLIPOP}};
  help->MaxCount = 1;
  Press();
  EXPECT_EQ(level->gave, 1);
  EXPECT_EQ(help->stepCount, 1);
  EXPECT_TRUE(help->currentHelpSteps.empty());
}

TEST_F(Lollipop, TheOpenShopAndTheFirstAreasTutorialLevelsRefuseThePress) {
  PlayLevel(1, 2);
  panels->ShopPopOpen = true;
  Press();
  EXPECT_EQ(level->gave, 0);
  panels->ShopPopOpen = false;

  // Area 0, level index 7, sub-level A waits for its lollipop tutorial.
  SetUp();
  PlayLevel(0, 7);
  ASSERT_TRUE(Active(hud->LolliPopTarget));
  Press();
  EXPECT_EQ(level->gave, 0);
  // Completing the tutorial is the one thing changed between the refused press and the accepted
  // one.
  game->setLolliPopHelpCompleted(true);
  Press();
  EXPECT_EQ(level->gave, 1);
}

TEST_F(Lollipop, ANewLevelMayUseItAgain) {
  PlayLevel(1, 2);
  Press();
  ASSERT_TRUE(hud->IsLolliPopUsed);
  hud->ShowObjective();
  // StepUntil tests its condition before stepping, so this wait relies on ShowObjective leaving
  // GAMEPLAY at once.
  ASSERT_TRUE(StepUntil([] { return Constant::CurrentState() == Constant::GAMEPLAY; }, 1000));
  EXPECT_FALSE(hud->IsLolliPopUsed);
  EXPECT_TRUE(Active(hud->LolliPopTarget));
  EXPECT_FALSE(Active(hud->GrayLolliPop));
}

}  // namespace
}  // namespace hudtest
