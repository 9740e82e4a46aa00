/*
 * Drives the map from a level or area press up to the scene load, and checks what each stage
 * leaves in the saved game, the journal, the list of played sounds and the panels. Tests set the
 * game state, call a map handler directly and move time on with Run, often stopping just before
 * and just after a step is due. Level loads are read from the journal, while the SceneLoads tests
 * at the end look at the active scene's build index. Much of the state outlives a single press, so
 * several table tests call TearDown and SetUp for every row.
 */
#include <gtest/gtest.h>

#include "MapFixture.hpp"
#include "core/VexelConstant.hpp"
#include "engine/ui/EventSystem.hpp"
#include "map/SubLevelData.hpp"
#include "support/PlatformDoubles.hpp"

namespace maptest {
namespace {

// Puts each test on an entered map. The journal and the sounds are emptied after Enter, not before
// it, so exact comparisons and counts of 1 cover only what the test itself set off.
class LevelFlow : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    Enter();
    journal.clear();
    sounds->played.clear();
  }
  // The start popup of the selected level, fully shown.
  void OpenStartPopup() {
    map->OpenTargetPanel();
    Run(0.3);
  }
  // Sets the open flag and the timer status together, so the supply counts as running whichever of
  // the two is read.
  void UnlimitedSupply() {
    Constant::IS_UNLIMITED_SUPPLY_2H_OPEN = true;
    TimerRewardsEngine::CURRENCY_STATUS[TimerRewardsEngine::UNLIMITED_SUPPLY_2H] = TimerRewardsEngine::STATUS_PROGRESS;
  }
  // Looks for the journal's note and not for a change of scene. The note names area 0, so this
  // helper does not serve a test that starts a level elsewhere.
  bool Loaded() const { return Noted("load level of area 0"); }
  // A level button of the current area, pressed as the interface records it.
  void PressLevelButton(int level) {
    // Level indexes count from 0 and object names from 1: level 2 gives a button called "Level3".
    dw::GameObject* button = engine().CreateGameObject("Level" + std::to_string(level + 1));
    button->AddComponent<SubLevelData>()->levelNumber = level;
    // The handler takes no argument and finds its button through the event system, so the
    // selection has to be made before the call.
    dw::EventSystem::SetSelectedGameObject(button);
    map->OpenTargetLevelPanel();
  }
  // Writes status and star value together, as a won sub-level carries both. It reaches area 0
  // only.
  void Star(int level, int sub) {
    game->Sub(0, level, sub).subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
    game->Sub(0, level, sub).starValue = 1;
  }
};

// ------------------------------------------------------------------ the start button

TEST_F(LevelFlow, EnergyEqualToTheCostIsEnoughAndLeavesNone) {
  // The boundary case: the balance equals the cost, so the check must accept equality and the
  // subtraction ends at exactly 0.
  game->Energy(game->EnergyToPlayLevel());
  OpenStartPopup();
  map->Button_TargetPanel_Start();
  EXPECT_EQ(game->ENERGY(), 0);
  EXPECT_TRUE(map->PlayingStarted);
  // The energy was not full before the press, so no refill countdown is started again; the next
  // test shows the note appearing when it was.
  EXPECT_FALSE(Noted("claimed 0"));
  EXPECT_EQ(sounds->Count(SoundId::COIN_COLLECT_SOUND), 1);
  // The load comes between 2.45 s and 2.55 s after the press, as the animation test below
  // measures, so 2.6 s is just past it.
  Run(2.6);
  EXPECT_TRUE(Loaded());
}

TEST_F(LevelFlow, FromFullEnergyTheRefillCountdownStartsAgainAndTheNoticeIsSet) {
  game->Energy(game->EnergyMaxValue());
  OpenStartPopup();
  map->Button_TargetPanel_Start();
  EXPECT_EQ(game->ENERGY(), game->EnergyMaxValue() - game->EnergyToPlayLevel());
  // Read after the press, because the press is what restarts the countdown. The value is in
  // milliseconds and the notice is set in whole seconds, so 1999 would become 1. The check above
  // 1000 rules out a countdown that has already run down.
  const int64_t remaining = TimerRewardsEngine::getSupplyFullRemainingTime();
  EXPECT_GT(remaining, 1000);
  // The order matters: the old notice is cancelled before the new one is set, or the cancel would
  // remove the new one as well.
  EXPECT_EQ(Actions(), (Journal{"claimed 0", "cancel notice 1",
                                "notice 1 in " + std::to_string(remaining / 1000) + " s"}));
}

