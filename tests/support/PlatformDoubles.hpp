/*
 * Puts objects in place of the platform services behind the engine's interfaces, so that a test
 * decides what a service answers and reads back what it was asked. Public fields carry the script
 * a test writes and the record it checks, while private references lead to the shared log and, in
 * doubles that can answer later, to the Timeline. Control runs from the engine into a double, then
 * through the Timeline back into the callback the engine side passed in. The references are not
 * owning, so the log and the Timeline have to outlive the doubles that hold them.
 */
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/platform/PlatformModule.hpp"

// Recording, scriptable doubles of every device and SDK service. All of them
// write what they are asked into one shared CallLog (so a test can check the
// order of calls across services) and answer through a Timeline that runs
// with the engine's frames: a delay of 0 answers at the next frame, a delay
// of s seconds once s seconds of unscaled time have passed.

namespace dwtest {

// A query by prefix also matches longer names: "Ads.Load" finds an entry that starts with
// "Ads.Loaded" too, so a test that means one call should give a prefix long enough to tell it
// apart.
class CallLog {
 public:
  // Takes the entry by value and moves it into the list, so a temporary string built by the caller
  // is not copied.
  void Add(std::string entry) { entries_.push_back(std::move(entry)); }
  // Hands out the live list, not a snapshot: a later Add shows up in it and may invalidate
  // iterators already taken.
  const std::vector<std::string>& entries() const { return entries_; }
  // Entries that begin with the prefix ("Ads.Load").
  std::vector<std::string> Starting(const std::string& prefix) const;
  // Counts by building the list of matches, so the count cannot disagree with Starting; Has in
  // turn rests on this.
  size_t Count(const std::string& prefix) const { return Starting(prefix).size(); }
  bool Has(const std::string& prefix) const { return Count(prefix) > 0; }
  // Position of the first entry beginning with the prefix, or -1.
  int IndexOf(const std::string& prefix) const;
  std::string Dump() const;
  // Lets a test drop the noise of its setup. Positions taken from IndexOf before this call mean
  // nothing afterwards.
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::string> entries_;
};

// Work due at a frame, driven by the engine's input phase.
class Timeline : public dw::EngineModule {
 public:
  // Keeps a reference to the engine, which therefore has to live as long as the timeline.
  explicit Timeline(dw::Engine& engine) : engine_(engine) {}
  void OnPhase(dw::FramePhase phase) override;
  // Runs `f` once `seconds` of unscaled time have passed (0: at the next frame).
  void After(double seconds, std::function<void()> f);
  // Counts what is still queued, whether due or not, so a test can check that nothing is left
  // waiting.
  size_t pending() const { return items_.size(); }
  dw::Engine& engine() { return engine_; }

 private:
  struct Item {
    double due;
    uint64_t order;
    int64_t frameAdded;
    // Owned by the item, but anything the callback captured by reference must still be alive when
    // its time comes.
    std::function<void()> f;
  };
  dw::Engine& engine_;
  std::vector<Item> items_;
  uint64_t next_ = 0;
};

// Has a log but no Timeline, so delaySeconds is a number for a test to compare and not a wait that
// can run out.
class FakeNotifications : public dw::Notifications {
 public:
  struct Entry {
    int id;
    int delaySeconds;
    std::string title, text, channelId;
  };
  explicit FakeNotifications(CallLog& log) : log_(log) {}
  void RegisterChannel(const dw::NotificationChannel& channel) override;
  void Schedule(int id, int delaySeconds, const std::string& title, const std::string& text,
                const std::string& channelId) override;
  void Cancel(int id) override;

  // Being a map, it has room for one entry per id; two notifications are seen side by side here
  // only under different ids.
  std::map<int, Entry> scheduled;  // pending, by id
  std::vector<dw::NotificationChannel> channels;
  // Two separate texts, so a test can make one of the calls fail while the other goes on working.
  std::string failSchedule, failCancel;  // non-empty: the call throws PlatformError with it

