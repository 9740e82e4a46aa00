/*
 * Checks what the analytics hub sends: event names, parameter keys in their order, and values, as
 * recorded by fakes of the engine's analytics, the SDK and the attribution service. A test usually
 * calls Launch to get a hub and a started save, clears the recorded lists, calls hub methods and
 * reads the lists back through helpers such as Names, KeysOf, Int and Text. Level starts,
 * once-only events and match milestones also depend on stored state, so the order of calls, and a
 * Restart between them, is part of what is tested. The title test at the end needs no hub because
 * it calls static functions.
 */
#include <gmock/gmock.h>

#include <functional>

#include "AnalyticsFixture.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "online/LoadAssetBundle.hpp"

namespace telemetrytest {
namespace {

using dw::PlayerPrefs;

// Key groups shared by many events, in the order they are sent. Expectations are compared as one
// comma-joined string, so two swapped keys fail just as an absent key does. An event that sends
// coins before gems cannot use kBal or kFull, which is why some rows spell out Total Coins,Total
// Gems.
constexpr const char* kPos = "Area Index,Level Index,SubLevel Index";
constexpr const char* kBal = "Total Gems,Total Coins";
constexpr const char* kFull = "Total Gems,Total Coins,Supplies";

// Adds no fields: the helpers work on the fake platform's lists and on the game's singletons. Two
// ways of counting meet in these tests. StartLevel and Select take indices from 0, while the win,
// loss and retry reports take them from 1, so area 0 in a start and area 1 in a retry both end up
// as Location_1.
class CatalogueTest : public AnalyticsFixture {
 protected:
  // A fresh process: the hub, then the save facade started by one frame.
  CustomAnalytics* Launch() {
    // The hub is placed first, then the save facade, and one frame is stepped before a test
    // touches GameData::Instance(). Tests that add coins or count level starts rely on this having
    // run.
    CustomAnalytics* hub = PlaceHub();
    Place<GameData>("GameData");
    Step();
    // Set by hand after the frame, so the hub treats both outside services as ready whatever
    // happened at start-up. Launch sets them on each call, so a test that restarts does not depend
    // on what Restart leaves in these globals.
    CustomAnalytics::isFirebaseInitialized = true;
    VexelConstant::isAppFlyerInited = true;
    return hub;
  }
  // Hands out the live list, not a copy: Events().clear() empties the platform's own record, and
  // later checks see just what was fired after it. A reference to an element is good until the
  // list is cleared or grows.
  std::vector<dwtest::FakeEngineAnalytics::Event>& Events() { return platform->engineAnalytics->events; }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& e : Events()) out.push_back(e.name);
    return out;
  }
  // A template because the targets store values differently: the engine's are variants, the
  // attribution service's are compared as text. Only the key of each pair is used, so the result
  // shows order and presence but says nothing about values. An event without parameters gives an
  // empty string.
  template <class Params>
  static std::string KeysOf(const Params& params) {
    std::string keys;
    for (const auto& [k, v] : params) keys += (keys.empty() ? "" : ",") + k;
    return keys;
  }
  // Skips empty parts so that no stray comma appears. Join({"Level Index", kFull}) gives "Level
  // Index,Total Gems,Total Coins,Supplies", the same form that KeysOf produces.
  static std::string Join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& p : parts)
      if (!p.empty()) out += (out.empty() ? "" : ",") + p;
    return out;
  }
  // Checks the type as well as the value: std::get throws if the parameter was stored as something
  // other than a 32-bit integer. An absent key is recorded with ADD_FAILURE, since the fatal
  // ASSERT macros cannot be used in a function that returns a value; the -1 merely lets the test
  // go on.
  static int Int(const dwtest::FakeEngineAnalytics::Event& e, const std::string& key) {
    for (const auto& [k, v] : e.params)
      if (k == key) return std::get<int32_t>(v);
    ADD_FAILURE() << key << " missing in " << e.name;
    return -1;
  }
  // Works like Int for text values: a parameter of another type throws, and an absent key records
  // a failure before the fallback is returned.
  static std::string Text(const dwtest::FakeEngineAnalytics::Event& e, const std::string& key) {
    for (const auto& [k, v] : e.params)
      if (k == key) return std::get<std::string>(v);
    ADD_FAILURE() << key << " missing in " << e.name;
    return {};
  }
  // The current sub-level, as the map selects it.
  static void Select(int area, int level, int sublevel) {
    // Events that take no position arguments still report one, and this is where it comes from.
    // After Select(1, 2, 1) the currency test reads back Area Index 1, Level Index 2 and SubLevel
    // Index 1, with no shift to counting from 1.
    LevelDesigner* levels = LevelDesigner::Instance();
    levels->AreaIndex(area);
    levels->LevelIndex(level);
    levels->SubLevelIndex(sublevel);
  }
  // The level loader's report and count, without the scene.
  void StartLevel(CustomAnalytics* hub, int area, int level, int sublevel) {
    // The order matters. Select comes first because IncrementLevelPlayedCount takes no indices and
    // so works on the current selection. The count comes last because a sub-level that was started
    // before reports nothing; counting first would make a first start look like a repeat.
    Select(area, level, sublevel);
    hub->LocationStarted(area);
    hub->LevelStarted(area, level, sublevel);
    GameData::Instance()->IncrementLevelPlayedCount();
  }
};

