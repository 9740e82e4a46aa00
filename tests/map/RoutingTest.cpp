/*
 * Checks what the map scene does on entry, given the state the player left and the static flags
 * set on leaving. A test writes Constant's statics first, then brings the map up, either with
 * Enter or with BuildMap and frames stepped by hand where the timing matters. It then reads the
 * outcome from the panels, the current state and the notes in the fixture's journal. The order
 * counts, because the entry uses up most of these flags and moves the state on as it runs. Tests
 * that loop over a table rebuild the whole fixture for each row.
 */
#include <gtest/gtest.h>

#include "MapFixture.hpp"

namespace maptest {
namespace {

class Routing : public MapFixture {};

// Where the player came from, and what the map opens for it.
struct RouteCase {
  const char* name;
  std::function<void()> arrive;  // the state and flags the leaving side left
  int lists;                     // level-list openings: 1 from the entry, 2 when the route opens it again
  bool startScreen;
  std::function<bool()> flagsAfter;  // what the routing must have cleared or kept
  const char* note = nullptr;        // an extra note the route writes
};

// Sets the state twice because the map routes by the previous state, not the current one.
// LeftFrom(RESULT_SCREEN) ends with MAP_SCREEN current and RESULT_SCREEN as the state just left.
void LeftFrom(int state) {
  Constant::CurrentState(state);
  Constant::CurrentState(Constant::MAP_SCREEN);
}

TEST_F(Routing, TheReturnIsRoutedByTheStateLeftAndTheFlags) {
  using C = Constant;
  // Each row pairs a state left with the flags set there. A row can also expect a flag to survive:
  // in "5 wins over a result flag" the pause route acts and leaves OnResultNextPressed set, since
  // only the result route uses that flag up.
  const RouteCase cases[] = {
      {"1 next", [] { LeftFrom(C::RESULT_SCREEN); C::OnResultNextPressed = true; }, 2, false,
       [] { return !C::OnResultNextPressed; }},
      {"2 retry", [] { LeftFrom(C::RESULT_SCREEN); C::OnResultRetryPressed = true; }, 1, true,
       [] { return !C::OnResultRetryPressed; }},
      {"3 close on area 0 level 2",
       [] {
         LeftFrom(C::RESULT_SCREEN);
         C::OnResultClosePressed = true;
         // The index counts from 0, so 1 is the level 2 of the row's name. With it the close opens
         // the list a second time; the next row closes without it, and gets one opening and the
         // "map ad" note.
         LevelDesigner::Instance()->LevelIndex(1);
       },
       2, false, [] { return !C::OnResultClosePressed; }},
      {"3 close elsewhere", [] { LeftFrom(C::RESULT_SCREEN); C::OnResultClosePressed = true; }, 1, false,
       [] { return !C::OnResultClosePressed; }, "map ad"},
      {"4 result, no flag", [] { LeftFrom(C::RESULT_SCREEN); }, 1, false, [] { return true; }},
      {"5 home from pause", [] { LeftFrom(C::PAUSE_SCREEN); C::OnHomePressed = true; }, 2, false,
       [] { return !C::OnHomePressed; }},
      {"5 home from the leave question",
       [] { LeftFrom(C::LEAVE_LEVEL_POPUP_SCREEN); C::OnHomePressed = true; }, 2, false,
       [] { return !C::OnHomePressed; }},
      {"5 replay from pause", [] { LeftFrom(C::PAUSE_SCREEN); C::OnPauseReplayPressed = true; }, 1, true,
       [] { return !C::OnPauseReplayPressed; }},
      {"5 replay flag alone", [] { LeftFrom(C::MAP_SCREEN); C::OnPauseReplayPressed = true; }, 1, true,
       [] { return !C::OnPauseReplayPressed; }},
      {"5 wins over a result flag", [] { LeftFrom(C::PAUSE_SCREEN); C::OnResultNextPressed = true; }, 1, true,
       [] { return C::OnResultNextPressed; }},
      {"6 first entry", [] { C::FromLogo = true; }, 1, false, [] { return !C::FromLogo; }, "login check stored"},
      {"7 a room left to play", [] { LeftFrom(C::LIVING_DECOR_ROOM); C::FromLivingRoomOpenLevel = true; }, 1, true,
       [] { return !C::FromLivingRoomOpenLevel; }},
      {"8 anything else", [] { LeftFrom(C::LIVING_DECOR_ROOM); }, 1, false, [] { return true; }},
      {"close is cleared whatever row acts",
       [] { LeftFrom(C::PAUSE_SCREEN); C::OnHomePressed = true; C::OnResultClosePressed = true; }, 2, false,
       [] { return !C::OnResultClosePressed && !C::OnHomePressed; }},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest calls SetUp once per test, so each row tears down the fixture it was handed and builds
    // a new one. The calls stay paired, as gtest's own TearDown ends the last row.
    TearDown();
    SetUp();
    // The flags go in after SetUp and before Enter, since the map reads them while it enters.
    c.arrive();
    Enter();
    EXPECT_EQ(Count("list 0"), c.lists);
    EXPECT_TRUE(ListShown());
    EXPECT_TRUE(PageShown(0));
    EXPECT_EQ(StartPopupShown(), c.startScreen);
    // The list's opening sets LEVEL_SCREEN, and a start popup opened over it moves the state on to
    // START_SCREEN.
    EXPECT_EQ(State(), c.startScreen ? Constant::START_SCREEN : Constant::LEVEL_SCREEN);
    EXPECT_TRUE(c.flagsAfter());
    EXPECT_FALSE(Constant::OnResultClosePressed);
    if (c.note) {
      EXPECT_TRUE(Noted(c.note));
    }
    EXPECT_TRUE(map->MapEntered());
  }
}

// The entry's own list opening overwrites the state that the routing depends on. The second
// opening and the cleared flag at the end show that the routing still acted on RESULT_SCREEN, so
// it must have read it before that opening.
TEST_F(Routing, ThePreviousStateIsTakenBeforeTheLevelListMovesItOn) {
  LeftFrom(Constant::RESULT_SCREEN);
  Constant::OnResultNextPressed = true;
  BuildMap();
  Step(kDt);
  // The entry's level list has set LEVEL_SCREEN already: the state left is gone.
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
  EXPECT_NE(Constant::PrevousState(), Constant::RESULT_SCREEN);
  Run(0.5);
  EXPECT_EQ(Count("list 0"), 2);
  EXPECT_FALSE(Constant::OnResultNextPressed);
}

// The entry opens the list in the first frame and the route opens it again by the second, before
// the first opening has had time to finish. The content must still settle at its final scale of
// 0.95 and not stop part way.
TEST_F(Routing, TwoLevelListRunsBothFinishAndLeaveTheListOpen) {
  LeftFrom(Constant::RESULT_SCREEN);
  Constant::OnResultNextPressed = true;
  BuildMap();
  Step(kDt);
  Step(kDt);
  EXPECT_EQ(Count("list 0"), 2);
  Run(0.3);
  EXPECT_TRUE(ListShown());
  EXPECT_TRUE(PageShown(0));
  EXPECT_FLOAT_EQ(PanelAt(GameManager::LEVEL_LIST)->transform().GetChild(0)->localScale().x, 0.95f);
}

// Coming from a level, the list has to wait until the curtain is gone. The first frame only shows
// the curtain, unloads the level's area and puts up the background.
TEST_F(Routing, ALevelLiftsTheMapCurtainAndLeavesFromIngameSet) {
  LeftFrom(Constant::RESULT_SCREEN);
  Constant::FromIngame = true;
  LevelDesigner::Instance()->AreaIndex(0);
  BuildMap();
  Step(kDt);
  dw::GameObject* overlay = PanelAt(GameManager::MAP_LOADING);
  EXPECT_TRUE(Shown(overlay));
  EXPECT_TRUE(Noted("unload area 0"));
  EXPECT_TRUE(BgShown(0));
  EXPECT_FALSE(ListShown());
  // At the frame's end the curtain's trigger is set; 0.5 s later it is gone.
  EXPECT_TRUE(map->loadingMap->GetBool("OpenGame"));
  // The two runs lie on either side of the 0.5 s wait: at 0.4 s the curtain still covers the map,
  // at 0.4 + 0.15 = 0.55 s it is gone and the list has opened.
  Run(0.4);
  EXPECT_TRUE(Shown(overlay));
  EXPECT_EQ(Count("list 0"), 0);
  Run(0.15);
  EXPECT_FALSE(Shown(overlay));
  EXPECT_EQ(Count("list 0"), 1);
  // Unlike FromLivingRoom in the next test, this flag outlives the curtain.
  EXPECT_TRUE(Constant::FromIngame);
  EXPECT_FALSE(Shown(map->FaceBookPanel.get()));
}

// A room has no level area to unload, so that note must be missing. The flag holds for as long as
// the curtain shows and is cleared when it goes.
TEST_F(Routing, ARoomLiftsTheSameCurtainAndClearsFromLivingRoomAfterIt) {
  Constant::FromLivingRoom = true;
  BuildMap();
  Step(kDt);
  EXPECT_TRUE(Shown(PanelAt(GameManager::MAP_LOADING)));
  EXPECT_FALSE(Noted("unload area 0"));
  Run(0.4);
  EXPECT_TRUE(Constant::FromLivingRoom);
  Run(0.15);
  EXPECT_FALSE(Constant::FromLivingRoom);
  EXPECT_FALSE(Shown(PanelAt(GameManager::MAP_LOADING)));
  EXPECT_TRUE(ListShown());
}

// With neither FromIngame nor FromLivingRoom set, the list opens in the first frame without the
// 0.5 s wait.
TEST_F(Routing, WithoutALevelOrARoomThereIsNoCurtain) {
  Constant::FromLogo = true;
  BuildMap();
  Step(kDt);
  EXPECT_FALSE(Shown(PanelAt(GameManager::MAP_LOADING)));
  EXPECT_FALSE(map->loadingMap->GetBool("OpenGame"));
  EXPECT_EQ(Count("list 0"), 1);
}

// While loadedGameData is false the entry does nothing however many frames pass, and it goes on by
// itself once the flag turns true.
TEST_F(Routing, TheEntryWaitsForTheSaveFrameByFrame) {
  GameData::loadedGameData = false;
  BuildMap();
  StepFrames(5, kDt);
  EXPECT_EQ(Count("list 0"), 0);
  EXPECT_FALSE(map->MapEntered());
  GameData::loadedGameData = true;
  Run(0.5);
  EXPECT_EQ(Count("list 0"), 1);
  EXPECT_TRUE(map->MapEntered());
}

TEST_F(Routing, TheEntryHidesEveryPanelAndClearsAStartUnderWay) {
  BuildMap();
  // Everything is switched on before the first frame, so a panel found hidden afterwards was
  // hidden by the entry. The level list is left out of the check because the entry opens it.
  for (const auto& panel : map->AllPanel) panel->SetActive(true);
  map->PlayingStarted = true;
  Step(kDt);
  EXPECT_FALSE(map->PlayingStarted);
  for (int i = 0; i < GameManager::PANEL_COUNT; ++i) {
    if (i != GameManager::LEVEL_LIST) {
      EXPECT_FALSE(Shown(PanelAt(i))) << "panel " << i;
    }
  }
  EXPECT_TRUE(Noted("decoratives"));
  // The routing step: the saved outfit and the currency bar's buttons.
  EXPECT_TRUE(Noted("dress 0 0 -1 -1"));
  EXPECT_TRUE(Noted("hud"));
}

// Both choices turn a count into an index from 0: three cards give area 3 - 1 = 2, and unlocked
// level 5 gives selection 5 - 1 = 4.
TEST_F(Routing, TheFirstEntryShowsTheNewestAreaAtItsLastOpenLevel) {
  game->cards = 3;
  game->gameData.areas[2].base().unlockedLevel = 5;
  Constant::FromLogo = true;
  Enter();
  EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), 2);
  EXPECT_EQ(GameData::SelectionLevel, 4);
  EXPECT_EQ(Count("list 2"), 1);
  EXPECT_TRUE(PageShown(2));
  EXPECT_TRUE(BgShown(2));
  EXPECT_FALSE(BgShown(0));
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
}

