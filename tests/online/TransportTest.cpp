/*
 * Tests the backend client from the queued request to the reply handler, mostly over real HTTP to
 * a local test server. addHttpRequest takes a request object from the pool, and the object returns
 * to requestList when its exchange is over, whatever the outcome. Tests therefore wait with
 * StepUntil for a sign of the outcome together with Idle() before they count anything. Hostile
 * modes make the backend stall, cut off or garble replies, optionally for one path and a limited
 * number of replies. The last tests cover which addresses are accepted and what a run without one
 * does.
 */
#include <gmock/gmock.h>

#include "OnlineFixture.hpp"
#include "engine/render/RenderModule.hpp"

namespace online {
namespace {

using dw::Json;
using Hostile = dwtest::TestBackend::Hostile;
using V = VEXEL_HTTP_STATE;

class TransportTest : public OnlineFixture {
 protected:
  // The replies handed to the reply handler, by kind.
  static size_t Handled(V kind) {
    // Adding the comparison counts 1 for each recorded call of the kind.
    size_t n = 0;
    for (const auto& c : RecordingRequest::calls) n += c.state == kind;
    return n;
  }
};

TEST_F(TransportTest, TheClientAsksForTheCountryOnceWhenItStarts) {
  HttpRequestHandler* h = PlaceHandler(2);
  EXPECT_EQ(PoolObjects(h), 2u);
  EXPECT_EQ(HttpRequestHandler::SERVICE_MAP.size(), 25u);
  // Pictures have no entry because their full address comes from the caller.
  EXPECT_EQ(HttpRequestHandler::SERVICE_MAP.count(V::DOWNLOAD_FRIENDS_IMAGE), 0u);
  // The country reply sends the welcome.
  ASSERT_TRUE(StepUntil([&] { return Handled(V::GET_COUNTRY) == 1 && Idle(h); }));
  // Two kinds share one path, so the backend names them together.
  EXPECT_EQ(backend.kinds(), (std::vector<std::string>{"GET_COUNTRY|GET_VEXEL_CURRENT_TIME", "WELCOME_API"}));
  EXPECT_EQ(backend.exchanges().front().body.dump(), std::string(R"({"appId":15,"secretKey":")") + kSecret + "\"}");
  EXPECT_EQ(Handled(V::WELCOME_API), 1u);
  // A second client (a reloaded start-up scene) does not ask again.
  PlaceHandler(1);
  // Ten frames give the second client time to ask; the total staying at 2 shows that it did not.
  StepFrames(10);
  EXPECT_EQ(backend.exchanges().size(), 2u);
  EXPECT_TRUE(log().Contains(R"({"Result":"OK","Country":"India","Time":)"));
}

TEST_F(TransportTest, TheSessionCookieOfTheFirstReplyGoesWithEveryLaterExchange) {
  HttpRequestHandler* h = StartClient();
  ASSERT_THAT(HttpRequest::sessionID, ::testing::StartsWith("PHPSESSID=s"));
  const std::string cookie = HttpRequest::sessionID;
  // Only the name and value are kept; attributes such as the path, which follow the first
  // semicolon, are dropped.
  EXPECT_EQ(cookie.find(';'), std::string::npos);
  // Later replies that set another session change nothing.
  backend.SetHostile(Hostile::SecondCookie);
  Send(h, V::GET_VEXEL_CURRENT_TIME);
  Send(h, V::WELCOME_API);
  Send(h, V::GET_FRIENDS);
  // The very first exchange went out before any session was known, which is why it is checked
  // apart from these.
  for (const auto& e : Exchanges()) EXPECT_EQ(e.cookie, cookie) << e.kind;
  EXPECT_EQ(HttpRequest::sessionID, cookie);
  EXPECT_EQ(backend.exchanges().front().cookie, "") << "nothing to send before the first reply";
}

TEST_F(TransportTest, ACookieWithoutASessionIsLoggedAndLeftUnknownUntilOneComes) {
  // The country reply and the welcome it sends.
  backend.SetHostile(Hostile::CookieWithoutSession, "", 2);
  HttpRequestHandler* h = StartClient();
  EXPECT_EQ(HttpRequest::sessionID, "");
  EXPECT_TRUE(log().Contains("sessionId : Exception the cookie holds no PHPSESSID"));
  // This request still goes out without a cookie, but its reply brings a session, so the next one
  // is the first to carry it.
  Send(h, V::GET_VEXEL_CURRENT_TIME);
  EXPECT_EQ(Last().cookie, "");
  EXPECT_THAT(HttpRequest::sessionID, ::testing::StartsWith("PHPSESSID="));
  Send(h, V::GET_VEXEL_CURRENT_TIME);
  EXPECT_EQ(Last().cookie, HttpRequest::sessionID);
}

TEST_F(TransportTest, TheCookieIsTheLastSessionPairOfTheHeader) {
  struct Case {
    const char* header;
    const char* pair;  // nullptr: refused
  };
  // When the name occurs twice the last pair wins, and a value runs up to the next semicolon or
  // the end. An empty value, the bare name, a space or a control character in the value is
  // refused. In the last case the escape ends before the z, which is no hex digit, so the value
  // holds the character 1 between two letters.
  const Case cases[] = {
      {"PHPSESSID=abc123; path=/; HttpOnly", "PHPSESSID=abc123"},
      {"PHPSESSID=old; PHPSESSID=new; path=/", "PHPSESSID=new"},
      {"lang=en; PHPSESSID=xyz", "PHPSESSID=xyz"},
      {"PHPSESSID=whole-rest", "PHPSESSID=whole-rest"},
      {"lang=en; path=/", nullptr},
      {"PHPSESSID=; path=/", nullptr},
      {"PHPSESSID", nullptr},
      {"PHPSESSID=a b", nullptr},
      {"PHPSESSID=a\x01z", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    if (c.pair) {
      EXPECT_EQ(HttpRequest::SessionCookieFrom(c.header), c.pair);
    } else {
      EXPECT_THROW(HttpRequest::SessionCookieFrom(c.header), std::runtime_error);
    }
  }
}

TEST_F(TransportTest, NetworkFailuresCallNoHandlerAndPutTheObjectBack) {
  HttpRequestHandler* h = StartClient(2);
  struct Case {
    Hostile hostile;
    const char* error;
  };
  for (Case c : {Case{Hostile::Stall, "timed out"}, Case{Hostile::Truncated, ""}, Case{Hostile::Huge, "larger than"}}) {
    SCOPED_TRACE(static_cast<int>(c.hostile));
    log().Clear();
    // Only the stalled reply is waited out; the others fail long before a slow machine's time-out.
    settings().Set("backend.timeoutSeconds", c.hostile == Hostile::Stall ? "0.5" : "10");
    // The mode covers one reply on this path only, so each case starts from a backend that answers
    // normally.
    backend.SetHostile(c.hostile, "util/GetCountry.php", 1);
    h->addHttpRequest(V::GET_VEXEL_CURRENT_TIME);
    ASSERT_TRUE(StepUntil([&] { return log().Contains("Intenet error  :  ") && Idle(h); }, 15)) << log().Dump();
    EXPECT_NE(log().Dump().find(c.error), std::string::npos) << log().Dump();
    EXPECT_EQ(Handled(V::GET_VEXEL_CURRENT_TIME), 0u);
    // requestList holds the free objects and PoolObjects() counts all of them; both at 2 means
    // that none was lost and none was added.
    EXPECT_EQ(h->requestList.size(), 2u);
    EXPECT_EQ(PoolObjects(h), 2u);
  }
  // No server at all.
  settings().Set("backend.sandboxUrl", "http://127.0.0.1:1/");
  log().Clear();
  h->addHttpRequest(V::WELCOME_API);
  ASSERT_TRUE(StepUntil([&] { return log().Contains("Intenet error  :  ") && Idle(h); }));
  EXPECT_TRUE(RecordingRequest::calls.empty());
  EXPECT_EQ(h->requestList.size(), 2u);
}

TEST_F(TransportTest, ErrorPagesAndGarbageReachTheReplyHandler) {
  HttpRequestHandler* h = StartClient();
  // A status of 500 is still a complete reply, so unlike a network failure it goes to the reply
  // handler with its body.
  backend.SetHostile(Hostile::Status500, "", 1);
  Send(h, V::WELCOME_API);
  ASSERT_EQ(RecordingRequest::calls.size(), 1u);
  EXPECT_EQ(RecordingRequest::calls[0].state, V::WELCOME_API);
  EXPECT_THAT(RecordingRequest::calls[0].json, ::testing::StartsWith("Internal Server Error"));
  EXPECT_TRUE(log().Contains("Caught Exception :"));
  // Text that is no JSON is logged cut short, never whole.
  EXPECT_TRUE(log().Contains("Internal Server Error"));
  backend.SetHostile(Hostile::NotJson, "", 1);
  Send(h, V::WELCOME_API);
  ASSERT_EQ(RecordingRequest::calls.size(), 2u);
  EXPECT_THAT(RecordingRequest::calls[1].json, ::testing::HasSubstr("Service temporarily unavailable"));
  // A good reply's "Result" is kept on the object.
  Send(h, V::WELCOME_API);
  ASSERT_EQ(RecordingRequest::calls.size(), 3u);
  bool okSeen = false;
  // Any object of the pool may have carried the request, so all are searched, inactive ones
  // included.
  for (auto* r : h->gameObject().GetComponentsInChildren<HttpRequest>(true)) okSeen |= r->status == "OK";
  EXPECT_TRUE(okSeen);
}

TEST_F(TransportTest, ARedirectIsTheReplyAndTheBodyGoesNowhereElse) {
  HttpRequestHandler* h = StartClient();
  dwtest::HttpTestServer elsewhere;
  elsewhere.On("POST", "/catch", dwtest::ScriptedReply::Json(R"({"Result":"OK"})"));
  dwtest::HttpTestServer redirecting;
  // The client now talks to the redirecting server, while the other server only shows whether a
  // redirect was followed.
  settings().Set("backend.sandboxUrl", redirecting.Url("/"));
  size_t handled = 0;
  // 307 and 308 ask for the same method and body at the new address, so following them would hand
  // the secret key to another server. 301 and 302 are often followed as a GET, which must not
  // happen either.
  for (int status : {301, 302, 307, 308}) {
    SCOPED_TRACE(status);
    redirecting.On("POST", "/util/GetCountry.php",
                   dwtest::ScriptedReply::Text(status, "moved").WithHeader("Location", elsewhere.Url("/catch")));
    h->addHttpRequest(V::GET_VEXEL_CURRENT_TIME);
    ASSERT_TRUE(StepUntil([&] { return RecordingRequest::calls.size() == handled + 1 && Idle(h); }));
    // The reply handler gets the redirect's own text, and the index moves on for the next status.
    EXPECT_EQ(RecordingRequest::calls[handled++].json, "moved");
  }
  EXPECT_EQ(redirecting.RequestCount(), 4u);
  EXPECT_EQ(elsewhere.RequestCount(), 0u);
}

TEST_F(TransportTest, ABusyPoolGrowsByOneAndKeepsItsSize) {
  HttpRequestHandler* h = StartClient(2);
  // With no count given, the mode holds back every reply on this path, so the three requests
  // overlap. Two objects are taken from the pool and the third request makes a new one.
  backend.SetHostile(Hostile::Stall, "util/GetCountry.php");
  for (int i = 0; i < 3; ++i) h->addHttpRequest(V::GET_VEXEL_CURRENT_TIME);
  EXPECT_EQ(PoolObjects(h), 3u);
  EXPECT_TRUE(h->requestList.empty());
  // All three must have reached the server before the replies are let go, or a late one could miss
  // the release. The mark stands for what the server had received before.
  ASSERT_TRUE(backend.server().WaitForRequests(mark_ + 3));
  // The mode is cleared before the release, so that the later request of this test is answered at
  // once.
  backend.ClearHostile();
  backend.ReleaseStalls();
  ASSERT_TRUE(StepUntil([&] { return Handled(V::GET_VEXEL_CURRENT_TIME) == 3 && Idle(h); }));
  // The added object stays in the pool: 2 at the start, 3 from now on.
  EXPECT_EQ(h->requestList.size(), 3u);
  EXPECT_EQ(PoolObjects(h), 3u);
  // The next request takes a free object again.
  Send(h, V::GET_VEXEL_CURRENT_TIME);
  EXPECT_EQ(PoolObjects(h), 3u);
}

TEST_F(TransportTest, APictureCallsItsCallbackOnceWithTheOutcome) {
  engine().Module<dw::RenderModule>();
  HttpRequestHandler* h = StartClient(1);
  // The welcome that the country reply sent took a second object.
  const size_t pool = h->requestList.size();
  struct Case {
    std::string url;
    const char* told;
  };
  // Each failure ends in the same callback, whether the server has no such file, the bytes are no
  // picture, the reply is too large, or the address is a local file or empty.
  const Case cases[] = {
      {backend.PictureUrl("friend.png"), "ImageDownloaded"},
      {backend.PictureUrl("missing.png"), "ImageDownloadFailed"},
      {backend.PictureUrl("broken.png"), "ImageDownloadFailed"},
      {backend.PictureUrl("huge.png"), "ImageDownloadFailed"},
      {"file:///etc/passwd", "ImageDownloadFailed"},
      {"", "ImageDownloadFailed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto callback = std::make_shared<PictureCallback>();
    h->addHttpRequest(V::DOWNLOAD_FRIENDS_IMAGE, callback, c.url);
    // Even a refused address is reported in a later frame, so a caller can finish its own set-up
    // first.
    EXPECT_TRUE(callback->told.empty()) << "never inside the call";
    ASSERT_TRUE(StepUntil([&] { return !callback->told.empty() && Idle(h); }));
    // Three more frames would bring out a second call of the callback.
    StepFrames(3);
    EXPECT_EQ(callback->told, std::vector<std::string>{c.told});
    EXPECT_EQ(h->requestList.size(), pool);
    // A pooled object that kept its callback could report a later request to the wrong receiver.
    EXPECT_FALSE(h->requestList.front()->imageCallback) << "cleared in the pool";
    if (std::string(c.told) == "ImageDownloaded") {
      const dw::SpriteInfo& info = engine().Module<dw::RenderModule>().sprites().Get(callback->sprite);
      EXPECT_TRUE(info.found);
      EXPECT_EQ(info.width, 4);
      EXPECT_EQ(info.height, 4);
      EXPECT_FLOAT_EQ(info.pivot.x, 0.5f);
    }
  }
  EXPECT_TRUE(RecordingRequest::calls.empty()) << "pictures never reach the reply handler";
}

TEST_F(TransportTest, WithoutAnAddressNothingIsSentAndTheRunGoesOn) {
  for (const char* base : {"", "https://sandbox.backend.invalid/", "http://backend.example/"}) {
    SCOPED_TRACE(base);
    // Each address gets a fresh run, because the offline notice is logged once per run, and the
    // setting must be in place before the client is.
    RestartOnline();
    settings().Set("backend.sandboxUrl", base);
    HttpRequestHandler* h = PlaceHandler(2);
    Step();
    for (V kind : {V::WELCOME_API, V::GET_VEXEL_CURRENT_TIME, V::STORE_DATA_API}) h->addHttpRequest(kind);
    // Idle straight after the calls: without an address the requests do not even occupy a pool
    // object.
    EXPECT_TRUE(Idle(h));
    EXPECT_EQ(h->requestList.size(), 2u);
    StepFrames(5);
    EXPECT_EQ(backend.server().RequestCount(), 0u);
    EXPECT_TRUE(RecordingRequest::calls.empty());
    EXPECT_FALSE(log().Contains("Intenet error"));
    // One line for the whole run.
    EXPECT_EQ(log().Count("the game plays offline"), 1u) << log().Dump();
    // Only the plain HTTP address counts as refused; the empty one and the .invalid one count as
    // not set.
    if (std::string(base).find("example") != std::string::npos) {
      EXPECT_TRUE(log().Contains("is refused: the address is not HTTPS"));
    }
  }
}

TEST_F(TransportTest, TheAddressIsTheBaseFollowedByThePath) {
  // The format marks in the base must come through unchanged, which shows that the path is
  // appended and not formatted in. The base has no slash at its end, so one is added.
  settings().Set("backend.sandboxUrl", "http://127.0.0.1:" + std::to_string(backend.port()) + "/%s{0}");
  settings().Set("backend.productionUrl", "https://live.example/api/");
  HttpRequestHandler* h = PlaceHandler(1);
  EXPECT_EQ(h->getAbsoluteUrl("util/GetCountry.php"),
            "http://127.0.0.1:" + std::to_string(backend.port()) + "/%s{0}/util/GetCountry.php");
  // The environment is looked up on each call, so switching it changes the address at once.
  h->env = ENV_ORBWELL::PRODUCTION;
  EXPECT_EQ(h->getBaseURL(), "https://live.example/api/");
  EXPECT_EQ(h->getAbsoluteUrl(h->getUrl(V::DELETE_ACC)),
            "https://live.example/api/com/vexel/api/client/profile/DeleteProfile.php");
}

TEST(BackendBase, OnlyHttpsOrThisMachinesHttpIsUsed) {
  struct Case {
    const char* configured;
    const char* url;  // "" when not usable
    bool refused;
  };
  const Case cases[] = {
      {"", "", false},
      {"   ", "", false},
      {"https://sandbox.backend.invalid/", "", false},
      {"https://INVALID/", "", false},
      {"https://games.example/", "https://games.example/", false},
      {"https://games.example:8443/api", "https://games.example:8443/api/", false},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/", false},
      {"http://localhost/", "http://localhost/", false},
      {"http://[::1]:9000/", "http://[::1]:9000/", false},
      {"http://games.example/", "", true},
      {"http://127.0.0.1.games.example/", "", true},
      {"http://127.0.0.1@games.example/", "", true},
      {"http://user:pw@127.0.0.1/", "", true},
      {"ftp://games.example/", "", true},
      {"https://games.example/?x=1", "", true},
      {"https://games.example/a b/", "", true},
      {"games.example/", "", true},
      {"https://:443/", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configured);
    BackendBase b = OrbwellConstants::CheckBase(c.configured);
    EXPECT_EQ(b.url, c.url);
    EXPECT_EQ(b.refused, c.refused) << b.reason;
    // A base that is merely not set has a reason as well, which the offline notice can then show.
    if (!b) {
      EXPECT_FALSE(b.reason.empty());
    }
  }
}

TEST_F(TransportTest, TheSplashKeepsTheClientAndADefaultRunOpensNoConnection) {
  // The shipped settings, the recording HTTP double.
  Restart();
  // The client asks for the country once per run and remembers it statically, so the memory is
  // cleared before the scene loads.
  HttpRequestHandler::ResetStatics();
  engine().LoadSceneNow(0);
  auto* h = engine().FindObjectOfType<HttpRequestHandler>();
  ASSERT_NE(h, nullptr);
  // These values come from the start-up scene itself and not from a helper of the fixture.
  EXPECT_EQ(h->poolSize, 10);
  EXPECT_EQ(h->httpRequestObj.name, "HttpRequest");
  EXPECT_EQ(h->env, ENV_ORBWELL::SANDBOX);
  EXPECT_EQ(PoolObjects(h), 10u);
  EXPECT_EQ(h->gameObject().transform().parent()->gameObject().name(), "Managers");
  StepFrames(3);
  // The country request is made as usual, but with no address it ends before the HTTP double sees
  // anything, and all ten objects stay free.
  EXPECT_TRUE(log().Contains("addHttpRequest GET_COUNTRY"));
  EXPECT_EQ(log().Count("The game-services backend is not set (backend.sandboxUrl: no address is set)"), 1u);
  EXPECT_TRUE(platform->http->requests.empty());
  EXPECT_TRUE(Idle(h));
  EXPECT_EQ(h->requestList.size(), 10u);
}

}  // namespace
}  // namespace online