// Table-driven: each row fires one hub call and names the single event expected from it. The rows
// share one hub and run in order, so a row that changes global state has to put it back. Calls
// that send several events, or that depend on earlier calls, have tests of their own below.
TEST_F(CatalogueTest, EveryEventHasItsNameAndItsParametersInOrder) {
  CustomAnalytics* hub = Launch();
  // The fire functions run later, in the loop, and capture the local hub by reference; that works
  // because the table lives no longer than the test body.
  struct Row {
    std::function<void()> fire;
    std::string name, keys;
  };
  // Must match the sent key letter for letter, spelling included, because the comparison is on
  // plain text.
  const std::string day = "PhyscialDay";
  // Some names are built from the arguments. logSinkEvent("Gems", 5, "Outfit") gives Sink_Gems and
  // also uses Gems as its first key, and FTUE_Start(1, 2, 1) gives FTUE-2 Start(Level 2), with
  // both numbers following the second argument. The sale and pack purchases take their whole event
  // name from the last argument.
  const std::vector<Row> rows = {
      {[&] { hub->GameLoadingStarted(); }, "Game Loading Started", kPos},
      {[&] { hub->LollyPopupUsed(); }, "LolliPop Used", Join({kPos, day, kBal})},
      {[&] { hub->logNeedMoreCustomerClickedEvent(); }, "Need More Customer clicked", kPos},
      {[&] { hub->logNeedMoreTimeClickedEvent(); }, "Need More Time clicked", kPos},
      {[&] { hub->DailyServe_PopupShown(); }, "DailyServe_PopupShown", kFull},
      {[&] { hub->DailyServe_Started(); }, "DailyServe_Started", kFull},
      {[&] { hub->DailyServe_Completed(); }, "DailyServe_Completed", kFull},
      {[&] { hub->DailyServe_GoldenPackPurchase(); }, "DailyServe_GoldenPackPurchase", kFull},
      {[&] { hub->MittenCollected(2, 4, 3); }, "MITTEN_Location_2_Win", Join({"Level Index", kFull})},
      {[&] { hub->logDownloadEvent("Mexican", 7); }, "Download Cafe", Join({"Area Name,Area Index", kBal})},
      {[&] { hub->FTUE_Start(1, 1, 1); }, "FTUE-1 Start(Level 1)", Join({kPos, kBal})},
      {[&] { hub->FTUE_Start(1, 2, 1); }, "FTUE-2 Start(Level 2)", Join({kPos, kBal})},
      {[&] { hub->FTUE_Finish(1, 1, 2); }, "FTUE-1 Finish(Level 1)", Join({kPos, kBal})},
      {[&] { hub->FTUE_Finish(1, 2, 3); }, "FTUE-2 Finish(Level 2)", Join({kPos, kBal})},
      {[&] { hub->logSinkEvent("Gems", 5, "Outfit"); }, "Sink_Gems", Join({"Gems", kPos, "Time,SourceLoc"})},
      {[&] { hub->PurchaseLoaction(1, 2, 1); }, "PURCHASE_Location_1", Join({"SubLevel Index", kFull})},
      {[&] { hub->logCoinPurchasedEvent("coins_1"); }, "Coins Purchased",
       Join({kPos, "Pack,Total Coins,Total Gems,Dolar Value,Total_Purchases"})},
      {[&] { hub->logSalePurchaseEvent("sale_1", "Sale Pack 1"); }, "Sale Pack 1",
       Join({kPos, "Pack,Total Coins,Total Gems"})},
      {[&] { hub->logPackPurchaseEvent("pack_1", "Starter Pack"); }, "Starter Pack",
       Join({kPos, "Pack,Total Coins,Total Gems"})},
      {[&] { hub->BoosterPurchased(3); }, "Booster Shop", Join({"Booster Name", kPos, day, kBal})},
      {[&] { hub->logUpgradeEvent("Oven", "Beach Cafe", 2, 300); }, "Upgrades",
       Join({"Item Name,Area Name,Upgrade Index,Upgrade Price", kPos, kBal})},
      {[&] { hub->DecorationUsed("Plant"); }, "Decoration Used", Join({"Decorative Name", kPos, day, kBal})},
      {[&] { hub->AvatarPurchased("Hat", 4); }, "Avatar Purchased", Join({"Avtar Type,Avtar Id", kPos, day, kBal})},
      {[&] { hub->logSupplyPurchasedEvent(); }, "Single Supply Added", Join({kPos, "Total Coins,Total Gems"})},
      {[&] { hub->logSupplyRefilledEvent(); }, "All Supply Refilled", Join({kPos, "Total Coins,Total Gems"})},
      {[&] { hub->WatchVideoGem("Shop"); }, "Watch Video Gem", Join({"Screen", kPos, day, kBal})},
      {[&] { hub->WatchVideoCoin("Shop"); }, "Watch Video Coin", Join({"Screen", kPos, day, kBal})},
      {[&] { hub->CoinsShopButtonClick("Watch Video"); }, "CoinsShopButtonClick", "Button"},
      {[&] { hub->GemsShopButtonClick("Pack 2"); }, "GemsShopButtonClick", "Button"},
      {[&] { hub->DailyTaskAllTaskComplete(); }, "Daily Task All Task Complete", Join({kPos, "Total Coins,Total Gems"})},
      {[&] { hub->StaticAdsShown("Map"); }, "Static_Ad_Shown", "SourceLoc"},
      {[&] { hub->VideoAdsShown("Map"); }, "Video_Ad_Shown", "SourceLoc"},
      {[&] { hub->TrigerAdsShown("Map"); }, "Triger_Ad_Shown", "SourceLoc"},
      {[&] { hub->HouseAdsShown("Map"); }, "House_Ad_Shown", "SourceLoc"},
      {[&] { hub->FacebookLoginSucess(); }, "Facebook Login Sucess", "SourceLoc"},
      {[&] { hub->FacebookLoginFailed(); }, "Facebook Login Failed", "SourceLoc"},
      {[&] { hub->FacebookLoginCancel(); }, "Facebook Login Cancel", "SourceLoc"},
      {[&] { hub->GuestLogin(); }, "Guest Login", kPos},
      {[&] { hub->FriendInviteSent(); }, "FriendInviteSent", Join({kPos, "Total Coins,Total Gems"})},
      {[&] { hub->RoomDecorOpened(2, "Kitchen"); }, "Room Decor Opened", "DecorRoomId,DecorRoomType"},
      {[&] { hub->RoomDecorCompleted(2, "Kitchen"); }, "Room Decor Completed", "DecorRoomId,DecorRoomType"},
      {[&] { hub->RoomDecorLiving(2, "Kitchen"); }, "Room Decor Living", "DecorRoomId,DecorRoomType"},
      {[&] { hub->RoomItemPurchased(2, "Kitchen", "Lamp", 1); }, "Room Item Decorated",
       "DecorRoomId,DecorRoomType,DecorRoomItem,DecorRoomOptionSelected"},
      {[&] { hub->MainMenuButtonClick("Spin Wheel"); }, "MainMenuButtonClick", "Button"},
      {[&] { hub->CrossPromoOpen(); }, "LADLECOVE_CROSSPROMO_OPENED", kPos},
      {[&] { hub->CrossPromoClicked(); }, "LADLECOVE_CROSSPROMO_CLICKED", kPos},
      {[&] { hub->CrossPromoInstalled(); }, "LADLECOVE_CROSSPROMO_INSTALLED", kPos},
      {[&] {
         // The id selects the name prefix: the three rows above run with the default and expect
         // LADLECOVE, while 1 gives TILLBROOK. It is global, so it goes back to 0 before the next
         // row.
         VexelConstant::CROSS_PROMO_ID = 1;
         hub->CrossPromoOpen();
         VexelConstant::CROSS_PROMO_ID = 0;
       },
       "TILLBROOK_CROSSPROMO_OPENED", kPos},
      {[&] { hub->logGameLanguageSelectedEvent("French"); }, "Language Selected", "Language"},
  };
  for (const Row& row : rows) {
    // Both records are emptied for each row, so the size checks below count this row's events and
    // index 0 is the event just fired.
    Events().clear();
    platform->analytics->events.clear();
    row.fire();
    // Fatal on purpose, as the next lines index element 0. A row that sends nothing or two events
    // therefore ends the whole test, and the rows after it are not tried.
    ASSERT_EQ(Events().size(), 1u) << row.name;
    EXPECT_EQ(Events()[0].name, row.name);
    EXPECT_EQ(KeysOf(Events()[0].params), row.keys) << row.name;
    ASSERT_EQ(platform->analytics->events.size(), 1u) << row.name;
    EXPECT_EQ(KeysOf(platform->analytics->events[0].params), row.keys) << row.name << " on the SDK";
  }
}