// Only the charge is skipped. The coin sound, the played level counter and the load go on as for a
// paid start, and the empty journal shows that no notice was cancelled or set.
TEST_F(LevelFlow, UnderUnlimitedSupplyNothingIsTakenAndTheNoticeIsKept) {
  UnlimitedSupply();
  game->Energy(3);
  OpenStartPopup();
  map->Button_TargetPanel_Start();
  EXPECT_EQ(game->ENERGY(), 3);
  EXPECT_TRUE(map->PlayingStarted);
  EXPECT_EQ(game->PlayedLevelCount(), 1);
  EXPECT_EQ(Actions(), Journal{});
  EXPECT_EQ(sounds->Count(SoundId::COIN_COLLECT_SOUND), 1);
  Run(2.6);
  EXPECT_TRUE(Loaded());
}

TEST_F(LevelFlow, ThePlayedLevelCounterStopsAtEleven) {
  const struct {
    // The middle row is the last step that still counts, 10 to 11; the last row starts at the
    // limit and stays there.
    int before, after;
  } counts[] = {{0, 1}, {10, 11}, {11, 11}};
  for (const auto& c : counts) {
    SCOPED_TRACE(c.before);
    // A start leaves PlayingStarted set and a second press is then ignored, so without a rebuilt
    // fixture the later rows would not count at all.
    TearDown();
    SetUp();
    game->PlayedLevelCount(c.before);
    game->Energy(10);
    map->Button_TargetPanel_Start();
    EXPECT_EQ(game->PlayedLevelCount(), c.after);
  }
}

// The energy goes from 10 to 9, so one cost of 1 was taken and not two. The second press ends
// before the button sound, and a single load follows.
TEST_F(LevelFlow, ASecondPressDoesNothing) {
  game->Energy(10);
  OpenStartPopup();
  map->Button_TargetPanel_Start();
  map->Button_TargetPanel_Start();
  EXPECT_EQ(game->ENERGY(), 9);
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1);
  Run(2.6);
  EXPECT_EQ(Count("load level of area 0"), 1);
}

TEST_F(LevelFlow, TooLittleEnergyOpensTheSuppliesPanelAndTakesNothing) {
  game->Energy(0);
  OpenStartPopup();
  map->Button_TargetPanel_Start();
  EXPECT_EQ(Actions(), Journal{"supplies"});
  EXPECT_EQ(game->ENERGY(), 0);
  EXPECT_FALSE(map->PlayingStarted);
  EXPECT_EQ(sounds->Count(SoundId::COIN_COLLECT_SOUND), 0);
  // Longer than the 2.55 s a started level needs, so a load set off by mistake would have shown up
  // by now. The popup stays open and PlayingStarted stays false, which leaves the player free to
  // press again.
  Run(3);
  EXPECT_FALSE(Loaded());
  EXPECT_TRUE(StartPopupShown());
}

TEST_F(LevelFlow, ARefusedPressIsSilent) {
  gate->refuse = true;
  game->Energy(10);
  map->Button_TargetPanel_Start();
  // The whole journal is compared, so the gate's note must be the only trace of the press. The
  // refusal comes before the sound and before any energy is taken.
  EXPECT_EQ(Journal{"gate 3"}, journal);
  EXPECT_TRUE(sounds->played.empty());
  EXPECT_EQ(game->ENERGY(), 10);
}

