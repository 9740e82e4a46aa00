/*
 * Checks how the analytics hub hands events to its targets: the own HTTP backend, the engine's
 * analytics, the analytics SDK and the attribution SDK. Pairs are collected with the add...Data
 * calls and sent by the matching log call, and each target is served when its own readiness
 * condition holds. Readiness lives in static flags, set by the session start, by the two start-up
 * components or directly by a test. The fake platform and fake HTTP record what arrived, and
 * frames must be stepped before answers and delayed start-ups take effect.
 */
#include <gmock/gmock.h>

#include "AnalyticsFixture.hpp"
#include "telemetry/AnalyticsStartup.hpp"

namespace telemetrytest {
namespace {

using dw::Json;

// Supplies an opened backend session and a view of the events posted to it. Tests that need the
// backend off call PlaceHub() directly instead.
class HubTest : public AnalyticsFixture {
 protected:
  // A run with an open session on a fake backend that answers everything "OK".
  CustomAnalytics* OpenSession() {
    // The address and the scripted answers have to be in place before InitVexelAnalytics(), which
    // sends the profile request.
    Configure("https://analytics.test/");
    const std::string base = "https://analytics.test/com/vexel/analyticsnew/client/profile/";
    fakeHttp().Reply("POST", base + "CreateProfileAnalytics.php",
                     Scripted(dwtest::FakeHttp::Status(200, R"({"Result":"OK","userId":3})")));
    for (const char* file : {"FireEvent.php", "UpdateOrGetAnalytics.php"})
      fakeHttp().Reply("POST", base + file, Scripted(dwtest::FakeHttp::Status(200, R"({"Result":"OK"})")));
    CustomAnalytics* hub = PlaceHub();
    hub->InitVexelAnalytics();
    StepFrames(3);
    // EXPECT is used because a fatal ASSERT is not allowed in a function that returns a value.
    EXPECT_TRUE(CustomAnalytics::IsAnalyticsStarted);
    return hub;
  }
  // The bodies of the events the own backend was sent.
  std::vector<Json> EventBodies() {
    // The session start also posts a profile request; filtering on the event address keeps it out
    // of the counts.
    std::vector<Json> out;
    for (const auto& r : fakeHttp().requests)
      if (r.url.find("FireEvent.php") != std::string::npos) out.push_back(Json::parse(r.body));
    return out;
  }
};

TEST_F(HubTest, EachTargetGetsThePairsInItsOwnTypes) {
  CustomAnalytics* hub = OpenSession();
  // Set by hand, so the SDK counts as ready without running its start-up component.
  CustomAnalytics::isFirebaseInitialized = true;
  // The last argument is true for the first pair of an event and false for the pairs that follow.
  hub->addEventData("Screen", std::string("Map"), true);
  hub->addEventData("Level Index", 4, false);
  hub->addEventData("Time", int64_t{1700000000123}, false);
  hub->addEventData("Total Gems", 12.5, false);
  hub->addEventData("First", true, false);
  hub->LogEvent("Typed");

  ASSERT_EQ(EventBodies().size(), 1u);
  const Json body = EventBodies()[0];
  // The collected pairs sit in the order they were added, between the event's own two fields and
  // the three identifying ones.
  EXPECT_EQ(Keys(body), "eventName,snapShotParams,Screen,Level Index,Time,Total Gems,First,appId,secretKey,userId");
  EXPECT_TRUE(body["Screen"].is_string());
  EXPECT_TRUE(body["Level Index"].is_number());
  // Read as a double, the value is still exact, since it lies far below 2^53.
  EXPECT_EQ(body["Time"].get<double>(), 1700000000123.0);
  EXPECT_EQ(body["Total Gems"], 12.5);
  EXPECT_TRUE(body["First"].is_boolean());

  ASSERT_EQ(platform->engineAnalytics->events.size(), 1u);
  const auto& engineEvent = platform->engineAnalytics->events[0];
  EXPECT_EQ(engineEvent.name, "Typed");
  ASSERT_EQ(engineEvent.params.size(), 5u);
  // std::get throws when the variant holds another type, so this checks the stored type as well as
  // the value. Index 1 is "Level Index" and index 3 is "Total Gems".
  EXPECT_EQ(std::get<int32_t>(engineEvent.params[1].second), 4);
  EXPECT_EQ(std::get<double>(engineEvent.params[3].second), 12.5);

  ASSERT_EQ(platform->analytics->events.size(), 1u);
  // The SDK receives text for everything: 12.5 becomes "12.5" and true becomes "True" with a
  // capital letter.
  EXPECT_EQ(platform->analytics->events[0].params,
            (dw::AnalyticsTextParams{{"Screen", "Map"},
                                     {"Level Index", "4"},
                                     {"Time", "1700000000123"},
                                     {"Total Gems", "12.5"},
                                     {"First", "True"}}));

  // The next event starts a new set.
  hub->addEventData("Screen", std::string("Shop"), true);
  hub->LogEvent("Second");
  // None of the five pairs of the first event may show up again here.
  EXPECT_EQ(platform->analytics->events[1].params, (dw::AnalyticsTextParams{{"Screen", "Shop"}}));
}

// No session is open and the SDK flag is unset, so the engine is the one target left to receive
// the event.
TEST_F(HubTest, ATargetThatIsNotReadyIsSkippedAndTheOthersStillServed) {
  CustomAnalytics* hub = PlaceHub();
  FireEvent(hub);
  EXPECT_TRUE(platform->analytics->events.empty()) << "the SDK is not ready";
  EXPECT_EQ(platform->engineAnalytics->events.size(), 1u);
  EXPECT_TRUE(fakeHttp().requests.empty());
}

TEST_F(HubTest, SpecialEventsNeverReachTheSdkAndReachTheEngineWithTheBackendOff) {
  CustomAnalytics* hub = PlaceHub();
  // The SDK is made ready on purpose: its empty list then proves that special events bypass it,
  // not that it was unavailable.
  CustomAnalytics::isFirebaseInitialized = true;
  hub->addSpecialEventData("Area Index", 1, true);
  hub->logSpecialEvent("Special");
  EXPECT_TRUE(platform->analytics->events.empty());
  ASSERT_EQ(platform->engineAnalytics->events.size(), 1u);
  EXPECT_EQ(platform->engineAnalytics->events[0].name, "Special");

  Restart();
  // The hub has to be fetched again, as the earlier one belonged to the run that Restart() ended.
  hub = OpenSession();
  hub->addSpecialEventData("Area Index", 1, true);
  hub->logSpecialEvent("Special");
  StepFrames(2);
  ASSERT_EQ(EventBodies().size(), 1u);
  EXPECT_EQ(Keys(EventBodies()[0]), "eventName,snapShotParams,Area Index,appId,secretKey,userId");
}

TEST_F(HubTest, AttributionEventsGoOnlyOnceTheSdkStartedWithTextValues) {
  CustomAnalytics* hub = PlaceHub();
  hub->addAppsFlyerEventData("level", 5, true);
  // This event is dropped rather than queued: after the SDK starts, the count below is 1, not 2.
  hub->logAppsFlyerEvent("Level Won");
  EXPECT_TRUE(platform->attribution->events.empty());

  // Both settings must exist before the start-up component is placed, because it passes the key on
  // to the SDK.
  settings().Set("attribution.devKey", "dev-key-secret");
  settings().Set("attribution.appId", "com.example.dishwold");
  Place<AttributionStartup>("Attribution");
  Step();
  EXPECT_TRUE(VexelConstant::isAppFlyerInited);
  EXPECT_EQ(platform->attribution->devKey, "dev-key-secret");
  // The key has to reach the SDK without being written to the log.
  EXPECT_FALSE(log().Contains("dev-key-secret"));
  hub->addAppsFlyerEventData("level", 5, true);
  hub->addAppsFlyerEventData("won", true, false);
  hub->logAppsFlyerEvent("Level Won");
  ASSERT_EQ(platform->attribution->events.size(), 1u);
  EXPECT_EQ(platform->attribution->events[0].params, (dw::AnalyticsTextParams{{"level", "5"}, {"won", "True"}}));
}

TEST_F(HubTest, TheConversionEventGoesOnceAfterBothTheSdkAndTheDataAreReady) {
  platform->attribution->conversionData = dw::Attribution::ConversionData{{"af_status", "Organic"}, {"is_first_launch", "true"}};
  // The two delays differ, so there is a stretch of frames in which the data has arrived and the
  // SDK is still starting.
  platform->attribution->conversionDelay = 1;
  platform->analytics->delay = 2;
  PlaceHub();
  Place<AttributionStartup>("Attribution");
  Place<AnalyticsSdkStartup>("AnalyticsSdk");
  // Counts by name in the engine's list; each comparison adds 0 or 1.
  auto conversions = [&] {
    size_t n = 0;
    for (const auto& e : platform->engineAnalytics->events) n += e.name == "AppFlyerEvent";
    return n;
  };
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    // Called on every frame, as a polling caller would. The call itself must hold the event back
    // until both flags are set and then send it a single time.
    CustomAnalytics::SendConversionEventOnce();
    // Frame 70 falls between the two delays. The engine could already take events, yet it gets
    // none, so the wait applies to the whole event and not just to the SDK.
    if (frame == 70) {
      EXPECT_TRUE(VexelConstant::isAppFlayerDataRecevice);
      EXPECT_FALSE(CustomAnalytics::isFirebaseInitialized);
      EXPECT_EQ(conversions(), 0u) << "the SDK is not ready yet";
    }
  }
  EXPECT_EQ(conversions(), 1u);
  ASSERT_EQ(platform->analytics->events.size(), 1u);
  EXPECT_EQ(platform->analytics->events[0].params,
            (dw::AnalyticsTextParams{{"af_status", "Organic"}, {"is_first_launch", "true"}}));
  EXPECT_TRUE(VexelConstant::FirebaseAppFlyerEventFired);
}

// The rows differ from the fully successful second one by a single change: dependencies missing,
// fetch failed, or remote value false. A failed fetch leaves the switch off even though the remote
// value is true, and the SDK still counts as ready.
TEST_F(HubTest, TheSdkStartUpSetsTheRemoteSwitchOnlyFromASuccessfulFetch) {
  struct Case {
    bool available;
    dw::RemoteFetchStatus status;
    bool remote;
    bool ready, revive;
  } cases[] = {
      {false, dw::RemoteFetchStatus::Success, true, false, false},
      {true, dw::RemoteFetchStatus::Success, true, true, true},
      {true, dw::RemoteFetchStatus::Failure, true, true, false},
      {true, dw::RemoteFetchStatus::Success, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.available << " " << static_cast<int>(c.status) << " " << c.remote);
    // Clears the static flags, so the true values of the second row cannot leak into the rows
    // after it.
    Restart();
    platform->analytics->available = c.available;
    platform->analytics->statusAfterFetch = c.status;
    platform->analytics->remoteValues = {{"isReviveVideoApplicable", c.remote}};
    Place<AnalyticsSdkStartup>("AnalyticsSdk");
    StepFrames(5);
    EXPECT_EQ(CustomAnalytics::isFirebaseInitialized, c.ready);
    EXPECT_EQ(VexelConstant::IsReviveVideoApplicable, c.revive);
    if (c.ready) {
      EXPECT_TRUE(platform->analytics->collectionEnabled);
      // The default false is what the switch means until a fetch succeeds.
      EXPECT_EQ(platform->analytics->defaults, (std::map<std::string, bool>{{"isReviveVideoApplicable", false}}));
    } else {
      EXPECT_TRUE(log().Contains("Analytics SDK dependencies not available"));
    }
  }
}

TEST_F(HubTest, TitlesAndRunningLevelNumbers) {
  // Titles are looked up from index 0, and an index outside the table gives an empty text. The
  // level functions below count areas, levels and sub-levels from 1.
  EXPECT_EQ(CustomAnalytics::getAreaTittle(0), "Beach Cafe");
  EXPECT_EQ(CustomAnalytics::getAreaTittle(5), "American Street");
  EXPECT_EQ(CustomAnalytics::getAreaTittle(8), "");
  EXPECT_EQ(CustomAnalytics::getAreaTittle(-1), "");
  EXPECT_EQ(CustomAnalytics::getFireBaseAreaTittle(2), "SeaLounge");
  struct Case {
    int area, level, sub, actualLevel, actualSub;
  } cases[] = {
      {1, 1, 1, 1, 1}, {1, 10, 3, 10, 30}, {2, 1, 1, 11, 31}, {3, 30, 3, 70, 210},
      {5, 2, 2, 102, 305}, {6, 3, 1, 1, 1}, {8, 1, 1, 1, 1},
  };
  // Running numbers add the levels of the earlier areas: area 2 starts at 11 after ten levels, and
  // level 30 of area 3 is 40 + 30 = 70. Each level has three sub-levels, so the running sub-level
  // is (70 - 1) * 3 + 3 = 210. The rows for areas 6 and 8 fall back to 1 and 1, whatever level
  // they ask for.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.area << "-" << c.level << "-" << c.sub);
    EXPECT_EQ(CustomAnalytics::getActualLevelIndex(c.area, c.level), c.actualLevel);
    EXPECT_EQ(CustomAnalytics::getActualSubLevelIndex(c.area, c.level, c.sub), c.actualSub);
  }
  // The same rule within one area: (2 - 1) * 3 + 3 = 6.
  EXPECT_EQ(CustomAnalytics::getLocSubLevelIndex(2, 3), 6);
}

TEST_F(HubTest, AKeyGivenTwiceKeepsItsFirstValue) {
  CustomAnalytics* hub = PlaceHub();
  hub->addEventData("Screen", std::string("Map"), true);
  hub->addEventData("Screen", std::string("Shop"), false);
  hub->LogEvent("Twice");
  // at() throws if no event was recorded, so the plain index on the next line is reached only with
  // one present.
  ASSERT_EQ(platform->engineAnalytics->events.at(0).params.size(), 1u);
  EXPECT_EQ(std::get<std::string>(platform->engineAnalytics->events[0].params[0].second), "Map");
}

}  // namespace
}  // namespace telemetrytest