TEST_F(Routing, TheFirstEntryOpensTheDailyBonusFromTheSecondDayOnly) {
  const struct {
    int day;
    bool opens;
  } days[] = {{-1, false}, {1, false}, {2, true}, {6, true}};
  for (const auto& d : days) {
    SCOPED_TRACE("reward day " + std::to_string(d.day));
    TearDown();
    SetUp();
    rewards->day = d.day;
    Constant::FromLogo = true;
    Enter();
    EXPECT_TRUE(Noted("login check stored"));
    // Compares for equality, so on days -1 and 1 the bonus note must be missing, though the login
    // check is stored on those days too.
    EXPECT_EQ(Noted("daily bonus day " + std::to_string(d.day)), d.opens);
    EXPECT_FALSE(Constant::FromLogo);
  }
}

// Day 3 is late enough for the bonus, so only the missing FromLogo keeps it shut.
TEST_F(Routing, ALaterEntryRunsNoLoginCheck) {
  LeftFrom(Constant::RESULT_SCREEN);
  rewards->day = 3;
  Enter();
  EXPECT_FALSE(Noted("login check stored"));
  EXPECT_FALSE(Noted("daily bonus day 3"));
}

// A hint needs both the close button and CheckForHint. It is "hint 1" while tasks are open and
// their gift has not been received, otherwise "hint 0".
TEST_F(Routing, TheReplayHintFollowsOnlyAResultClosedByItsCloseButton) {
  struct HintCase {
    const char* name;
    bool closed;
    bool hintDue;
    bool tasksOpen;
    bool giftReceived;
    const char* note;  // nullptr: no hint
  };
  const HintCase cases[] = {
      {"closed, hint due", true, true, false, false, "hint 0"},
      {"closed, tasks open", true, true, true, false, "hint 1"},
      {"closed, tasks open, gift received", true, true, true, true, "hint 0"},
      {"closed, no hint due", true, false, false, false, nullptr},
      {"next, hint due", false, true, false, false, nullptr},
  };
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LeftFrom(Constant::RESULT_SCREEN);
    if (c.closed) Constant::OnResultClosePressed = true;
    else Constant::OnResultNextPressed = true;
    game->CheckForHint = c.hintDue;
    game->hintCounter = 2;
    if (c.tasksOpen) {
      game->cards = 2;
      game->gameData.areas[1].base().unlockedLevel = 15;
    }
    TaskDesigner::Instance()->dailyTask.IsGiftReceived = c.giftReceived;
    Enter();
    int hints = 0;
    // rfind with position 0 matches only at the start, so this counts the notes that begin with
    // "hint " whatever their number. A second or a wrong hint therefore fails as well.
    for (const std::string& n : journal) hints += n.rfind("hint ", 0) == 0;
    EXPECT_EQ(hints, c.note ? 1 : 0);
    if (c.note) {
      EXPECT_TRUE(Noted(c.note));
    }
  }
}

}  // namespace
}  // namespace maptest