 private:
  CallLog& log_;
};

class FakeSocial : public dw::SocialLogin {
 public:
  // A script left as it is describes a login that succeeds at the next frame for user "1001", so a
  // test sets just the fields that should differ.
  struct LoginScript {
    enum class Kind { Success, Cancel, Error } kind = Kind::Success;
    std::string error = "login failed";
    double delay = 0;
    std::string userId = "1001";
    std::string token = "test-token";
  };
  FakeSocial(CallLog& log, Timeline& time) : log_(log), time_(time) {}

  void Initialize(std::function<void()> onInitComplete, std::function<void(bool)> onVisibility) override;
  // Answers from the public flag, so a test can start with the service already initialized by
  // setting it.
  bool IsInitialized() const override { return initialized; }
  bool IsLoggedIn() const override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const dw::SocialLoginResult&)> done) override;
  // Reads the `token` field alone: a test can put a token in place without running a login, and an
  // empty optional means there is none.
  std::optional<dw::SocialAccessToken> CurrentAccessToken() const override { return token; }
  void GraphRequest(const std::string& query, const std::string& method,
                    std::function<void(const dw::SocialGraphResult&)> done) override;
  std::string ProfilePictureUrl(const std::string& userId) const override;
  void ShareLink(const dw::SocialShareContent& content,
                 std::function<void(const dw::SocialShareResult&)> done) override;
  void LogOut() override;
  void ActivateApp() override;
  void LogPurchase(double amount, const std::string& currency, const std::string& eventName) override;

  // Script.
  bool initCompletes = true;
  double initDelay = 0;
  bool initialized = false;
  bool loggedIn = false;
  std::optional<dw::SocialAccessToken> token;
  std::deque<LoginScript> logins;                      // used in turn; none left: an error
  std::map<std::string, dw::SocialGraphResult> graph;  // by query; others fail
  double graphDelay = 0;
  std::string pictureBase = "http://127.0.0.1:1";  // tests point it at their server
  dw::SocialShareResult shareResult;
  double shareDelay = 0;

 private:
  CallLog& log_;
  Timeline& time_;
};

// Has room for one ad on screen at a time, held in showingAd_. Ads are shared objects that keep a
// plain reference back to this one, so an ad must not be used after its FakeAds is gone.
class FakeAds : public dw::Ads {
 public:
  // Left as it is, this describes a load that succeeds at the next frame; `error` has a meaning
  // when `succeeds` is false.
  struct LoadScript {
    bool succeeds = true;
    std::string error = "no fill";
    double delay = 0;
  };
  // The two times add up, since closeAfter counts from the opening: with openDelay 2 and
  // closeAfter 1 the ad leaves the screen about 3 seconds after it was asked to show.
  struct ShowScript {
    bool failsToOpen = false;
    std::string error = "failed to open";
    bool earns = true;  // rewarded ads only
    double openDelay = 0;
    double closeAfter = 1.0;  // seconds on screen after opening
  };
  // Declared early because members below hold shared pointers to it, for which an incomplete type
  // is enough; its definition follows the enclosing class.
  class FakeAd;

  FakeAds(CallLog& log, Timeline& time);
  // Not defaulted in the class: consent_ is a unique_ptr to Consent, which is just declared here,
  // and deleting it needs the full type.
  ~FakeAds() override;
  dw::AdConsent& consent() override;
  void Configure(bool pauseAppWhileFullScreen, bool eventsOnMainThread) override;
  void Initialize(std::function<void(std::optional<std::string>)> done) override;
  void Load(dw::AdFormat format, const std::string& unitId, Loaded done) override;
  // Derived from showingAd_ rather than kept as a flag, so the two cannot drift apart.
  bool isShowing() const override { return showingAd_ != nullptr; }
  std::optional<dw::ShowingAd> showing() const override;
  void CloseShowing() override;

