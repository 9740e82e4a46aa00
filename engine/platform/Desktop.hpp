#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Ads.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/GamesService.hpp"
#include "engine/platform/Notifications.hpp"
#include "engine/platform/Social.hpp"
#include "engine/platform/Store.hpp"

// The desktop stand-ins of the device and SDK services: each behaves as the
// game expects of the real one, without the network or an SDK.

namespace dw {

class Engine;
class Settings;

// Notifications are written to the log and kept in a list, by id.
class DesktopNotifications : public Notifications {
 public:
  struct Scheduled {
    int id;
    std::string title;
    std::string text;
    std::string channelId;
    int64_t fireLocalMs;
  };

  explicit DesktopNotifications(Engine& engine) : engine_(engine) {}
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(int id, int delaySeconds, const std::string& title, const std::string& text,
                const std::string& channelId) override;
  void Cancel(int id) override;
  const std::map<int, Scheduled>& scheduled() const { return scheduled_; }

 private:
  Engine& engine_;
  std::map<std::string, NotificationChannel> channels_;
  std::map<int, Scheduled> scheduled_;
};

// The desktop's social login signs in one local test identity: its name and
// id come from settings (social.testName, social.testUserId), its logged-in
// state is kept in a file of the data folder and reported once initialised,
// each login makes a new token, "me?fields=name" is answered from the
// identity, its picture is a placeholder file of the content, and a feed
// share is answered as posted (and written to the log).
class DesktopSocialLogin : public SocialLogin {
 public:
  struct Identity {
    std::string name = "Test Player";
    std::string userId = "100000000000001";
    std::filesystem::path stateFile;  // empty: the state lives for the run only
    std::string pictureUrl;           // the test identity's picture; empty: the graph's address
  };
  static constexpr const char* kStateFile = "social-login.json";

  DesktopSocialLogin(Engine& engine, std::string graphUrl);
  DesktopSocialLogin(Engine& engine, std::string graphUrl, Identity identity);
  void Initialize(std::function<void()> onInitComplete, std::function<void(bool)> onVisibility) override;
  bool IsInitialized() const override { return initialized_; }
  bool IsLoggedIn() const override { return initialized_ && loggedIn_; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const SocialLoginResult&)> done) override;
  std::optional<SocialAccessToken> CurrentAccessToken() const override;
  void GraphRequest(const std::string& query, const std::string& method,
                    std::function<void(const SocialGraphResult&)> done) override;
  std::string ProfilePictureUrl(const std::string& userId) const override;
  void ShareLink(const SocialShareContent& content,
                 std::function<void(const SocialShareResult&)> done) override;
  void LogOut() override;
  void ActivateApp() override {}
  void LogPurchase(double, const std::string&, const std::string&) override {}

  const Identity& identity() const { return identity_; }

 private:
  void SaveState() const;

  Engine& engine_;
  std::string graphUrl_;
  Identity identity_;
  bool initialized_ = false;
  bool loggedIn_ = false;
  std::string token_;
  int posts_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Advertisements as a timed full-screen state: consent is not needed, every
// load succeeds at the next frame, and a shown ad stays up for a few seconds
// of unscaled time, then closes (a rewarded one with the reward earned).
// The interface draws the panel while isShowing().
class DesktopAds : public Ads {
 public:
  DesktopAds(Engine& engine, double showSeconds);
  ~DesktopAds() override;

  AdConsent& consent() override;
  void Configure(bool pauseAppWhileFullScreen, bool eventsOnMainThread) override;
  void Initialize(std::function<void(std::optional<std::string>)> done) override;
  void Load(AdFormat format, const std::string& unitId, Loaded done) override;
  bool isShowing() const override { return showing_ != nullptr; }
  std::optional<ShowingAd> showing() const override;
  void CloseShowing() override;
  void Tick(double unscaledDt) override;

  double showSeconds() const { return showSeconds_; }

 private:
  class PanelAd;
  class Consent;
  friend class PanelAd;
  void Open(std::shared_ptr<PanelAd> ad, std::function<void()> earned);
  void Close(bool earned);

  Engine& engine_;
  double showSeconds_;
  bool pauseApp_ = false;
  std::unique_ptr<Consent> consent_;
  std::shared_ptr<PanelAd> showing_;
  std::function<void()> earned_;
  double left_ = 0;
  bool opened_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Analytics events as JSON lines in a file of the data folder, one object a
// line: {"time": UTC ms, "service": ..., "event": ..., "params": {...}}.
class AnalyticsLog {
 public:
  AnalyticsLog(Engine& engine, std::filesystem::path file);
  void Write(const std::string& service, const std::string& event, const AnalyticsParams& params);
  void Write(const std::string& service, const std::string& event, const AnalyticsTextParams& params);
  const std::filesystem::path& file() const { return file_; }