// Follows one save through four starts: a new area, a new sub-level of the same level, a repeat,
// and a new level with the special events off. What is reported shrinks according to what has been
// started before.
TEST_F(CatalogueTest, AFirstStartReportsTheAreaTheLevelAndTheSubLevelOnce) {
  CustomAnalytics* hub = Launch();
  AnalyticsData::LogSpecialEvent = true;
  Events().clear();
  StartLevel(hub, 0, 0, 0);
  EXPECT_THAT(Names(), testing::ElementsAre("Location Started", "SUBLEVEL_Location_1_Start",
                                            "LEVEL_Location_1_Start", "Actual Level All Start",
                                            "Actual Sub Level All Start"));
  EXPECT_EQ(KeysOf(Events()[0].params), Join({"Area Name,Area Index,PhyscialDay", kBal}));
  EXPECT_EQ(Text(Events()[0], "Area Name"), "Beach Cafe");
  // The call passed index 0 and the event carries 1, so starts shift level and sub-level to
  // counting from 1. The Area Index of the Actual events below stays 0, although the event name
  // says Location_1.
  EXPECT_EQ(Int(Events()[1], "SubLevel Index"), 1);
  EXPECT_EQ(KeysOf(Events()[1].params), Join({"SubLevel Index", kFull}));
  EXPECT_EQ(Int(Events()[2], "Level Index"), 1);
  EXPECT_EQ(KeysOf(Events()[3].params), Join({"Actual Level Index", kFull, "Area Index"}));
  EXPECT_EQ(Int(Events()[3], "Actual Level Index"), 1);
  EXPECT_EQ(Int(Events()[3], "Area Index"), 0);
  EXPECT_EQ(Int(Events()[4], "Actual Sub Level Index"), 1);
  EXPECT_EQ(Int(Events()[4], "Area Index"), 0);
  // The stored mark, with the area index in its key, is what keeps Location Started from being
  // sent again for the same area, also after a restart.
  EXPECT_EQ(PlayerPrefs::GetString("LocationStarted0"), "True");

  Events().clear();
  StartLevel(hub, 0, 0, 1);
  // The level is no longer new, so LEVEL_Location_1_Start is gone. Actual Level All Start still
  // comes, since it accompanies each newly started sub-level here.
  EXPECT_THAT(Names(), testing::ElementsAre("SUBLEVEL_Location_1_Start", "Actual Level All Start",
                                            "Actual Sub Level All Start"));
  EXPECT_EQ(Int(Events()[0], "SubLevel Index"), 2);
  EXPECT_EQ(Int(Events()[2], "Actual Sub Level Index"), 2);

  Events().clear();
  StartLevel(hub, 0, 0, 0);
  EXPECT_TRUE(Events().empty()) << "a sub-level started before reports nothing";

  // With the flag off the two Actual events disappear while the SUBLEVEL_ and LEVEL_ events stay.
  // No clear is needed before this start because the list was just found empty.
  AnalyticsData::LogSpecialEvent = false;
  StartLevel(hub, 0, 1, 0);
  EXPECT_THAT(Names(), testing::ElementsAre("SUBLEVEL_Location_1_Start", "LEVEL_Location_1_Start"));
}

