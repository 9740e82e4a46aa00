/*
 * Exercises the hub's own backend client from profile creation through events to the closing of
 * the session. ClientTest mostly talks to a scripted local server and reads back the posted
 * bodies, while PoolTest scripts the HTTP layer with delays to keep requests in flight. Settings
 * and replies must be in place before InitVexelAnalytics, which sends the create or update
 * request; events go out only after a good reply to it. Closing ends the session and, when asked,
 * quits the game.
 */
#include <gmock/gmock.h>

#include "AnalyticsFixture.hpp"

namespace telemetrytest {
namespace {

using dw::Json;
using A = ANALYTICS_STATE;
using Reply = dwtest::ScriptedReply;

// Restart in these tests begins a new run with the stored preferences kept, so an id saved by one
// run is seen by the next. The backend settings are given again after it.
class ClientTest : public AnalyticsFixture {
 protected:
  // The hub of a run whose welcome reply has turned analytics on.
  CustomAnalytics* StartRun() {
    CustomAnalytics* hub = PlaceHub();
    hub->InitVexelAnalytics();
    // Waits for the profile exchange to finish but does not check that a session opened, because
    // tests with bad replies use this helper as well.
    EXPECT_TRUE(Settle()) << log().Dump();
    return hub;
  }
  // The secret travels in request bodies, so a log line that quotes a body would reveal it; this
  // check catches that.
  void ExpectNoSecretLogged() { EXPECT_FALSE(log().Contains(kSecret)) << log().Dump(); }
};

TEST_F(ClientTest, NothingIsSentWhileTheBackendIsOffOrNotConfigured) {
  struct Case {
    const char* name;
    bool enabled;
    std::string base;
    std::string secret;
  } cases[] = {
      {"off", false, "", kSecret},
      {"no address", true, "", kSecret},
      {"the shipped placeholder", true, "https://analytics.invalid/", kSecret},
      {"plain http to another host", true, "http://analytics.example.com/", kSecret},
      {"no secret", true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // An empty base means the local server, except in the no-address case, where it stays empty.
    // So the off and no-secret cases have a usable address and differ from a working setup in one
    // point only.
    const std::string base = c.base.empty() && c.name != std::string("no address") ? server.Url("/") : c.base;
    Configure(base, c.secret);
    // Comes after Configure so that the case has the last word on the switch.
    VexelConstant::VEXEL_ANALYTICS_ENABELED = c.enabled;
    CustomAnalytics* hub = PlaceHub();
    hub->InitVexelAnalytics();
    FireEvent(hub);
    hub->CloseSession(false);
    StepFrames(5);
    EXPECT_TRUE(fakeHttp().requests.empty());
    EXPECT_FALSE(CustomAnalytics::IsAnalyticsStarted);
    // The engine's service still gets every event.
    ASSERT_EQ(platform->engineAnalytics->events.size(), 1u);
    EXPECT_EQ(platform->engineAnalytics->events[0].name, "Level Start");
  }
}

TEST_F(ClientTest, WithTheShippedSettingsNoAnalyticsRequestIsEverMade) {
  // The welcome reply may turn analytics on; the shipped addresses are placeholders.
  VexelConstant::VEXEL_ANALYTICS_ENABELED = true;
  CustomAnalytics* hub = PlaceHub();
  hub->InitVexelAnalytics();
  FireEvent(hub);
  // True asks for a quit once the close is over. With nothing to wait for, the quit has to come
  // straight away, or the game would hang on exit.
  hub->CloseSession(true);
  StepFrames(5);
  EXPECT_TRUE(fakeHttp().requests.empty());
  EXPECT_EQ(platform->device->quits.size(), 1u) << "a close that cannot be sent quits at once";
  // Three calls ran into the unusable backend, yet the notice is logged once per run.
  EXPECT_EQ(log().Count("The analytics backend is not used this run"), 1u);
}

TEST_F(ClientTest, AFirstRunCreatesAProfileAndOnlyThenSendsEvents) {
  UseServer();
  AnswerProfiles(41);
  platform->device->advertisingIdDelay = 100;  // the platform has not answered yet
  CustomAnalytics* hub = PlaceHub();
  hub->InitVexelAnalytics();
  // Fired while the create request is in flight: dropped, not queued.
  FireEvent(hub, "Too early");
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(CustomAnalytics::IsAnalyticsStarted);
  EXPECT_EQ(CustomAnalytics::gameAliveUserID, 41);
  EXPECT_EQ(dw::PlayerPrefs::GetInt("gameAliveUserID", -1), 41);
  EXPECT_EQ(AnalyticsRequest::sessionID, std::optional<std::string>("sess-1"));
  // No update follows while the advertising id is unknown.
  EXPECT_EQ(Paths(), std::vector<std::string>{"CreateProfileAnalytics.php"});

  FireEvent(hub);
  ASSERT_TRUE(Settle());
  // Exactly one body proves that the early event was dropped: had it been queued, it would have
  // gone out once the session opened and made two.
  ASSERT_EQ(Bodies("FireEvent.php").size(), 1u);
  const Json body = Bodies("FireEvent.php")[0];
  // The event's own parameters sit between the two leading fields and the credentials, and keep
  // their types: Level Index goes out as a number, not as text.
  EXPECT_EQ(Keys(body), "eventName,snapShotParams,Area Name,Level Index,appId,secretKey,userId");
  EXPECT_EQ(body["eventName"], "Level Start");
  EXPECT_EQ(body["snapShotParams"], false);
  EXPECT_EQ(body["Area Name"], "Beach Cafe");
  EXPECT_TRUE(body["Level Index"].is_number());
  EXPECT_EQ(body["Level Index"], 3);
  EXPECT_EQ(body["appId"], 3);
  EXPECT_EQ(body["secretKey"], kSecret);
  EXPECT_EQ(body["userId"], 41);
  for (const auto& r : server.requests()) {
    EXPECT_EQ(r.method, "POST");
    EXPECT_THAT(r.Header("Content-Type"), ::testing::StartsWith("application/json"));
    EXPECT_FALSE(r.HasHeader("Cookie"));
  }
  ExpectNoSecretLogged();
}

TEST_F(ClientTest, ProfileBodiesCarryTheirAttributesInOrderAndByType) {
  UseServer();
  AnswerProfiles(7);
  PlayerProfile::getInstance()->userid = "1234";
  CustomAnalytics* hub = StartRun();
  // Two conditions are needed: two paths show that the update was sent after the create, and none
  // in flight shows that its reply has been handled too.
  ASSERT_TRUE(StepUntil([&] { return Paths().size() == 2 && hub->inFlight() == 0; }))
      << "the advertising id came before the create reply, so an update follows";
  const Json create = Bodies("CreateProfileAnalytics.php").at(0);
  EXPECT_EQ(Keys(create),
            "appId,secretKey,gameAliveUserId,android_notificaion_id,deviceId,advtId,referrer,utm_source,utm_term,"
            "utm_content,utm_campaign,resolution,deviceModel,appVersion");
  EXPECT_EQ(create["gameAliveUserId"], 1234);
  EXPECT_EQ(create["android_notificaion_id"], "None");
  EXPECT_EQ(create["deviceId"], "device-1");
  EXPECT_EQ(create["referrer"], "NONE");
  EXPECT_EQ(create["utm_campaign"], "Organic");
  EXPECT_EQ(create["resolution"], "1280x720");
  EXPECT_EQ(create["deviceModel"], "Test Device");
  EXPECT_EQ(create["appVersion"], "1.0");
  const Json update = Bodies("UpdateOrGetAnalytics.php").at(0);
  // Not the create list with one key added: userId follows gameAliveUserId, and
  // android_notificaion_id moves from the fourth place to the end.
  EXPECT_EQ(Keys(update),
            "appId,secretKey,gameAliveUserId,userId,deviceId,advtId,referrer,utm_source,utm_term,utm_content,"
            "utm_campaign,resolution,deviceModel,appVersion,android_notificaion_id");
  EXPECT_EQ(update["userId"], 7);
  EXPECT_EQ(update["advtId"], "ad-id-1");

  hub->CloseSession(false);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Keys(Bodies("CloseSession.php").at(0)), "appId,secretKey,userId");
  EXPECT_FALSE(AnalyticsRequest::sessionID.has_value()) << "the close forgets the session id";
  EXPECT_TRUE(CustomAnalytics::IsAnalyticsStarted) << "events after a close still go out";
  EXPECT_TRUE(platform->device->quits.empty());
}

TEST_F(ClientTest, AStoredIdSendsAnUpdateAndAFailedCreateIsTriedAgainNextRun) {
  UseServer();
  server.On("POST", std::string(kProfilePath) + "CreateProfileAnalytics.php", Reply::Json(R"({"Result":"Error"})"));
  StartRun();
  EXPECT_FALSE(CustomAnalytics::IsAnalyticsStarted);
  // A refused create stores nothing, and this is what makes the next run create again. An id saved
  // here would turn that run's request into an update.
  EXPECT_FALSE(dw::PlayerPrefs::HasKey("gameAliveUserID"));
  EXPECT_TRUE(log().Contains(R"(Analytics not reported {"Result":"Error"})"));

  // Next run: a create again, answered this time.
  Restart();
  UseServer();
  AnswerProfiles(99);
  StartRun();
  EXPECT_EQ(dw::PlayerPrefs::GetInt("gameAliveUserID", -1), 99);

  // The run after: the stored id sends an update; it fails, so no session opens.
  Restart();
  UseServer();
  server.On("POST", std::string(kProfilePath) + "UpdateOrGetAnalytics.php", Reply::Text(500, "<html>down</html>"));
  // The server's record spans the restarts, so the third run is measured from this count. The
  // index before is then its first request.
  const size_t before = server.RequestCount();
  CustomAnalytics* hub = StartRun();
  EXPECT_EQ(Paths().at(before), "UpdateOrGetAnalytics.php");
  EXPECT_EQ(Bodies("UpdateOrGetAnalytics.php").back()["userId"], 99);
  EXPECT_FALSE(CustomAnalytics::IsAnalyticsStarted);
  FireEvent(hub);
  StepFrames(5);
  EXPECT_EQ(server.RequestCount(), before + 1) << "every event of that run is dropped";
}

TEST_F(ClientTest, BadCreateRepliesOpenNoSessionAndGiveTheObjectBack) {
  // 5 << 20 is 5,242,880 characters. The JSON around the padding is well formed and has a valid
  // id, so its size is the only reason to refuse it.
  const std::string big(5 << 20, 'x');
  struct Case {
    const char* name;
    Reply reply;
  } cases[] = {
      {"garbage", Reply::Text(200, "<html>no json</html>")},
      {"not an object", Reply::Json(R"(["Result","OK"])")},
      {"status 500", Reply::Text(500, "Internal Server Error")},
      {"OK without a user id", Reply::Json(R"({"Result":"OK"})")},
      {"a user id as text", Reply::Json(R"({"Result":"OK","userId":"12"})")},
      {"a fractional user id", Reply::Json(R"({"Result":"OK","userId":1.5})")},
      {"a user id past 32 bits", Reply::Json(R"({"Result":"OK","userId":4294967296})")},
      {"5 MB", Reply::Json(R"({"Result":"OK","userId":5,"pad":")" + big + "\"}")},
      {"truncated", [] {
         // Whole, this would be a good reply that opens a session; the cut alone makes it bad.
         Reply r = Reply::Json(R"({"Result":"OK","userId":5})");
         r.truncateAt = 10;
         return r;
       }()},
  };
  // Each case needs a fresh run, because a session or an id left by an earlier one would hide the
  // failure. The id of 4294967296 is 2 to the power 32: cut down to 32 bits it would become 0 and
  // pass for a real id.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    UseServer();
    server.On("POST", std::string(kProfilePath) + "CreateProfileAnalytics.php", c.reply);
    CustomAnalytics* hub = StartRun();
    EXPECT_FALSE(CustomAnalytics::IsAnalyticsStarted);
    EXPECT_EQ(CustomAnalytics::gameAliveUserID, -1);
    EXPECT_FALSE(dw::PlayerPrefs::HasKey("gameAliveUserID"));
    // A failed request must return its object to the free list; otherwise each bad reply would
    // shrink the pool by one.
    EXPECT_EQ(hub->requestList.size(), static_cast<size_t>(CustomAnalytics::kPoolSize));
    EXPECT_TRUE(log().Contains("Analytics not reported"));
    ExpectNoSecretLogged();
  }
}

