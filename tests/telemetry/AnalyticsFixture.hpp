#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/VexelConstant.hpp"
#include "engine/Json.hpp"
#include "engine/JsonRead.hpp"
#include "engine/platform/Http.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/Settings.hpp"
#include "gamedata/GameDataFixture.hpp"
#include "online/PlayerProfile.hpp"
#include "support/HttpTestServer.hpp"
#include "telemetry/AnalyticsData.hpp"
#include "telemetry/AnalyticsRequest.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace telemetrytest {

inline constexpr const char* kSecret = "Anasec-0123456789abc";
inline constexpr const char* kProfilePath = "/com/vexel/analyticsnew/client/profile/";

// The game data of the small fixture tables and the platform doubles; the
// analytics hub made as the start-up scene makes it. Every static at its
// process-start value.
class AnalyticsFixture : public gdtest::GameDataFixture {
 protected:
  void ResetStatics() override {
    GameDataFixture::ResetStatics();
    PlayerProfile::ResetStatics();
  }

  dw::BuildSettings& settings() {
    return static_cast<dw::BuildSettings&>(engine().Module<dw::PlatformModule>().settings());
  }
  dwtest::FakeHttp& fakeHttp() { return *platform->http; }

  // The analytics backend at `base`, with the secret, turned on by the welcome reply.
  void Configure(const std::string& base, const std::string& secret = kSecret, double timeout = 2) {
    settings().Set("analytics.sandboxUrl", base);
    settings().Set("analytics.secretKey", secret);
    settings().Set("analytics.timeoutSeconds", std::to_string(timeout));
    VexelConstant::VEXEL_ANALYTICS_ENABELED = true;
  }
  static dwtest::FakeHttp::Script Scripted(dw::HttpResponse response, double delay = 0) {
    dwtest::FakeHttp::Script s;
    s.response = std::move(response);
    s.delay = delay;
    return s;
  }
  // Talks to a loopback server through the real HTTP client.
  void UseServer() {
    engine().Module<dw::PlatformModule>().SetHttp(std::make_unique<dw::CurlHttp>(engine()));
    Configure(server.Url("/"));
  }

  // The hub as the splash scene holds it.
  CustomAnalytics* PlaceHub() {
    dw::GameObject* o = engine().CreateGameObject("CustomAnalytics");
    o->SetActive(false);
    auto* hub = o->AddComponent<CustomAnalytics>();
    hub->httpreQuest = dw::Template{"AnalyticsRequest"};
    o->SetActive(true);
    engine().DontDestroyOnLoad(o);
    return hub;
  }
  CustomAnalytics* Hub() { return Get<CustomAnalytics>("CustomAnalytics"); }

  bool StepUntil(const std::function<bool()>& done, double seconds = 8) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      Step();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Steps until every request has been answered and handled.
  bool Settle() {
    return StepUntil([&] { return Hub() && Hub()->inFlight() == 0; });
  }

  // The bodies the server received at one kind's path ("FireEvent.php").
  std::vector<dw::Json> Bodies(const std::string& file) const {
    std::vector<dw::Json> out;
    for (const auto& r : server.requests())
      if (r.path == std::string(kProfilePath) + file) out.push_back(dw::Json::parse(r.body));
    return out;
  }
  // The names of the paths requested, in order.
  std::vector<std::string> Paths() const {
    std::vector<std::string> out;
    for (const auto& r : server.requests()) out.push_back(r.path.substr(r.path.rfind('/') + 1));
    return out;
  }
  static std::string Keys(const dw::Json& body) {
    std::string keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys += (keys.empty() ? "" : ",") + it.key();
    return keys;
  }

  // The create and update replies.
  void AnswerProfiles(int userId = 41) {
    server.On("POST", std::string(kProfilePath) + "CreateProfileAnalytics.php",
              dwtest::ScriptedReply::Json(R"({"Result":"OK","userId":)" + std::to_string(userId) + "}")
                  .WithHeader("PHPSESSID", "sess-1"));
    server.On("POST", std::string(kProfilePath) + "UpdateOrGetAnalytics.php",
              dwtest::ScriptedReply::Json(R"({"Result":"OK"})"));
    server.On("POST", std::string(kProfilePath) + "FireEvent.php", dwtest::ScriptedReply::Json(R"({"Result":"OK"})"));
    server.On("POST", std::string(kProfilePath) + "CloseSession.php",
              dwtest::ScriptedReply::Json(R"({"Result":"OK"})"));
  }

  // A general event of two pairs.
  static void FireEvent(CustomAnalytics* hub, const std::string& name = "Level Start") {
    hub->addEventData("Area Name", std::string("Beach Cafe"), true);
    hub->addEventData("Level Index", 3, false);
    hub->LogEvent(name);
  }

  dwtest::HttpTestServer server;
};

}  // namespace telemetrytest