TEST_F(CatalogueTest, AResultReportsTheRunningNumbersOfItsLevelOnEveryTarget) {
  CustomAnalytics* hub = Launch();
  AnalyticsData::LogSpecialEvent = true;
  GameData::Instance()->AddCoins(250);
  Events().clear();
  platform->attribution->events.clear();
  // Arguments count from 1 here. With three sub-levels to a level, level 3 sub-level 1 is
  // sub-level (3 - 1) * 3 + 1 = 7 of its area. The running level 13 is the 10 levels of the first
  // area plus 3, and the running sub-level is (13 - 1) * 3 + 1 = 37.
  hub->logLevelLooseWon(2, 3, 1, true);
  hub->logAppsFlyerLevelLooseWonEvent(2, 3, 1, true);
  // The attribution call adds nothing to the engine's list: these four names come from
  // logLevelLooseWon. LEVEL_Location_2_Win is present for sub-level 1; the calls below with
  // sub-level 2 go without a LEVEL_ event.
  EXPECT_THAT(Names(), testing::ElementsAre("SUBLEVEL_Location_2_Win", "LEVEL_Location_2_Win", "Actual Level All Win",
                                            "Actual Sub Level All Win"));
  EXPECT_EQ(Int(Events()[0], "SubLevel Index"), 7);
  EXPECT_EQ(Int(Events()[1], "Level Index"), 3);
  EXPECT_EQ(Int(Events()[2], "Actual Level Index"), 13);
  EXPECT_EQ(Int(Events()[3], "Actual Sub Level Index"), 37);
  EXPECT_EQ(Int(Events()[3], "Area Index"), 2);

  const auto& attribution = platform->attribution->events;
  ASSERT_EQ(attribution.size(), 3u);
  EXPECT_EQ(attribution[0].name, "Actual Level All Win");
  EXPECT_EQ(KeysOf(attribution[0].params), Join({"Actual Level Index", kFull, "Area Index"}));
  // Attribution values are compared as text, unlike the typed engine parameters. In this key order
  // index 0 is the running number and index 4 is Area Index, after the three balance values.
  EXPECT_EQ(attribution[0].params[0].second, "13");
  EXPECT_EQ(attribution[1].name, "Actual Sub Level All Win");
  EXPECT_EQ(attribution[1].params[0].second, "37");
  EXPECT_EQ(attribution[1].params[4].second, "2");
  EXPECT_EQ(attribution[2].name, CustomAnalytics::attribution_LevelAchieved);
  EXPECT_EQ(attribution[2].params[0].second, "37");
  // Compared through ValueText so that the balance is formatted the same way as in the event,
  // whatever coins the save held before the 250 were added.
  EXPECT_EQ(attribution[2].params[1].second, CustomAnalytics::ValueText(GameData::Instance()->COIN()));

  Events().clear();
  platform->attribution->events.clear();
  hub->logLevelLooseWon(2, 3, 2, false);
  hub->logAppsFlyerLevelLooseWonEvent(2, 3, 2, false);
  EXPECT_THAT(Names(), testing::ElementsAre("SUBLEVEL_Location_2_Loose", "Actual Level All Loose",
                                            "Actual Sub Level All Loose"));
  EXPECT_EQ(platform->attribution->events.size(), 2u) << "no level-achieved event on a loss";

  Events().clear();
  hub->logLevelRetry(1, 1, 1);
  EXPECT_THAT(Names(), testing::ElementsAre("SUBLEVEL_Location_1_Retry", "LEVEL_Location_1_Retry",
                                            "Actual Level All Retry", "Actual Sub Level All Retry"));

  // The later areas have no running numbers of their own.
  Events().clear();
  hub->logLevelLooseWon(7, 2, 2, true);
  // Without running numbers both values come out as 1, not as something computed from level 2 and
  // sub-level 2. The indices are 1 and 2 because this win sends no LEVEL_ event between the
  // SUBLEVEL_ event and these two.
  EXPECT_EQ(Int(Events()[1], "Actual Level Index"), 1);
  EXPECT_EQ(Int(Events()[2], "Actual Sub Level Index"), 1);
}

