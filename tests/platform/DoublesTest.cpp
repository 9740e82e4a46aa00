/*
 * Checks the scripted platform doubles through the same service calls that engine code makes. Each
 * test builds a PlatformDoubles on the fixture's engine, queues scripts in its fields, then calls
 * the services and looks at what the callbacks and the doubles' records hold. A script must be
 * queued before the call that uses it. Delays count in stepped time, so a delayed result waits
 * until Step or StepSeconds has moved far enough.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlatformError.hpp"
#include "support/EngineFixture.hpp"
#include "support/PlatformDoubles.hpp"

using dwtest::PlatformDoubles;

namespace {
class Doubles : public dwtest::EngineFixture {
 protected:
  dw::PlatformModule& platform() { return engine().Module<dw::PlatformModule>(); }
};
}  // namespace

TEST_F(Doubles, RecordTheOrderOfCallsAcrossServices) {
  PlatformDoubles d(engine());
  platform().ads().Initialize({});
  platform().notifications().Cancel(1);
  platform().notifications().Schedule(1, 61, "Dishwold", "text", "ch");
  platform().analytics().LogEvent("E");
  // The call log is one list for all services, which is what makes the order between ads and
  // notifications comparable.
  EXPECT_LT(d.calls.IndexOf("Ads.Initialize"), d.calls.IndexOf("Notifications.Cancel(1)"));
  EXPECT_LT(d.calls.IndexOf("Notifications.Cancel(1)"), d.calls.IndexOf("Notifications.Schedule(1, 61)"));
  EXPECT_EQ(d.notifications->scheduled.at(1).delaySeconds, 61);
  EXPECT_EQ(d.analytics->events.at(0).name, "E");
}

TEST_F(Doubles, ScriptDelaysAndFailures) {
  PlatformDoubles d(engine());
  // Scripts are queued per ad format and used up in order: the first load fails without delay, the
  // second succeeds after 2.0 seconds.
  d.ads->loads[dw::AdFormat::Interstitial].push_back({false, "no fill", 0});
  d.ads->loads[dw::AdFormat::Interstitial].push_back({true, "", 2.0});
  std::vector<std::string> results;
  auto load = [&] {
    platform().ads().Load(
        dw::AdFormat::Interstitial, "unit",
        [&](std::shared_ptr<dw::Ad> ad, const std::string& e) { results.push_back(ad ? "loaded" : e); });
  };
  load();
  load();
  Step();
  // Both loads are under way, but one frame delivers only the undelayed failure. The second is
  // still short of 2.0 seconds after 1.9 more and passes it with the next 0.2.
  EXPECT_EQ(results, std::vector<std::string>{"no fill"});
  StepSeconds(1.9);
  EXPECT_EQ(results.size(), 1u);
  StepSeconds(0.2);
  EXPECT_EQ(results, (std::vector<std::string>{"no fill", "loaded"}));

  d.notifications->failSchedule = "channel missing";
  EXPECT_THROW(platform().notifications().Schedule(0, 86400, "t", "x", "c"), dw::PlatformError);

  d.store->purchases.push_back({dw::PurchaseResult::Outcome::Cancelled, "", 0.5});
  std::optional<dw::PurchaseResult> bought;
  platform().store().Purchase("pack", [&](const dw::PurchaseResult& r) { bought = r; });
  EXPECT_FALSE(bought);
  StepSeconds(0.6);
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->outcome, dw::PurchaseResult::Outcome::Cancelled);
  // The only purchase script is used up, so this call takes the default: it is confirmed before
  // Purchase returns, with no step needed. The cancelled attempt left no entry in the bought list.
  platform().store().Purchase("pack", [&](const dw::PurchaseResult& r) { bought = r; });
  EXPECT_TRUE(bought->confirmed());
  EXPECT_EQ(d.store->bought, std::vector<std::string>{"pack"});
}

TEST_F(Doubles, AScriptedRewardedVideoOpensEarnsAndCloses) {
  PlatformDoubles d(engine());
  d.ads->shows[dw::AdFormat::Rewarded].push_back({false, "", true, 0, 5.0});
  platform().ads().Configure(true, true);
  std::shared_ptr<dw::Ad> ad;
  // No load script is queued for this format, so the load succeeds by default at the next frame.
  platform().ads().Load(dw::AdFormat::Rewarded, "r1",
                        [&](std::shared_ptr<dw::Ad> a, const std::string&) { ad = a; });
  Step();
  ASSERT_TRUE(ad);
  std::vector<std::string> events;
  // The handlers are set before Show so that the opening, which comes with the first frame, is not
  // missed.
  ad->events.opened = [&] { events.push_back("opened"); };
  ad->events.closed = [&] { events.push_back("closed"); };
  ad->Show([&] { events.push_back("earned"); });
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"opened"});
  EXPECT_TRUE(platform().ads().isShowing());
  StepSeconds(5.1);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "earned", "closed"}));
}

TEST_F(Doubles, SocialLoginAndHttpScripts) {
  PlatformDoubles d(engine());
  // One cancelled login, then a default script, which stands for success.
  d.social->logins.push_back({dwtest::FakeSocial::LoginScript::Kind::Cancel});
  d.social->logins.push_back({});
  d.social->graph["me?fields=name"] = dw::SocialGraphResult{"", R"({"name":"Ann","id":"1001"})"};
  std::vector<std::string> outcomes;
  auto login = [&] {
    platform().social().LogInWithReadPermissions(
        {"public_profile", "email"}, [&](const dw::SocialLoginResult& r) {
          // Cancellation is tested first, so it wins over an error text.
          outcomes.push_back(r.cancelled ? "cancelled" : r.error.empty() ? "ok" : r.error);
        });
  };
  login();
  Step();
  login();
  Step();
  EXPECT_EQ(outcomes, (std::vector<std::string>{"cancelled", "ok"}));
  EXPECT_TRUE(platform().social().IsLoggedIn());
  EXPECT_EQ(platform().social().CurrentAccessToken()->userId, "1001");
  EXPECT_TRUE(d.calls.Has("Social.LogIn(public_profile,email)"));

  d.http->Reply("POST", "https://backend.invalid/api", {dwtest::FakeHttp::Status(500, "oops"), 1.0, {0.5f}});
  dw::HttpResponse got;
  auto call = platform().http().Send(dw::HttpRequest::Post("https://backend.invalid/api", "{}"),
                                     [&](const dw::HttpResponse& r) { got = r; });
  Step();
  // After one frame the scripted progress of 0.5 has arrived while the reply itself still waits
  // for its 1.0 second.
  EXPECT_EQ(call->progress(), 0.5f);
  EXPECT_FALSE(call->done());
  StepSeconds(1.1);
  EXPECT_EQ(got.status, 500);
  EXPECT_EQ(d.http->requests.at(0).body, "{}");
}