TEST_F(ClientTest, AStalledReplyTimesOutWithoutHoldingAFrame) {
  UseServer();
  Configure(server.Url("/"), kSecret, 1);
  Reply stall = Reply::Json(R"({"Result":"OK","userId":5})");
  stall.stall = true;
  server.On("POST", std::string(kProfilePath) + "CreateProfileAnalytics.php", stall);
  CustomAnalytics* hub = PlaceHub();
  hub->InitVexelAnalytics();
  int frames = 0;
  // The condition counts how often it is asked while frames are stepped. If the request blocked a
  // frame, the count would stay near one instead of passing 10.
  ASSERT_TRUE(StepUntil([&] {
    ++frames;
    return hub->inFlight() == 0;
  }));
  EXPECT_GT(frames, 10) << "frames went on while the request waited";
  EXPECT_FALSE(CustomAnalytics::IsAnalyticsStarted);
  EXPECT_TRUE(log().Contains("Analytics not reported CREATE_ANALYTICS_PROFILE"));
  server.ReleaseStalls();
}

// Uses scripted HTTP replies with delays, not the local server, so requests can be held open and
// waits of many seconds can be stepped through.
class PoolTest : public ClientTest {
 protected:
  // A session open and every later request left waiting for a day.
  CustomAnalytics* OpenSessionThenHold(bool holdClose = true) {
    // A first run: no analytics id stored.
    dw::PlayerPrefs::DeleteAll();
    Configure("https://analytics.test/");
    const std::string base = "https://analytics.test/com/vexel/analyticsnew/client/profile/";
    fakeHttp().Reply("POST", base + "CreateProfileAnalytics.php",
                     Scripted(dwtest::FakeHttp::Status(200, R"({"Result":"OK","userId":3})")));
    // 86400 seconds is one day, longer than a test steps, so these requests stay in flight. With
    // holdClose false the close is left unscripted for the caller to give its own reply. The
    // create above is answered at once, and the cleared preferences make sure that a create is
    // what gets sent.
    for (const char* file : {"FireEvent.php", "CloseSession.php", "UpdateOrGetAnalytics.php"})
      if (holdClose || file != std::string("CloseSession.php"))
        fakeHttp().Reply("POST", base + file, Scripted(dwtest::FakeHttp::Status(200, R"({"Result":"OK"})"), 86400));
    CustomAnalytics* hub = PlaceHub();
    hub->InitVexelAnalytics();
    // Steps a fixed number of frames because the update after the create is held, so waiting for
    // nothing in flight would not end.
    StepFrames(3);
    EXPECT_TRUE(CustomAnalytics::IsAnalyticsStarted);
    return hub;
  }
  // Request objects are children of the hub's object, so this counts those in use and those free.
  size_t RequestObjects() { return static_cast<size_t>(Find("CustomAnalytics")->transform().childCount()); }
};

