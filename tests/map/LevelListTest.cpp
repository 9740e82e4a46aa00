/*
 * Checks what the level list panel shows and does for a given state of the saved game: pages,
 * arrows, texts, pictures and the buttons along the bottom. A test usually sets the progress
 * first, builds the panel with EnterList, and then looks objects up by path and taps them or calls
 * their handlers. That order matters because the panel takes its first look from the save; later
 * changes show after a refresh, a new opening or some frames. The journal and sounds are emptied
 * after entering wherever a test compares them exactly.
 */
#include <gtest/gtest.h>

#include "ListFixture.hpp"
#include "core/VexelConstant.hpp"
#include "engine/tween/Tweens.hpp"
#include "map/NextLocData.hpp"

namespace maptest {
namespace {

class LevelList : public ListFixture {
 protected:
  bool Opened(const std::string& prefix) const {
    for (const std::string& n : journal)
      if (n.rfind(prefix, 0) == 0) return true;
    return false;
  }
  // The lookup is bounds-checked, so a wrong area index throws instead of reading past the end.
  dw::ScrollRect* View(int area) { return List()->ScrollRectList.at(static_cast<size_t>(area)).get(); }
  // How far the page's content has moved up from its top.
  float ContentY(int area) {
    return List()->RectTransformList.at(static_cast<size_t>(area))->GetComponent<dw::RectTransform>()->anchoredPosition().y;
  }
};

// ------------------------------------------------------------------ arrows

TEST_F(LevelList, TheArrowsFollowTheAreaAmongTheUnlockedAreas) {
  // The left arrow needs an area before this one and the right arrow an unlocked one after it.
  // With 3 areas, area 1 has both, area 0 only the right and area 2 only the left.
  const struct {
    int cards, area;
    bool left, right;
  } rows[] = {{1, 0, false, false}, {3, 0, false, true}, {3, 1, true, true}, {3, 2, true, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.cards << " areas, area " << r.area);
    TearDown();
    SetUp();
    Stand(r.area, 3, r.cards);
    if (r.cards > 1) game->cards = r.cards;
    EnterList();
    EXPECT_TRUE(Active(Path("Page" + std::to_string(r.area))));
    EXPECT_EQ(Active(Path("LeftArrow")), r.left);
    EXPECT_EQ(Active(Path("RightArrow")), r.right);
  }
}

TEST_F(LevelList, AnArrowPressBouncesSoundsAndSelectsTheNeighbour) {
  Stand(1, 3, 3);
  game->cards = 3;
  EnterList();
  journal.clear();
  sounds->played.clear();
  // The tap goes through the panel's input, so it also proves that the arrow can be reached; a
  // null result means nothing was hit.
  ASSERT_NE(dwtest::TapPath(engine(), Path("RightArrow"), Stepper()), nullptr);
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1);
  dw::Transform& icon = Find(Path("RightArrow/Icon"))->transform();
  // Has to be checked before the next Run: the bounce is over within 0.5 s, when the scale is back
  // at 1. The area index, by contrast, has already moved from 1 to 2.
  EXPECT_TRUE(dw::Tweens::Get().IsTweening(icon));
  EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), 2);
  EXPECT_TRUE(Noted("list 2"));
  Run(0.5);
  EXPECT_TRUE(Active(Path("Page2")));
  EXPECT_FLOAT_EQ(icon.localScale().x, 1);
  // On the newest area the right arrow has gone, and the left one leads back.
  EXPECT_FALSE(Active(Path("RightArrow")));
  ASSERT_NE(dwtest::TapPath(engine(), Path("LeftArrow"), Stepper()), nullptr);
  Run(0.5);
  EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), 1);
}

TEST_F(LevelList, TheArrowsAtEitherEndDoNothing) {
  const struct {
    int area;
    bool right;
  } rows[] = {{2, true}, {0, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.area);
    TearDown();
    SetUp();
    Stand(r.area, 3, 3);
    game->cards = 3;
    EnterList();
    journal.clear();
    sounds->played.clear();
    // Called directly because the arrow at the end of the row is hidden and cannot be tapped. The
    // handler must still hold the limit itself, without sound, bounce or a new list.
    List()->IncrementAreaIndex(r.right);
    Run(0.3);
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_FALSE(dw::Tweens::Get().IsTweening(Find(Path(r.right ? "RightArrow/Icon" : "LeftArrow/Icon"))->transform()));
    EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), r.area);
    EXPECT_EQ(Actions(), Journal{});
  }
}

