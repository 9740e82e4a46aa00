/*
 * Checks how a bonus run gets going in the shipped scene: a free run waits behind its start popup,
 * a premium run begins at once, and a restart after a premium grant skips the popup. Each test
 * calls Open, which sets the statics that say what kind of run it is and then loads the scene, and
 * steps time before looking at the panels, the game state and the number of customers spawned.
 * Sounds are counted to tell a click from a silent close.
 */
#include <gtest/gtest.h>

#include "BonusFixture.hpp"
#include "engine/input/InputModule.hpp"
#include "support/Tap.hpp"

namespace bonustest {
namespace {

// The shipped bonus scene, loaded as the map loads it.
class BonusScene : public leveltest::LevelFixture {
 protected:
  // The bonus classes keep their state in statics that outlive the scene, so they are reset along
  // with the base fixture's.
  void ResetStatics() override {
    LevelFixture::ResetStatics();
    BonusGameLoader::ResetStatics();
    BonusCustomerManager::ResetStatics();
    BonusHelpGenerator::ResetStatics();
  }
  // Stops after a single frame and leaves the start popup alone, since how it opens and closes is
  // what the tests look at.
  void Open(bool premium) {
    GameData::loadedGameData = true;
    VexelConstant::IS_GOLDEN_SERVE = premium;
    VexelConstant::IsBonusLevel = true;
    Constant::CurrentState(Constant::BONUS_GAMEPLAY);
    engine().LoadSceneNow(10);
    Step();
  }
  BonusCustomerManager& Customers() { return *BonusCustomerManager::Instance(); }
  dw::GameObject* StartPopup() { return Find("BonusCanvas/Panels/StartPopup"); }
  int Spawned() { return Customers().spawnCount; }
};

TEST_F(BonusScene, AFreeRunWaitsBehindTheStartPopupUntilTheBackKeyClosesItWithoutAClick) {
  Open(false);
  StepSeconds(1.0);
  ASSERT_NE(StartPopup(), nullptr);
  EXPECT_TRUE(StartPopup()->activeSelf());
  EXPECT_TRUE(BonusUIManager::Instance()->startscreenOpened);
  EXPECT_EQ(Constant::CurrentState(), Constant::OBJECTIVE_SCREEN);
  EXPECT_EQ(sound->Count(SoundId::StartPopup_SOUND), 1u);
  // Time passes, but behind the popup neither the clock nor the customers may start.
  StepSeconds(5.0);
  EXPECT_EQ(Spawned(), 0);
  EXPECT_FLOAT_EQ(Customers().currentTime, BonusLevelDeseigner::Instance()->MaxLevelTime());

  // Forgets the popup's opening sound, so the count below covers the closing alone.
  sound->played.clear();
  engine().PressKey(dw::KeyCode::Escape);
  Step();
  StepSeconds(0.3);
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 0u);
  EXPECT_FALSE(StartPopup()->activeSelf());
  EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
  EXPECT_TRUE(BonusGameLoader::BonusGameplayStarted);
  EXPECT_TRUE(BonusGameLoader::IsRecipeClickAllowed());
  // Steps up to 120 frames and stops at the first customer, since the exact frame of its arrival
  // is not fixed.
  ASSERT_TRUE([&] {
    for (int i = 0; i < 120; ++i, Step())
      if (Spawned() > 0) return true;
    return false;
  }());
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(BonusScene, ThePopupsCloseControlClicksAndTwoPressesStartOneRun) {
  Open(false);
  StepSeconds(1.0);
  sound->played.clear();
  BonusUIManager::Instance()->closeStartScreen(true);
  // Pressed again with no frame in between. The second call must do nothing, so the click and the
  // closing sound are each heard once.
  BonusUIManager::Instance()->closeStartScreen(true);
  StepSeconds(0.3);
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_EQ(sound->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), 1u);
  EXPECT_TRUE(Customers().StartSpwaning());
}

TEST_F(BonusScene, APremiumRunShowsNoPopupAndItsCustomersComeAtOnce) {
  Open(true);
  StepSeconds(1.0);
  EXPECT_FALSE(StartPopup()->activeSelf());
  EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
  EXPECT_TRUE(BonusLevelDeseigner::Instance()->IspremiumLevel());
  EXPECT_GT(Spawned(), 0);
  EXPECT_EQ(HudMenu::Instance()->maxtarget, 5 * BonusLevelDeseigner::Instance()->MaxLevelTarget());
  // The panel has a button for every recipe a run offers, each showing its dish's name.
  ReciepeUiManager& panel = *ReciepeUiManager::Instance();
  const auto& offer = BonusLevelDeseigner::Instance()->CurrentRecipeList();
  // The table's MaxRecipes is the largest offer possible, so this many buttons are enough for
  // every draw.
  ASSERT_GE(panel.RecipeButtons.size(), static_cast<size_t>(BonusLevelDeseigner::Instance()->bonusLevelData.MaxRecipes));
  EXPECT_EQ(panel.recipeList, offer);
  // Buttons past the end of the offer must be hidden; with twelve recipes, for example, those from
  // index 12 on.
  for (size_t i = 0; i < panel.RecipeButtons.size(); ++i)
    EXPECT_EQ(panel.RecipeButtons[i]->activeSelf(), i < offer.size()) << i;
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(BonusScene, APremiumRestartKeepsThePremiumRunDrawsAnewAndStartsWithoutThePopup) {
  Open(false);
  StepSeconds(1.0);
  BonusUIManager::Instance()->closeStartScreen(false);
  StepSeconds(3.0);
  BonusLevelDeseigner& design = *BonusLevelDeseigner::Instance();
  // A copy, because the restart overwrites the designer's list.
  const std::vector<int> before = design.SelectedRecipesGroupIndexes;
  ASSERT_EQ(before.size(), 3u);
  // The grant inside the result sets the switch, then restarts.
  BonusUIManager::Instance()->OnGameOver(false);
  // Comes after OnGameOver because the switch is off again once a premium run has ended; set
  // earlier, it might not last until the restart.
  design.IspremiumLevel(true);
  // The next draw takes groups the last one did not.
  for (int g = 0; g < 8; ++g)
    if (std::find(before.begin(), before.end(), g) == before.end()) random().PushInt(g);
  // The groups queued just above are ones the first run did not use, so the check that the
  // selection changed cannot fail by chance.
  BonusGameLoader::instance->Restart();
  StepSeconds(3.0);
  EXPECT_TRUE(design.IspremiumLevel());
  EXPECT_NE(design.SelectedRecipesGroupIndexes, before);
  EXPECT_FALSE(StartPopup()->activeSelf());
  EXPECT_EQ(Constant::CurrentState(), Constant::GAMEPLAY);
  EXPECT_FALSE(BonusGameLoader::BonusGameplayOver);
  EXPECT_EQ(HudMenu::Instance()->maxtarget, 5 * design.MaxLevelTarget());
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

}  // namespace
}  // namespace bonustest
