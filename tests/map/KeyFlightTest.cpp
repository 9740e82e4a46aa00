/*
 * Follows a newly won mitten from its mark in the level list into the counter, and checks what the
 * map opens after it lands. The win is handed over in statics: TransitKey is up until the level
 * button takes the mitten, and TransitingKey from then until the landing effect has played. Save
 * and win must be in place before the map is built, since the entry starts the flight. Tests with
 * a table call TearDown and SetUp for each row, so no statics or opened popups carry over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ListFixture.hpp"
#include "core/VexelConstant.hpp"

namespace maptest {
namespace {

class KeyFlight : public ListFixture {
 protected:
  // The openers the flight's follow-up may reach.
  Journal Opened() const {
    // Keeps the journal's order and filters by the start of each entry. No listed start begins
    // another, so an entry is taken at most once. A new kind of popup must be added here, or tests
    // expecting nothing to open would miss it.
    Journal out;
    for (const std::string& n : journal)
      for (const char* p : {"help ", "starter offer", "mittens help", "bonus popup", "daily tasks", "card strip"})
        if (n.rfind(p, 0) == 0) out.push_back(n);
    return out;
  }
  // Stands in `area` with `levels` open after winning the B mitten of the
  // level before the last open one, and enters the map.
  void WinMittenAndEnter(int area, int levels, int cards = 1) {
    // Levels count from 0, so with 3 open the mitten belongs to level 1, and at least 2 must be
    // open. The resting place is read straight after the build, before the flight moves the
    // mitten.
    Stand(area, levels, cards);
    KeyWon(area, levels - 2, 1);
    BuildListMap();
    rest = FlyingKey()->anchoredPosition();
  }
  // The small margin absorbs the rounding of summed frame times, which could otherwise add a
  // frame.
  void RunTo(double t) {
    while (Now() < t - 1e-6) Step(kDt);
  }
  // Runs until the mitten shows; its time.
  double UntilFlying() {
    EXPECT_TRUE(RunUntil([&] { return KeyFlying(); }, 5));
    return Now();
  }
  bool StartPopupOpened() { return StartPopupShown() && State() == Constant::START_SCREEN; }
  std::string Counter() { return TextOf(Path("Bottom/Keys/Count")); }
  dw::Vector2 rest{0, 0};
};

TEST_F(KeyFlight, TheMittenGrowsRestsAndJumpsIntoTheCounter) {
  // grow and hold are measured from the moment the mitten shows, while jump is added to hold. In
  // area 0 it lands after 2.3 + 0.75 = 3.05 s, in area 1 after 1.3 + 0.5 = 1.8 s.
  const struct {
    int area;
    float grow, hold, jump;
  } rows[] = {{0, 1.3f, 2.3f, 0.75f}, {1, 0.8f, 1.3f, 0.5f}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.area);
    TearDown();
    SetUp();
    WinMittenAndEnter(r.area, 3, r.area + 1);
    // The win count already includes the mitten in flight, so the counter must show one less until
    // the landing.
    const int won = LevelDesigner::Instance()->GetAreaWinKeyCount(r.area);
    const std::string most = "/" + std::to_string(LevelDesigner::Instance()->GetAreaMaxKeyCount(r.area));
    const std::string before = std::to_string(won - 1) + most, after = std::to_string(won) + most;
    const double t0 = UntilFlying();
    EXPECT_FALSE(GameRewardDesigner::TransitKey);  // the button has taken the mitten
    EXPECT_TRUE(GameRewardDesigner::TransitingKey);
    const dw::Vector2 from = FlyingKey()->anchoredPosition();
    EXPECT_GT(std::hypot(from.x - rest.x, from.y - rest.y), 50);  // it starts at the won mark
    EXPECT_FLOAT_EQ(FlyingKey()->transform().localScale().x, 0.5f);
    EXPECT_EQ(Counter(), before);
    RunTo(t0 + r.grow - 0.1);
    EXPECT_LT(FlyingKey()->transform().localScale().x, 1.3f);
    RunTo(t0 + r.grow + 0.05);
    EXPECT_FLOAT_EQ(FlyingKey()->transform().localScale().x, 1.3f);
    EXPECT_EQ(sounds->Count(SoundId::KEY_UNLOCK_SOUND), 1);
    RunTo(t0 + r.hold - 0.05);
    // The position is compared with the start, not the counter: growing changes the scale alone,
    // and the jump has not begun.
    EXPECT_EQ(FlyingKey()->anchoredPosition(), from);  // still resting where it grew
    EXPECT_EQ(Counter(), before);
    RunTo(t0 + r.hold + r.jump - 0.1);
    EXPECT_TRUE(KeyFlying());
    EXPECT_EQ(Counter(), before);
    EXPECT_EQ(sounds->Count(SoundId::UPGRADE_SOUND), 0);
    RunTo(t0 + r.hold + r.jump + 0.1);
    EXPECT_FALSE(KeyFlying());
    EXPECT_EQ(FlyingKey()->anchoredPosition(), rest);
    EXPECT_EQ(Counter(), after);
    EXPECT_EQ(FontOf(Path("Bottom/Keys/Count")), StringConstant::getEnglishFont());
    EXPECT_EQ(sounds->Count(SoundId::UPGRADE_SOUND), 1);
    EXPECT_TRUE(List()->KeyEffect->IsInState("Play"));
    // The landing effect's length less a second, then the map may be pressed again.
    EXPECT_TRUE(GameRewardDesigner::TransitingKey);
    Run(List()->KeyEffect->GetClipLength("Play") - 1 + 0.1);
    EXPECT_FALSE(GameRewardDesigner::TransitingKey);
    EXPECT_TRUE(map->ISAllowClick());
  }
}

TEST_F(KeyFlight, WhatOpensAfterTheLandingFollowsTheLevelsAndAreas) {
  // The same level count can lead to different things: 9 levels give the starter offer in area 0
  // but the bonus popup in area 1. The start popup comes only where nothing else claims the
  // landing, as at 5 levels in both areas.
  const struct {
    int area, levels, cards;
    Journal opens;
    bool startPopup;
  } rows[] = {
      {0, 2, 1, {"help 11"}, false},      {0, 9, 1, {"starter offer"}, false}, {0, 6, 1, {}, false},
      {0, 4, 1, {"mittens help 0"}, false}, {1, 2, 2, {}, false},            {1, 9, 2, {"bonus popup"}, false},
      {0, 5, 1, {}, true},                {1, 5, 2, {}, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "area " << r.area << ", " << r.levels << " levels, " << r.cards << " areas");
    TearDown();
    SetUp();
    WinMittenAndEnter(r.area, r.levels, r.cards);
    Run(6);
    EXPECT_FALSE(GameRewardDesigner::TransitingKey);
    EXPECT_EQ(Opened(), r.opens);
    EXPECT_EQ(StartPopupOpened(), r.startPopup);
    // The second level's help points into the list, which holds still for it.
    if (r.levels == 2 && r.cards == 1) {
      EXPECT_FALSE(List()->ScrollRectList[0]->enabled());
    }
  }
}

TEST_F(KeyFlight, TheDailyTasksOpenWhenTheyAskToBeforeTheStartPopup) {
  // The same stand, area 0 with 5 levels, opens the start popup in the table above, so here the
  // daily tasks must have taken its place.
  tasks->autoOpen = true;
  WinMittenAndEnter(0, 5);
  Run(6);
  EXPECT_EQ(Opened(), Journal{"daily tasks"});
  EXPECT_FALSE(StartPopupOpened());
}

TEST_F(KeyFlight, EveryFifthResultWithoutATurnOfTheWheelOpensNothing) {
  // 5 and 10 show that multiples count, not just the first five, and that the count then returns
  // to 0. A count of 0 is a multiple of five too, but must still let the start popup open. 4 is
  // left as it was.
  const struct {
    int results, after;
    bool startPopup;
  } rows[] = {{5, 0, false}, {10, 0, false}, {4, 4, true}, {0, 0, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.results);
    TearDown();
    SetUp();
    VexelConstant::ContinuesPlayedLevelCount = r.results;
    WinMittenAndEnter(0, 5);
    Run(6);
    EXPECT_EQ(StartPopupOpened(), r.startPopup);
    EXPECT_EQ(VexelConstant::ContinuesPlayedLevelCount, r.after);
  }
}

TEST_F(KeyFlight, TheAreasLastMittenOpensTheCardStripWhateverTheCounts) {
  game->WinArea(0);
  game->Sub(0, 19, 2).starValue = 1;
  LevelDesigner::Instance()->loadArea(0);
  game->UserCurrentLevel(19);
  GameData::SelectionLevel = 19;
  KeyWon(0, 19, 2);
  BuildListMap();
  Run(1.0);
  // After one second the mitten is still on its way, so the counter lacks the last one.
  EXPECT_EQ(Counter(), "23/24");
  Run(6);
  EXPECT_EQ(Counter(), "24/24");
  EXPECT_EQ(Opened(), Journal{"card strip"});
  EXPECT_FALSE(StartPopupOpened());
  EXPECT_TRUE(List()->ScrollRectList[0]->enabled());
}

TEST_F(KeyFlight, AStarredSelectionOnlyLetsTheListScrollAgain) {
  // Area 0 with 2 levels opens help 11 in the table above; the star on the selected level is the
  // one difference that prevents it.
  Stand(0, 2);
  // The second level's help would stop the list; the selection already has its star.
  game->Sub(0, 1, 0) = {LEVEL_STATUS::UNLOCKED_PLAYED, 1};
  KeyWon(0, 0, 1);
  BuildListMap();
  ASSERT_TRUE(RunUntil([&] { return KeyFlying(); }, 5));
  EXPECT_FALSE(List()->ScrollRectList[0]->enabled());
  Run(6);
  EXPECT_TRUE(List()->ScrollRectList[0]->enabled());
  EXPECT_EQ(Opened(), Journal{});
  EXPECT_FALSE(StartPopupOpened());
}

TEST_F(KeyFlight, WhileAMapHelpRunsNothingOpens) {
  WinMittenAndEnter(0, 5);
  help->isShowingHelp = true;
  Run(6);
  // A running help holds back only what would open afterwards. The flight itself must still finish
  // and lower its flag.
  EXPECT_FALSE(GameRewardDesigner::TransitingKey);
  EXPECT_EQ(Opened(), Journal{});
  EXPECT_FALSE(StartPopupOpened());
}

TEST_F(KeyFlight, AWinWithoutAMittenStartsNoFlight) {
  Stand(0, 5);
  // The result of a win is set directly, without KeyWon, so the list learns of a finished level
  // but no mitten is waiting.
  GameRewardDesigner::areaIndex = 0;
  GameRewardDesigner::levelIndex = 3;
  GameRewardDesigner::subLevelIndex = 0;
  EnterList(6);
  EXPECT_FALSE(KeyFlying());
  EXPECT_EQ(sounds->Count(SoundId::KEY_UNLOCK_SOUND), 0);
  EXPECT_EQ(Opened(), Journal{});
  EXPECT_FALSE(StartPopupOpened());
}

TEST_F(KeyFlight, APageHiddenBeforeTheLandingLeavesTheMapUsable) {
  // In area 0 the landing comes 3.05 s after the mitten shows, so 1.5 s is well before it. At 0.2
  // s the button has taken the mitten but it does not show yet.
  const struct {
    const char* when;
    double after;  // seconds after the button took the mitten
  } rows[] = {{"before the flight", 0.2}, {"mid-flight", 1.5}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.when);
    TearDown();
    SetUp();
    WinMittenAndEnter(0, 5);
    ASSERT_TRUE(RunUntil([&] { return !GameRewardDesigner::TransitKey; }, 5));
    Run(r.after);
    ASSERT_TRUE(GameRewardDesigner::TransitingKey);
    // From here nothing carries the flight to its landing, so hiding the page has to do the
    // cleaning up: lower the flag, hide the mitten and restore its place and scale.
    List()->CloselevelPanel();
    EXPECT_FALSE(GameRewardDesigner::TransitingKey);
    EXPECT_TRUE(map->ISAllowClick());
    EXPECT_FALSE(KeyFlying());
    EXPECT_EQ(FlyingKey()->anchoredPosition(), rest);
    EXPECT_FLOAT_EQ(FlyingKey()->transform().localScale().x, 1);
    // The list opens again with the real count, and its buttons answer.
    map->StartCoroutine(map->OpenLevel(0));
    Run(3);
    // The button took the mitten before the page closed, so reopening must not fly it again; the
    // counter includes it at once.
    EXPECT_EQ(Counter(), "4/24");
    EXPECT_FALSE(KeyFlying());
    ASSERT_NE(dwtest::TapPath(engine(), ButtonPath(0, 4), Stepper()), nullptr);
    Run(0.3);
    EXPECT_TRUE(StartPopupOpened());
  }
}

TEST_F(KeyFlight, TheMapLeftMidFlightClearsTheFlyingMitten) {
  WinMittenAndEnter(0, 5);
  ASSERT_TRUE(RunUntil([&] { return KeyFlying(); }, 5));
  Run(0.5);
  // The whole canvas goes here, not just the page. The flag is static and outlives it, so if it
  // stayed up the next map would begin with a flight marked as running.
  engine().Destroy(canvas);
  Step(kDt);
  Step(kDt);
  EXPECT_FALSE(GameRewardDesigner::TransitingKey);
}

}  // namespace
}  // namespace maptest