TEST_F(LevelFlow, TheStartAnimationFliesTheIconThenClosesTheCurtainThenLoads) {
  game->Energy(10);
  OpenStartPopup();
  map->Button_TargetPanel_Start();
  dw::GameObject* icon = map->EnergyIcon.get();
  EXPECT_TRUE(icon->activeSelf());
  // The icon's resting place is recorded at the press, before it flies off; closing the popup
  // relies on the same place to put the icon back at x = -5.
  EXPECT_FLOAT_EQ(map->startPosOfSupplies.x, -5);
  // The two runs bracket the moment the flight ends: at 0.95 s the loading overlay is still
  // hidden, at 1 s it shows.
  Run(0.95);
  EXPECT_FALSE(Shown(PanelAt(GameManager::GAME_LOADING)));
  Run(0.05);
  // After 1 s the icon is on the start button's landing point and the overlay shows.
  EXPECT_NEAR(icon->transform().position().x, 3, 1e-4);
  EXPECT_NEAR(icon->transform().position().y, -2, 1e-4);
  EXPECT_TRUE(Shown(PanelAt(GameManager::GAME_LOADING)));
  EXPECT_TRUE(map->loadingGame->GetBool("OpenGame"));
  // Brackets the load in the same way: 0.95 + 0.05 + 1.45 = 2.45 s is too early, and 0.1 s more is
  // enough.
  Run(1.45);
  EXPECT_FALSE(Loaded());
  Run(0.1);
  EXPECT_TRUE(Loaded());
  EXPECT_FALSE(icon->activeSelf());
}

TEST_F(LevelFlow, ThePreLevelChecksRunInOrderBeforeTheLoad) {
  LevelDesigner::Instance()->SubLevelIndex(0);
  game->Energy(10);
  // Called directly, without the start button, so no animation runs first and the load is noted
  // within the call itself.
  map->OpenGamePlay();
  EXPECT_EQ(Actions(), (Journal{"boosters", "outfits", "difficulty", "load level of area 0"}));
  EXPECT_EQ(game->GetSubLevelStatus(0, 0), LEVEL_STATUS::UNLOCKED_PLAYED);
  // The analytics indexes count from 1, so area 0, level 0 and sub-level 0 are stored as 1, 1 and
  // 1.
  EXPECT_EQ(AnalyticsData::lastAreaIndex, 1);
  EXPECT_EQ(AnalyticsData::lastLevelIndex, 1);
  EXPECT_EQ(AnalyticsData::lastSubLevelIndex, 1);
}

TEST_F(LevelFlow, TheSameSubLevelAfterEnoughLossesStartsEasy) {
  // The designer hands out its row as const. Casting that away changes the limit in the designer's
  // own table, which is where CheckLevelDifficulty reads it.
  SUB_LEVEL_DATA* row = const_cast<SUB_LEVEL_DATA*>(LevelDesigner::Instance()->CurrentRow());
  ASSERT_NE(row, nullptr);
  row->LevelEasyMaxRetryCount = 3;
  AnalyticsData::lastAreaIndex = 1;
  AnalyticsData::lastLevelIndex = 1;
  AnalyticsData::lastSubLevelIndex = 1;
  // The limit is 3 and equality is enough: 2 losses start the level normally, 3 start it easy.
  AnalyticsData::lastLevelLooseCount = 2;
  map->CheckLevelDifficulty();
  EXPECT_FALSE(AnalyticsData::IsEasyLevel);
  AnalyticsData::lastLevelLooseCount = 3;
  map->CheckLevelDifficulty();
  EXPECT_TRUE(AnalyticsData::IsEasyLevel);
  // Another sub-level in between: the losses count from 0 again.
  AnalyticsData::lastSubLevelIndex = 2;
  map->CheckLevelDifficulty();
  EXPECT_FALSE(AnalyticsData::IsEasyLevel);
  EXPECT_EQ(AnalyticsData::lastLevelLooseCount, 0);
  // A limit of 0 turns the easy start off. Without that rule 9 losses would pass the comparison
  // with 0. The last sub-level is set back to 1 first, so the losses are not dropped for another
  // reason.
  row->LevelEasyMaxRetryCount = 0;
  AnalyticsData::lastSubLevelIndex = 1;
  AnalyticsData::lastLevelLooseCount = 9;
  map->CheckLevelDifficulty();
  EXPECT_FALSE(AnalyticsData::IsEasyLevel);
}