TEST_F(CatalogueTest, OnceOnlyEventsStayOnceAcrossARestart) {
  CustomAnalytics* hub = Launch();
  hub->DailyTaskOnceOpened();
  hub->DailyTaskOnceOpened();
  hub->LocationCompleted(0);
  hub->LocationCompleted(0);
  hub->LocationStarsAchieved(1);
  hub->LocationStarsAchieved(1);
  hub->LocationStarted(2);
  // Each call made twice shows up once. Game Launched leads the list because nothing was cleared
  // after Launch, and it is once-only too: the second Launch below leaves the list empty.
  EXPECT_THAT(Names(), testing::ElementsAre("Game Launched", "Daily Task Once Open", "Location Completed",
                                            "Location All Star Achieved", "Location Started"));
  EXPECT_EQ(KeysOf(Events()[0].params), kPos);
  EXPECT_EQ(KeysOf(Events()[1].params), Join({kPos, "Total Coins,Total Gems"}));
  std::vector<std::string> sdk;
  for (const auto& e : platform->analytics->events) sdk.push_back(e.name);
  // This name goes to the SDK alone; the exact list above shows that the engine's analytics did
  // not get it.
  EXPECT_THAT(sdk, testing::Contains("BeachCafe_LocationCompleted"));

  // The marks have to survive in stored preferences, because the new hub starts with no memory of
  // the earlier calls. The calls after the restart are the same ones, so a single event means a
  // mark was lost.
  Restart();
  hub = Launch();
  hub->DailyTaskOnceOpened();
  hub->LocationCompleted(0);
  hub->LocationStarsAchieved(1);
  hub->LocationStarted(2);
  EXPECT_TRUE(Events().empty()) << testing::PrintToString(Names());
}