  // Script.
  bool canRequestAds = true;
  std::string gatherError;  // non-empty: consent gathering fails with it
  bool allowAfterGather = true;
  double consentDelay = 0;
  std::optional<std::string> initStatus = std::string("ready");
  double initDelay = 0;
  std::map<dw::AdFormat, std::deque<LoadScript>> loads;  // per format, in turn; none left: success
  std::map<dw::AdFormat, std::deque<ShowScript>> shows;  // per format, in turn; none left: the default
  bool pauseApp = false;
  // Shared ownership keeps an ad here for inspection even after the code under test has let go of
  // it.
  std::vector<std::shared_ptr<FakeAd>> loaded;  // every ad handed out

 private:
  class Consent;
  // Gives an ad access to the private Show and Close, which outside callers cannot reach.
  friend class FakeAd;
  void Show(std::shared_ptr<FakeAd> ad, std::function<void()> earned);
  void Close(const std::shared_ptr<FakeAd>& ad, bool earned);

  CallLog& log_;
  Timeline& time_;
  std::unique_ptr<Consent> consent_;
  // Null while no ad is on screen; isShowing depends on that, so it has to be reset when an ad
  // goes.
  std::shared_ptr<FakeAd> showingAd_;
  std::function<void()> earned_;
};

// Inherits enable_shared_from_this so that an ad can pass itself on as the shared_ptr that
// FakeAds::Show takes. That works only for an ad already owned by a shared_ptr, so do not create
// one on the stack.
class FakeAds::FakeAd : public dw::Ad, public std::enable_shared_from_this<FakeAds::FakeAd> {
 public:
  FakeAd(FakeAds& owner, dw::AdFormat format, std::string unit)
      : Ad(format, std::move(unit)), owner_(owner) {}
  // Three conditions must hold together: the test's switch canShow, and the ad neither shown nor
  // destroyed. A fresh ad answers true; once `shown` is set it answers false even though canShow
  // is still true, so an ad serves for one showing.
  bool CanShow() const override { return canShow && !shown && !destroyed; }
  void Show(std::function<void()> earned) override;
  void Destroy() override;
  bool canShow = true;
  bool shown = false;
  bool destroyed = false;

 private:
  FakeAds& owner_;
};

// Implements a different interface from FakeAnalytics below and records another parameter type, so
// events of the two are kept in separate lists.
class FakeEngineAnalytics : public dw::EngineAnalytics {
 public:
  struct Event {
    std::string name;
    dw::AnalyticsParams params;
  };
  explicit FakeEngineAnalytics(CallLog& log) : log_(log) {}
  void CustomEvent(const std::string& name, const dw::AnalyticsParams& params) override;
  std::vector<Event> events;

 private:
  CallLog& log_;
};

// Keeps remote values in stages: remoteValues is what a test puts on the far side, while
// `defaults` and `active` are separate maps a test can look into to see how far a value has come.
class FakeAnalytics : public dw::Analytics {
 public:
  struct Event {
    std::string name;
    dw::AnalyticsTextParams params;
  };
  FakeAnalytics(CallLog& log, Timeline& time) : log_(log), time_(time) {}
  void CheckDependencies(std::function<void(bool, const std::string&)> done) override;
  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name, const dw::AnalyticsTextParams& params) override;
  void SetRemoteDefaults(const dw::AnalyticsParams& defaults, std::function<void()> done) override;
  void FetchRemote(double cacheSeconds, std::function<void(dw::RemoteFetchOutcome)> done) override;
  // Reports the fetchStatus field, which starts as Pending, so a test can also set a status
  // without any fetch.
  dw::RemoteFetchStatus lastFetchStatus() const override { return fetchStatus; }
  void ActivateRemote(std::function<void(bool)> done) override;
  bool RemoteBool(const std::string& key) const override;

  // Script.
  bool available = true;
  std::string dependencyStatus = "Available";
  double delay = 0;
  dw::RemoteFetchOutcome fetchOutcome = dw::RemoteFetchOutcome::Completed;
  // Separate from fetchOutcome, so a test can script a fetch whose callback says Completed while
  // the status reported afterwards is something other than Success.
  dw::RemoteFetchStatus statusAfterFetch = dw::RemoteFetchStatus::Success;
  dw::RemoteFetchStatus fetchStatus = dw::RemoteFetchStatus::Pending;
  std::map<std::string, bool> remoteValues;  // taken over by ActivateRemote
  // Recorded.
  std::vector<Event> events;
  std::map<std::string, bool> defaults, active;
  bool collectionEnabled = false;

 private:
  CallLog& log_;
  Timeline& time_;
};

