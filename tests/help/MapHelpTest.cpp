/*
 * Tests the map's tutorial driver from two sides. The gate, IsInValidPress, answers true to refuse
 * a press and moves the shown help on when it accepts one. The chain, CheckForHelp, is called once
 * for each frame and goes down an ordered set of rows until one acts or holds the frame, so a test
 * first sets the flags that put the rows above its own to rest. Many of those flags are static and
 * would leak into the next test if they were not reset. Recording doubles replace the panel
 * manager and the task designer, so openings can be compared as a list of names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HelpFixture.hpp"
#include "support/PlatformDoubles.hpp"
#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameRewardDesigner.hpp"
#include "economy/SpinRewardDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiModule.hpp"
#include "help/MapHelpDeiseigner.hpp"
#include "economy/FortuneWheel.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/LevelManager.hpp"
#include "map/SubLevelData.hpp"
#include "online/LoadAssetBundle.hpp"

namespace helptest {
namespace {

using P = MAP_HELP_POSTION_ID;
using H = MAP_HELP_ID;

// The map's panel manager, writing down what the chain opens.
class ChainMap : public GameManager {
 public:
  // Names in the order of opening, so a test can check sequence and repeats as well as presence.
  std::vector<std::string> opened;
  // Empty, so that the real manager's start-up does not run in a world without its scene.
  void Start() override {}
  void OpenRoomIntroPanel() override { opened.push_back("room intro"); }
  void OpenBonusPanel() override { opened.push_back("bonus"); }
  void OpenRoomCardPanel() override { opened.push_back("room card"); }
  void OpenSpinWheelPopUpPanel() override { opened.push_back("spin"); }
  void OpenGrillmoorAdsPopUpPanel() override { opened.push_back("cross-promotion"); }
  void OpenDailyTaskPanel() override { opened.push_back("daily tasks"); }
  void OpenCharcterShopPanel(bool) override { opened.push_back("outfits"); }
  void OpenDecorativeListPanel() override { opened.push_back("decoratives"); }
  void OpenTargetPanel() override { opened.push_back("objective"); }
};

class NoTasks : public TaskDesigner {
 public:
  // Off unless a test sets it, so the daily task row stays quiet in the other chain tests.
  bool due = false;
  bool IsAutoOpenTaskMenu() override { return due; }
};

// The map driver with step tables the test writes, the level of the first
// area under the test's hand, and a map panel manager that records.
class MapHelp : public HelpFixture {
 protected:
  void SetUp() override {
    HelpFixture::SetUp();
    platform = std::make_unique<dwtest::PlatformDoubles>(engine());
    engine().Module<dw::UiModule>();
    mapTable = Place<MapHelpDeiseigner>("MapHelpDeiseigner");
    Singleton<MapHelpDeiseigner>::Instance(mapTable);
    // The tests rely on their own entries alone, so whatever the table came with is dropped.
    mapTable->MapHelpData.clear();
    driver = Place<MapHelpGenerator>("MapHelpGenerator");
    Singleton<MapHelpGenerator>::Instance(driver);
    layer = Place<dw::Component>("Layer");
    driver->BlackAlpha = &layer->gameObject();  // the chain runs only with the scene's layer
    driver->LoadedMapHelp = true;
    map = Place<ChainMap>("GameManager");
    // The chain opens its panels through this static, which is how the calls reach the recorder.
    GameManager::Instance = map;
    tasks = Place<NoTasks>("TaskDesigner");
    Singleton<TaskDesigner>::Instance(tasks);
    list = Place<LevelManager>("LevelManager");
    LevelManager::instance = list;
    scroll = list->gameObject().AddComponent<dw::ScrollRect>();
    // Freezing and freeing the level list works on this entry; tests read the result from
    // scroll->enabled().
    list->ScrollRectList.push_back(scroll);
    // One help per id, each with a single step at its own press.
    for (auto [id, pos] : std::vector<std::pair<H, P>>{{H::HELP_GAME_START, P::HELP_POS_PLAY},
                                                        {H::HELP_GAME_UPGRADE, P::HELP_POS_UPGRADE},
                                                        {H::HELP_GAME_AVATAR, P::HELP_POS_AVTAR},
                                                        {H::HELP_GAME_NO_BURN, P::HELP_POS_NO_BURN},
                                                        {H::HELP_GAME_EXTRA_TIP, P::HELP_POS_EXTRA_TIP},
                                                        {H::HELP_GAME_INSTANT_COOK, P::HELP_POS_INSTANT_COOK},
                                                        {H::HELP_GAME_CARD_OPEN, P::HELP_POS_CARD_OPEN},
                                                        {H::HELP_GAME_DAILY_TASK_HELP, P::HELP_POS_DAILY_TASK},
                                                        {H::HELP_GAME_DECOR_ROOM_HELP, P::HELP_POS_DECOR_ROOM},
                                                        {H::HELP_GAME_DECOR_GENERIC_HELP, P::HELP_POS_DECOR_ROOM},
                                                        {H::HELP_GAME_SECOND_LEVEL_HELP, P::HELP_POS_LEVEL},
                                                        {H::HELP_GAME_LEVEL_REPLAY_HELP, P::HELP_POS_LEVEL_6B},
                                                        {H::HELP_GAME_STOVE_PURCHASE, P::HELP_POS_UPGRADE}}) {
      // The start step comes after the help's own press, so one accepted press leaves the help
      // showing at step 1 and a second one ends it.
      Help(id, {pos, P::HELP_POS_START});
    }
    // This help has two presses of its own, the room button and then the card, and ends after the
    // second.
    Help(H::HELP_GAME_DECOR_SECOND_ROOM_HELP, {P::HELP_POS_DECOR_ROOM, P::HELP_POS_DECOR_ROOM_CARD});
    // The map's rows act on this screen; the start screen has rows of its own, and the test for
    // those changes the state.
    Constant::CurrentState(Constant::MAP_SCREEN);
  }
  void TearDown() override {
    // The platform doubles were built on the engine, so they go before the base class takes the
    // engine down.
    platform.reset();
    HelpFixture::TearDown();
  }
  // These classes keep state in static fields that outlive the fixture. A download or popup flag
  // left on by one test would change the gate's answers in the next.
  void ResetStatics() override {
    HelpFixture::ResetStatics();
    LoadAssetBundle::ResetStatics();
    GameRewardDesigner::ResetStatics();
    SpinRewardDesigner::ResetStatics();
    LevelManager::ResetStatics();
  }

  // Appends without looking for an entry of the same id. The driver uses the first match, so a
  // later duplicate has no effect, and a test that wants to replace a help has to insert its entry
  // at the front.
  void Help(H id, std::vector<P> positions) {
    MAP_HELP_DATA data;
    data.MapHelpId = id;
    for (P p : positions) {
      MAP_HELP_STEPS s;
      s.Step_Id = p;
      data.MapHelpSteps.push_back(s);
    }
    mapTable->MapHelpData.push_back(data);
  }
  // The area is set before the help starts because several helps take their press on one area
  // alone. A failed assertion leaves this helper, not the test.
  void Start(H id, int tempArea = 0) {
    driver->tempAreaIndex = tempArea;
    driver->CreateHelp(id);
    ASSERT_TRUE(driver->isShowingHelp) << static_cast<int>(id);
  }
  // A level button of the list as the pressed control.
  void PressedLevel(int number) {
    if (!button) button = Place<SubLevelData>("LevelButton");
    button->levelNumber = number;
    // The gate learns which level was pressed from the event system's selected object, so the
    // button has to be selected before the gate is asked.
    dw::EventSystem::SetSelectedGameObject(&button->gameObject());
  }
  // Not a plain query: when the press is accepted the shown help advances, so asking twice can
  // give two different answers.
  bool Refused(P pos) { return driver->IsInValidPress(pos); }
  static MAP_HELP_STEPS MapStep(P pos) {
    MAP_HELP_STEPS s;
    s.Step_Id = pos;
    return s;
  }

  std::unique_ptr<dwtest::PlatformDoubles> platform;
  MapHelpDeiseigner* mapTable = nullptr;
  MapHelpGenerator* driver = nullptr;
  dw::Component* layer = nullptr;
  ChainMap* map = nullptr;
  NoTasks* tasks = nullptr;
  LevelManager* list = nullptr;
  SubLevelData* button = nullptr;
  dw::ScrollRect* scroll = nullptr;
};

// ------------------------------------------------------------------ the gate

TEST_F(MapHelp, WithoutAHelpEveryPressPassesUnlessAnAreaDownloads) {
  for (int p = 0; p <= 17; ++p) EXPECT_FALSE(Refused(static_cast<P>(p))) << p;
  // A download refuses all these presses even with no help on show.
  LoadAssetBundle::DownLoadingAssetBundle = true;
  for (int p = 0; p <= 17; ++p) EXPECT_TRUE(Refused(static_cast<P>(p))) << "downloading " << p;
}

TEST_F(MapHelp, AShownHelpTakesOnlyItsOwnPressAndWalksWhereTheScreenChanges) {
  // An accepted press adds one to the step count; walks tells whether it also sets IsWalking,
  // which happens where the press leads to another screen.
  struct Case {
    H help;
    int tempArea;
    P press;
    bool accepted;
    bool walks;
  };
  // The same press can turn on the area: the outfit help takes its press on area 0 and the daily
  // task help on area 1. The stove help accepts the purchase item although its table step names
  // the upgrade position, and does so without walking.
  const Case cases[] = {
      {H::HELP_GAME_START, 1, P::HELP_POS_PLAY, false, false},
      {H::HELP_GAME_START, 0, P::HELP_POS_PLAY, true, true},
      {H::HELP_GAME_START, 0, P::HELP_POS_NONE, false, false},
      {H::HELP_GAME_AVATAR, 0, P::HELP_POS_AVTAR, true, true},
      {H::HELP_GAME_AVATAR, 1, P::HELP_POS_AVTAR, false, false},
      {H::HELP_GAME_NO_BURN, 0, P::HELP_POS_NO_BURN, true, true},
      {H::HELP_GAME_NO_BURN, 0, P::HELP_POS_EXTRA_TIP, false, false},
      {H::HELP_GAME_EXTRA_TIP, 0, P::HELP_POS_EXTRA_TIP, true, true},
      {H::HELP_GAME_EXTRA_TIP, 0, P::HELP_POS_INSTANT_COOK, false, false},
      {H::HELP_GAME_INSTANT_COOK, 0, P::HELP_POS_INSTANT_COOK, true, true},
      {H::HELP_GAME_INSTANT_COOK, 0, P::HELP_POS_NO_BURN, false, false},
      {H::HELP_GAME_CARD_OPEN, 0, P::HELP_POS_CARD_OPEN, true, true},
      {H::HELP_GAME_DAILY_TASK_HELP, 0, P::HELP_POS_DAILY_TASK, false, false},
      {H::HELP_GAME_DAILY_TASK_HELP, 1, P::HELP_POS_DAILY_TASK, true, true},
      // Help 8 takes its press on any area (started on area 0 it would lock the map).
      {H::HELP_GAME_DECOR_ROOM_HELP, 0, P::HELP_POS_DECOR_ROOM, true, true},
      {H::HELP_GAME_DECOR_ROOM_HELP, 2, P::HELP_POS_DECOR_ROOM, true, true},
      {H::HELP_GAME_DECOR_GENERIC_HELP, 0, P::HELP_POS_DECOR_ROOM, true, true},
      {H::HELP_GAME_UPGRADE, 0, P::HELP_POS_MACHINE_PURCHASE_ITEM, false, false},
      {H::HELP_GAME_STOVE_PURCHASE, 0, P::HELP_POS_MACHINE_PURCHASE_ITEM, true, false},
      {H::HELP_GAME_STOVE_PURCHASE, 0, P::HELP_POS_BUTTON, false, false},
  };
  for (const Case& c : cases) {
    // An accepted case leaves its help showing at the second step and may leave IsWalking set.
    // Both are cleared by hand so that the next case begins fresh.
    driver->isShowingHelp = false;
    driver->IsWalking = false;
    Start(c.help, c.tempArea);
    const int step = driver->stepCount;
    // The gate is asked once per case, because the question itself advances the help. The count
    // and the walking flag are read after it.
    EXPECT_EQ(!Refused(c.press), c.accepted) << "help " << static_cast<int>(c.help) << " press " << static_cast<int>(c.press);
    EXPECT_EQ(driver->stepCount, step + (c.accepted ? 1 : 0)) << "help " << static_cast<int>(c.help);
    EXPECT_EQ(driver->IsWalking, c.walks) << "help " << static_cast<int>(c.help);
  }
}

TEST_F(MapHelp, TheUpgradeHelpAdvancesOnEitherPressAtAnyStep) {
  Help(H::HELP_GAME_UPGRADE, {});  // the first entry serves
  Start(H::HELP_GAME_UPGRADE);
  // The step names the upgrade position, yet the button is accepted too and the count goes to 1.
  EXPECT_FALSE(Refused(P::HELP_POS_BUTTON)) << "the button at the upgrades step";
  EXPECT_EQ(driver->stepCount, 1);
  EXPECT_FALSE(driver->IsWalking) << "the upgrade button leaves the screen as it is";
  // Now the start step is current and the tab is still taken. It is the second of two steps, so
  // the help ends and its completed flag is set.
  EXPECT_FALSE(Refused(P::HELP_POS_UPGRADE)) << "the tab at the start step";
  EXPECT_FALSE(driver->isShowingHelp);
  EXPECT_TRUE(game->IsGameUpgradeHelpCompleted());
}

TEST_F(MapHelp, TheSecondLevelHelpTakesOnlyTheSecondLevelAndSwitchesScrollingBackOn) {
  Start(H::HELP_GAME_SECOND_LEVEL_HELP);
  // Frozen beforehand, so that the enabled list further down can be put down to the accepted
  // press.
  list->StopScroll();
  PressedLevel(0);
  EXPECT_TRUE(Refused(P::HELP_POS_LEVEL));
  // Level numbers count from 0, so 1 is the second level.
  PressedLevel(1);
  At(1, 0, 0);
  EXPECT_TRUE(Refused(P::HELP_POS_LEVEL)) << "on another area";
  At(0, 0, 0);
  EXPECT_FALSE(Refused(P::HELP_POS_LEVEL));
  EXPECT_TRUE(driver->IsWalking);
  EXPECT_TRUE(scroll->enabled());
  EXPECT_EQ(driver->GetStepID(), P::HELP_POS_START);
  // Clears the walking left by the level press; otherwise the check after the start button could
  // not tell whose it was.
  driver->ResetWalking();
  EXPECT_FALSE(Refused(P::HELP_POS_START)) << "the start button advances without walking";
  EXPECT_FALSE(driver->IsWalking);
  EXPECT_FALSE(driver->isShowingHelp);
}

TEST_F(MapHelp, TheSecondRoomsCardIsTakenOnAnyArea) {
  Start(H::HELP_GAME_DECOR_SECOND_ROOM_HELP, 0);
  EXPECT_TRUE(Refused(P::HELP_POS_DECOR_ROOM_CARD)) << "not before the room button";
  // The two presses are accepted in table order, and the second one ends the help.
  EXPECT_FALSE(Refused(P::HELP_POS_DECOR_ROOM));
  EXPECT_FALSE(Refused(P::HELP_POS_DECOR_ROOM_CARD));
  EXPECT_FALSE(driver->isShowingHelp);
}

TEST_F(MapHelp, AFlyingKeyRefusesUnlessARewardPopupOrADecorativePanelIsUp) {
  GameRewardDesigner::TransitingKey = true;
  EXPECT_TRUE(Refused(P::HELP_POS_NONE));
  GameRewardDesigner::PopUpOpened = true;
  EXPECT_FALSE(Refused(P::HELP_POS_NONE)) << "the reward popup's own buttons";
  // Each exception is switched off before the next is tried, so each has to let the press through
  // by itself while the key is still flying.
  GameRewardDesigner::PopUpOpened = false;
  SpinRewardDesigner::createPopUp = true;
  EXPECT_FALSE(Refused(P::HELP_POS_NONE));
  SpinRewardDesigner::createPopUp = false;
  GameManager::DecorativePanelOpen = true;
  EXPECT_FALSE(Refused(P::HELP_POS_NONE));
  GameManager::DecorativePanelOpen = false;
  GameRewardDesigner::OpeningDecorativePurchasePopUp = true;
  EXPECT_FALSE(Refused(P::HELP_POS_NONE));
}

TEST_F(MapHelp, TheUpgradeOutfitAndDailyTaskFlagsAreSavedWhenTheirHelpsEnd) {
  struct Case {
    H help;
    P press;
    int tempArea;
    // A lambda without captures converts to this plain function pointer, so each row can name the
    // flag it reads.
    bool (*flag)(GameData&);
  };
  const Case cases[] = {
      {H::HELP_GAME_UPGRADE, P::HELP_POS_UPGRADE, 0, [](GameData& g) { return g.IsGameUpgradeHelpCompleted(); }},
      {H::HELP_GAME_AVATAR, P::HELP_POS_AVTAR, 0, [](GameData& g) { return g.IsAvatarHelpCompleted(); }},
      {H::HELP_GAME_DAILY_TASK_HELP, P::HELP_POS_DAILY_TASK, 1, [](GameData& g) { return g.IsDailyTaskHelpCompleted(); }},
  };
  for (const Case& c : cases) {
    // Put in front, this one-step entry is found before the fixture's two-step one, so a single
    // accepted press ends the help and runs its completion.
    mapTable->MapHelpData.insert(mapTable->MapHelpData.begin(), MAP_HELP_DATA{c.help, {MapStep(c.press)}});
    Start(c.help, c.tempArea);
    // Counted after the start and before the press, so a higher count afterwards comes from ending
    // the help.
    const size_t saves = log().Count("Saved Data");
    EXPECT_FALSE(Refused(c.press));
    EXPECT_FALSE(driver->isShowingHelp);
    EXPECT_TRUE(c.flag(*game)) << static_cast<int>(c.help);
    EXPECT_GT(log().Count("Saved Data"), saves) << "saved at once: help " << static_cast<int>(c.help);
  }
}

TEST_F(MapHelp, FirstTimeHelpOffStartsNothingAndTheGateActsAsWithout) {
  game->FTUE = false;
  driver->CreateHelp(H::HELP_GAME_AVATAR);
  EXPECT_FALSE(driver->isShowingHelp);
  EXPECT_FALSE(Refused(P::HELP_POS_NONE));
  // With first-time help on, this level gets the upgrade help on the start screen, as the next
  // test shows.
  At(0, 2, 0);
  EXPECT_FALSE(driver->IsGoingToShowHelp()) << "the reward popups must not wait for a help that never comes";
}

// ------------------------------------------------------------------ the chain

TEST_F(MapHelp, StartScreenRowsActOnlyOnTheStartScreen) {
  At(0, 2, 0);
  driver->CheckForHelp();
  EXPECT_FALSE(driver->isShowingHelp) << "on the map";
  Constant::CurrentState(Constant::START_SCREEN);
  // Two flags with different effects here: TransitKey, a flight about to start, holds the start
  // screen's rows, while TransitingKey, a flight under way, does not. On the map the second one
  // holds the rows as well.
  GameRewardDesigner::TransitKey = true;
  driver->CheckForHelp();
  EXPECT_FALSE(driver->isShowingHelp) << "a key flight about to start holds it";
  GameRewardDesigner::TransitKey = false;
  GameRewardDesigner::TransitingKey = true;  // the start screen's rows let a flying key be
  driver->CheckForHelp();
  EXPECT_EQ(driver->helpId, H::HELP_GAME_UPGRADE);
  EXPECT_TRUE(map->opened.empty());
}

TEST_F(MapHelp, TheChainActsOnceAFrameAndAFailingGuardEndsTheFrame) {
  VexelConstant::IS_ROOM_AB_AVAILABLE = false;
  VexelConstant::FREE_SPIN_AVAILABLE = true;
  // Six open levels are the least the spin row asks for.
  game->UnlockedLevel(6);
  GameRewardDesigner::TransitingKey = true;
  driver->CheckForHelp();
  EXPECT_TRUE(map->opened.empty()) << "a flying key holds every map row";
  GameRewardDesigner::TransitingKey = false;
  // Each call stands for one frame and lets one row act: the spin first, then the sale check, then
  // the cross-promotion.
  driver->CheckForHelp();
  EXPECT_EQ(map->opened, (std::vector<std::string>{"spin"}));
  driver->CheckForHelp();  // the sale check: no popup of its own
  EXPECT_TRUE(VexelConstant::CHECK_SALE_ON_GAME_START);
  EXPECT_EQ(map->opened.size(), 1u);
  driver->CheckForHelp();
  EXPECT_EQ(map->opened.back(), "cross-promotion");
}

TEST_F(MapHelp, TheFreeSpinWaitsForTheSixthLevelOfTheFirstCard) {
  VexelConstant::IS_ROOM_AB_AVAILABLE = false;
  VexelConstant::FREE_SPIN_AVAILABLE = true;
  game->UnlockedLevel(5);
  // With 5 levels the spin row does not apply and does not hold the frame, so the same call goes
  // on to the sale check.
  driver->CheckForHelp();
  EXPECT_TRUE(VexelConstant::CHECK_SALE_ON_GAME_START) << "5 levels: the spin row is passed over";
  EXPECT_FALSE(VexelConstant::FREE_SPIN_OPENED);
  // The sale check is made due again, so both calls start from the same state and differ in the
  // level count alone.
  VexelConstant::CHECK_SALE_ON_GAME_START = false;
  game->UnlockedLevel(6);
  driver->CheckForHelp();
  EXPECT_TRUE(VexelConstant::FREE_SPIN_OPENED);
}

TEST_F(MapHelp, AWheelPanelWithoutItsWheelIsNeverOpenedAndTheChainGoesOn) {
  VexelConstant::IS_ROOM_AB_AVAILABLE = false;
  VexelConstant::FREE_SPIN_AVAILABLE = true;
  game->UnlockedLevel(6);
  dw::GameObject* panel = engine().CreateGameObject("SpinWheelPanel");
  // The panel has a child but no FortuneWheel anywhere in it. Tests that set no panel at all still
  // get the spin, so it is a known panel without a wheel that stops it.
  engine().CreateGameObject("Content")->transform().SetParent(&panel->transform());
  map->SpinWheelPanel = panel;
  driver->CheckForHelp();
  EXPECT_TRUE(map->opened.empty()) << "no close button and no back key would take it away";
  // The row is marked as done although nothing opened. Without that it would claim each following
  // frame and the sale check would never get its turn.
  EXPECT_TRUE(VexelConstant::FREE_SPIN_OPENED);
  driver->CheckForHelp();
  EXPECT_TRUE(VexelConstant::CHECK_SALE_ON_GAME_START) << "the rows below it still act";

  // With its wheel in the panel the free spin is offered.
  VexelConstant::FREE_SPIN_OPENED = false;
  VexelConstant::CHECK_SALE_ON_GAME_START = false;
  // The wheel goes on the child, not on the panel itself, so the search has to look below the
  // panel.
  panel->transform().GetChild(0)->gameObject().AddComponent<FortuneWheel>();
  driver->CheckForHelp();
  EXPECT_EQ(map->opened, (std::vector<std::string>{"spin"}));
}

TEST_F(MapHelp, OnTheTenthLevelWithSubLevelACurrentTheCardHelpWaitsAndNothingBelowActs) {
  VexelConstant::FREE_SPIN_AVAILABLE = true;
  game->UnlockedLevel(10);
  // Makes sure the tenth level, index 9, starts on sub-level A; the wait checked next depends on
  // it.
  ASSERT_EQ(game->getUnlockedSubLevel(0, 9), 0);
  driver->CheckForHelp();
  EXPECT_FALSE(driver->isShowingHelp);
  // The spin is available and 10 levels are more than the 6 it needs, so an empty list shows that
  // the waiting card help holds back the rows below.
  EXPECT_TRUE(map->opened.empty());
  EXPECT_FALSE(VexelConstant::CHECK_SALE_ON_GAME_START);
  // Moving on to sub-level B is the one change, and it lets the card help start on the next frame.
  game->gameData.areas[0].base().levelInfo[9].userCurrentSubLevel = 1;
  driver->CheckForHelp();
  EXPECT_EQ(driver->helpId, H::HELP_GAME_CARD_OPEN);
}

TEST_F(MapHelp, EveryFourthMatchOffersTheOutfitsThenTheDecorativesThenTheObjective) {
  VexelConstant::IS_ROOM_AB_AVAILABLE = false;
  // The sale check counts as made and the cross-promotion as shown, so neither takes a frame ahead
  // of the rows tested here.
  VexelConstant::CHECK_SALE_ON_GAME_START = true;
  VexelConstant::GrillmoorPopOpen = true;
  VexelConstant::MATCH_COUNT = 4;
  GameRewardDesigner::OpenObjectiveScreen = true;
  // Three rows take one frame each. The fourth frame shows that none of them opens again, although
  // the match count is still 4.
  for (int frame = 0; frame < 4; ++frame) driver->CheckForHelp();
  EXPECT_EQ(map->opened, (std::vector<std::string>{"outfits", "decoratives", "objective"}));
  EXPECT_FALSE(GameRewardDesigner::OpenObjectiveScreen);
}

TEST_F(MapHelp, TheObjectiveOfTheSeventhLevelBecomesTheReplayHelpOrScrollsOnWithoutIt) {
  VexelConstant::IS_ROOM_AB_AVAILABLE = false;
  VexelConstant::CHECK_SALE_ON_GAME_START = true;
  VexelConstant::GrillmoorPopOpen = true;
  game->UnlockedLevel(7);
  GameRewardDesigner::OpenObjectiveScreen = true;
  driver->CheckForHelp();
  EXPECT_EQ(driver->helpId, H::HELP_GAME_LEVEL_REPLAY_HELP);
  // Scrolling is stopped so that the level the help points at stays in place.
  EXPECT_FALSE(scroll->enabled()) << "the list holds still under the replay help";
  // No steps for it: the list is not left frozen.
  driver->isShowingHelp = false;
  // Without an entry the replay help cannot start, so the freeze that goes with it must not stay
  // on.
  mapTable->MapHelpData.clear();
  GameRewardDesigner::OpenObjectiveScreen = true;
  driver->CheckForHelp();
  EXPECT_FALSE(driver->isShowingHelp);
  EXPECT_TRUE(scroll->enabled());
}

TEST_F(MapHelp, WithThePromotedGameInstalledTheTailGoesOnToTheDailyTasks) {
  VexelConstant::IS_ROOM_AB_AVAILABLE = false;
  VexelConstant::CHECK_SALE_ON_GAME_START = true;
  // The promoted game, by the package the settings name, is on the device.
  platform->device->installed.insert(
      engine().Module<dw::PlatformModule>().settings().GetString("crosspromo.grillmoorPackageId"));
  tasks->due = true;
  // One call is enough: with the game installed the cross-promotion row is passed over in the same
  // frame and the daily tasks are reached.
  driver->CheckForHelp();
  EXPECT_EQ(map->opened, (std::vector<std::string>{"daily tasks"}));
  // The popup's flag stays unset, because it was passed over and not shown.
  EXPECT_FALSE(VexelConstant::GrillmoorPopOpen);
}

TEST_F(MapHelp, TheFacebookRewardIsPaidWithItsFlagAndAnnouncedOnce) {
  VexelConstant::IS_ROOM_AB_AVAILABLE = false;
  VexelConstant::CHECK_SALE_ON_GAME_START = true;
  VexelConstant::GrillmoorPopOpen = true;
  platform->social->loggedIn = true;
  const double gems = game->GEM();
  // The 50 gems are credited here, together with the flag. The chain later announces them and pays
  // nothing.
  game->setFBReward();
  EXPECT_EQ(game->GEM(), gems + 50) << "credited with the flag";
  EXPECT_TRUE(game->IsFacebookRewardGiven());
  GameRewardDesigner* rewards = GameRewardDesigner::Instance();
  driver->CheckForHelp();
  EXPECT_TRUE(GameRewardDesigner::createPopUp);
  // The popup is told that the gems are already paid; otherwise they could be credited a second
  // time.
  EXPECT_TRUE(rewards->GenericRewardsPaid) << "announced as paid, not paid again";
  EXPECT_EQ(rewards->GenericGemRewardValue, 50);
  // Cleared by the announcement, so later frames do not bring the popup up again.
  EXPECT_FALSE(VexelConstant::GiveFbReward);
  GameRewardDesigner::createPopUp = false;
  // The flag is already set, so this call adds nothing and the total stays at 50 above the start.
  game->setFBReward();
  EXPECT_EQ(game->GEM(), gems + 50) << "once";
}

// Every key of the first area won opens the second area's card; the bonus
// popup comes by itself once that area has more than eight levels open, once
// a run of the game.
TEST_F(MapHelp, TheFreeBonusRunIsOfferedOnceTheSecondAreaHasItsNinthLevelOpen) {
  VexelConstant::IS_ROOM_AB_AVAILABLE = false;
  VexelConstant::FREE_BONUS_LEVEL_AVAILABLE = true;
  LevelDesigner& levels = *LevelDesigner::Instance();
  const int firstArea = static_cast<int>(levels.areaData.at(0).levelData.size());
  AreaRecord& area0 = game->gameData.areas[0];
  // Opening the levels is not enough for the next card. Each sub-level also has to be played and
  // hold a star, which the loop below fills in for the whole area.
  area0.base().unlockedLevel = firstArea;
  for (int level = 0; level < firstArea; ++level)
    for (SUB_LEVEL_INFO& sub : area0.base().levelInfo[static_cast<size_t>(level)].subLevelInfo) {
      sub.subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
      sub.starValue = 1;
    }
  // The rest of the test depends on the second area being open, so it stops here if the filled-in
  // save did not achieve that.
  ASSERT_EQ(game->GetUnlockedAreaCardCount(), 2);
  // Otherwise the outfit help would be due and take the frames meant for the bonus row.
  game->setAvtarHelpCompleted(true);  // the first outfit opened on the way
  AreaRecord& area1 = game->gameData.areas[1];
  // Eight is the last count that is not enough, since the row asks for more than eight.
  area1.base().unlockedLevel = 8;
  // Several frames, so that rows ahead of the bonus have had their turn and cannot be the reason
  // it is missing.
  for (int frame = 0; frame < 4; ++frame) driver->CheckForHelp();
  EXPECT_FALSE(driver->isShowingHelp);
  EXPECT_TRUE(std::find(map->opened.begin(), map->opened.end(), "bonus") == map->opened.end());
  EXPECT_FALSE(VexelConstant::DAILY_SERVE_OPENDED);

  // Drops whatever the other rows opened in those frames, so the next comparison sees the bonus
  // alone.
  map->opened.clear();
  area1.base().unlockedLevel = 9;  // level 8-A of the second area won
  driver->CheckForHelp();
  EXPECT_EQ(map->opened, (std::vector<std::string>{"bonus"}));
  EXPECT_TRUE(VexelConstant::DAILY_SERVE_OPENDED);
  // The area still qualifies, so it is the flag set by the first opening that keeps the popup from
  // coming back.
  driver->CheckForHelp();
  EXPECT_EQ(std::count(map->opened.begin(), map->opened.end(), "bonus"), 1) << "once a run";
}

}  // namespace
}  // namespace helptest