TEST_F(LevelFlow, TheFirstRunLoadsLevelOneWithNoPopupAndNoCharge) {
  game->Energy(10);
  // The load is noted without any Run, so the first start skips both the popup and the icon's
  // flight.
  map->StartFirstLevel();
  EXPECT_EQ(Actions(), Journal{"load level of area 0"});
  EXPECT_EQ(game->ENERGY(), 10);
  EXPECT_FALSE(StartPopupShown());
  EXPECT_EQ(GameData::SelectionLevel, 0);
}

TEST_F(LevelFlow, AfterTheFirstRunTheLoginPlayButtonClosesThePopupInstead) {
  // Each entry breaks one condition of the first run and leaves the others alone, so any one of
  // them is enough to turn the button into a plain close. The entries act on the current fixture
  // and so must run after SetUp.
  const std::function<void()> setups[] = {
      [this] { game->gameData.areas[0].base().unlockedLevel = 2; },
      [this] { game->FTUE = false; },
      [this] { map->ForceUpdatePopOpen = true; },
      [this] { game->cards = 2; },
  };
  for (const auto& setup : setups) {
    TearDown();
    SetUp();
    setup();
    map->StartFirstLevel();
    EXPECT_EQ(Actions(), (Journal{"close login", "interstitial MAP_SCREEN"}));
  }
}

// ------------------------------------------------------------------ the cross-promotion gems

TEST_F(LevelFlow, TheOtherGamesGemsAreGivenOncePerInstallation) {
  dwtest::PlatformDoubles platform(engine());
  const struct {
    bool installed;
    int downloading, granted;
    // Only the first row pays: the other game is installed, its download was started from here and
    // nothing has been granted yet. Each later row changes one of these three.
    bool pays;
  } cases[] = {{true, 1, 0, true}, {true, 0, 0, false}, {true, 1, 1, false}, {false, 1, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.installed) + " " + std::to_string(c.downloading) + " " + std::to_string(c.granted));
    // The rows share one fixture, so the device list and both stored flags are rewritten each time
    // and the balance is read again before the call.
    platform.device->installed.clear();
    if (c.installed) platform.device->installed.insert("org.dishwold.grillmoor");
    dw::PlayerPrefs::SetInt("grillmoor_Downloading", c.downloading);
    dw::PlayerPrefs::SetInt("grillmoor_Intalled", c.granted);
    const double gems = game->GEM();
    map->Add_GEMS_Grillmoor_Installed();
    EXPECT_EQ(game->GEM(), gems + (c.pays ? 100 : 0));
    if (c.pays) {
      EXPECT_EQ(dw::PlayerPrefs::GetInt("grillmoor_Intalled", 0), 1);
      EXPECT_TRUE(log().Contains("Toast: 100 gems rewarded"));
      // The first call has stored the granted flag as 1, so calling again must leave the balance
      // at 100 more and not 200.
      map->Add_GEMS_Grillmoor_Installed();
      EXPECT_EQ(game->GEM(), gems + 100);
    }
  }
}

// ------------------------------------------------------------------ area presses

