/*
 * Runs the shipped map hub over the fixture's doubles and checks what it shows, opens and reports.
 * A test sets the save, an advertisement flag or a static, steps the engine so the hub picks it
 * up, then reads objects by path or compares the journal. OpenMap empties the journal and the
 * played sounds at its end, so the expected lists hold just what the test caused afterwards.
 * Whatever the entry itself should react to must therefore be set before OpenMap, while the state
 * the hub polls can change later and needs one Step. The sale test at the end uses a hub made in
 * code instead of the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "HubFixture.hpp"
#include "core/StringConstant.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/platform/Preferences.hpp"
#include "progression/DecorConstants.hpp"

namespace maptest {
namespace {

class MapHub : public ShippedHub {};

TEST_F(MapHub, NothingChangesBeforeTheSaveIsLoaded) {
  // SetUp leaves this flag true, so it has to be lowered before the scene loads. The levels, the
  // advertisements and the tasks are all made favourable first, so the missing save is the one
  // reason left for the buttons to stay hidden. Raising the flag later then brings them out within
  // a single frame.
  GameData::loadedGameData = false;
  SecondArea(20);
  ads->video = ads->trigger = true;
  TaskDesigner::DailyTaskEnable = true;
  OpenMap(2);
  EXPECT_FALSE(HubShown("BonusGroup"));
  EXPECT_FALSE(HubShown("RoomButton"));
  EXPECT_FALSE(HubShown("DailyTask/Entry"));
  EXPECT_TRUE(HubShown("DailyTask/TaskLock"));
  EXPECT_FALSE(HubShown("TriggerAd"));
  EXPECT_FALSE(HubShown("WatchVideo"));
  EXPECT_FALSE(VexelConstant::IsRoomAvailable);
  EXPECT_EQ(TextOf("Canvas/CurrencyBar/GemBar/Value"), "");

  GameData::loadedGameData = true;
  Step(kDt);
  EXPECT_TRUE(HubShown("BonusGroup"));
  EXPECT_TRUE(HubShown("RoomButton"));
  EXPECT_TRUE(HubShown("DailyTask/Entry"));
  EXPECT_TRUE(HubShown("TriggerAd"));
  EXPECT_TRUE(HubShown("WatchVideo"));
}

TEST_F(MapHub, TheLabelsAreSetAtLoadAndFollowALanguageChange) {
  OpenMap();
  EXPECT_EQ(TextOf(std::string(kHub) + "BonusGroup/DailyBonus/Label"), "FREE");
  EXPECT_EQ(TextOf(std::string(kHub) + "DailyTask/Entry/Label"), "Tasks");
  EXPECT_EQ(TextOf(std::string(kHub) + "Decoratives/Label"), "Decor");
  EXPECT_EQ(TextOf(std::string(kHub) + "RoomButton/Label"), "Home");
  Localise::Instance()->selectLanguage("Russian");
  // Proves the flag was raised at all; otherwise finding it lowered a frame later would say
  // nothing about the hub having handled the change.
  ASSERT_TRUE(StringConstant::LangChanged);
  Step(kDt);
  EXPECT_FALSE(StringConstant::LangChanged);
  EXPECT_EQ(TextOf(std::string(kHub) + "Decoratives/Label"), StringConstant::Decor);
  // Guards the label comparison above: had the switch left the English word in place, label and
  // constant would still agree and the test would pass without any translation.
  EXPECT_NE(StringConstant::Decor, "Decor");
  EXPECT_EQ(FontOf(std::string(kHub) + "Decoratives/Label"), Localise::getFont());
  // The Android games-service button shows, the other platform's does not.
  EXPECT_TRUE(HubShown("GamesServiceAndroid"));
  EXPECT_FALSE(HubShown("GamesServiceIos"));
}

TEST_F(MapHub, TheButtonsFollowTheProgress) {
  // The first four members are what the row sets, the last four what the hub must show. freeFace
  // matters only when bonus is true, as it tells which of the group's two faces is up.
  struct Case {
    int cards, areaOneLevels;
    bool freeRun, roomsOn;
    bool bonus, freeFace, tasks, room;
  };
  // The rows stand on both sides of each threshold in area 1: the room needs 2 levels, the bonus
  // group 9 and the task entry 15, all with two area cards. At 14 levels, for example, bonus and
  // room show but tasks do not, and at 15 all three do.
  const Case cases[] = {
      {1, 1, false, true, false, false, false, false},
      {2, 1, false, true, false, false, false, false},
      {2, 2, false, true, false, false, false, true},
      {2, 2, false, false, false, false, false, false},  // rooms switched off
      {2, 8, true, true, false, false, false, true},
      {2, 9, true, true, true, true, false, true},
      {2, 9, false, true, true, false, false, true},
      {2, 14, false, true, true, false, false, true},
      {2, 15, false, true, true, false, true, true},
      {1, 20, true, true, false, false, false, false},  // one card: area 1's levels do not count
  };
  // One scene serves all rows, so the hub must also hide again what an earlier row showed. The
  // last row depends on this: it follows one with everything visible and expects nothing.
  OpenMap();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cards) + " cards, area 1 at " + std::to_string(c.areaOneLevels));
    SecondArea(c.areaOneLevels);
    // SecondArea sets the card count to 2 itself, so the row's own count has to be written after
    // it. In the other order the one-card rows would run with two cards.
    game->cards = c.cards;
    VexelConstant::FREE_BONUS_LEVEL_AVAILABLE = c.freeRun;
    VexelConstant::IS_ROOM_AB_AVAILABLE = c.roomsOn;
    Step(kDt);
    EXPECT_EQ(HubShown("BonusGroup"), c.bonus);
    if (c.bonus) {
      EXPECT_EQ(HubShown("BonusGroup/DailyBonus"), c.freeFace);
      EXPECT_EQ(HubShown("BonusGroup/GoldenBonus"), !c.freeFace);
    }
    EXPECT_EQ(HubShown("DailyTask/Entry"), c.tasks);
    EXPECT_EQ(HubShown("RoomButton"), c.room);
  }
}

TEST_F(MapHub, TheDailyTaskButtonLeavesItsLockedLookOnlyWhileTasksAreSwitchedOn) {
  // With 15 levels the entry is shown whether tasks are switched on or not; the switch decides
  // only between the locked look and the real button.
  TaskDesigner::DailyTaskEnable = false;
  SecondArea(15);
  OpenMap();
  EXPECT_TRUE(HubShown("DailyTask/Entry"));
  EXPECT_TRUE(HubShown("DailyTask/TaskLock"));
  EXPECT_FALSE(HubShown("DailyTask/Button"));

  TaskDesigner::DailyTaskEnable = true;
  Step(kDt);
  EXPECT_FALSE(HubShown("DailyTask/TaskLock"));
  EXPECT_TRUE(HubShown("DailyTask/Button"));
  // Not set up before: the reset countdown starts and the tasks are made.
  EXPECT_EQ(Actions(), Journal{"tasks init"});
  EXPECT_EQ(TimerRewardsEngine::CURRENCY_STATUS[TimerRewardsEngine::DAILY_TASK], TimerRewardsEngine::STATUS_PROGRESS);
  EXPECT_FALSE(HubShown("DailyTask/Button/Caution"));
  tasks->available = true;
  Step(kDt);
  EXPECT_TRUE(HubShown("DailyTask/Button/Caution"));
  // The level list's opening gives the button its pink look.
  Hub()->CheckPinkButton();
  EXPECT_EQ(Get<dw::Image>(std::string(kHub) + "DailyTask/Button")->sprite().name, "Hub/ButtonPink");
  EXPECT_EQ(Get<dw::Image>(std::string(kHub) + "DailyTask/Button/Icon")->sprite().name, "Hub/TasksPink");
}

TEST_F(MapHub, TheTaskMarkPulsesUntilItIsFirstFoundHidden) {
  SecondArea(15);
  tasks->available = true;
  OpenMap(0.05);
  dw::Ref<dw::GameObject> mark = Find(std::string(kHub) + "DailyTask/Button/Caution");
  ASSERT_TRUE(mark->activeInHierarchy());
  // The smallest and largest scale over some time.
  auto range = [&](double seconds) {
    // Both start outside the scales expected here, so the first frame replaces them. If the mark
    // does not move, low and high come out equal, which is how the still mark is recognised
    // further down.
    float lo = 10, hi = -10;
    const double end = Now() + seconds;
    while (Now() < end) {
      Step(kDt);
      lo = std::min(lo, mark->transform().localScale().x);
      hi = std::max(hi, mark->transform().localScale().x);
    }
    return std::pair{lo, hi};
  };
  // The first half second is left out of the measurement. The two seconds after it must contain
  // both ends of a full swing, 0.58 and 0.66.
  Run(0.5);
  auto [lo, hi] = range(2);
  EXPECT_NEAR(hi, 0.66f, 0.005f);
  EXPECT_NEAR(lo, 0.58f, 0.005f);
  // Hidden when the next growth is due: the pulse ends for good.
  tasks->available = false;
  // The mark has to stay hidden long enough for a growth to fall due in that time. A shorter gap
  // could pass between two growths, and the pulse would carry on.
  Run(1.2);
  tasks->available = true;
  Step(kDt);
  const auto still = range(2);
  EXPECT_FLOAT_EQ(still.first, still.second);
  // Until the hub is hidden and shown again.
  Hub()->gameObject().SetActive(false);
  Hub()->gameObject().SetActive(true);
  EXPECT_NEAR(range(1.2).second, 0.66f, 0.005f);
}

TEST_F(MapHub, TheWatchVideoButtonStandsBesideTheGemsOfferOrAloneOnceTheGameIsInstalled) {
  OpenMap();
  EXPECT_FALSE(HubShown("WatchVideo"));
  EXPECT_TRUE(HubShown("GemsOffer"));
  ads->video = true;
  Step(kDt);
  EXPECT_TRUE(HubShown("WatchVideo"));
  EXPECT_FALSE(HubShown("WatchVideoAlone"));
  // The key must match letter for letter what the game reads, odd spelling included, or the gems
  // offer would stay and the lone button would not appear.
  dw::PlayerPrefs::SetInt("grillmoor_Intalled", 1);
  Step(kDt);
  EXPECT_FALSE(HubShown("WatchVideo"));
  EXPECT_FALSE(HubShown("GemsOffer"));
  EXPECT_TRUE(HubShown("WatchVideoAlone"));
  // A used-up video cap hides it.
  VexelConstant::CountryWiseRewardedVideoCount = 3;
  // The current count works as the number of videos left, so 0 out of 3 hides the button even
  // though the double still reports a video as available.
  VexelConstant::CurrentRewardedVideoCount = 0;
  Step(kDt);
  EXPECT_FALSE(HubShown("WatchVideoAlone"));
}

TEST_F(MapHub, TheSpinIconShowsWhetherAFreeSpinIsThere) {
  OpenMap();
  auto wheel = [&] { return Get<dw::Image>(std::string(kHub) + "SpinWheel/Wheel")->sprite().name; };
  VexelConstant::FREE_SPIN_AVAILABLE = true;
  Step(kDt);
  EXPECT_EQ(wheel(), "Hub/Wheel");
  VexelConstant::FREE_SPIN_AVAILABLE = false;
  Step(kDt);
  EXPECT_EQ(wheel(), "Hub/WheelOff");
}

TEST_F(MapHub, RotateWheelPicksASponsorAndSpinsTheWheelFor2point5Seconds) {
  OpenMap();
  // Any value but 0 would do here: it makes the reset by RotateWheel visible.
  VexelConstant::ContinuesPlayedLevelCount = 4;
  // Queues the number the sponsor is picked from. 98 % 3 is 2, which is not the 0 an untouched
  // integer parameter would show, so the check below proves that a choice was made.
  random().PushInt(98);
  Hub()->RotateWheel();
  EXPECT_EQ(VexelConstant::ContinuesPlayedLevelCount, 0);
  dw::GameObject* sponsor = Find(std::string(kHub) + "TriggerAd/Sponsor");
  EXPECT_EQ(sponsor->GetComponent<dw::Animator>()->GetInteger("AnimId"), 98 % 3);
  // The test needs an angle that keeps growing past 360. The spin covers 2.5 × 360 = 900 degrees,
  // and a reading wrapped to one turn would show only 180 of them.
  auto angle = [&] { return Find(std::string(kHub) + "SpinWheel/Wheel")->transform().localEulerAngles().z; };
  const float start = angle();
  Step(kDt);
  EXPECT_FLOAT_EQ(angle(), start) << "it waits 0.1 s first";
  Run(3);
  // 2.5 s at 360 degrees a second, give or take the frame that ends it.
  const float turned = angle() - start;
  // One frame's turn, 360 * kDt, is allowed because the spin can end only on a frame boundary; the
  // extra half degree absorbs rounding.
  EXPECT_NEAR(turned, 900, 360 * kDt + 0.5);
  Run(1);
  EXPECT_FLOAT_EQ(angle() - start, turned) << "it stops where it reached";
}

TEST_F(MapHub, TheButtonsAskTheGateThenPlayTheSoundAndAct) {
  OpenMap();
  // One row per button: its path below kHub, the gate question it must ask, the actions journalled
  // once the gate agrees, and how to see and close the popup it opens.
  struct Press {
    const char* button;
    const char* gate;
    Journal events;
    std::function<bool(GameManager&)> opened;
    std::function<void(GameManager&)> close;
  };
  const Press presses[] = {
      {"WatchVideo", "gate 0", {"event Watch Video"}, [](GameManager& g) { return g.WatchVideoPopUpOpen; },
       [](GameManager& g) { g.CloseWatchVideoPopUpPanel(); }},
      {"SpinWheel", "gate 0", {"event Spin Wheel"}, [](GameManager& g) { return g.SpinWheelOpen; },
       [](GameManager& g) { g.CloseSpinWheelPopUpPanel(); }},
      {"Decoratives", "gate 0", {"event Decorative"}, [](GameManager&) { return GameManager::DecorativeListPanelOpen; },
       [](GameManager& g) { g.CloseDecorativeListPanel(); }},
      {"Settings", "gate 0", {"event Setting"}, [](GameManager& g) { return g.SettingPanelOpen; },
       [](GameManager& g) { g.CloseSettingPanel(); }},
      {"Quit", "gate 0", {}, [](GameManager& g) { return g.QuitPopOpen; },
       [](GameManager& g) { g.CloseQuitPanel(); }},
  };
  // The watch-video button is hidden without a video, and the tap in the first row needs it on
  // screen.
  ads->video = true;
  Step(kDt);
  for (const Press& p : presses) {
    SCOPED_TRACE(p.button);
    // Each button is tapped twice, first with the gate refusing. The whole journal is compared
    // then, so the question must be the only entry; sound and popup must be absent too. The second
    // tap, with the gate agreeing, shows that the refusal was what stopped them.
    gate->refuse = true;
    journal.clear();
    sounds->played.clear();
    ASSERT_NE(dwtest::TapPath(engine(), std::string(kHub) + p.button, Stepper()), nullptr);
    EXPECT_EQ(journal, Journal{p.gate});
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_FALSE(p.opened(*Map()));
    gate->refuse = false;
    journal.clear();
    ASSERT_NE(dwtest::TapPath(engine(), std::string(kHub) + p.button, Stepper()), nullptr);
    EXPECT_EQ(Actions(), p.events);
    ASSERT_FALSE(sounds->played.empty());
    // Only the first sound is fixed, so the popup may play others after the button's own.
    EXPECT_EQ(sounds->played.front(), SoundId::BUTTON_PRESS_SOUND);
    EXPECT_TRUE(p.opened(*Map()));
    // The popup is closed and given time to go, so the next row's tap meets the bare hub again.
    p.close(*Map());
    Run(0.2);
  }
}

TEST_F(MapHub, TheDailyTaskButtonOpensTheTasksOrSaysWhereTheyUnlock) {
  OpenMap();
  // The handler is called directly because the entry is hidden at this stage. The test then walks
  // through three answers: no second area, the second area at 3 levels, and finally 15 levels,
  // where the panel opens. The gate is asked first even when the answer is just an alert.
  Hub()->OnTaskButtonPressed();
  EXPECT_EQ(journal.front(), "gate 14");
  EXPECT_TRUE(log().Contains("Alert: Daily Task | Unlocks In Location 2")) << log().Dump();
  SecondArea(3);
  Hub()->OnTaskButtonPressed();
  EXPECT_TRUE(log().Contains("Alert: Daily Task | Unlocks in Redorovaro location at level 15")) << log().Dump();
  EXPECT_FALSE(Map()->DailyTaskOpen);
  SecondArea(15);
  // Drops what the two refused presses left behind, so the comparison covers this press alone.
  journal.clear();
  Hub()->OnTaskButtonPressed();
  EXPECT_TRUE(Map()->DailyTaskOpen);
  EXPECT_EQ(Actions(), (Journal{"event Daily Task", "event tasks once"}));
}

TEST_F(MapHub, TheRoomButtonOpensTheRoomCardsOnlyAfterFiveGiftPoints) {
  // Creates the room entries that the gift points are written into; the next test covers the case
  // without any.
  game->gameData.roomDecorData.resize(3);
  OpenMap();
  Hub()->OnRoomPressed();
  EXPECT_EQ(journal.front(), "gate 15");
  EXPECT_TRUE(Map()->RoomUnlockOpen) << "rooms locked: the unlock popup";
  Map()->CloseRoomUnlockPanel();
  SecondArea(2);
  // 5 has to come before 4. At 5 points the cards open over the map and can be closed again, while
  // at 4 the press asks for the room's own scene and leaves the map state, which would spoil a
  // round after it.
  for (int points : {5, 4}) {
    SCOPED_TRACE(points);
    game->gameData.setRoomDecorData(0, dw::Json{{"TotalGiftPoints", points}});
    Hub()->OnRoomPressed();
    EXPECT_EQ(Map()->RoomCardPanelOpen, points == 5);
    Map()->CloseRoomCardPanel();
    Run(0.2);
  }
  // At 4 the room itself loads.
  EXPECT_EQ(Constant::CurrentState(), Constant::LIVING_DECOR_ROOM);
}

// The save's room list is left as SetUp made it. The press must cope without an entry to read gift
// points from, and ends in the same state as 4 points do above.
TEST_F(MapHub, WithoutSavedRoomDataTheRoomButtonLoadsRoomZero) {
  SecondArea(2);
  OpenMap();
  Hub()->OnRoomPressed();
  EXPECT_FALSE(Map()->RoomCardPanelOpen);
  EXPECT_EQ(Constant::CurrentState(), Constant::LIVING_DECOR_ROOM);
}

TEST_F(MapHub, FriendsAskForTheNetworkAndTheBonusButtonForTheUnlock) {
  OpenMap();
  // The same press is tried without and then with a network. Offline it gives the notice and opens
  // the alert; online it opens no popup and is only reported.
  platform->device->reachable = false;
  Hub()->OnFriendsPressed();
  EXPECT_TRUE(log().Contains("Alert: " + StringConstant::Notice + " | " + StringConstant::Check_NetWork));
  EXPECT_TRUE(Map()->AlertPopOpen);
  Map()->CloseAlertPanel();
  Run(0.2);
  platform->device->reachable = true;
  journal.clear();
  Hub()->OnFriendsPressed();
  EXPECT_FALSE(Map()->AnyPopUpOpen());
  EXPECT_EQ(Actions(), Journal{"event Friends"});

  journal.clear();
  Hub()->OnDailyServePressed();
  EXPECT_FALSE(Map()->BonusPanelOpen);
  EXPECT_TRUE(Actions().empty()) << "no event while the bonus level is locked";
  // 9 levels in area 1 is the same threshold at which the bonus group appears on the hub.
  SecondArea(9);
  Hub()->OnDailyServePressed();
  EXPECT_TRUE(Map()->BonusPanelOpen);
  EXPECT_EQ(Actions(), (Journal{"event Daily Serve", "event bonus popup"}));

  journal.clear();
  // The double's trigger flag is still false here, yet the press is reported and the request
  // reaches the advertising manager.
  Hub()->OnTriggerAdsPressed();
  EXPECT_EQ(Actions(), (Journal{"event Triger Ad", "trigger ad MapScreenTrigered"}));
}

TEST_F(MapHub, ABonusRunStoresItsKindAndAsksForTheBonusScene) {
  OpenMap();
  Hub()->LoadBonusGamePlay(true);
  EXPECT_TRUE(VexelConstant::IS_GOLDEN_SERVE);
  EXPECT_EQ(Actions(), Journal{"event bonus started"});
  EXPECT_EQ(sounds->played, std::vector<SoundId>{SoundId::BUTTON_PRESS_SOUND});
  // The bonus scene is asked for: the state of the bonus level, then its load.
  EXPECT_EQ(Constant::CurrentState(), Constant::BONUS_GAMEPLAY);
  EXPECT_TRUE(VexelConstant::IsBonusLevel);
  EXPECT_FALSE(log().Contains("no scene 10")) << log().Dump();
  // The second call shows that the kind is written on each run: a golden run must not leave its
  // flag up for the next one.
  Hub()->LoadBonusGamePlay(false);
  EXPECT_FALSE(VexelConstant::IS_GOLDEN_SERVE);
}

TEST_F(MapHub, TheFirstEntryAsksForAForcedUpdateWhenTheVersionIsOld) {
  // Version and state are both set before OpenMap, because the check belongs to the entry into the
  // map, and coming from the logo state is what makes this the first entry.
  platform->device->appVersion = "0.1";
  Constant::CurrentState(Constant::LOGO_STATE);
  OpenMap();
  EXPECT_TRUE(Map()->ForceUpdatePopOpen);
  EXPECT_EQ(TextOf("Canvas/ForceUpdatePanel/Content/Title"), "Notice");
}

TEST_F(MapHub, TheInstallAttributionIsSentOnceBothFlagsAreThere) {
  OpenMap();
  // The flags are raised one at a time: this one alone must not send anything. Once the second is
  // up the event is marked as fired, and a further frame leaves that mark in place.
  CustomAnalytics::isFirebaseInitialized = true;
  Step(kDt);
  EXPECT_FALSE(VexelConstant::FirebaseAppFlyerEventFired);
  VexelConstant::isAppFlayerDataRecevice = true;
  Step(kDt);
  Step(kDt);
  EXPECT_TRUE(VexelConstant::FirebaseAppFlyerEventFired);
}

TEST_F(MapHub, LeavingALevelByItsPopupOpensTheGrillmoorOfferOncePerRun) {
  // Both rounds go through the same two states and load the scene afresh, so only something that
  // outlives the load can tell them apart. The offer opens in round 0 and stays shut in round 1.
  for (int run = 0; run < 2; ++run) {
    Constant::CurrentState(Constant::LEAVE_LEVEL_POPUP_SCREEN);
    Constant::CurrentState(Constant::MAP_SCREEN);
    OpenMap();
    EXPECT_EQ(Map()->GrillmoorPopOpen, run == 0) << "run " << run;
    EXPECT_TRUE(MapScreen::isShowing);
  }
}

// The sale's bookkeeping, counted on a hub made in code.
class SaleHub : public MapScreen {
 public:
  // The override counts calls in place of the sale's own work, so the test sees purely whether a
  // frame got as far as the check.
  int checks = 0;
  void CheckSaleUpdate() override { ++checks; }
};

class Sale : public MapFixture {};

TEST_F(Sale, TheSaleWaitsWhileAFreeBonusRunSpinHelpOrRoomHelpIsPending) {
  dw::Ref<SaleHub> hub = Place<SaleHub>("Hub");
  // Two cards and 10 levels pass the bonus threshold of 9, so a free bonus run can really be
  // pending. With fewer levels that row would have nothing to wait for.
  game->cards = 2;
  game->gameData.areas.at(1).base().unlockedLevel = 10;
  struct Case {
    const char* name;
    std::function<void()> set;
    bool waits;
  };
  const Case cases[] = {
      {"nothing pending", [] {}, false},
      {"a free bonus run", [] { VexelConstant::FREE_BONUS_LEVEL_AVAILABLE = true; }, true},
      {"the spin help", [] { VexelConstant::FREE_SPIN_AVAILABLE = true; }, true},
      {"the spin help already shown", [] { VexelConstant::FREE_SPIN_AVAILABLE = VexelConstant::FREE_SPIN_OPENED = true; },
       false},
      {"the room help",
       [this] {
         // The two earlier room helps count as done, one ticket is required and one is given, so
         // the next room help is due. This row changes the save and the preferences, which the
         // loop does not reset, so it has to stay last.
         game->gameData.RoomHelpCompleted = game->gameData.RoomGenericHelpCompleted = true;
         DecorConstants::ReuiredTicket = 1;
         dw::PlayerPrefs::SetInt("ReuiredTicket", 1);
         game->AddTicket(1);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the flags of the row before. Left up, the free bonus run would also hold the sale
    // back in the row where the spin help was already shown.
    VexelConstant::ResetStatics();
    c.set();
    Constant::CurrentState(Constant::MAP_SCREEN);
    hub->checks = 0;
    Step(kDt);
    // One frame gives exactly one check when nothing is pending, and none otherwise.
    EXPECT_EQ(hub->checks, c.waits ? 0 : 1);
    // Only on the map and the level list.
    Constant::CurrentState(Constant::START_SCREEN);
    // Counting starts again from 0, so a check made on the map a moment ago is not taken for one
    // made on this screen.
    hub->checks = 0;
    Step(kDt);
    EXPECT_EQ(hub->checks, 0);
  }
}

}  // namespace
}  // namespace maptest