class FakeAttribution : public dw::Attribution {
 public:
  struct Event {
    std::string name;
    dw::AnalyticsTextParams params;
  };
  FakeAttribution(CallLog& log, Timeline& time) : log_(log), time_(time) {}
  void Init(const std::string& devKey, const std::string& appId, bool debug,
            std::function<void(const ConversionData&)> onConversionData) override;
  void Start() override;
  void LogEvent(const std::string& name, const dw::AnalyticsTextParams& params) override;

  // Script: data handed to the listener `conversionDelay` after Start.
  std::optional<ConversionData> conversionData;
  double conversionDelay = 0;
  // Recorded.
  std::string devKey, appId;
  bool debug = false, started = false;
  std::vector<Event> events;

 private:
  CallLog& log_;
  Timeline& time_;
  // The listener arrives with Init but the data is due after Start, so it has to be kept between
  // the two calls.
  std::function<void(const ConversionData&)> listener_;
};

class FakeGamesService : public dw::GamesService {
 public:
  explicit FakeGamesService(CallLog& log) : log_(log) {}
  void SignIn() override;
  // Reads the public flag, so a test can begin signed in without calling SignIn.
  bool IsSignedIn() const override { return signedIn; }
  void SignOut() override;
  void UnlockAchievement(const std::string& id) override;
  void ReportScore(const std::string& leaderboard, int64_t score) override;
  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& leaderboard) override;
  bool signedIn = false;

 private:
  CallLog& log_;
};

class FakeStore : public dw::Store {
 public:
  struct PurchaseScript {
    dw::PurchaseResult::Outcome outcome = dw::PurchaseResult::Outcome::Confirmed;
    std::string error;
    // The negative default differs from the 0 of the other scripts: the callback then runs before
    // Purchase returns, so calling code must have its state ready beforehand. Set 0 or more to
    // test the answer that comes later.
    double delay = -1;  // below 0: answered inside the call
  };
  FakeStore(CallLog& log, Timeline& time) : log_(log), time_(time) {}
  std::string name() const override { return "Fake store"; }
  bool isTestStore() const override { return true; }
  void Initialize(const std::vector<std::string>& productKeys,
                  std::function<void(const std::vector<dw::StoreProduct>&)> ready) override;
  void Purchase(const std::string& productKey, std::function<void(const dw::PurchaseResult&)> done) override;

  std::map<std::string, std::string> prices;  // localised prices by key
  // Starts below 0 like PurchaseScript::delay, where the delays of the other doubles start at 0.
  double initDelay = -1;
  std::deque<PurchaseScript> purchases;  // in turn; none left: confirmed at once
  std::vector<std::string> bought;       // keys confirmed

 private:
  CallLog& log_;
  Timeline& time_;
  int orders_ = 0;
};

class FakeDevice : public dw::Device {
 public:
  FakeDevice(CallLog& log, Timeline& time) : log_(log), time_(time) {}
  void RequestAdvertisingId(std::function<void(const dw::AdvertisingIdInfo&)> done) override;
  std::string DeviceId() const override { return deviceId; }
  std::string Model() const override { return model; }
  std::string AppVersion() const override { return appVersion; }
  int ScreenWidth() const override { return screenWidth; }
  int ScreenHeight() const override { return screenHeight; }
  bool IsNetworkReachable() const override { return reachable; }
  bool IsPackageInstalled(const std::string& package) const override;
  bool OpenUrl(const std::string& url) override;
  void Share(const std::string& title, const std::string& text) override;
  void Quit(int status) override;
  void KeepScreenOn(bool on) override;