TEST_F(LevelList, AnArrowTowardADownloadedAreaWithoutItsArchiveOffersTheDownload) {
  const struct {
    bool online;
    std::string note;
  } rows[] = {{true, "download 0"},
              {false, "alert " + StringConstant::Notice + " | " + StringConstant::Check_NetWork}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.online);
    TearDown();
    SetUp();
    // Six areas unlock indexes 0 to 5, so area 5 is open to the player and only its archive is
    // missing. It is the first area that needs one, hence download 0 in the online row.
    game->UnlockAreas(6);
    LevelDesigner::Instance()->loadArea(4);
    EnterList();
    map->network = r.online;
    journal.clear();
    List()->IncrementAreaIndex(true);
    Run(0.3);
    EXPECT_TRUE(Noted(r.note)) << testing::PrintToString(journal);
    EXPECT_FALSE(Noted("list 5"));
    // The old page stays up: the move is given up as a whole, not left halfway on a page with
    // nothing to show.
    EXPECT_TRUE(Active(Path("Page4")));
  }
}

TEST_F(LevelList, WhileAMittenIsOnItsWayThePanelsButtonsRefuse) {
  Stand(1, 3, 3);
  game->cards = 3;
  EnterList();
  // Set after entering, so the list itself opens normally. The player stands on area 1 of 3, where
  // both arrows would otherwise work, so the silence comes from this flag.
  GameRewardDesigner::TransitingKey = true;
  journal.clear();
  sounds->played.clear();
  List()->IncrementAreaIndex(true);
  List()->IncrementAreaIndex(false);
  List()->UpgradePressed();
  List()->CardSelection();
  Find(Path("Bottom/Next"))->GetComponent<NextLocData>()->OnclickButtton();
  Run(0.3);
  EXPECT_EQ(Actions(), Journal{});
  EXPECT_TRUE(sounds->played.empty());
  EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), 1);
}

// ------------------------------------------------------------------ counter, texts, buttons

TEST_F(LevelList, TheCounterShowsOneMittenLessUntilTheMittenHasLanded) {
  Stand(0, 3);  // levels 1 and 2 won: their B mittens
  // The mitten is already counted in the save while it still flies, so the panel shows 2 - 1 = 1
  // until it lands.
  GameRewardDesigner::TransitingKey = true;
  EnterList();
  EXPECT_EQ(TextOf(Path("Bottom/Keys/Count")), "1/24");
  EXPECT_EQ(FontOf(Path("Bottom/Keys/Count")), StringConstant::getEnglishFont());
  GameRewardDesigner::TransitingKey = false;
  // The list is opened again after the flag is cleared, and this opening writes the full count of
  // 2.
  map->StartCoroutine(map->OpenLevel(0));
  Run(0.5);
  EXPECT_EQ(TextOf(Path("Bottom/Keys/Count")), "2/24");
}

TEST_F(LevelList, ALanguageChangeRewritesTheTextsAtTheNextFrame) {
  EnterList();
  EXPECT_EQ(TextOf(Path("Band/Site")), "Location 1");
  EXPECT_EQ(TextOf(Path("Bottom/Upgrade/Label")), "Upgrades");
  StringConstant::Location = "Lieu";
  StringConstant::Upgrades = "Améliorations";
  StringConstant::Outfit = "Tenue";
  // Changing the strings alone leaves the old texts in place. The panel rewrites them on the first
  // frame after LanguageChanged is set, then clears the flag so that it happens once.
  Step(kDt);
  EXPECT_EQ(TextOf(Path("Band/Site")), "Location 1");  // nothing until told
  List()->LanguageChanged = true;
  Step(kDt);
  EXPECT_FALSE(List()->LanguageChanged);
  EXPECT_EQ(TextOf(Path("Band/Site")), "Lieu 1");
  EXPECT_EQ(TextOf(Path("Bottom/Upgrade/Label")), "Améliorations");
  EXPECT_EQ(TextOf(Path("Bottom/Outfit/Label")), "Tenue");
  EXPECT_EQ(TextOf(Path("Band/Title")), StringConstant::getAreaTittle(0));
}

TEST_F(LevelList, TheCardButtonExplainsTheMittensOnlyAtTheTenthLevelOfTheOnlyArea) {
  // The first row meets all three conditions: exactly 10 levels, a single area and the help
  // completed. Each other row breaks one of them, with 9 and 11 on either side of the level
  // number, and gets the card strip.
  const struct {
    int levels, cards;
    bool helpDone;
    std::string opens;
  } rows[] = {{10, 1, true, "mittens help 1"},
              {10, 1, false, "card strip"},
              {9, 1, true, "card strip"},
              {11, 1, true, "card strip"},
              {10, 2, true, "card strip"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.levels << " levels, " << r.cards << " areas, help " << r.helpDone);
    TearDown();
    SetUp();
    // Stands in the newest area, so two areas mean area index 1.
    Stand(r.cards - 1, r.levels, r.cards);
    game->setCardSelectionHelpCompleted(r.helpDone);
    EnterList();
    journal.clear();
    ASSERT_NE(dwtest::TapPath(engine(), Path("Bottom/Cards"), Stepper()), nullptr);
    EXPECT_EQ(Actions(), (Journal{"menu Card Selection", r.opens}));
  }
}

