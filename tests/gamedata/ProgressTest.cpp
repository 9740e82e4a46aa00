/*
 * Drives a started game through the fixture and checks which areas and rooms are open, before and
 * after the area cap drops or a level is unlocked. Restarting in mid-test separates values held in
 * memory from those stored in preferences.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.hpp"
#include "core/VexelConstant.hpp"

namespace gdtest {
namespace {

class ProgressTest : public GameDataFixture {};

TEST_F(ProgressTest, AreaCardsOpenByTheKeysOfThePreviousArea) {
  GameData* g = StartGame();
  // The level table of the fixture marks no key sub-level: every area's keys are all won.
  EXPECT_EQ(g->GetUnlockedAreaCardCount(), 8);
  VexelConstant::MaxAreaOpen = 5;
  EXPECT_EQ(g->GetUnlockedAreaCardCount(), 5);
}

TEST_F(ProgressTest, TheDecorationRoomsOpenAfterTheFirstLevelOfTheSecondArea) {
  GameData* g = StartGame();
  EXPECT_EQ(g->GetAreaUnlockedLevel(1), 1);
  EXPECT_FALSE(g->IsDecorRoomUnlocked());
  g->gameData.areas[1]->unlockedLevel = 2;
  EXPECT_EQ(g->GetAreaUnlockedLevel(1), 2);
  EXPECT_TRUE(g->IsDecorRoomUnlocked());
  // Level 2 of the second area is still unlocked here, so the cap alone closes the rooms again.
  VexelConstant::MaxAreaOpen = 1;  // one area card only
  EXPECT_FALSE(g->IsDecorRoomUnlocked());
  EXPECT_EQ(g->GetAreaUnlockedLevel(8), 0);
  EXPECT_EQ(g->GetAreaUnlockedLevel(-1), 0);
}

TEST_F(ProgressTest, TheHintCounterNumbersTheStarts) {
  for (int start = 0; start < 3; ++start) {
    Restart();
    GameData* g = StartGame();
    EXPECT_EQ(g->hintCounter, start);
    // A further increment within one start leaves the value alone; across restarts it rises as 0,
    // 1, 2.
    g->IncrementHintCounter();  // once per process
    EXPECT_EQ(g->hintCounter, start);
  }
}

TEST_F(ProgressTest, TheContinueHelpFlagIsKeptInThePreferences) {
  GameData* g = StartGame();
  g->SocloseHelpShown(true);
  Restart();
  g = StartGame();
  EXPECT_TRUE(g->SocloseHelpShown());
  EXPECT_EQ(dw::PlayerPrefs::GetString("socloseHelpShown"), "True");
}

}  // namespace
}  // namespace gdtest