TEST_F(CatalogueTest, TheWonMatchesReportAtTheirMilestonesOnly) {
  Launch();
  std::vector<int> reported;
  // Runs one win past the last expected milestone, so a report at 21 would show up, as would one
  // at 1 or between milestones.
  for (int win = 1; win <= 21; ++win) {
    Events().clear();
    platform->analytics->events.clear();
    AnalyticsData::IncrementWonMatchCount();
    if (Events().empty()) continue;
    reported.push_back(win);
    EXPECT_EQ(Events()[0].name, "MatchesWon");
    EXPECT_EQ(KeysOf(Events()[0].params), Join({"WonMatchCount,PhyscialDay", kBal}));
    EXPECT_EQ(Int(Events()[0], "WonMatchCount"), win);
    // The SDK gets two events per milestone against the engine's one. The extra one has the count
    // in its name, such as Matches_Won_5, and carries no parameters.
    ASSERT_EQ(platform->analytics->events.size(), 2u);
    EXPECT_EQ(platform->analytics->events[1].name, "Matches_Won_" + std::to_string(win));
    EXPECT_TRUE(platform->analytics->events[1].params.empty());
  }
  EXPECT_THAT(reported, testing::ElementsAre(2, 5, 10, 15, 20));
}

TEST_F(CatalogueTest, CurrencyFlowsCarryTheAmountThePositionAndThePlace) {
  CustomAnalytics* hub = Launch();
  Select(1, 2, 1);
  Events().clear();
  hub->logSourceEvent(CustomAnalytics::Coins_Key, 50, "ResultScreen");
  ASSERT_EQ(Events().size(), 1u);
  const auto& e = Events()[0];
  EXPECT_EQ(e.name, "Source_Coins");
  EXPECT_EQ(KeysOf(e.params), Join({"Coins", kPos, "Time,SourceLoc"}));
  EXPECT_EQ(Int(e, "Coins"), 50);
  EXPECT_EQ(Int(e, "Area Index"), 1);
  EXPECT_EQ(Int(e, "Level Index"), 2);
  EXPECT_EQ(Int(e, "SubLevel Index"), 1);
  // Index 4 is Time, after the currency and the three position keys. It is held as a 64-bit
  // integer, so reading it with Int would throw.
  EXPECT_TRUE(std::holds_alternative<int64_t>(e.params[4].second));
  EXPECT_EQ(Text(e, "SourceLoc"), "ResultScreen");
}