TEST_F(LevelFlow, AnAreaPressOpensItsListOrSaysWhy) {
  struct AreaCase {
    const char* name;
    int area;
    std::function<void()> setup;
    Journal does;  // besides the list itself
    int page;      // the page shown afterwards; -1: the press opened no list
  };
  const std::string why = "avatar alert " + StringConstant::Location + " | " +
                          StringConstant::Please_earn_all_glowes_in_previous_location_to_unlock_this_location + " | ";
  // Areas 0 to 4 open without an archive, while 5 to 7 need one. Downloads are numbered from the
  // first of those, so area 7 asks for download 7 - 5 = 2. Area 8 lies past the last one and gets
  // an answer only once all eight are unlocked.
  const AreaCase cases[] = {
      {"area 0", 0, [] {}, {}, 0},
      {"unlocked 1", 1, [this] { game->UnlockAreas(2); }, {}, 1},
      {"unlocked 4", 4, [this] { game->UnlockAreas(8); }, {}, 4},
      {"5 while a download runs", 5,
       [this] {
         game->UnlockAreas(8);
         LoadAssetBundle::DownLoadingAssetBundle = true;
       },
       {}, -1},
      {"6 with its archive", 6,
       [this] {
         game->UnlockAreas(8);
         bundles->available = true;
       },
       {"area menu 6", "list 6"}, 6},
      {"7 online without its archive", 7, [this] { game->UnlockAreas(8); }, {"download 2"}, -1},
      {"5 offline without its archive", 5,
       [this] {
         game->UnlockAreas(8);
         map->network = false;
       },
       {"alert " + StringConstant::Notice + " | " + StringConstant::Check_NetWork}, -1},
      {"locked 1", 1, [] {}, {why}, -1},
      {"locked 2 after area 1", 2, [this] { game->UnlockAreas(2); }, {why}, -1},
      {"locked 7", 7, [] {}, {why}, -1},
      {"beyond the last, cards still locked", 8, [] {}, {}, -1},
      {"beyond the last, every card unlocked", 8, [this] { game->UnlockAreas(8); },
       {"alert " + StringConstant::Location + " | " + StringConstant::Coming_Soon}, -1},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.setup();
    LevelManager::instance->CloselevelPanel();
    // Closing normally takes a moment to hide the list, so it is hidden directly. A list left over
    // from entering the map would otherwise pass for one opened by the press.
    PanelAt(GameManager::LEVEL_LIST)->SetActive(false);
    journal.clear();
    map->OnMapPlayPressed(c.area);
    Run(0.3);
    EXPECT_EQ(Actions(), c.does);
    // The pressed area is remembered even when its list does not open; only the designer's own
    // area index waits for a real opening.
    EXPECT_EQ(MapHelpGenerator::Instance()->tempAreaIndex, c.area);
    EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1);
    if (c.page >= 0) {
      EXPECT_TRUE(PageShown(c.page));
      EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), c.page);
      EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
    } else {
      EXPECT_FALSE(ListShown());
      EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), 0);
    }
  }
}

TEST_F(LevelFlow, ARefusedAreaPressKeepsTheAreaAndPlaysNoSound) {
  gate->refuse = true;
  map->OnMapPlayPressed(0);
  EXPECT_EQ(journal, (Journal{"gate 1"}));
  EXPECT_TRUE(sounds->played.empty());
  EXPECT_EQ(MapHelpGenerator::Instance()->tempAreaIndex, 0);
}

TEST_F(LevelFlow, ADownloadedAreaThatCannotShowFallsBackToAreaZero) {
  game->gameData.areas[0].base().unlockedLevel = 4;
  // No archive is available here, so area 6 cannot be shown. The fallback also picks the newest
  // unlocked level of area 0: 4 unlocked levels give index 3.
  MapScreen::Instance()->setBgImage(6);
  EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), 0);
  EXPECT_EQ(GameData::SelectionLevel, 3);
  EXPECT_TRUE(BgShown(0));
  EXPECT_FALSE(BgShown(6));
  EXPECT_TRUE(Noted("list 0"));
}

// ------------------------------------------------------------------ level buttons

TEST_F(LevelFlow, ALevelButtonOpensItsStartPopup) {
  game->gameData.areas[0].base().unlockedLevel = 3;
  game->gameData.areas[0].base().levelInfo[2].levelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
  PressLevelButton(2);
  EXPECT_EQ(State(), Constant::START_SCREEN);
  EXPECT_EQ(LevelDesigner::Instance()->LevelIndex(), 2);
  // The screen state changes at the press, but the popup takes time: at 0.15 s its panel is active
  // and not yet fully shown, at 0.2 s it is complete at scale 1.
  Run(0.15);
  EXPECT_TRUE(Shown(map->TargetPanel.get()));
  EXPECT_FALSE(StartPopupShown());
  Run(0.05);
  EXPECT_TRUE(StartPopupShown());
  EXPECT_FLOAT_EQ(map->TargetPanel->transform().GetChild(1)->localScale().x, 1);
  EXPECT_EQ(sounds->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), 1);
}

