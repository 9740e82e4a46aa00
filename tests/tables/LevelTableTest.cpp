/*
 * Checks how level rows are looked up by area, level and sub-level, all counted from zero, and how
 * the tables are compared with the configured areas. The fixture supplies the tables and a log,
 * and most tests end by counting log lines, since a bad position must be reported once and not on
 * each frame.
 */
#include <gtest/gtest.h>

#include "TablesFixture.hpp"

namespace {

using LevelTable = TablesFixture;

TEST_F(LevelTable, TakesTheContentRowsAndSpeeds) {
  EXPECT_EQ(levels().areaData.size(), 2u);
  EXPECT_FLOAT_EQ(levels().ChefWalkSpeed, 12.5f);
  EXPECT_FLOAT_EQ(levels().CustomerSpawnDelayForExtraCustomer, 4.0f);
  ASSERT_EQ(levels().CustomerWalkSpeed.size(), 6u);
  // Customer speeds are indexed by customer id, so the order of the list in the content matters.
  EXPECT_FLOAT_EQ(levels().CustomerWalkSpeed[static_cast<int>(CUSTOMER_IDS::GIRL2)], 1.2f);
  EXPECT_EQ(LevelDesigner::LOGO_SCENE_INDEX, 0);
  EXPECT_EQ(LevelDesigner::MAP_SCENE_INDEX, 1);
  EXPECT_EQ(LevelDesigner::CAFE_3_INDEX, 4);
}

TEST_F(LevelTable, TimerLevelsAndKeysByPosition) {
  EXPECT_TRUE(levels().IsTimerLevel(0, 1, 0));
  EXPECT_FALSE(levels().IsTimerLevel(0, 1, 1));  // MaxLevelTime 0: count-based
  EXPECT_TRUE(levels().IsKeyPresent(0, 0, 1));
  EXPECT_FALSE(levels().IsKeyPresent(0, 0, 0));
  EXPECT_TRUE(levels().IsKeyPresent(1, 0, 2));
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(LevelTable, PositionsOutsideTheTableHaveNoRowAndLogOnce) {
  struct Case {
    int area, level, sub;
    const char* logged;
  };
  for (Case c :
       {Case{0, 3, 0, "levelData of area 0 has no entry 3 (it holds 3)"},
        Case{1, -1, 0, "levelData of area 1 has no entry -1"},
        Case{0, 1, 3, "subLevelData of area 0 level 1 has no entry 3"},
        Case{2, 0, 0, "areaData has no entry 2 (it holds 2)"}, Case{-1, 0, 0, "areaData has no entry -1"}}) {
    // Makes six lookups at the same bad position, three in each pass, yet expects a single log
    // line. Callers get null or false each time.
    for (int twice = 0; twice < 2; ++twice) {
      EXPECT_EQ(levels().GetSubLevelData(c.area, c.level, c.sub), nullptr);
      EXPECT_FALSE(levels().IsTimerLevel(c.area, c.level, c.sub));
      EXPECT_FALSE(levels().IsKeyPresent(c.area, c.level, c.sub));
    }
    EXPECT_EQ(log().Count(c.logged), 1u) << log().Dump();
  }
}

}  // namespace

namespace {

// A save facade that comes after the tables still has its areas checked.
TEST_F(LevelTable, ConfiguredAreasAreCheckedOnTheFirstFrame) {
  // Called for its effect: the tables have to exist before maxLevels is set.
  levels();
  GameData::Instance()->maxLevels = {5, 2};
  Step();
  EXPECT_EQ(
      log().Count("Design tables do not fit the configured areas: tables/levels/area0.json: levelData: holds "
                  "3 levels; the game is configured with 5 levels in area 0"),
      1u)
      << log().Dump();
  // A second frame must not repeat the report.
  Step();
  EXPECT_EQ(log().Count("do not fit the configured areas"), 1u);
}

TEST_F(LevelTable, FittingAreasLogNothing) {
  levels();
  // Matches the test content, which has three levels in area 0 and two in area 1.
  GameData::Instance()->maxLevels = {3, 2};
  Step();
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

}  // namespace