TEST_F(CatalogueTest, AGemPackReportsItsValueThenTheAttributionAndTheSocialPurchase) {
  CustomAnalytics* hub = Launch();
  // The grant updates the balance and the counters first.
  GameData::Instance()->AddGems(120);
  AnalyticsData::GemsDolarValue = 5;
  AnalyticsData::GemsTotalPurchases = 5;
  Events().clear();
  platform->calls.Clear();
  hub->logGemsPurchasedEvent("gems_pack_2");
  hub->logAppsFlyer_IN_App_Event("Gems Pack 2", 5, "gems_pack_2", "$4.99");
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].name, "Gems Purchased");
  EXPECT_EQ(Text(Events()[0], "Pack"), "gems_pack_2");
  EXPECT_EQ(Int(Events()[0], "Dolar Value"), 5);
  // Read by index and as a double, since the gem balance is not stored as an integer like Dolar
  // Value. The check below uses at least 120 because the save may already have held gems.
  EXPECT_EQ(std::get<double>(Events()[0].params[5].second), GameData::Instance()->GEM());
  EXPECT_GE(GameData::Instance()->GEM(), 120);

  const auto& attribution = platform->attribution->events;
  ASSERT_FALSE(attribution.empty());
  EXPECT_EQ(attribution.back().name, CustomAnalytics::attribution_Purchase);
  EXPECT_EQ(KeysOf(attribution.back().params), Join({CustomAnalytics::attribution_Currency,
                                                     CustomAnalytics::attribution_Revenue,
                                                     CustomAnalytics::attribution_OrderId,
                                                     CustomAnalytics::attribution_EventName}));
  EXPECT_EQ(attribution.back().params[0].second, "USD");
  EXPECT_EQ(attribution.back().params[2].second, "gems_pack_2");
  // One copy of the call log that covers several services, so positions in it give the order
  // between them. Both searches must run on this same copy, or comparing the iterators would mean
  // nothing.
  const auto calls = platform->calls.entries();
  auto attr = std::find(calls.begin(), calls.end(), std::string("Attribution.LogEvent(af_purchase)"));
  // rfind with position 0 is a prefix test: it matches the call's name and leaves its arguments
  // free. The amount is not pinned down, only the currency and pack name in the last check.
  auto social = std::find_if(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.rfind("Social.LogPurchase(", 0) == 0; });
  ASSERT_NE(attr, calls.end());
  ASSERT_NE(social, calls.end());
  EXPECT_LT(attr, social);
  EXPECT_THAT(*social, testing::HasSubstr("USD Gems Pack 2"));
}

