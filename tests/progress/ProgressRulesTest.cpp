/*
 * Exercises the player's progress rules on a small two-area record: which level comes next after a
 * win, when areas, features and avatar items open, and when the rating and hint prompts appear.
 * Tests build the record through a shared helper, adjust stars, statuses or counters directly,
 * then ask the game data for its verdict. Much of that state is static or saved in preferences, so
 * table-driven tests restart the engine for every case. Levels and sub-levels are zero-based
 * indexes, while unlocked levels are a count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../tables/TablesFixture.hpp"
#include "core/Constant.hpp"
#include "data/GameRewardDesigner.hpp"
#include "engine/platform/Preferences.hpp"

namespace {

using S = LEVEL_STATUS;

// The test content's key sub-levels: area 0 level 0 B, level 1 A and C,
// level 2 C; area 1 level 0 C, level 1 B.
class ProgressRules : public TablesFixture {
 protected:
  // These classes keep static state that outlives a single game record, so without this reset one
  // test's flags and counters would leak into the next.
  void ResetStatics() override {
    TablesFixture::ResetStatics();
    GameData::ResetStatics();
    GameRewardDesigner::ResetStatics();
    Constant::ResetStatics();
  }

 public:
  // Area 0 with `open` levels open (the last with `openSubs` sub-levels) and area 1.
  GameData& Game(int open, int openSubs) {
    GameData& g = *GameData::Instance();
    g.maxLevels = {3, 2};
    g.AddArea(0, 3, open, openSubs);
    g.AddArea(1, 2, 1, 1);
    // Area 0 becomes the current area, which the level getters and setters without an area
    // argument work on.
    levels().AreaIndex(0);
    return g;
  }
  // Gives every sub-level one star as well as the played status. The star is what counts as a won
  // key in the area test below, where only starValue is set.
  void WinAllOf(int area) {
    for (auto& level : Area(area).levelInfo)
      for (auto& sub : level.subLevelInfo) {
        sub.subLevelStatus = S::UNLOCKED_PLAYED;
        sub.starValue = 1;
      }
  }
};

TEST_F(ProgressRules, MoveToNextLevel) {
  struct Case {
    const char* name;
    int open, openSubs, level, sub;
    std::function<void(ProgressRules&)> extra;
    // The first number is the index of the level selected after the move, the second a count of
    // open levels, the third the index of the last open sub-level in the level just played.
    int wantLevel, wantUnlocked, wantSubOfPlayed;
    bool wantObjective;
    S wantNextOfPlayed;  // status of the played level's next sub-level (C's: itself)
  };
  // In the first case only level 0 A is open and it has no key. Winning it opens B (index 1) and
  // level 1 (count 2), but the player stays on level 0 and the objective screen opens. In the
  // second case A itself is the key of level 1, so the player moves on to level 2.
  const Case cases[] = {
      {"A without key, last open level: B opens, next level opens, stay", 1, 1, 0, 0, nullptr, 0, 2, 1, true,
       S::GOING_TO_UNLOCKED},
      {"keyed A of the last open level: move to the new level", 2, 1, 1, 0, nullptr, 2, 3, 1, false,
       S::GOING_TO_UNLOCKED},
      {"C of a level that is not the last open one", 3, 3, 0, 2, nullptr, 2, 3, 2, false, S::UNLOCKED_NOT_PLAYED},
      {"earlier level whose B just opened: stay on it", 3, 3, 0, 0,
       [](ProgressRules& t) { t.Sub(0, 0, 1).subLevelStatus = S::LOCKED; }, 0, 3, 1, true, S::GOING_TO_UNLOCKED},
      {"earlier level whose B was open: to the last open level", 3, 3, 0, 0, nullptr, 2, 3, 1, false,
       S::UNLOCKED_NOT_PLAYED},
      {"last level of the area, keyed C: no level opens", 3, 3, 2, 2, nullptr, 2, 3, 2, false,
       S::UNLOCKED_NOT_PLAYED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StopEngine();
    StartEngine(FixtureContent());
    GameData& g = Game(c.open, c.openSubs);
    g.UserCurrentLevel(c.level);
    g.UserCurrentSubLevel(c.sub);
    // Runs after the record is built and before the move, so a case can close a sub-level that the
    // helper opened.
    if (c.extra) c.extra(*this);
    g.StarCount(1);
    g.MoveToNextLevel();
    EXPECT_EQ(g.UserCurrentLevel(), c.wantLevel);
    EXPECT_EQ(g.UnlockedLevel(), c.wantUnlocked);
    EXPECT_EQ(g.getUnlockedSubLevel(0, c.level), c.wantSubOfPlayed);
    EXPECT_EQ(GameRewardDesigner::OpenObjectiveScreen, c.wantObjective);
    // C has no next sub-level, so the index is held at 2 and C itself is read.
    EXPECT_EQ(g.GetSubLevelStatus(0, c.level, std::min(c.sub + 1, 2)), c.wantNextOfPlayed);
    // The selection stays on the level just played even when the current level moves on.
    EXPECT_EQ(GameData::SelectionLevel, c.level);
    // The old count is also the index of the new level: with one level open, the level that opens
    // has index 1. It starts with its A about to unlock.
    if (c.wantUnlocked > c.open) {
      EXPECT_EQ(g.GetLevelStatus(0, c.open), S::GOING_TO_UNLOCKED);
      EXPECT_EQ(g.GetSubLevelStatus(0, c.open, 0), S::GOING_TO_UNLOCKED);
      EXPECT_EQ(g.getUnlockedSubLevel(0, c.open), 0);
    }
  }
}

TEST_F(ProgressRules, AreasOpenByWonKeys) {
  // All levels of area 0 are open here but none is won, which shows that open levels alone do not
  // open the next area.
  GameData& g = Game(3, 3);
  EXPECT_TRUE(g.IsAreaUnlocked(0));
  EXPECT_FALSE(g.IsAreaUnlocked(1));
  EXPECT_FALSE(g.IsAreaUnlocked(8));
  EXPECT_FALSE(g.IsAreaUnlocked(-1));
  EXPECT_EQ(g.GetUnlockedAreaCardCount(), 1);
  // Every key but area 0 level 2 C.
  for (auto [level, sub] : {std::pair{0, 1}, {1, 0}, {1, 2}}) Sub(0, level, sub).starValue = 1;
  EXPECT_FALSE(g.IsAreaUnlocked(1));
  // This is the last of the four keys of area 0; the other three were not enough.
  Sub(0, 2, 2).starValue = 1;
  EXPECT_TRUE(g.IsAreaUnlocked(1));
  // An area the game has no record of never opens, even after a keyless one.
  EXPECT_FALSE(g.IsAreaUnlocked(2));
  EXPECT_EQ(g.GetUnlockedAreaCardCount(), 2);
}

TEST_F(ProgressRules, FeatureThresholds) {
  struct Case {
    bool area1Open;
    int area1Unlocked;
    bool decor, daily;
  };
  // The pairs sit on both sides of each limit: 1 and 2 levels for the decor room, 14 and 15 for
  // the daily task. The first case has 20 levels but a closed area, so the count alone does not
  // open either.
  const Case cases[] = {{false, 20, false, false}, {true, 1, false, false}, {true, 2, true, false},
                        {true, 14, true, false},   {true, 15, true, true}};
  for (const Case& c : cases) {
    StopEngine();
    StartEngine(FixtureContent());
    GameData& g = Game(3, 3);
    if (c.area1Open) WinAllOf(0);
    // The count is set directly and may exceed the levels on record.
    Area(1).unlockedLevel = c.area1Unlocked;
    EXPECT_EQ(g.IsDecorRoomUnlocked(), c.decor) << c.area1Open << " " << c.area1Unlocked;
    EXPECT_EQ(g.IsDailyTaskUnlocked(), c.daily) << c.area1Open << " " << c.area1Unlocked;
  }
}

TEST_F(ProgressRules, AvatarItemRule) {
  GameData& g = *GameData::Instance();
  g.maxLevels = {3, 2};
  g.AddArea(0, 3, 3, 3);
  g.AddArea(1, 3, 2, 3);
  GAME_DATA::DressData item;
  // The item's numbers are one-based, unlike the record's indexes: area 2, level 3, sub-level 1 is
  // read at Sub(1, 2, 0).
  item.UnLockAtArea = 2;
  item.UnLockAtLevel = 3;
  item.UnLockAtSubLevel = 1;
  EXPECT_FALSE(item.IsUnlocked());
  WinAllOf(0);
  EXPECT_FALSE(item.IsUnlocked()) << "area 1 has two open levels";
  Area(1).unlockedLevel = 3;
  Sub(1, 2, 0).subLevelStatus = S::UNLOCKED_NOT_PLAYED;
  EXPECT_FALSE(item.IsUnlocked()) << "level 3 A not won";
  // The star settles it; the status still says not played.
  Sub(1, 2, 0).starValue = 1;
  EXPECT_TRUE(item.IsUnlocked());
}

TEST_F(ProgressRules, RateUsSequence) {
  GameData& g = Game(3, 3);
  // The previous screen matters: right after the rate screen the prompt is held back, as the next
  // test shows.
  Constant::PrevousState(Constant::MAP_SCREEN);
  g.UserCurrentLevel(6);  // even index in area 0: no activation
  EXPECT_FALSE(g.isRateUsAvailable());
  EXPECT_FALSE(GameData::rateActivated);
  g.UserCurrentLevel(7);
  // Collects one letter per call, T for a prompt and F for none, so the whole rhythm can be
  // compared at once.
  std::string seen;
  seen += g.isRateUsAvailable() ? 'T' : 'F';
  EXPECT_TRUE(GameData::rateActivated);
  EXPECT_EQ(dw::PlayerPrefs::GetString("PB_rateactivated"), "True");
  g.UserCurrentLevel(0);  // once activated, any level follows the counter
  for (int i = 0; i < 30; ++i) seen += g.isRateUsAvailable() ? 'T' : 'F';
  // The first call plus 30 in the loop make 31 letters. Prompts come after gaps of 3, 3, 6, 6 and
  // 6 calls; after the sixth the remaining six calls give none and the prompt is off for good.
  EXPECT_EQ(seen, "T" "FFT" "FFT" "FFFFFT" "FFFFFT" "FFFFFT" + std::string(6, 'F'));
  EXPECT_TRUE(GameData::rateNever);
  EXPECT_EQ(dw::PlayerPrefs::GetString("PB_rate"), "True");
  EXPECT_EQ(dw::PlayerPrefs::GetString("PB_rateUsShownCounter"), "6");
}

TEST_F(ProgressRules, RateUsWaitsAfterTheRateScreen) {
  GameData& g = Game(3, 3);
  levels().AreaIndex(1);
  g.UserCurrentLevel(1);
  EXPECT_TRUE(g.isRateUsAvailable());
  Constant::PrevousState(Constant::RATE_US_SCREEN);
  // By the rhythm above the third of these calls would prompt. The counter staying at 1 shows that
  // calls made after the rate screen are not counted at all.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(g.isRateUsAvailable());
  EXPECT_EQ(GameData::rateCounter, 1);
}

TEST_F(ProgressRules, HintCounterByStart) {
  GameData& g = Game(1, 1);
  g.CheckForHint = true;
  g.IncrementHintCounter();
  // The first count of a start leaves the counter at 0, which is saved as text and is the value at
  // which the hint is offered.
  EXPECT_EQ(dw::PlayerPrefs::GetString("hintCounter"), "0");
  EXPECT_TRUE(g.IsHintPopUpAvailable());
  g.IncrementHintCounter();  // once per start only
  EXPECT_EQ(g.hintCounter, 0);
  g.IncrementHint = true;  // the next start
  g.IncrementHintCounter();
  EXPECT_EQ(g.hintCounter, 1);
  EXPECT_FALSE(g.IsHintPopUpAvailable());
}

TEST_F(ProgressRules, RecipesServedOnce) {
  GameData& g = Game(1, 1);
  EXPECT_TRUE(g.AddReceipeToList(RECEIPE_ID::POTATO_CHIPS));
  // A repeated recipe is reported as not new and is not stored a second time.
  EXPECT_FALSE(g.AddReceipeToList(RECEIPE_ID::POTATO_CHIPS));
  EXPECT_EQ(g.UsedReceipeList().size(), 1u);
}

TEST_F(ProgressRules, PositionsOutsideTheRecordReadAsNothing) {
  GameData& g = Game(1, 1);
  // Level 9, sub-level 3 and area 5 all lie outside the record. Reads give a locked status or zero
  // instead of failing, so callers need no range check first.
  EXPECT_EQ(g.GetSubLevelStatus(0, 9, 0), S::LOCKED);
  EXPECT_EQ(g.GetSubLevelStarCount(0, 0, 3), 0);
  EXPECT_EQ(g.LevelStartCount(5, 0, 0), 0);
  g.SetSubLevelStatus(9, S::UNLOCKED_PLAYED, 0);  // changes nothing
  EXPECT_EQ(g.GetAreaStarCount(0), 0);
  // The maximum covers closed levels too: three levels with three sub-levels each give 9, although
  // just one sub-level is open.
  EXPECT_EQ(g.GetAreaMaxStarCount(0), 9);
  EXPECT_EQ(g.MaxUnlockedLevel(), 1);
}

}  // namespace