  // A file over this size is moved to "<name>.1" and a new one begun.
  static constexpr uint64_t kMaxBytes = 4u << 20;

 private:
  void Append(const std::string& line);
  Engine& engine_;
  std::filesystem::path file_;
};

class DesktopEngineAnalytics : public EngineAnalytics {
 public:
  explicit DesktopEngineAnalytics(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}
  void CustomEvent(const std::string& name, const AnalyticsParams& params) override;

 private:
  std::shared_ptr<AnalyticsLog> log_;
};

// The analytics SDK: its dependencies are present, its remote configuration
// holds the defaults given to it, and fetches succeed.
class DesktopAnalytics : public Analytics {
 public:
  DesktopAnalytics(Engine& engine, std::shared_ptr<AnalyticsLog> log)
      : engine_(engine), log_(std::move(log)) {}
  void CheckDependencies(std::function<void(bool, const std::string&)> done) override;
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void LogEvent(const std::string& name, const AnalyticsTextParams& params) override;
  void SetRemoteDefaults(const AnalyticsParams& defaults, std::function<void()> done) override;
  void FetchRemote(double cacheSeconds, std::function<void(RemoteFetchOutcome)> done) override;
  RemoteFetchStatus lastFetchStatus() const override { return status_; }
  void ActivateRemote(std::function<void(bool)> done) override;
  bool RemoteBool(const std::string& key) const override;

 private:
  Engine& engine_;
  std::shared_ptr<AnalyticsLog> log_;
  bool collecting_ = true;
  AnalyticsParams defaults_;
  RemoteFetchStatus status_ = RemoteFetchStatus::Pending;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Install attribution: an organic install; its conversion data is handed to
// the listener at the frame after Start.
class DesktopAttribution : public Attribution {
 public:
  DesktopAttribution(Engine& engine, std::shared_ptr<AnalyticsLog> log)
      : engine_(engine), log_(std::move(log)) {}
  void Init(const std::string& devKey, const std::string& appId, bool debug,
            std::function<void(const ConversionData&)> onConversionData) override;
  void Start() override;
  void LogEvent(const std::string& name, const AnalyticsTextParams& params) override;

 private:
  Engine& engine_;
  std::shared_ptr<AnalyticsLog> log_;
  std::function<void(const ConversionData&)> listener_;
  bool started_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// No games service: never signed in, every call does nothing.
class DesktopGamesService : public GamesService {
 public:
  void SignIn() override {}
  bool IsSignedIn() const override { return false; }
  void SignOut() override {}
  void UnlockAchievement(const std::string&) override {}
  void ReportScore(const std::string&, int64_t) override {}
  void ShowAchievements() override {}
  void ShowLeaderboard(const std::string&) override {}
};

// A store that takes no payment: every purchase is confirmed at once, inside
// the call, and the products carry no store prices.
class TestStore : public Store {
 public:
  std::string name() const override { return "Test store (no payment is taken)"; }
  bool isTestStore() const override { return true; }
  void Initialize(const std::vector<std::string>& productKeys,
                  std::function<void(const std::vector<StoreProduct>&)> ready) override;
  void Purchase(const std::string& productKey, std::function<void(const PurchaseResult&)> done) override;

 private:
  int orders_ = 0;
};

// Device facts of the desktop. The device id is made once and kept in the
// data folder; links open in the desktop's browser (never in headless runs).
class DesktopDevice : public Device {
 public:
  struct Facts {
    std::string appVersion = "1.0";
    std::vector<std::string> installedPackages;
    int screenWidth = 1280;
    int screenHeight = 720;
  };

  DesktopDevice(Engine& engine, Facts facts, std::function<bool()> reachable);
  void RequestAdvertisingId(std::function<void(const AdvertisingIdInfo&)> done) override;
  std::string DeviceId() const override;
  std::string Model() const override;
  std::string AppVersion() const override { return facts_.appVersion; }
  int ScreenWidth() const override { return facts_.screenWidth; }
  int ScreenHeight() const override { return facts_.screenHeight; }
  bool IsNetworkReachable() const override { return reachable_ ? reachable_() : true; }
  bool IsPackageInstalled(const std::string& package) const override;
  bool OpenUrl(const std::string& url) override;
  void Share(const std::string& title, const std::string& text) override;
  void Quit(int status) override;
  void KeepScreenOn(bool on) override;

  void SetScreenSize(int width, int height) {
    facts_.screenWidth = width;
    facts_.screenHeight = height;
  }
  bool keepScreenOn() const { return keepScreenOn_; }

  static constexpr const char* kDeviceIdFile = "device-id";

 private:
  Engine& engine_;
  Facts facts_;
  std::function<bool()> reachable_;
  mutable std::string deviceId_;
  bool keepScreenOn_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace dw