TEST_F(CatalogueTest, RoomDecorationsAndTheRewardOfTheOtherGameCarryExactlyTheirPairs) {
  CustomAnalytics* hub = Launch();
  Events().clear();
  hub->RoomItemDecorated(3, "Garden", "Bench", 2);
  // Unlike RoomItemPurchased in the table, which sends just the first event, this call sends a
  // second one whose name ends in the room type: Garden gives RoomItemDecorGarden.
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[0].name, "Room Item Decorated");
  EXPECT_EQ(Events()[0].params.size(), 4u);
  EXPECT_EQ(Events()[1].name, "RoomItemDecorGarden");
  EXPECT_EQ(KeysOf(Events()[1].params), "DecorName,DecorRoomOptionSelected");
  EXPECT_EQ(Text(Events()[1], "DecorName"), "Bench");

  hub->FacebookLoginSucess();
  // The source is remembered from FacebookLoginAttempt, and without an attempt it falls back to
  // AutoLogin. The result calls take no argument, so the attempt has to come before them.
  EXPECT_EQ(Text(Events().back(), "SourceLoc"), "AutoLogin") << "no button started this login";
  hub->FacebookLoginAttempt("Settings");
  hub->FacebookLoginCancel();
  EXPECT_EQ(Text(Events().back(), "SourceLoc"), "Settings");

  Events().clear();
  hub->DownloadGame_Get100Gems();
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].name, "Grillmoor_Installed");
  EXPECT_TRUE(Events()[0].params.empty()) << "the previous event's pairs stay behind";
  ASSERT_FALSE(platform->analytics->events.empty());
  EXPECT_TRUE(platform->analytics->events.back().params.empty());

  Events().clear();
  // The tutorial events cover levels 1 and 2, as the table shows; level 3 is the first one past
  // them and sends nothing.
  hub->FTUE_Start(1, 3, 1);
  EXPECT_TRUE(Events().empty());
}

TEST_F(CatalogueTest, TheLevelLoaderReportsTheStartBeforeItCountsIt) {
  Launch();
  AnalyticsData::LogSpecialEvent = false;
  Select(0, 0, 0);
  Events().clear();
  // Goes through the real loader and not StartLevel, which imitates it, to prove the same order.
  // The first load must still find a start count of 0 to send its events, and the count reads 1
  // afterwards.
  LoadAssetBundle::Instance()->LoadGamePLay(0);
  EXPECT_THAT(Names(), testing::ElementsAre("Location Started", "SUBLEVEL_Location_1_Start", "LEVEL_Location_1_Start"));
  EXPECT_EQ(GameData::Instance()->LevelStartCount(0, 0, 0), 1);
  Events().clear();
  LoadAssetBundle::Instance()->LoadGamePLay(0);
  // The second load is silent but still counted, so the count goes from 1 to 2 without an event.
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(GameData::Instance()->LevelStartCount(0, 0, 0), 2);
}

TEST_F(CatalogueTest, TitlesComeFromTheirTablesAndAreEmptyOutsideThem) {
  // Indices 0 to 8 are boosters, so 9 and -1 are the nearest ones outside. The machine table also
  // has gaps: 3 and 89 lie below the valid 110 and 111 and still give an empty title. Ingredients
  // end at 86.
  EXPECT_EQ(CustomAnalytics::getBoosterTittle(0), "Customer");
  EXPECT_EQ(CustomAnalytics::getBoosterTittle(6), "Tip");
  EXPECT_EQ(CustomAnalytics::getBoosterTittle(8), "Booster Combo 2");
  EXPECT_EQ(CustomAnalytics::getBoosterTittle(9), "");
  EXPECT_EQ(CustomAnalytics::getBoosterTittle(-1), "");
  EXPECT_EQ(CustomAnalytics::GetMachineTittle(0), "Coconut Juicer");
  EXPECT_EQ(CustomAnalytics::GetMachineTittle(110), "Extra Storage");
  EXPECT_EQ(CustomAnalytics::GetMachineTittle(111), "Mega Duck Fryer");
  EXPECT_EQ(CustomAnalytics::GetMachineTittle(3), "");
  EXPECT_EQ(CustomAnalytics::GetMachineTittle(89), "");
  EXPECT_EQ(CustomAnalytics::GetIngreDientTittle(0), "Coconut");
  EXPECT_EQ(CustomAnalytics::GetIngreDientTittle(19), "Bread & Ham");
  EXPECT_EQ(CustomAnalytics::GetIngreDientTittle(86), "Croissant");
  EXPECT_EQ(CustomAnalytics::GetIngreDientTittle(87), "");
  EXPECT_EQ(CustomAnalytics::GetIngreDientTittle(-1), "");
}

}  // namespace
}  // namespace telemetrytest
