#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gamedata/GameDataFixture.hpp"
#include "engine/platform/Http.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "economy/Purchaser.hpp"
#include "economy/RewardManager.hpp"
#include "online/AboutUs.hpp"
#include "online/GiftManager.hpp"
#include "online/GiftPlayerProfile.hpp"
#include "online/HttpRequest.hpp"
#include "online/HttpRequestHandler.hpp"
#include "online/PlayerProfile.hpp"
#include "support/TestBackend.hpp"

// A request object that notes every reply handed to its reply handler.
class RecordingRequest : public HttpRequest {
 public:
  struct Call {
    std::string json;
    VEXEL_HTTP_STATE state;
    std::shared_ptr<ExtraData> extra;
  };
  static inline std::vector<Call> calls;
  static void ResetStatics() { calls.clear(); }

  void responce(const std::string& json, VEXEL_HTTP_STATE state, const std::shared_ptr<ExtraData>& extra) override {
    calls.push_back({json, state, extra});
    HttpRequest::responce(json, state, extra);
  }
};

// What a picture callback was told.
class PictureCallback : public HttpRequestCallback {
 public:
  std::vector<std::string> told;
  std::string sprite;
  void ImageDownloaded(const dw::Sprite& s) override {
    told.push_back("ImageDownloaded");
    sprite = s.name;
  }
  void ImageDownloadFailed() override { told.push_back("ImageDownloadFailed"); }
};

namespace online {

inline constexpr const char* kSecret = "Dwsecr-0123456789abc";

// The game data of the small fixture tables, the real HTTP client and the
// test backend on a loopback port; every static of the client at its
// process-start value.
class OnlineFixture : public gdtest::GameDataFixture {
 protected:
  void SetUp() override { RestartOnline(); }

  void ResetStatics() override {
    GameDataFixture::ResetStatics();
    HttpRequest::ResetStatics();
    HttpRequestHandler::ResetStatics();
    PlayerProfile::ResetStatics();
    GiftPlayerProfile::ResetStatics();
    RecordingRequest::ResetStatics();
    Purchaser::ResetStatics();
    AboutUs::ResetStatics();
    GiftManager::ResetStatics();
  }

  // A new process on the same data folder, talking to the test backend.
  void RestartOnline(bool online = true) {
    Restart();
    engine().content().AddRoot(dwtest::FixturesDir().parent_path() / "online" / "fixtures");
    engine().Module<dw::PlatformModule>().SetHttp(std::make_unique<dw::CurlHttp>(engine()));
    settings().Set("backend.secretKey", kSecret);
    settings().Set("backend.timeoutSeconds", "3");
    settings().Set("backend.sandboxUrl", online ? backend.BaseUrl() : "");
    // Any daily-bonus manager (a bare one made by a look-up too) asks for the
    // server time once per process; only the tests of that question let it.
    RewardManager::rewardEngine = std::make_shared<RewardEngine>();
  }

  dw::BuildSettings& settings() {
    return static_cast<dw::BuildSettings&>(engine().Module<dw::PlatformModule>().settings());
  }

  // The save facade, started, with the neighbours it calls as doubles.
  GameData* StartData() {
    analytics = Double<gdtest::Analytics>("CustomAnalytics");
    timers = Double<gdtest::Timers>("TimerRewardsEngine");
    GameData* g = Place<GameData>("GameData");
    Step();
    return g;
  }

  // The client as the start-up scene makes it; it asks for the country on its first frame.
  HttpRequestHandler* PlaceHandler(int poolSize = 3, const std::string& request = "RecordingRequest") {
    dw::GameObject* o = engine().CreateGameObject("HttpRequestHandler");
    o->SetActive(false);
    auto* h = o->AddComponent<HttpRequestHandler>();
    h->poolSize = poolSize;
    h->httpRequestObj = dw::Template{request};
    o->SetActive(true);
    engine().DontDestroyOnLoad(o);
    return h;
  }
  // The client with its start-up exchanges over, the backend's records cleared
  // of them. Without `welcome` the welcome that the country reply sends is
  // answered unsuccessfully, so the game's state is that of a fresh start.
  HttpRequestHandler* StartClient(int poolSize = 3, bool welcome = false) {
    if (!welcome) backend.ScriptReply("WELCOME_API", R"({"Result":"Error","Error":"held back by the test"})", 1);
    HttpRequestHandler* h = PlaceHandler(poolSize);
    EXPECT_TRUE(StepUntil([&] { return !RecordingRequest::calls.empty() && Idle(h); })) << log().Dump();
    RecordingRequest::calls.clear();
    mark_ = backend.exchanges().size();
    return h;
  }

  // Every request object is back in the pool.
  bool Idle(HttpRequestHandler* h) {
    for (auto* r : h->gameObject().GetComponentsInChildren<HttpRequest>(true))
      if (r->busy()) return false;
    return true;
  }
  size_t PoolObjects(HttpRequestHandler* h) { return h->gameObject().GetComponentsInChildren<HttpRequest>(true).size(); }

  // Frames (with a little real time between them) until the condition holds.
  bool StepUntil(const std::function<bool()>& done, double seconds = 8) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      Step();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Queues a request and waits until its exchange is over.
  void Send(HttpRequestHandler* h, VEXEL_HTTP_STATE state, std::shared_ptr<ExtraData> extra = nullptr) {
    const size_t before = backend.exchanges().size();
    sentAt_ = before;
    h->addHttpRequest(state, nullptr, "", std::move(extra));
    EXPECT_TRUE(StepUntil([&] { return backend.exchanges().size() > before && Idle(h); })) << ToString(state);
  }
  // The exchange of the request the last Send queued (its replies may have sent more).
  dwtest::TestBackend::Exchange Sent() {
    auto all = backend.exchanges();
    return sentAt_ < all.size() ? all[sentAt_] : dwtest::TestBackend::Exchange{};
  }
  // The exchanges since the client started.
  std::vector<dwtest::TestBackend::Exchange> Exchanges() {
    auto all = backend.exchanges();
    return std::vector<dwtest::TestBackend::Exchange>(all.begin() + static_cast<long>(std::min(mark_, all.size())),
                                                      all.end());
  }
  dwtest::TestBackend::Exchange Last() {
    auto all = backend.exchanges();
    return all.empty() ? dwtest::TestBackend::Exchange{} : all.back();
  }

  dwtest::TestBackend backend{kSecret};
  size_t mark_ = 0;
  size_t sentAt_ = 0;
};

}  // namespace online