TEST_F(PoolTest, ThePoolGrowsByOneUnderABurstAndDropsPastTheCap) {
  CustomAnalytics* hub = OpenSessionThenHold();
  // The update after the create holds one object already.
  const int held = hub->inFlight();
  EXPECT_EQ(RequestObjects(), 50u);
  // With one object held, i runs from 1 to 50 and adds 50 requests: 51 in flight, one more than
  // the 50 objects at the start, so exactly one is created.
  for (int i = held; i < 51; ++i) FireEvent(hub);
  EXPECT_EQ(hub->inFlight(), 51);
  EXPECT_EQ(RequestObjects(), 51u);
  // Fires 154 more events on top of 51. The first 149 reach the cap of 200 and the last 5 are
  // dropped, each with a log line. The HTTP total below is the answered create plus those 200.
  for (int i = 51; i < CustomAnalytics::kMaxInFlight + 5; ++i) FireEvent(hub);
  EXPECT_EQ(hub->inFlight(), CustomAnalytics::kMaxInFlight);
  EXPECT_EQ(RequestObjects(), static_cast<size_t>(CustomAnalytics::kMaxInFlight));
  EXPECT_EQ(log().Count("Analytics request dropped: 200 are in flight"), 5u);
  EXPECT_EQ(fakeHttp().requests.size(), 1u + CustomAnalytics::kMaxInFlight);
}