// A sub-level reached but never started keeps its waiting status until it is
// played; its level's button still opens the start popup.
TEST_F(LevelFlow, ALevelWhoseLastSubLevelWaitsToBePlayedStillOpensItsStartPopup) {
  game->gameData.areas[0].base().unlockedLevel = 2;
  game->gameData.areas[0].base().levelInfo[0].levelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
  game->gameData.areas[0].base().levelInfo[1].levelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
  Star(0, 0);
  Star(0, 1);
  game->Sub(0, 0, 2).subLevelStatus = LEVEL_STATUS::GOING_TO_UNLOCKED;
  game->Sub(0, 0, 2).starValue = 0;
  // The current level is a different one, so the index 0 expected below comes from the pressed
  // button.
  game->UserCurrentLevel(1);
  PressLevelButton(0);
  EXPECT_EQ(State(), Constant::START_SCREEN);
  EXPECT_EQ(LevelDesigner::Instance()->LevelIndex(), 0);
  Run(0.3);
  EXPECT_TRUE(StartPopupShown());
  EXPECT_EQ(Actions(), Journal{});
}

TEST_F(LevelFlow, ALevelWithAllThreeStarsShowsTheAlertInstead) {
  for (int sub = 0; sub < 3; ++sub) Star(0, sub);
  PressLevelButton(0);
  Run(0.3);
  EXPECT_EQ(Actions(), Journal{"alert " + StringConstant::Notice + " | " + StringConstant::Level_Alert});
  EXPECT_FALSE(Shown(map->TargetPanel.get()));
}

TEST_F(LevelFlow, ALockedLevelDoesNothing) {
  // Level index 5 is locked in a new game. The press still sounds, but unlike a level with all its
  // stars it gives no alert.
  PressLevelButton(5);
  Run(0.3);
  EXPECT_EQ(Actions(), Journal{});
  EXPECT_FALSE(Shown(map->TargetPanel.get()));
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1);
}

TEST_F(LevelFlow, APressThatCameFromNoLevelButtonIsLogged) {
  // With nothing selected the handler has no level to read. It catches the exception and logs it,
  // so the press is lost but the map goes on.
  dw::EventSystem::SetSelectedGameObject(nullptr);
  map->OpenTargetLevelPanel();
  Run(0.3);
  EXPECT_TRUE(log().Contains("Caught Exception :"));
  EXPECT_FALSE(Shown(map->TargetPanel.get()));
}

TEST_F(LevelFlow, LevelButtonsWaitWhileTheMapRefusesClicks) {
  // This check comes before the button sound, which is why the press is silent here and not for a
  // locked level.
  GameRewardDesigner::TransitingKey = true;
  PressLevelButton(0);
  Run(0.3);
  EXPECT_FALSE(Shown(map->TargetPanel.get()));
  EXPECT_TRUE(sounds->played.empty());
}

// ------------------------------------------------------------------ timings of the list and the popup

TEST_F(LevelFlow, OpenStartScreenShowsTheListThenThePopupAtThreeTenths) {
  // Two stages follow each other: the list's page is there at 0.1 s, when the state moves on to
  // the start screen, and the popup is complete at 0.3 s, still missing at 0.25 s.
  LevelManager::instance->CloselevelPanel();
  map->StartCoroutine(map->OpenStartScreen());
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
  Run(0.1);
  EXPECT_TRUE(PageShown(0));
  EXPECT_EQ(State(), Constant::START_SCREEN);
  Run(0.15);
  EXPECT_FALSE(StartPopupShown());
  Run(0.05);
  EXPECT_TRUE(StartPopupShown());
}

TEST_F(LevelFlow, ClosingTheListShrinksItAndTheNextOpeningGrowsItAgain) {
  map->CloseLevelPanel();
  // State and page change at once, while the list object stays active until the shrinking ends
  // within 0.1 s.
  EXPECT_EQ(State(), Constant::MAP_SCREEN);
  EXPECT_FALSE(PageShown(0));
  Run(0.1);
  EXPECT_FALSE(ListShown());
  dw::Transform* content = PanelAt(GameManager::LEVEL_LIST)->transform().GetChild(0);
  EXPECT_FLOAT_EQ(content->localScale().x, 0);
  map->StartCoroutine(map->OpenLevel(0));
  Run(0.1);
  EXPECT_GT(content->localScale().x, 0);
  EXPECT_LT(content->localScale().x, 0.95f);
  Run(0.1);
  // The content rests at 0.95 and not at 1, so a check for full scale on this child would never
  // succeed.
  EXPECT_FLOAT_EQ(content->localScale().x, 0.95f);
  EXPECT_TRUE(PageShown(0));
}

