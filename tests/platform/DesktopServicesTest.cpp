/*
 * Exercises the services behind the platform module as they behave on a desktop: ads, social
 * login, notifications, analytics, attribution, store and device. Many requests only queue their
 * answer, which arrives through a callback during the next Step, so the tests check that nothing
 * has come yet, step a frame and check again. The test store is different and answers within the
 * call. State that should outlast a run is kept in the data folder, and StartEngine is called
 * again to prove that it is read back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Json.hpp"
#include "engine/platform/Desktop.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "support/EngineFixture.hpp"

namespace fs = std::filesystem;

namespace {

class Desktop : public dwtest::EngineFixture {
 protected:
  dw::PlatformModule& platform() { return engine().Module<dw::PlatformModule>(); }
};

// The log holds one complete JSON value on each line, so each line is parsed by itself.
std::vector<dw::Json> JsonLines(const fs::path& p) {
  std::vector<dw::Json> out;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) out.push_back(dw::Json::parse(line));
  return out;
}

}  // namespace

TEST_F(Desktop, EveryServiceIsThereAndCanBeSwapped) {
  auto& p = platform();
  EXPECT_NO_THROW({
    p.files();
    p.archives();
    p.notifications();
    p.social();
    p.ads();
    p.analytics();
    p.engineAnalytics();
    p.attribution();
    p.gamesService();
    p.store();
    p.device();
    p.settings();
    p.protectedStorage();
  });
  // Asking for the module again must give the same object; otherwise a service swapped in below
  // would be lost.
  EXPECT_EQ(&engine().Module<dw::PlatformModule>(), &p);
  auto store = std::make_unique<dw::TestStore>();
  // The plain pointer is taken before ownership moves to the module, since the unique pointer is
  // empty afterwards.
  auto* raw = store.get();
  p.SetStore(std::move(store));
  EXPECT_EQ(&p.store(), raw);
}

TEST_F(Desktop, TheAdvertisementIsATimedPanelClosedWithTheRewardEarned) {
  auto& ads = platform().ads();
  // Loading, showing and closing are separate steps here: the ad arrives a frame after Load, the
  // opened event a frame after Show, and reward and close follow when the time is up.
  ads.Configure(true, true);
  std::shared_ptr<dw::Ad> ad;
  ads.Load(dw::AdFormat::Rewarded, "unit", [&](std::shared_ptr<dw::Ad> a, const std::string& error) {
    EXPECT_TRUE(error.empty());
    ad = a;
  });
  // Still empty: the load never answers from within the call.
  EXPECT_FALSE(ad);
  Step();
  ASSERT_TRUE(ad);
  ASSERT_TRUE(ad->CanShow());
  std::vector<std::string> events;
  ad->events.opened = [&] { events.push_back("opened"); };
  ad->events.closed = [&] { events.push_back("closed"); };
  ad->events.failedToOpen = [&](const std::string&) { events.push_back("failed"); };
  ad->Show([&] { events.push_back("earned"); });
  EXPECT_TRUE(ads.isShowing());
  // The ad counts as showing at once, before its opened event, so it cannot be started a second
  // time.
  EXPECT_FALSE(ad->CanShow());
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"opened"});
  // The panel counts unscaled time: a frozen game does not hold it up.
  dw::Time::timeScale(0);
  double seconds = static_cast<dw::DesktopAds&>(ads).showSeconds();
  // Stops about 0.1 s short of the end; the next 0.2 s cross it. The margin on both sides absorbs
  // the frame already spent.
  StepSeconds(seconds - 0.1);
  EXPECT_TRUE(ads.isShowing());
  EXPECT_GT(ads.showing()->secondsLeft, 0.0);
  StepSeconds(0.2);
  EXPECT_FALSE(ads.isShowing());
  // The reward comes before the close, so a handler for the close can already tell whether it was
  // earned.
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "earned", "closed"}));
  // Shown once only.
  ad->Show();
  // A second Show of a used ad is answered by the failure event, not by silence.
  StepFrames(2);
  EXPECT_EQ(events.back(), "failed");
}

TEST_F(Desktop, ClosingTheAdvertisementEarlyEarnsNothing) {
  auto& ads = platform().ads();
  std::shared_ptr<dw::Ad> ad;
  ads.Load(dw::AdFormat::Rewarded, "unit", [&](std::shared_ptr<dw::Ad> a, const std::string&) { ad = a; });
  Step();
  bool earned = false, closed = false;
  ad->events.closed = [&] { closed = true; };
  ad->Show([&] { earned = true; });
  StepFrames(2);
  // Closing takes effect within this call: the closed event has fired without another frame, and
  // the reward callback is dropped.
  ads.CloseShowing();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(earned);
  EXPECT_FALSE(ads.isShowing());
}

TEST_F(Desktop, ConsentAndInitialisationCompleteAtTheNextFrame) {
  auto& ads = platform().ads();
  EXPECT_TRUE(ads.consent().CanRequestAds());
  // Optional values keep "not answered yet" apart from "answered without error", which is an empty
  // string.
  std::optional<std::string> consentError, status;
  ads.consent().GatherConsent([&](const std::string& e) { consentError = e; });
  ads.Initialize([&](std::optional<std::string> s) { status = s; });
  EXPECT_FALSE(consentError);
  Step();
  EXPECT_EQ(consentError, "");
  EXPECT_TRUE(status);
}

TEST_F(Desktop, SocialLoginSignsInTheTestIdentityAndKeepsItsStateInTheDataFolder) {
  {
    auto& social = platform().social();
    // Before initialisation nothing is reported and a login fails cleanly.
    EXPECT_FALSE(social.IsLoggedIn());
    std::optional<dw::SocialLoginResult> early;
    social.LogInWithReadPermissions({"public_profile"}, [&](const dw::SocialLoginResult& r) { early = r; });
    Step();
    // Even a refused login has to answer, or a caller waiting for it would hang.
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->error.empty());
    bool inited = false;
    social.Initialize([&] { inited = true; });
    Step();
    EXPECT_TRUE(inited);
    EXPECT_FALSE(social.IsLoggedIn());
    EXPECT_FALSE(social.CurrentAccessToken());
    std::optional<dw::SocialGraphResult> before;
    // Sent ahead of the login in the same frame, so it is answered as if nobody were logged in,
    // although both answers arrive in one Step.
    social.GraphRequest("me?fields=name", "GET", [&](const dw::SocialGraphResult& r) { before = r; });
    std::optional<dw::SocialLoginResult> login;
    social.LogInWithReadPermissions({"public_profile", "email"}, [&](const dw::SocialLoginResult& r) { login = r; });
    Step();
    ASSERT_TRUE(before && login);
    EXPECT_FALSE(before->error.empty()) << "nobody was logged in yet";
    EXPECT_TRUE(login->error.empty());
    EXPECT_FALSE(login->cancelled);
    ASSERT_TRUE(social.IsLoggedIn());
    auto token = social.CurrentAccessToken();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->userId, "100000000000001");
    EXPECT_FALSE(token->token.empty());
    EXPECT_FALSE(log().Contains(token->token)) << "the token is never logged";
    std::optional<dw::SocialGraphResult> name, other;
    social.GraphRequest("me?fields=name", "GET", [&](const dw::SocialGraphResult& r) { name = r; });
    social.GraphRequest("me/friends", "GET", [&](const dw::SocialGraphResult& r) { other = r; });
    std::optional<dw::SocialShareResult> share;
    social.ShareLink({"https://link.invalid/x", "Dishwold", "", ""}, [&](const dw::SocialShareResult& r) { share = r; });
    // One frame answers all three requests.
    Step();
    ASSERT_TRUE(name && other && share);
    EXPECT_EQ(dw::Json::parse(name->rawText)["name"], "Test Player");
    // The name query has an answer; the friends query is reported as an error, not as an empty
    // list.
    EXPECT_FALSE(other->error.empty());
    EXPECT_TRUE(share->error.empty()) << "a feed share is answered as posted";
    EXPECT_FALSE(share->postId.empty());
    const std::string picture = social.ProfilePictureUrl(token->userId);
    // Searching backwards from position 0 tests whether the text starts with the prefix.
    EXPECT_EQ(picture.rfind("file://", 0), 0u) << picture;
    EXPECT_TRUE(picture.ends_with("social/TestProfilePicture.png")) << picture;
    EXPECT_EQ(social.ProfilePictureUrl("42"), "https://graph.invalid/42/picture?type=large");
    // The slash is escaped as %2F, so an odd id stays a single path segment and cannot lead
    // elsewhere.
    EXPECT_EQ(social.ProfilePictureUrl("../x"), "https://graph.invalid/..%2Fx/picture?type=large");
  }
  // The next run reports the login once initialised, with a new token, until a log-out.
  StartEngine();
  {
    // A saved login is held back until Initialize has been answered, just as in the first run.
    auto& social = platform().social();
    EXPECT_FALSE(social.IsLoggedIn()) << "not before initialisation";
    social.Initialize({});
    Step();
    EXPECT_TRUE(social.IsLoggedIn());
    EXPECT_TRUE(social.CurrentAccessToken());
    social.LogOut();
    EXPECT_FALSE(social.IsLoggedIn());
  }
  // A third run shows that the log-out was saved as well, and not merely applied in memory.
  StartEngine();
  auto& social = platform().social();
  social.Initialize({});
  Step();
  EXPECT_FALSE(social.IsLoggedIn());
}

TEST_F(Desktop, SocialLoginTakesItsIdentityFromSettingsAndSurvivesADamagedStateFile) {
  {
    // The inner block closes the stream, so the damaged text is on disk before the engine restarts
    // and reads it.
    std::ofstream out(dataDir() / dw::DesktopSocialLogin::kStateFile);
    out << "{not json";
  }
  std::ofstream(dataDir() / "settings.json") << R"({"social.testName": "Dee", "social.testUserId": "77"})";
  StartEngine();
  auto& social = platform().social();
  social.Initialize({});
  Step();
  EXPECT_FALSE(social.IsLoggedIn());
  EXPECT_TRUE(log().Contains("Social login state unreadable"));
  // An empty callback is allowed. The name query that follows is queued behind the login and
  // therefore succeeds, unlike one sent ahead of it.
  social.LogInWithReadPermissions({}, {});
  std::optional<dw::SocialGraphResult> name;
  social.GraphRequest("me?fields=name", "GET", [&](const dw::SocialGraphResult& r) { name = r; });
  Step();
  Step();
  ASSERT_TRUE(name);
  EXPECT_EQ(dw::Json::parse(name->rawText)["name"], "Dee");
  EXPECT_EQ(social.CurrentAccessToken()->userId, "77");
}

TEST_F(Desktop, NotificationsAreLoggedAndReplacedById) {
  auto& n = static_cast<dw::DesktopNotifications&>(platform().notifications());
  n.RegisterChannel({"Brothmere_game_channel", "Brothmere Game Channel", "Generic notifications"});
  n.Schedule(1, 61, "Dishwold", "Come back! Your supplies are full", "Brothmere_game_channel");
  // The same id replaces the earlier entry rather than adding one, with both text and time taken
  // from the later call.
  n.Schedule(1, 120, "Dishwold", "again", "Brothmere_game_channel");
  ASSERT_EQ(n.scheduled().size(), 1u);
  EXPECT_EQ(n.scheduled().at(1).text, "again");
  // 120 s are 120000 ms. No frame is stepped in between, so the clock still reads what it did when
  // the notification was scheduled.
  EXPECT_EQ(n.scheduled().at(1).fireLocalMs, engine().clock().LocalNowMs() + 120000);
  EXPECT_TRUE(log().Contains("Notification 1 scheduled in 61 s"));
  n.Cancel(1);
  EXPECT_TRUE(n.scheduled().empty());
  EXPECT_TRUE(log().Contains("Notification 1 cancelled"));
}

TEST_F(Desktop, AnalyticsGoToJsonLinesInTheDataFolder) {
  auto& p = platform();
  p.engineAnalytics().CustomEvent("LevelStarted", {{"Area Index", 2},
                                                   {"Total Coins", 1500.5},
                                                   {"Screen", std::string("Map")},
                                                   {"Won", true},
                                                   {"Time", int64_t{1767225600000}}});
  p.analytics().LogEvent("Matches_Won_5");
  p.analytics().SetCollectionEnabled(false);
  // Dropped because collection is off, but attribution has its own path and still writes. That
  // leaves four lines: the level event, the match event, the init and the purchase.
  p.analytics().LogEvent("not collected");
  p.attribution().Init("dev-key-secret", "app-1", false, {});
  p.attribution().LogEvent("af_purchase", {{"revenue", "0.99"}});
  auto lines = JsonLines(dataDir() / dw::PlatformModule::kAnalyticsLogFile);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["service"], "engine");
  EXPECT_EQ(lines[0]["event"], "LevelStarted");
  // Comparing the dumped text checks the order of the parameters and their types too: the whole
  // number stays whole and the flag is not turned into text.
  EXPECT_EQ(lines[0]["params"].dump(),
            R"({"Area Index":2,"Total Coins":1500.5,"Screen":"Map","Won":true,"Time":1767225600000})");
  EXPECT_EQ(lines[0]["time"], engine().clock().UtcNowMs());
  EXPECT_EQ(lines[1]["service"], "analytics");
  EXPECT_EQ(lines[2]["event"], "init");
  EXPECT_EQ(lines[3]["params"]["revenue"], "0.99");
  std::ifstream in(dataDir() / dw::PlatformModule::kAnalyticsLogFile);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  // Searches the raw text, so the key would be found wherever in a line it had been written.
  EXPECT_EQ(all.find("dev-key-secret"), std::string::npos);
}

TEST_F(Desktop, TheAnalyticsSdkRemoteConfigurationAndAttribution) {
  auto& a = platform().analytics();
  std::optional<bool> available;
  a.CheckDependencies([&](bool ok, const std::string&) { available = ok; });
  bool defaultsSet = false;
  a.SetRemoteDefaults({{"isReviveVideoApplicable", false}, {"other", true}}, [&] { defaultsSet = true; });
  std::optional<dw::RemoteFetchOutcome> fetched;
  a.FetchRemote(0, [&](dw::RemoteFetchOutcome o) { fetched = o; });
  // The status turns to Pending within the call, before the callback, so callers can tell a
  // running fetch from a finished one.
  EXPECT_EQ(a.lastFetchStatus(), dw::RemoteFetchStatus::Pending);
  Step();
  EXPECT_EQ(available, true);
  EXPECT_TRUE(defaultsSet);
  EXPECT_EQ(fetched, dw::RemoteFetchOutcome::Completed);
  EXPECT_EQ(a.lastFetchStatus(), dw::RemoteFetchStatus::Success);
  // The fetch succeeds without bringing values of its own, so the defaults set above are what is
  // read.
  EXPECT_FALSE(a.RemoteBool("isReviveVideoApplicable"));
  EXPECT_TRUE(a.RemoteBool("other"));

  std::optional<dw::Attribution::ConversionData> data;
  platform().attribution().Init("k", "app", true,
                                [&](const dw::Attribution::ConversionData& d) { data = d; });
  platform().attribution().Start();
  // Conversion data also waits for the next frame, even after Start.
  EXPECT_FALSE(data);
  Step();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->at("status"), "Organic");
}

TEST_F(Desktop, TheTestStoreConfirmsAtOnceAndTheGamesServiceDoesNothing) {
  auto& store = platform().store();
  EXPECT_TRUE(store.isTestStore());
  EXPECT_NE(store.name().find("Test store"), std::string::npos);
  std::vector<dw::StoreProduct> products;
  store.Initialize({"gems_1", "coins_1"}, [&](const std::vector<dw::StoreProduct>& p) { products = p; });
  // No Step is needed: the test store calls back before Initialize returns.
  ASSERT_EQ(products.size(), 2u);
  // There are no real prices, so the text is empty and the caller has to supply its own.
  EXPECT_TRUE(products[0].localizedPrice.empty());
  std::optional<dw::PurchaseResult> result;
  store.Purchase("gems_1", [&](const dw::PurchaseResult& r) { result = r; });
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->confirmed());
  EXPECT_EQ(result->productKey, "gems_1");
  EXPECT_TRUE(log().Contains("without payment"));

  auto& games = platform().gamesService();
  games.SignIn();
  EXPECT_FALSE(games.IsSignedIn());
  // These calls must be harmless while nobody is signed in, as callers make them without checking.
  games.UnlockAchievement("a");
  games.ReportScore("richest", 100);
}

TEST_F(Desktop, DeviceFacts) {
  auto& device = platform().device();
  std::string id = device.DeviceId();
  EXPECT_EQ(id.size(), 36u);
  // The id is a version 4 UUID of 36 characters. Groups of 8 and 4 with their hyphens take up
  // positions 0 to 13, so position 14 holds the version digit.
  EXPECT_EQ(id[14], '4');
  EXPECT_EQ(device.DeviceId(), id);
  EXPECT_NE(device.Model().find("Desktop"), std::string::npos);
  EXPECT_EQ(device.AppVersion(), "1.0");
  EXPECT_GT(device.ScreenWidth(), 0);
  EXPECT_TRUE(device.IsNetworkReachable());
  EXPECT_FALSE(device.IsPackageInstalled("com.other.game"));
  std::optional<dw::AdvertisingIdInfo> adId;
  // Answered through a callback, unlike the other facts, which are returned directly.
  device.RequestAdvertisingId([&](const dw::AdvertisingIdInfo& i) { adId = i; });
  EXPECT_FALSE(adId);
  Step();
  ASSERT_TRUE(adId);
  EXPECT_TRUE(adId->trackingLimited);

  // Links: the web opens (logged in a headless run), store schemes and odd text do not.
  EXPECT_TRUE(device.OpenUrl("https://store.invalid/details?id=org.dishwold.game"));
  EXPECT_FALSE(device.OpenUrl("market://details?id=org.dishwold.game"));
  EXPECT_FALSE(device.OpenUrl("https://x.invalid/a b"));
  EXPECT_FALSE(device.OpenUrl("javascript:alert(1)"));
  // Text without a web scheme is refused, even when it contains nothing unusual.
  EXPECT_FALSE(device.OpenUrl("-h"));
  device.Share("Dishwold", "Come and cook");
  EXPECT_TRUE(log().Contains("Come and cook"));
  device.KeepScreenOn(true);
  EXPECT_TRUE(static_cast<dw::DesktopDevice&>(device).keepScreenOn());
  device.Quit(0);
  // Quit merely records the request; the engine goes on until its owner stops it.
  EXPECT_TRUE(engine().quitRequested());

  // The device id outlives the engine; a damaged id file gives a new one.
  StartEngine();
  EXPECT_EQ(platform().device().DeviceId(), id);
  // Stopped before the file is overwritten, so that the running engine cannot interfere and the
  // next start meets the damaged text.
  StopEngine();
  std::ofstream(dataDir() / dw::DesktopDevice::kDeviceIdFile, std::ios::trunc) << "garbage";
  StartEngine();
  std::string fresh = platform().device().DeviceId();
  EXPECT_NE(fresh, id);
  // The new id has the full length again, so the damaged text was replaced and not reused.
  EXPECT_EQ(fresh.size(), 36u);
}