TEST_F(LevelList, TheUpgradeAndOutfitButtonsOpenTheirScreens) {
  EnterList();
  journal.clear();
  ASSERT_NE(dwtest::TapPath(engine(), Path("Bottom/Upgrade"), Stepper()), nullptr);
  ASSERT_NE(dwtest::TapPath(engine(), Path("Bottom/Outfit"), Stepper()), nullptr);
  // The exact order is part of the check: the menu note comes before the upgrades screen, while
  // the outfit button leaves only its event.
  EXPECT_EQ(Actions(), (Journal{"menu Upgrade", "upgrades", "outfits event"}));
  // A new game has no outfits yet: the lock shows and the highlight does not.
  EXPECT_TRUE(Active(Path("Bottom/Outfit/Lock")));
  EXPECT_FALSE(Active(Path("Bottom/OutfitGlow")));
}

// ------------------------------------------------------------------ opening, help, scrolling

TEST_F(LevelList, TheOpeningScrollsToTheSelectedLevelUnlessAHelpRuns) {
  // A running help keeps the content at the top and disables the scroll view, so the page cannot
  // move away under it. The help chain itself runs in both rows.
  const struct {
    bool help;
    bool scrolled, enabled;
  } rows[] = {{false, true, true}, {true, false, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.help);
    TearDown();
    SetUp();
    Stand(0, 20);  // the last level, on the page's last row
    // Must be set before entering, because the opening decides then whether to scroll.
    help->isShowingHelp = r.help;
    EnterList();
    EXPECT_EQ(ContentY(0) > 1, r.scrolled) << ContentY(0);
    EXPECT_EQ(View(0)->enabled(), r.enabled);
    EXPECT_GT(help->chainRuns, 0);
  }
}

TEST_F(LevelList, ThePageHoldsStillForTheStartPopupOfTheFirstAreasSeventhLevel) {
  // Both conditions are needed to hold the page: level 7 and a start popup about to open. The
  // other two rows drop one each and leave the scroll view enabled.
  const struct {
    int levels;
    bool objective;
    bool enabled;
  } rows[] = {{7, true, false}, {7, false, true}, {6, true, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.levels << " " << r.objective);
    TearDown();
    SetUp();
    Stand(0, r.levels);
    GameRewardDesigner::OpenObjectiveScreen = r.objective;
    EnterList();
    EXPECT_EQ(View(0)->enabled(), r.enabled);
  }
}

TEST_F(LevelList, ABrokenHelpChainIsLoggedAndTheListGoesOn) {
  Stand(0, 20);
  // The chain throws during the opening. The list must catch it, log its message and still scroll;
  // standing on level 20 makes the scroll large enough to see.
  help->chainThrows = true;
  EnterList();
  EXPECT_TRUE(Active(Path("Page0")));
  EXPECT_GT(ContentY(0), 1);
  EXPECT_NE(log().Dump().find(" Caught Exception the help chain is broken"), std::string::npos) << log().Dump();
}

// ------------------------------------------------------------------ level buttons