  // Script.
  dw::AdvertisingIdInfo advertisingId{"ad-id-1", false, ""};
  double advertisingIdDelay = 0;
  std::string deviceId = "device-1", model = "Test Device", appVersion = "1.0";
  int screenWidth = 1280, screenHeight = 720;
  bool reachable = true;
  std::set<std::string> installed;
  std::set<std::string> unopenable;  // prefixes of links that cannot be opened
  std::string throwOnOpen;           // non-empty: OpenUrl throws PlatformError with it
  // Recorded.
  std::vector<std::string> opened;
  std::vector<std::pair<std::string, std::string>> shares;
  // A list and not a single value, so a test can also notice that Quit was called twice.
  std::vector<int> quits;
  bool screenOn = false;

 private:
  CallLog& log_;
  Timeline& time_;
};

// Takes no CallLog, so reads and writes here leave no trace in the shared log; a test looks at
// `values` instead, or fills it beforehand to plant stored data.
class FakeProtectedStorage : public dw::ProtectedStorage {
 public:
  std::optional<std::string> Get(const std::string& key) const override;
  bool Set(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override { return values.count(key) > 0; }
  bool Delete(const std::string& key) override;
  bool DeleteAll() override;
  std::map<std::string, std::string> values;
  bool failWrites = false;
};

// HTTP without a network: replies are scripted per method and URL.
class FakeHttp : public dw::Http {
 public:
  struct Script {
    dw::HttpResponse response;
    double delay = 0;
    // Each value costs a frame: three of them mean three frames of progress before the completion
    // arrives.
    std::vector<float> progress;  // handed over, one a frame, before the completion
  };
  FakeHttp(CallLog& log, Timeline& time) : log_(log), time_(time) {}
  dw::HttpHandle Send(dw::HttpRequest request, Done done, Progress progress) override;
  void Abort(const dw::HttpHandle& call) override;
  void AbortAll() override;
  size_t InFlight() const override { return inFlight_; }
  // Answers from the flag alone, which a test may set directly or through SetReachable.
  bool reachable() const override { return reachableFlag; }
  void SetReachable(bool r) override { reachableFlag = r; }

  // Replies in turn for "METHOD URL"; none left: the last repeats; none at all: status 404.
  void Reply(const std::string& method, const std::string& url, Script script);
  // Static, like Failure, so a test can build the response for a Script without having the double
  // at hand.
  static dw::HttpResponse Status(long status, std::string body);
  static dw::HttpResponse Failure(dw::HttpError error, std::string text);

  bool reachableFlag = true;
  std::vector<dw::HttpRequest> requests;

 private:
  void Finish(const dw::HttpHandle& call, Done done, dw::HttpResponse r);
  CallLog& log_;
  Timeline& time_;
  std::map<std::string, std::deque<Script>> scripts_;
  std::map<uint64_t, std::function<void()>> aborters_;
  uint64_t next_ = 0;
  size_t inFlight_ = 0;
};

// Every double, installed into the engine's platform module.
struct PlatformDoubles {
  explicit PlatformDoubles(dw::Engine& engine);

  // Held by value while the doubles refer to it, so this struct has to stay alive for as long as
  // the engine may still call one of them.
  CallLog calls;
  Timeline& time;
  // This and the pointers below are plain and not deleted here; they are good for as long as the
  // installed doubles exist.
  FakeNotifications* notifications;
  FakeSocial* social;
  FakeAds* ads;
  FakeAnalytics* analytics;
  FakeEngineAnalytics* engineAnalytics;
  FakeAttribution* attribution;
  FakeGamesService* games;
  FakeStore* store;
  FakeDevice* device;
  FakeProtectedStorage* protectedStorage;
  FakeHttp* http;
};

}  // namespace dwtest