TEST_F(LevelFlow, ClosingTheStartPopupHidesItAtOnceAndPutsTheIconBack) {
  OpenStartPopup();
  // A marker value: the test only asks that closing replaces it.
  Constant::CurrentRecommendedMachine = MACHINE_IDS(5);
  map->CloseTargetLevelPanel();
  EXPECT_FALSE(Shown(map->TargetPanel.get()));
  EXPECT_FALSE(map->EnergyIcon->activeSelf());
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
  EXPECT_NE(Constant::CurrentRecommendedMachine, MACHINE_IDS(5));
  Run(0.1);
  EXPECT_FLOAT_EQ(map->EnergyIcon->transform().position().x, -5);
}

// ------------------------------------------------------------------ rooms and the bonus level

class SceneLoads : public LevelFlow {
 protected:
  // The scene files lie outside the default content, so loading by build index needs this root
  // first.
  void WithScenes() { engine().content().AddRoot(dwtest::FixturesDir().parent_path() / "map" / "fixtures"); }
  int SceneIndex() { return engine().activeScene().buildIndex; }
};

TEST_F(SceneLoads, ADecorationRoomLoadsAtSevenPlusItsIndex) {
  WithScenes();
  for (int room : {0, 2}) {
    SCOPED_TRACE(room);
    TearDown();
    SetUp();
    // The rebuilt fixture cannot be counted on to keep the root added earlier, so it is added
    // again before the load. Room 0 then leads to scene 7 and room 2 to scene 9.
    WithScenes();
    map->StartCoroutine(map->loadLivingRoomScene(room));
    EXPECT_EQ(State(), Constant::LIVING_DECOR_ROOM);
    EXPECT_TRUE(Shown(PanelAt(GameManager::GAME_LOADING)));
    Step(kDt);
    EXPECT_TRUE(map->loadingGame->GetBool("OpenGame"));
    Run(1.45);
    EXPECT_NE(SceneIndex(), 7 + room);
    Run(0.1);
    EXPECT_EQ(SceneIndex(), 7 + room);
  }
}

TEST_F(SceneLoads, TheBonusLevelLoadsSceneTen) {
  WithScenes();
  map->StartCoroutine(map->loadBonusScene());
  EXPECT_EQ(State(), Constant::BONUS_GAMEPLAY);
  EXPECT_TRUE(VexelConstant::IsBonusLevel);
  EXPECT_TRUE(Shown(PanelAt(GameManager::GAME_LOADING)));
  Run(1.6);
  EXPECT_EQ(SceneIndex(), 10);
}

TEST_F(SceneLoads, ASceneTheBuildLacksIsLoggedAndTheMapStays) {
  const int before = SceneIndex();
  const int state = State();
  // Only the scenes this build lacks: the rooms and the bonus level come with their own work.
  const bool bonus = !engine().ScenePath(10), room = !engine().ScenePath(8);
  if (bonus) map->StartCoroutine(map->loadBonusScene());
  if (room) map->StartCoroutine(map->loadLivingRoomScene(1));
  // Room 3 would work out as scene 7 + 3 = 10, the bonus level, so the room number has to be
  // checked before the sum is used.
  map->StartCoroutine(map->loadLivingRoomScene(3));
  Run(2);
  EXPECT_EQ(SceneIndex(), before);
  // A load that cannot happen must be turned down before the state, the bonus flag or the overlay
  // change, or the player would be stuck behind the loading screen.
  EXPECT_EQ(State(), state);
  EXPECT_FALSE(VexelConstant::IsBonusLevel);
  EXPECT_FALSE(Shown(PanelAt(GameManager::GAME_LOADING)));
  if (bonus) {
    EXPECT_TRUE(log().Contains("no scene 10 (the bonus level); the map stays"));
  }
  if (room) {
    EXPECT_TRUE(log().Contains("no scene 8 (decoration room 1); the map stays"));
  }
  EXPECT_TRUE(log().Contains("There is no decoration room 3"));
}

}  // namespace
}  // namespace maptest
