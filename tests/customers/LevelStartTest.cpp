#include <gtest/gtest.h>

#include "CustomersFixture.hpp"
#include "engine/anim/Animator.hpp"

namespace customertest {
namespace {

class LevelStart : public CustomersFixture {
 protected:
  void SetUp() override {
    CustomersFixture::SetUp();
    Constant::CurrentState(Constant::START_SCREEN);
  }
};

TEST_F(LevelStart, TheStartRunsInOrderInTheScenesFirstFrameAndPlayWaitsForTheObjective) {
  SUB_LEVEL_DATA& row = UseRow();
  row.MaxLevelTime = 90;
  row.currentCustomers = {Row(0, 0, {R::COCONUT_WATER}), Row(1, 0, {R::POTATO_CHIPS}), Row(2, 0, {R::COCONUT_WATER})};
  Constant::OnPauseReplayPressed = true;
  engine().LoadSceneNow(2);
  EXPECT_TRUE(calls.empty());
  Step();  // the scene's first frame

  // Customers first (the recipe book's list is their last step), then the
  // display reads them, then the panels hide; all in the objective state.
  EXPECT_EQ(calls, (CallLog{"setList", "ResetHud", "OnGameStart"}));
  EXPECT_EQ(hud->stateAtReset, Constant::OBJECTIVE_SCREEN);
  EXPECT_EQ(hud->customersAtReset, 3);
  EXPECT_EQ(hud->clockAtReset, 90);
  EXPECT_EQ(Constant::CurrentState(), Constant::OBJECTIVE_SCREEN);
  EXPECT_FALSE(Constant::OnPauseReplayPressed);
  GameLoader* loader = GameLoader::instance.get();
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(loader->loadingGamePanel->activeSelf());
  EXPECT_EQ(loader->loadingGameAnimator->currentStateName(), "Opening");

  // The objective is asked for after the closing time; the curtain and the
  // loader go after 1.5 s.
  StepSeconds(GameData::ClosingTime - 0.05);
  EXPECT_EQ(calls.size(), 3u);
  StepSeconds(0.1);
  EXPECT_EQ(calls.back(), "ShowObjective");
  StepSeconds(1.0);
  EXPECT_FALSE(loader->loadingGamePanel->activeSelf());
  EXPECT_FALSE(loader->gameObject().activeSelf());
  EXPECT_EQ(GameLoader::instance.get(), loader);

  // However long the objective plays, nobody comes and the clock stands.
  CustomerManager* customers = CustomerManager::Instance();
  ASSERT_NE(customers, nullptr);
  StepSeconds(5);
  EXPECT_EQ(customers->spawnCount, 0);
  EXPECT_EQ(customers->getCurrentTime(), 90);

  // The objective over, play begins.
  Constant::CurrentState(Constant::GAMEPLAY);
  customers->StartSpwaning(true);
  StepSeconds(1);
  EXPECT_EQ(customers->spawnCount, 1);
  EXPECT_LT(customers->getCurrentTime(), 90);

  // The closing curtain works with the loader switched off.
  loader->ShowMap();
  Step();
  EXPECT_TRUE(loader->loadingMapPanel->activeInHierarchy());
  EXPECT_EQ(loader->loadingMapAnimator->currentStateName(), "Closing");
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(LevelStart, TheDisplayShowsTheNewSubLevelsCountNotThePreviousOnes) {
  SUB_LEVEL_DATA& first = UseRow(0, 0, 0);
  first.currentCustomers = {Row(0, 0, {R::COCONUT_WATER})};
  const int scene = engine().LoadSceneNow(2);
  Step();
  EXPECT_EQ(hud->customersAtReset, 1);
  // The next sub-level, in a fresh copy of the scene.
  for (dw::GameObject* root : engine().RootObjects(scene)) engine().DestroyImmediate(root);
  SUB_LEVEL_DATA& second = UseRow(0, 0, 1);
  second.currentCustomers = {Row(0, 0, {R::COCONUT_WATER}), Row(1, 0, {R::COCONUT_WATER})};
  second.MaxLevelTime = 45;
  engine().LoadSceneNow(2);
  Step();
  EXPECT_EQ(hud->customersAtReset, 2);
  EXPECT_EQ(hud->clockAtReset, 45);
}

}  // namespace
}  // namespace customertest