TEST_F(LevelList, ANewGameShowsLevelOneToPlayAndTheRestLocked) {
  EnterList();
  // Both arguments count from 0, so the last path is level 5.
  const std::string one = ButtonPath(0, 0), two = ButtonPath(0, 1), five = ButtonPath(0, 4);
  EXPECT_EQ(TextOf(one + "/Number"), "1");
  EXPECT_EQ(SpriteOf(one + "/Marks/A"), "SubLevelOpen");
  EXPECT_TRUE(Active(one + "/Number/Markers/A"));
  EXPECT_FALSE(Active(one + "/Marks/A/Key"));
  // B holds a mitten: it shows over the locked picture; C holds none.
  EXPECT_EQ(SpriteOf(one + "/Marks/B"), "SubLevelLocked");
  EXPECT_TRUE(Active(one + "/Marks/B/Key"));
  EXPECT_FALSE(Active(one + "/Number/Markers/B"));
  EXPECT_FALSE(Active(one + "/Marks/C/Key"));
  // A locked level: its lock, no number, no marks.
  EXPECT_TRUE(Active(two + "/Lock"));
  EXPECT_FALSE(Active(two + "/Number"));
  EXPECT_FALSE(Active(two + "/Marks"));
  EXPECT_FALSE(Active(two + "/Marks/B/Key"));
  EXPECT_FALSE(Active(five + "/Marks"));
  // Building the page of a new game must not log a single error; the log is printed if it did.
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(LevelList, AWonSubLevelNeverShowsItsMitten) {
  // A is won and B is open but unplayed, which shows both rules side by side: the open one keeps
  // its mitten, the won one loses its marker.
  game->Sub(0, 0, 0).subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
  game->Sub(0, 0, 0).starValue = 1;
  game->Sub(0, 0, 1).subLevelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
  EnterList();
  const std::string one = ButtonPath(0, 0);
  EXPECT_EQ(SpriteOf(one + "/Marks/A"), "SubLevelWon");
  EXPECT_FALSE(Active(one + "/Number/Markers/A"));
  EXPECT_EQ(SpriteOf(one + "/Marks/B"), "SubLevelOpen");
  EXPECT_TRUE(Active(one + "/Marks/B/Key"));
  EXPECT_FALSE(Active(one + "/Number/Markers/B"));
  game->Sub(0, 0, 1).starValue = 1;
  game->Sub(0, 0, 1).subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
  // The save was changed behind the button's back, so it is told to read it again; only then does
  // B turn to won and its mitten go.
  Button(0, 0)->Refresh();
  EXPECT_EQ(SpriteOf(one + "/Marks/B"), "SubLevelWon");
  EXPECT_FALSE(Active(one + "/Marks/B/Key"));
}

TEST_F(LevelList, OnACompleteAreaTheDailyTasksLevelsArePink) {
  // The whole area is won first, as the pink look is tested on a complete area.
  game->WinArea(0);
  // The task's numbers count from 1: levels 3 and 8 are the buttons with index 2 and 7. Index 1 is
  // checked as an ordinary neighbour.
  tasks->AreaHardCodedLevel = {HARDCODED_LEVEL_DATA{{3, 8}}};
  game->UserCurrentLevel(7);  // level 8, pink and selected
  EnterList();
  EXPECT_EQ(SpriteOf(ButtonPath(0, 2) + "/Marks/A"), "SubLevelPinkWon");
  EXPECT_EQ(SpriteOf(ButtonPath(0, 2) + "/UnSelBg"), "LevelButtonPink");
  EXPECT_EQ(SpriteOf(ButtonPath(0, 7) + "/SelBg"), "LevelButtonPinkSelected");
  EXPECT_EQ(SpriteOf(ButtonPath(0, 1) + "/Marks/A"), "SubLevelWon");
  EXPECT_EQ(SpriteOf(ButtonPath(0, 1) + "/UnSelBg"), "LevelButton");
  // Without the daily tasks no level is pink.
  TaskDesigner::DailyTaskEnable = false;
  Button(0, 3)->Refresh();
  Button(0, 4)->Refresh();
  EXPECT_FALSE(Button(0, 2)->IsPinkLevel());
}

TEST_F(LevelList, TheSelectionFollowsTheCurrentLevel) {
  // Standing at level 3 means button index 2.
  Stand(0, 3);
  EnterList();
  SubLevelData* three = Button(0, 2);
  EXPECT_TRUE(three->isSelected);
  EXPECT_TRUE(Active(ButtonPath(0, 2) + "/SelBg"));
  EXPECT_TRUE(Active(ButtonPath(0, 2) + "/SelEffect"));
  EXPECT_FALSE(Active(ButtonPath(0, 2) + "/UnSelBg"));
  EXPECT_TRUE(three->levelAnimator->GetBool("IsSelected"));
  EXPECT_TRUE(Active(ButtonPath(0, 2) + "/Pointer"));
  game->UserCurrentLevel(0);
  // No refresh is called here: the buttons notice the new current level by themselves within 0.2
  // s, the old one giving up its selection and pointer.
  Run(0.2);
  EXPECT_FALSE(Button(0, 2)->isSelected);
  EXPECT_TRUE(Active(ButtonPath(0, 2) + "/UnSelBg"));
  EXPECT_FALSE(Active(ButtonPath(0, 2) + "/Pointer"));
  EXPECT_TRUE(Button(0, 0)->isSelected);
  EXPECT_TRUE(Active(ButtonPath(0, 0) + "/SelBg"));
}

TEST_F(LevelList, ANewlyOpenedLevelUnlocksOnceAndOnlyWhileTheListItselfIsAtFullSize) {
  Stand(0, 2);
  // Set after Stand, which would otherwise leave its own status on the level, and before the map
  // is built.
  game->setLevelStatus(1, LEVEL_STATUS::GOING_TO_UNLOCKED);
  BuildListMap();
  // Short of full size on one axis by 0.001, and that is enough to hold the unlocking back, even
  // after 1.5 s. The scale meant is that of the list object, not of its content, which rests at
  // 0.95.
  ListObject()->transform().localScale({1, 1, 0.999f});
  Run(1.5);
  EXPECT_EQ(Button(0, 1)->levelStatus, LEVEL_STATUS::GOING_TO_UNLOCKED);
  EXPECT_FALSE(Active(ButtonPath(0, 1) + "/Shine"));
  ListObject()->transform().localScale({1, 1, 1});
  Run(0.2);
  EXPECT_EQ(Button(0, 1)->levelStatus, LEVEL_STATUS::UNLOCKED_NOT_PLAYED);
  // The button writes the new status to the save as well as to itself, so the unlocking is not
  // shown again after a reload.
  EXPECT_EQ(game->GetLevelStatus(1), LEVEL_STATUS::UNLOCKED_NOT_PLAYED);
  EXPECT_TRUE(Active(ButtonPath(0, 1) + "/Shine"));
  EXPECT_TRUE(Active(ButtonPath(0, 1) + "/Number"));
  // Once: the button does not start it again, whatever the save says.
  game->setLevelStatus(1, LEVEL_STATUS::GOING_TO_UNLOCKED);
  Run(0.5);
  EXPECT_EQ(game->GetLevelStatus(1), LEVEL_STATUS::GOING_TO_UNLOCKED);
}

// ------------------------------------------------------------------ next location

TEST_F(LevelList, TheNextLocationButtonLeadsOnOnceTheAreasMittensAreWon) {
  // Three areas leave index 2 as the newest. Starting from area 0 therefore tells a jump to the
  // newest area from a step to the next, which would give 1.
  game->UnlockAreas(3);
  LevelDesigner::Instance()->loadArea(0);
  EnterList();
  journal.clear();
  ASSERT_NE(dwtest::TapPath(engine(), Path("Bottom/Next"), Stepper()), nullptr);
  Run(0.3);
  EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), 2);  // the newest area, not the next one
  EXPECT_TRUE(Noted("list 2"));
  EXPECT_GE(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1);
}

