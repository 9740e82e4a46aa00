/*
 * Runs the real HTTP client against a small scripted server on the local machine. A finished
 * transfer is queued for the main thread and reaches its callback only when a frame is stepped, so
 * the tests mix Step with short real waits. Where order matters, the server holds a reply back
 * until ReleaseStalls, which avoids relying on timing. Deadlines turn a hang into a failed check.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/JsonRead.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "support/EngineFixture.hpp"
#include "support/HttpTestServer.hpp"

using dw::HttpError;
using dw::HttpRequest;
using dw::HttpResponse;
using dwtest::ScriptedReply;

namespace {

// Real time passes here: the transfers run on their own thread.
class Http : public dwtest::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The test body runs on this thread and steps the frames, so callbacks are expected to report
    // the same id.
    mainThread_ = std::this_thread::get_id();
  }
  dw::Http& http() { return engine().Module<dw::PlatformModule>().http(); }

  // Steps frames (with short real pauses) until the call is done.
  bool RunUntilDone(const dw::HttpHandle& call, double seconds = 10) {
    // A steady clock, so a change of the system time cannot shorten or stretch the wait.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!call->done() && std::chrono::steady_clock::now() < end) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks the call again and does not report whether time ran out, so a call that ends in the
    // very last step still counts as done.
    return call->done();
  }
  // Waits without running frames until work is waiting for the main thread.
  bool WaitForHandOver(size_t n = 1) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine().mainThread().Pending() < n && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return engine().mainThread().Pending() >= n;
  }

  // The framework builds a new fixture for each test, so routes and the request count start
  // afresh.
  dwtest::HttpTestServer server_;
  std::thread::id mainThread_;
};

}  // namespace

TEST_F(Http, GetReadsStatusHeadersAndBody) {
  // Routes are matched by path alone: the request below adds ?x=1 and the server reports that part
  // separately as the query.
  server_.On("GET", "/util/GetCountry.php",
             ScriptedReply::Json(R"({"Country":"IN"})")
                 .WithHeader("X-Extra", "yes")
                 .WithHeader("PHPSESSID", "diag"));
  // Captured by reference in the callback, so it has to outlive the call. Waiting for the call to
  // finish before reading it ensures that the reply is there.
  HttpResponse got;
  auto call = http().Send(HttpRequest::Get(server_.Url("/util/GetCountry.php?x=1")),
                          [&](const HttpResponse& r) { got = r; });
  ASSERT_TRUE(RunUntilDone(call));
  EXPECT_TRUE(got.ok());
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, R"({"Country":"IN"})");
  // Header names are matched without regard to case: x-extra finds X-Extra.
  EXPECT_EQ(got.Header("x-extra").value(), "yes");
  EXPECT_EQ(got.Header("PHPSESSID").value(), "diag");
  EXPECT_EQ(got.Header("Content-Type").value(), "application/json");
  EXPECT_FALSE(got.Header("Missing"));
  EXPECT_EQ(call->progress(), 1.0f);
  ASSERT_EQ(server_.RequestCount(), 1u);
  EXPECT_EQ(server_.requests()[0].query, "x=1");
  EXPECT_EQ(server_.requests()[0].remoteAddress, "127.0.0.1");
}

TEST_F(Http, PostSendsTheRawBodyAndCustomHeaders) {
  server_.On("POST", "/api", ScriptedReply::Json(R"({"Result":"OK"})"));
  // The text outside ASCII shows that the body is sent byte for byte, without re-encoding.
  std::string body = R"({"appId":15,"secretKey":"s","data":"ünï"})";
  auto req = HttpRequest::Post(server_.Url("/api"), body);
  req.headers.emplace_back("Cookie", "PHPSESSID=abc123");
  // The callback is optional; the handle keeps the response once the call is done.
  auto call = http().Send(req);
  ASSERT_TRUE(RunUntilDone(call));
  EXPECT_TRUE(call->response().ok());
  auto r = server_.requests().at(0);
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.body, body);
  // The content type was not set above, so Post adds it.
  EXPECT_EQ(r.Header("Content-Type"), "application/json");
  EXPECT_EQ(r.Header("Cookie"), "PHPSESSID=abc123");
  // With an Expect header a client may hold its body back until the server sends an interim
  // answer.
  EXPECT_FALSE(r.HasHeader("Expect"));
}

TEST_F(Http, ErrorStatusesAndBodiesThatAreNotJsonReachTheCaller) {
  server_.On("POST", "/fail", ScriptedReply::Text(500, "<html>Internal Server Error</html>"));
  server_.On("GET", "/teapot", ScriptedReply::Text(418, ""));
  HttpResponse got;
  auto call =
      http().Send(HttpRequest::Post(server_.Url("/fail"), "{}"), [&](const HttpResponse& r) { got = r; });
  ASSERT_TRUE(RunUntilDone(call));
  // A status of 500 is still a complete reply: it is not ok, but it is no network error either,
  // and its body is kept.
  EXPECT_FALSE(got.networkError());
  EXPECT_FALSE(got.ok());
  EXPECT_EQ(got.status, 500);
  EXPECT_EQ(got.body, "<html>Internal Server Error</html>");
  auto teapot = http().Send(HttpRequest::Get(server_.Url("/teapot")));
  // This path has no scripted reply, and the server answers it with 404. Both calls are in flight
  // together, and the frames stepped for one serve the other too.
  auto missing = http().Send(HttpRequest::Get(server_.Url("/nowhere")));
  ASSERT_TRUE(RunUntilDone(teapot));
  ASSERT_TRUE(RunUntilDone(missing));
  EXPECT_EQ(teapot->response().status, 418);
  EXPECT_EQ(missing->response().status, 404);
}

TEST_F(Http, ATimeOutReachesTheCallerAsANetworkError) {
  ScriptedReply slow = ScriptedReply::Text(200, "late");
  // The reply is held until ReleaseStalls, so the limit of 0.2 seconds has to end the call.
  slow.stall = true;
  server_.On("GET", "/slow", slow);
  auto req = HttpRequest::Get(server_.Url("/slow"));
  req.timeoutSeconds = 0.2;
  HttpResponse got;
  int calls = 0;
  auto call = http().Send(req, [&](const HttpResponse& r) {
    got = r;
    ++calls;
  });
  ASSERT_TRUE(RunUntilDone(call));
  server_.ReleaseStalls();
  EXPECT_TRUE(got.networkError());
  EXPECT_EQ(got.error, HttpError::Timeout);
  EXPECT_FALSE(got.errorText.empty());
  // No status line was received, so the status stays 0.
  EXPECT_EQ(got.status, 0);
  // Further frames show that the completion is not delivered a second time.
  StepFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(Http, CookiesAreReadFromEverySetCookieHeader) {
  server_.On("POST", "/login",
             ScriptedReply::Json("{}")
                 .WithHeader("Set-Cookie", "lang=en; Path=/")
                 .WithHeader("Set-Cookie", "PHPSESSID=s3ss10n; path=/; HttpOnly"));
  auto call = http().Send(HttpRequest::Post(server_.Url("/login"), "{}"));
  ASSERT_TRUE(RunUntilDone(call));
  // Headers returns each value of a repeated name in the order received, while Header returns only
  // the first.
  auto cookies = call->response().Headers("set-cookie");
  ASSERT_EQ(cookies.size(), 2u);
  EXPECT_EQ(cookies[0], "lang=en; Path=/");
  EXPECT_EQ(cookies[1], "PHPSESSID=s3ss10n; path=/; HttpOnly");
  EXPECT_EQ(call->response().Header("Set-Cookie").value(), "lang=en; Path=/");
}

TEST_F(Http, CompletionsArriveOnTheMainThreadOnlyWhenAFrameRuns) {
  server_.On("GET", "/a", ScriptedReply::Text(200, "a"));
  bool called = false;
  std::thread::id where;
  // A value that no real frame count has, so a callback that never ran cannot pass the check
  // below.
  int64_t frame = -1;
  auto call = http().Send(HttpRequest::Get(server_.Url("/a")), [&](const HttpResponse&) {
    called = true;
    where = std::this_thread::get_id();
    frame = engine().time().frameCount;
  });
  EXPECT_FALSE(called);  // never inside Send
  ASSERT_TRUE(WaitForHandOver());
  // Gives the queued completion time to go wrong. Without a frame, neither the callback nor done()
  // may change.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(called);
  EXPECT_FALSE(call->done());
  int64_t before = engine().time().frameCount;
  Step();
  EXPECT_TRUE(called);
  EXPECT_EQ(where, mainThread_);
  // The frame count goes up before queued work is run, so the callback already sees the new frame.
  EXPECT_EQ(frame, before + 1);
}

TEST_F(Http, CompletionsArriveInTheOrderTheTransfersEnded) {
  ScriptedReply slow = ScriptedReply::Text(200, "slow");
  slow.stall = true;
  server_.On("GET", "/slow", slow);
  server_.On("GET", "/fast", ScriptedReply::Text(200, "fast"));
  std::vector<std::string> order;
  auto first = http().Send(HttpRequest::Get(server_.Url("/slow")),
                           [&](const HttpResponse& r) { order.push_back(r.body); });
  // The second request is sent only after the server has the first, so the slow one surely started
  // earlier and yet ends later.
  ASSERT_TRUE(server_.WaitForRequests(1));
  auto second = http().Send(HttpRequest::Get(server_.Url("/fast")),
                            [&](const HttpResponse& r) { order.push_back(r.body); });
  ASSERT_TRUE(RunUntilDone(second));
  EXPECT_FALSE(first->done());
  server_.ReleaseStalls();
  ASSERT_TRUE(RunUntilDone(first));
  EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
  EXPECT_EQ(http().InFlight(), 0u);
}

TEST_F(Http, AbortEndsATransferAsAnAbortedNetworkError) {
  ScriptedReply slow = ScriptedReply::Text(200, "never");
  slow.stall = true;
  server_.On("GET", "/slow", slow);
  HttpResponse got;
  auto call = http().Send(HttpRequest::Get(server_.Url("/slow")), [&](const HttpResponse& r) { got = r; });
  ASSERT_TRUE(server_.WaitForRequests(1));
  // Abort does not drop the callback. The call still completes through a frame, with Aborted as
  // its error.
  http().Abort(call);
  ASSERT_TRUE(RunUntilDone(call));
  EXPECT_EQ(got.error, HttpError::Aborted);
  server_.ReleaseStalls();

  // A reply already waiting for the main thread is turned into an abort too.
  server_.On("GET", "/quick", ScriptedReply::Text(200, "done"));
  auto quick = http().Send(HttpRequest::Get(server_.Url("/quick")), [&](const HttpResponse& r) { got = r; });
  // The hand-over is queued but no frame has run, so the abort comes between the end of the
  // transfer and its delivery. The body that was already received is dropped.
  ASSERT_TRUE(WaitForHandOver());
  http().Abort(quick);
  Step();
  EXPECT_EQ(got.error, HttpError::Aborted);
  EXPECT_TRUE(got.body.empty());
}

TEST_F(Http, DownloadsReportTheirProgressOnTheMainThread) {
  ScriptedReply big;
  big.body = std::string(400000, 'b');
  big.contentType = "application/zip";
  // The server pauses after 200000 of 400000 bytes, which makes the progress 0.5.
  big.pauseAt = 200000;
  server_.On("GET", "/AssetBundles/Dishwold/area.zip", big);
  std::vector<float> seen;
  bool progressOffMain = false;
  // The completion handler is left empty; the last argument receives the progress.
  auto call = http().Send(HttpRequest::Get(server_.Url("/AssetBundles/Dishwold/area.zip")), {}, [&](float f) {
    seen.push_back(f);
    progressOffMain |= std::this_thread::get_id() != mainThread_;
  });
  // Half the body arrives, then the server waits.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The loop cannot wait for the call to be done, since the second half is held back. It stops a
  // little below one half to allow for rounding and small steps.
  while (call->progress() < 0.49f && std::chrono::steady_clock::now() < end) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_NEAR(call->progress(), 0.5f, 0.01f);
  EXPECT_FALSE(call->done());
  server_.ReleaseStalls();
  ASSERT_TRUE(RunUntilDone(call));
  EXPECT_EQ(call->response().body.size(), 400000u);
  EXPECT_EQ(call->progress(), 1.0f);
  ASSERT_FALSE(seen.empty());
  // Progress may repeat a value but must not go back.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_FALSE(progressOffMain);
}

TEST_F(Http, DamagedAndOversizedRepliesAreNetworkErrors) {
  ScriptedReply cut;
  cut.body = std::string(10000, 'c');
  cut.truncateAt = 1000;  // announces 10000 bytes, sends 1000, hangs up
  server_.On("GET", "/cut", cut);
  server_.On("GET", "/huge", ScriptedReply::Text(200, std::string(300000, 'h')));
  auto truncated = http().Send(HttpRequest::Get(server_.Url("/cut")));
  auto req = HttpRequest::Get(server_.Url("/huge"));
  // The body has 300000 bytes, three times this limit. The call fails with an error of its own
  // kind and hands over no partial body.
  req.maxResponseBytes = 100000;
  auto huge = http().Send(req);
  ASSERT_TRUE(RunUntilDone(truncated));
  ASSERT_TRUE(RunUntilDone(huge));
  EXPECT_TRUE(truncated->response().networkError());
  EXPECT_EQ(truncated->response().error, HttpError::Network);
  EXPECT_EQ(huge->response().error, HttpError::TooLarge);
  EXPECT_TRUE(huge->response().body.empty());

  // A reply that arrives whole but is hostile JSON is the reader's to refuse.
  server_.On("POST", "/deep", ScriptedReply::Json(std::string(200000, '[')));
  server_.On("POST", "/types", ScriptedReply::Json(R"({"Result": 1, "Data": "not an object", "Time": [1]})"));
  auto deep = http().Send(HttpRequest::Post(server_.Url("/deep"), "{}"));
  auto types = http().Send(HttpRequest::Post(server_.Url("/types"), "{}"));
  ASSERT_TRUE(RunUntilDone(deep));
  ASSERT_TRUE(RunUntilDone(types));
  dw::Json doc;
  std::string error;
  EXPECT_FALSE(dw::json::TryParse(deep->response().body, doc, error));
  ASSERT_TRUE(dw::json::TryParse(types->response().body, doc, error));
  // Members of the wrong type read as if they were absent: the number gives an empty string, the
  // text an empty object and the array the passed default of -1.
  EXPECT_EQ(dw::json::String(doc, "Result"), "");
  EXPECT_TRUE(dw::json::Object(doc, "Data").empty());
  EXPECT_EQ(dw::json::Int64(doc, "Time", -1), -1);
}

TEST_F(Http, OfflineUnreachableAndRefusedRequestsFailCleanly) {
  // No server on this port any more.
  int closedPort;
  {
    // Takes a free port and gives it up again at the end of the block, so that a connection to it
    // is refused.
    dwtest::HttpTestServer gone;
    closedPort = gone.port();
  }
  auto refused = http().Send(HttpRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x"));
  ASSERT_TRUE(RunUntilDone(refused));
  EXPECT_EQ(refused->response().error, HttpError::Connect);

  // Header values that would split the request are refused before sending.
  auto req = HttpRequest::Get(server_.Url("/x"));
  // A line break ends a header, so the rest of this value would arrive as a second header of its
  // own.
  req.headers.emplace_back("Cookie", "a=b\r\nX-Injected: 1");
  auto injected = http().Send(req);
  ASSERT_TRUE(RunUntilDone(injected));
  EXPECT_EQ(injected->response().error, HttpError::Network);

  // Only http and https.
  auto file = http().Send(HttpRequest::Get("file:///etc/passwd"));
  ASSERT_TRUE(RunUntilDone(file));
  EXPECT_TRUE(file->response().networkError());
  EXPECT_TRUE(file->response().body.empty());

  // While the device is offline nothing is sent and the failure comes at the next frame.
  http().SetReachable(false);
  EXPECT_FALSE(engine().Module<dw::PlatformModule>().device().IsNetworkReachable());
  bool called = false;
  auto offline = http().Send(HttpRequest::Get(server_.Url("/x")), [&](const HttpResponse& r) {
    called = true;
    EXPECT_EQ(r.error, HttpError::Offline);
  });
  EXPECT_FALSE(called);
  // Even a failure known at once is not delivered inside Send, so callers can rely on one order of
  // events.
  Step();
  EXPECT_TRUE(called);
  // The count covers the whole test: neither the request with the split header nor the offline one
  // reached the server.
  EXPECT_EQ(server_.RequestCount(), 0u);
  http().SetReachable(true);
}

TEST_F(Http, AnExceptionInOneCompletionDoesNotLoseTheOthers) {
  server_.On("GET", "/a", ScriptedReply::Text(200, "a"));
  int delivered = 0;
  auto a = http().Send(HttpRequest::Get(server_.Url("/a")), [&](const HttpResponse&) {
    ++delivered;
    // The exception must stop at the delivery of this one completion. If it left Step, it would
    // end the test; instead it is logged and the other callback still runs.
    throw std::runtime_error("handler failed");
  });
  auto b = http().Send(HttpRequest::Get(server_.Url("/a")), [&](const HttpResponse&) { ++delivered; });
  // Progress hand-overs share the queue, so the two completions may come a frame apart.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (delivered < 2 && std::chrono::steady_clock::now() < end) {
    WaitForHandOver(1);
    Step();
  }
  EXPECT_EQ(delivered, 2);
  EXPECT_TRUE(log().Contains("handler failed"));
}

TEST_F(Http, StoppingTheEngineWithTransfersRunningIsClean) {
  ScriptedReply slow = ScriptedReply::Text(200, "x");
  slow.stall = true;
  server_.On("GET", "/slow", slow);
  bool called = false;
  // The handle is thrown away, yet the transfer goes on, as the wait for the request shows.
  http().Send(HttpRequest::Get(server_.Url("/slow")), [&](const HttpResponse&) { called = true; });
  ASSERT_TRUE(server_.WaitForRequests(1));
  // The server still holds the reply, so the shutdown has to end the transfer by itself and cannot
  // wait for an answer.
  StopEngine();
  server_.ReleaseStalls();
  // The callback refers to a local variable and is dropped, not called, when the engine stops.
  EXPECT_FALSE(called);
  StartEngine();
}