TEST_F(PoolTest, AQuitWaitsForTheCloseReplyItsFailureOrItsTimeOut) {
  struct Case {
    const char* name;
    dw::HttpResponse response;
    double delay;
  } cases[] = {
      {"reply", dwtest::FakeHttp::Status(200, R"({"Result":"OK"})"), 0.5},
      {"error reply", dwtest::FakeHttp::Status(500, "oops"), 0.5},
      {"time-out", dwtest::FakeHttp::Failure(dw::HttpError::Timeout, "timed out"), 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    OpenSessionThenHold(false);
    fakeHttp().Reply("POST", "https://analytics.test/com/vexel/analyticsnew/client/profile/CloseSession.php",
                     Scripted(c.response, c.delay));
    VexelConstant::CloseGame();
    EXPECT_TRUE(platform->device->quits.empty()) << "the quit waits for the close";
    // The extra 0.2 seconds puts the check just past the reply, at 15.2 for the time-out. One quit
    // is expected however the close ends, so a dead backend cannot keep the game open.
    StepSeconds(c.delay + 0.2);
    EXPECT_EQ(platform->device->quits.size(), 1u);
  }
}

TEST_F(PoolTest, AQuitWhoseCloseCannotBeSentQuitsAtOnce) {
  CustomAnalytics* hub = OpenSessionThenHold();
  // A later welcome turned analytics off.
  VexelConstant::VEXEL_ANALYTICS_ENABELED = false;
  VexelConstant::CloseGame();
  EXPECT_EQ(platform->device->quits.size(), 1u);

  Restart();
  hub = OpenSessionThenHold();
  // The held update takes one place, so the last of these 200 events is refused and the count
  // stops at the cap, leaving no place for the close.
  for (int i = 0; i < CustomAnalytics::kMaxInFlight; ++i) FireEvent(hub);
  ASSERT_EQ(hub->inFlight(), CustomAnalytics::kMaxInFlight);
  VexelConstant::CloseGame();
  EXPECT_EQ(platform->device->quits.size(), 1u) << "the cap refused the close";
}

TEST_F(PoolTest, TheAdvertisingIdErrorLeavesNone) {
  // Set before the helper places the hub, so the platform's first answer is already the error.
  platform->device->advertisingId = {"", true, "no tracking service"};
  OpenSessionThenHold();
  // An error still counts as an answer: the hub stops waiting for the id and goes on with None.
  EXPECT_TRUE(CustomAnalytics::gotRequiredInfo);
  EXPECT_EQ(CustomAnalytics::advertisingId, "None");
}

}  // namespace
}  // namespace telemetrytest