TEST_F(LevelList, TheNextLocationButtonOnTheLastAreaAnswersComingSoon) {
  game->UnlockAreas(8);
  game->WinArea(7);
  // Area 7 needs an archive to be shown, so one is provided; otherwise the missing download could
  // get in the way of the answer tested here.
  bundles->available = true;
  LevelDesigner::Instance()->loadArea(7);
  EnterList();
  journal.clear();
  Find(Path("Bottom/Next"))->GetComponent<NextLocData>()->OnclickButtton();
  EXPECT_TRUE(Noted("alert " + StringConstant::Location + " | " + StringConstant::Coming_Soon))
      << testing::PrintToString(journal);
}

TEST_F(LevelList, TheNextLocationButtonPointsToTheNextMittenOrOnlySounds) {
  // Two levels won: the next mitten is level 3's B.
  Stand(0, 3);
  EnterList();
  journal.clear();
  Find(Path("Bottom/Next"))->GetComponent<NextLocData>()->OnclickButtton();
  // The help is given the level's index, 2 for level 3, and the same level becomes the selected
  // one.
  EXPECT_EQ(Actions(), Journal{"mittens help 2"});
  EXPECT_EQ(LevelDesigner::Instance()->LevelIndex(), 2);

  // Level 1's mittens won and no other level open: nothing is left to find.
  TearDown();
  // A fresh start drops the progress made by Stand, so only level 1 is open in the second half.
  SetUp();
  game->Sub(0, 0, 0) = {LEVEL_STATUS::UNLOCKED_PLAYED, 1};
  game->Sub(0, 0, 1).subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
  game->Sub(0, 0, 1).starValue = 1;
  EnterList();
  journal.clear();
  sounds->played.clear();
  Find(Path("Bottom/Next"))->GetComponent<NextLocData>()->OnclickButtton();
  EXPECT_EQ(Actions(), Journal{});
  // The full list is compared, so exactly one button sound is allowed. The selection stays on
  // level index 0, as there is no mitten to point to.
  EXPECT_EQ(sounds->played, std::vector<SoundId>{SoundId::BUTTON_PRESS_SOUND});
  EXPECT_EQ(LevelDesigner::Instance()->LevelIndex(), 0);
}

}  // namespace
}  // namespace maptest
