/*
 * Stands in for the platform services of a phone game by answering requests locally: from
 * settings, a test identity, small files or the log. Most requests made through the engine don't
 * call back inside the call; they queue a closure with Later, which drops it if the service has
 * been destroyed meanwhile. State such as the login or the remote defaults is therefore read or
 * changed partly at the call and partly a frame later. Ads add a second step, as Tick counts down
 * only once the queued opening has run. The analytics services share one AnalyticsLog, which
 * appends to a single file.
 */
#include "engine/platform/Desktop.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "engine/Engine.hpp"
#include "engine/Json.hpp"
#include "engine/JsonRead.hpp"
#include "engine/Log.hpp"
#include "engine/Text.hpp"
#include "engine/platform/Files.hpp"

extern char** environ;

namespace dw {

namespace fs = std::filesystem;

namespace {

// Runs `f` on the main thread at the next frame, unless the service that
// asked is gone by then.
void Later(Engine& engine, const std::shared_ptr<int>& alive, std::function<void()> f) {
  // The closure holds only a weak pointer, so waiting in the queue does not keep the service's
  // token alive. Once the service and its alive_ are gone, lock() fails and `f`, which often
  // captures a raw `this`, is never run.
  std::weak_ptr<int> weak = alive;
  engine.mainThread().Post([weak, f = std::move(f)] {
    if (!weak.lock()) return;
    try {
      f();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in a platform callback: ") + e.what());
    }
  });
}

// Runs a handler supplied by the game; an empty one is skipped. A std::exception is logged and
// swallowed so the caller's next steps still happen: in DesktopAds::Close a throwing reward
// callback does not prevent the resume or the closed event.
template <class F, class... A>
void Call(const F& f, const char* what, A&&... args) {
  if (!f) return;
  try {
    f(std::forward<A>(args)...);
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in ") + what + ": " + e.what());
  }
}

// Encodes byte by byte, so "a b" gives "a%20b" and a two-byte UTF-8 letter gives two escapes. "/"
// and "?" are escaped too, which keeps a user id within one path segment of the picture address.
std::string PercentEncode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The byte must be unsigned: a negative char shifted right by 4 would index before the start of
  // `hex`.
  for (unsigned char c : s) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Accepts 36 characters in groups of 8-4-4-4-12, lower-case hex only, so an id with "A" to "F" is
// refused. The version and variant digits are not checked.
bool IsDeviceId(const std::string& s) {
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

// Draws one random nibble per digit and puts hyphens where IsDeviceId expects them, so a stored id
// is accepted when read back. At index 19 a nibble of 6 gives 8 + 6 % 4 = 10, the digit "a"; only
// 8, 9, a and b can occur there.
std::string NewDeviceId() {
  std::random_device rd;
  std::uniform_int_distribution<int> nibble(0, 15);
  static const char* hex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 36; ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23)
      id += '-';
    else if (i == 14)
      id += '4';  // version 4
    else if (i == 19)
      id += hex[8 + nibble(rd) % 4];  // variant 10xx
    else
      id += hex[nibble(rd)];
  }
  return id;
}

// Visiting keeps the type of the value: a bool becomes a JSON boolean and a number a JSON number,
// not text.
Json ToJson(const AnalyticsValue& v) {
  return std::visit([](const auto& x) { return Json(x); }, v);
}

}  // namespace

// ---------------------------------------------------------------- notifications

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Registering an id again replaces the earlier channel.
  channels_[channel.id] = channel;
  Log::Info("Notification channel \"" + channel.id + "\" registered");
}

void DesktopNotifications::Schedule(int id, int delaySeconds, const std::string& title,
                                    const std::string& text, const std::string& channelId) {
  // The cast comes before the multiplication because a delay of 30 days is 2,592,000 s, and its
  // 2,592,000,000 ms would overflow a 32-bit int.
  int64_t fire = engine_.clock().LocalNowMs() + static_cast<int64_t>(delaySeconds) * 1000;
  // An id that is already scheduled is replaced, so there is at most one entry per id. The entry
  // stays after its time has passed, until Cancel or another Schedule with that id.
  scheduled_[id] = Scheduled{id, title, text, channelId, fire};
  Log::Info("Notification " + std::to_string(id) + " scheduled in " + std::to_string(delaySeconds) +
            " s: \"" + title + "\" - \"" + text + "\"");
}

void DesktopNotifications::Cancel(int id) {
  if (scheduled_.erase(id) > 0) Log::Info("Notification " + std::to_string(id) + " cancelled");
}

// ---------------------------------------------------------------- social login

namespace {
// The prefix and 40 random hex digits make 48 characters.
std::string NewToken() {
  std::random_device rd;
  std::uniform_int_distribution<int> nibble(0, 15);
  static const char* hex = "0123456789abcdef";
  std::string token = "desktop-";
  for (int i = 0; i < 40; ++i) token += hex[nibble(rd)];
  return token;
}
}  // namespace

// The default identity has no state file, so a login made through this constructor is forgotten at
// the end of the run.
DesktopSocialLogin::DesktopSocialLogin(Engine& engine, std::string graphUrl)
    : DesktopSocialLogin(engine, std::move(graphUrl), Identity()) {}

// Restores the login of an earlier run. IsLoggedIn also needs initialized_, so the restored state
// stays hidden until Initialize has completed.
DesktopSocialLogin::DesktopSocialLogin(Engine& engine, std::string graphUrl, Identity identity)
    : engine_(engine), graphUrl_(std::move(graphUrl)), identity_(std::move(identity)) {
  if (identity_.stateFile.empty()) return;
  std::error_code ec;
  // A missing file is the normal first run and gives no warning; one that exists but lacks a
  // boolean "loggedIn" does, and leaves the identity logged out.
  if (!fs::exists(identity_.stateFile, ec)) return;
  std::string text = ReadFileBytes(identity_.stateFile).value_or("");
  Json state;
  std::string error;
  if (json::TryParse(text, state, error) && state.is_object() && state.contains("loggedIn") &&
      state["loggedIn"].is_boolean()) {
    loggedIn_ = state["loggedIn"].get<bool>();
  } else {
    Log::Warning("Social login state unreadable; starting logged out: " + identity_.stateFile.string());
  }
  // The token is never saved, so a restored login gets a new one in each run.
  if (loggedIn_) token_ = NewToken();
}

void DesktopSocialLogin::SaveState() const {
  if (identity_.stateFile.empty()) return;
  Json state = Json::object();
  state["loggedIn"] = loggedIn_;
  // A failed write costs only persistence: the state in memory holds for this run, and the next
  // run reads whatever the file held before.
  if (!WriteFileAtomic(identity_.stateFile, state.dump()))
    Log::Warning("Social login state not written: " + identity_.stateFile.string());
}

void DesktopSocialLogin::Initialize(std::function<void()> onInitComplete, std::function<void(bool)>) {
  Later(engine_, alive_, [this, onInitComplete] {
    // Set before the callback, so that IsLoggedIn and CurrentAccessToken already report a restored
    // login inside it.
    initialized_ = true;
    if (onInitComplete) onInitComplete();
  });
}

void DesktopSocialLogin::LogInWithReadPermissions(const std::vector<std::string>&,
                                                  std::function<void(const SocialLoginResult&)> done) {
  Later(engine_, alive_, [this, done] {
    SocialLoginResult r;
    // Tested when the closure runs, not when the login was requested. The requested permissions
    // play no part in the result.
    if (!initialized_) {
      r.error = "The social login is not initialised";
    } else {
      loggedIn_ = true;
      token_ = NewToken();
      SaveState();
      Log::Info("Social login: signed in as the test identity " + identity_.userId);
    }
    if (done) done(r);
  });
}

std::optional<SocialAccessToken> DesktopSocialLogin::CurrentAccessToken() const {
  if (!IsLoggedIn()) return std::nullopt;
  return SocialAccessToken{identity_.userId, token_};
}

void DesktopSocialLogin::GraphRequest(const std::string& query, const std::string&,
                                      std::function<void(const SocialGraphResult&)> done) {
  Later(engine_, alive_, [this, query, done] {
    SocialGraphResult r;
    // Login is checked at delivery, so a LogOut between the request and the next frame turns the
    // answer into an error.
    if (!IsLoggedIn()) {
      r.error = "Nobody is logged in";
    } else if (query == "me?fields=name") {
      Json reply = Json::object();
      reply["name"] = identity_.name;
      reply["id"] = identity_.userId;
      r.rawText = reply.dump();
    } else {
      r.error = "The desktop's social login answers only \"me?fields=name\"";
    }
    if (done) done(r);
  });
}

// With a graph address G, user "42" gives "G/42/picture?type=large". The test identity gets the
// same form when it has no picture of its own.
std::string DesktopSocialLogin::ProfilePictureUrl(const std::string& userId) const {
  if (userId == identity_.userId && !identity_.pictureUrl.empty()) return identity_.pictureUrl;
  return graphUrl_ + "/" + PercentEncode(userId) + "/picture?type=large";
}

void DesktopSocialLogin::ShareLink(const SocialShareContent& content,
                                   std::function<void(const SocialShareResult&)> done) {
  Later(engine_, alive_, [this, content, done] {
    SocialShareResult r;
    if (!IsLoggedIn()) {
      r.error = "Nobody is logged in";
    } else {
      // The counter is raised first, so the first post of the default identity is
      // "100000000000001_1". It is not saved, so the numbers start over with each service object.
      r.postId = identity_.userId + "_" + std::to_string(++posts_);
      Log::Info("Social share posted as " + r.postId + ": \"" + content.title + "\" " + content.link);
    }
    if (done) done(r);
  });
}

// Takes effect inside the call, unlike the login, and saves the state so that the next run starts
// logged out.
void DesktopSocialLogin::LogOut() {
  loggedIn_ = false;
  token_.clear();
  SaveState();
}

// ---------------------------------------------------------------- advertising

class DesktopAds::Consent : public AdConsent {
 public:
  // Shares the token of the owning DesktopAds. The owner destroys this object together with its
  // own copy, so consent callbacks still queued expire with it.
  Consent(Engine& engine, std::shared_ptr<int> alive) : engine_(engine), alive_(std::move(alive)) {}
  bool CanRequestAds() const override { return true; }
  void GatherConsent(std::function<void(const std::string&)> done) override {
    Later(engine_, alive_, [done] {
      if (done) done("");
    });
  }
  std::string ConsentStatus() const override { return "NotRequired"; }

 private:
  Engine& engine_;
  std::shared_ptr<int> alive_;
};

// An ad that can be shown once. The game may hold it longer than DesktopAds exists, so owner_ may
// be used only after alive_ has been found to be live. Show calls shared_from_this, so the ad must
// be owned by a shared_ptr, as Load arranges.
class DesktopAds::PanelAd : public Ad, public std::enable_shared_from_this<PanelAd> {
 public:
  PanelAd(DesktopAds& owner, AdFormat format, std::string unit)
      : Ad(format, std::move(unit)), owner_(&owner), alive_(owner.alive_) {}
  // The order matters: alive_ is tested before owner_ is dereferenced.
  bool CanShow() const override { return !shown_ && !destroyed_ && alive_.lock() && !owner_->isShowing(); }
  void Show(std::function<void()> earned) override {
    // With the service gone there is no engine to queue an event on, so Show returns without one.
    auto alive = alive_.lock();
    if (!alive) return;
    if (!CanShow()) {
      // The closure owns the ad until failedToOpen has been delivered, even if the game drops it
      // in the meantime. As the service is known to be alive here, the last reason left is another
      // ad on screen.
      auto self = shared_from_this();
      std::string why = destroyed_ ? "the ad was destroyed"
                        : shown_   ? "the ad was already shown"
                                   : "another ad is showing";
      Later(owner_->engine_, alive, [self, why] { Call(self->events.failedToOpen, "an ad event", why); });
      return;
    }
    shown_ = true;
    owner_->Open(shared_from_this(), std::move(earned));
  }
  // Only bars a later Show; an ad already on screen stays until DesktopAds closes it.
  void Destroy() override { destroyed_ = true; }

 private:
  DesktopAds* owner_;
  std::weak_ptr<int> alive_;
  bool shown_ = false;
  bool destroyed_ = false;
};

// Zero, a negative number or NaN fails the comparison and gives 3 seconds.
DesktopAds::DesktopAds(Engine& engine, double showSeconds)
    : engine_(engine), showSeconds_(showSeconds > 0 ? showSeconds : 3.0) {
  // Made in the body because alive_ is declared after consent_ and would not yet be constructed in
  // the initializer list.
  consent_ = std::make_unique<Consent>(engine, alive_);
}

// Defined here, where Consent is a complete type, because destroying the unique_ptr needs its
// definition.
DesktopAds::~DesktopAds() = default;

AdConsent& DesktopAds::consent() { return *consent_; }

void DesktopAds::Configure(bool pauseAppWhileFullScreen, bool) { pauseApp_ = pauseAppWhileFullScreen; }

void DesktopAds::Initialize(std::function<void(std::optional<std::string>)> done) {
  Later(engine_, alive_, [done] {
    if (done) done(std::string("Desktop advertising ready"));
  });
}

void DesktopAds::Load(AdFormat format, const std::string& unitId, Loaded done) {
  // Every load makes a new ad. If the service goes away before the next frame, the closure is
  // dropped with the ad and `done` is not called.
  auto ad = std::make_shared<PanelAd>(*this, format, unitId);
  Later(engine_, alive_, [ad, done] {
    if (done) done(ad, "");
  });
}

std::optional<ShowingAd> DesktopAds::showing() const {
  if (!showing_) return std::nullopt;
  return ShowingAd{showing_->format(), showing_->unitId(), left_ > 0 ? left_ : 0};
}

// showing_ is set at once, so a second ad cannot be shown from here on, but opened_ stays false
// until the queued closure runs.
void DesktopAds::Open(std::shared_ptr<PanelAd> ad, std::function<void()> earned) {
  showing_ = ad;
  earned_ = std::move(earned);
  left_ = showSeconds_;
  opened_ = false;
  Log::Info(std::string("Showing a desktop ") +
            (ad->format() == AdFormat::Rewarded ? "rewarded video" : "interstitial") + " for " +
            text::ToText(showSeconds_) + " s");
  Later(engine_, alive_, [this, ad] {
    // The ad may have been closed, and another opened, before this frame; its opening events are
    // then dropped.
    if (showing_ != ad) return;
    opened_ = true;
    Call(ad->events.opened, "an ad event");
    Call(ad->events.impression, "an ad event");
    if (pauseApp_) engine_.SendApplicationPause(true);
  });
}

// Ends the showing ad; without one it does nothing. All state is cleared before any callback runs,
// so a handler that closes again finds nothing to close, and one that shows another ad is not
// refused. The local `ad` keeps the object alive for its last event.
void DesktopAds::Close(bool earned) {
  auto ad = showing_;
  if (!ad) return;
  bool wasOpened = opened_;
  showing_ = nullptr;
  opened_ = false;
  auto earnedCallback = std::move(earned_);
  earned_ = nullptr;
  if (earned && ad->format() == AdFormat::Rewarded) Call(earnedCallback, "an ad's reward callback");
  // An ad closed before it opened never sent the pause, so no resume is due.
  if (pauseApp_ && wasOpened) engine_.SendApplicationPause(false);
  Call(ad->events.closed, "an ad event");
}

void DesktopAds::CloseShowing() { Close(false); }

// Time starts to count only after the opening events, so the wait before them does not shorten the
// ad.
void DesktopAds::Tick(double unscaledDt) {
  if (!showing_ || !opened_) return;
  left_ -= unscaledDt;
  // The tolerance absorbs rounding: ten ticks of 0.1 s taken from 1.0 leave about 1.4e-16 rather
  // than 0, which would otherwise cost one more tick. Running out the time is the only way to earn
  // the reward; CloseShowing passes false.
  if (left_ <= 1e-9) Close(true);
}

// ---------------------------------------------------------------- analytics

AnalyticsLog::AnalyticsLog(Engine& engine, fs::path file) : engine_(engine), file_(std::move(file)) {}

void AnalyticsLog::Write(const std::string& service, const std::string& event,
                         const AnalyticsParams& params) {
  Json p = Json::object();
  // A key given twice keeps its last value.
  for (const auto& [k, v] : params) p[k] = ToJson(v);
  Json line = {{"time", engine_.clock().UtcNowMs()}, {"service", service}, {"event", event}, {"params", p}};
  // Indent -1 puts the object on one line, and newlines inside strings are escaped, so each event
  // is one line of the file. Invalid UTF-8 is replaced; the default handler would throw.
  Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AnalyticsLog::Write(const std::string& service, const std::string& event,
                         const AnalyticsTextParams& params) {
  // Converting to the typed list selects the other overload, so both kinds of events share one
  // format.
  AnalyticsParams typed;
  for (const auto& [k, v] : params) typed.emplace_back(k, v);
  Write(service, event, typed);
}

void AnalyticsLog::Append(const std::string& line) {
  if (file_.empty()) return;
  std::error_code ec;
  // For a missing file file_size returns the largest value and sets `ec`, so the second test is
  // what prevents a rename. A file of exactly 4,194,304 bytes still takes one more line; the
  // rename then replaces an earlier ".1".
  if (fs::file_size(file_, ec) > kMaxBytes && !ec) {
    fs::path old = file_;
    old += ".1";
    fs::rename(file_, old, ec);
  }
  // O_APPEND writes at the current end of the file, and O_NOFOLLOW refuses a symbolic link in its
  // place.
  int fd = OpenRegularFile(file_, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
  if (fd < 0) {
    Log::Once(LogLevel::Warning, "analytics-log", "Analytics log " + file_.string() + " cannot be written");
    return;
  }
  std::string data = line + "\n";
  // Line and newline go out in one call; a short count is reported like a failure, under the same
  // Once key as a failed open.
  ssize_t n = ::write(fd, data.data(), data.size());
  ::close(fd);
  if (n != static_cast<ssize_t>(data.size()))
    Log::Once(LogLevel::Warning, "analytics-log", "Analytics log " + file_.string() + " cannot be written");
}

void DesktopEngineAnalytics::CustomEvent(const std::string& name, const AnalyticsParams& params) {
  log_->Write("engine", name, params);
}

void DesktopAnalytics::CheckDependencies(std::function<void(bool, const std::string&)> done) {
  Later(engine_, alive_, [done] {
    if (done) done(true, "Available");
  });
}

void DesktopAnalytics::LogEvent(const std::string& name, const AnalyticsTextParams& params) {
  // Events logged while collection is off are dropped, not kept for later. The flag does not
  // affect the other services that write to the same log.
  if (collecting_) log_->Write("analytics", name, params);
}

void DesktopAnalytics::SetRemoteDefaults(const AnalyticsParams& defaults, std::function<void()> done) {
  // Replaces the whole earlier set and is visible to RemoteBool at once, before `done` runs.
  defaults_ = defaults;
  Later(engine_, alive_, [done] {
    if (done) done();
  });
}

void DesktopAnalytics::FetchRemote(double, std::function<void(RemoteFetchOutcome)> done) {
  Later(engine_, alive_, [this, done] {
    // Nothing is fetched and defaults_ stays as it is; only the status moves from Pending to
    // Success, before `done` can read it.
    status_ = RemoteFetchStatus::Success;
    if (done) done(RemoteFetchOutcome::Completed);
  });
}

void DesktopAnalytics::ActivateRemote(std::function<void(bool)> done) {
  Later(engine_, alive_, [done] {
    if (done) done(false);
  });
}

// Converts the default stored under `key`: numbers are true unless zero, and text goes through
// ParseBool, with false for text it cannot parse. An unknown key is false as well.
bool DesktopAnalytics::RemoteBool(const std::string& key) const {
  for (const auto& [k, v] : defaults_) {
    if (k != key) continue;
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* s = std::get_if<std::string>(&v)) return text::ParseBool(*s).value_or(false);
    if (auto* i = std::get_if<int32_t>(&v)) return *i != 0;
    if (auto* l = std::get_if<int64_t>(&v)) return *l != 0;
    if (auto* d = std::get_if<double>(&v)) return *d != 0;
  }
  return false;
}

void DesktopAttribution::Init(const std::string&, const std::string& appId, bool debug,
                              std::function<void(const ConversionData&)> onConversionData) {
  // The developer key is a secret and stays out of the log.
  listener_ = std::move(onConversionData);
  log_->Write("attribution", "init", AnalyticsParams{{"appId", appId}, {"debug", debug}});
}

// Init has to come first. A Start without a listener still sets started_, so a later Start returns
// early and a listener given afterwards is never called.
void DesktopAttribution::Start() {
  if (started_) return;
  started_ = true;
  log_->Write("attribution", "start", AnalyticsParams{});
  if (!listener_) return;
  Later(engine_, alive_, [this] {
    // Checked again because another Init may have replaced the listener since Start.
    if (listener_) listener_(ConversionData{{"status", "Organic"}});
  });
}

void DesktopAttribution::LogEvent(const std::string& name, const AnalyticsTextParams& params) {
  log_->Write("attribution", name, params);
}

// ---------------------------------------------------------------- store

void TestStore::Initialize(const std::vector<std::string>& productKeys,
                           std::function<void(const std::vector<StoreProduct>&)> ready) {
  std::vector<StoreProduct> products;
  for (const auto& k : productKeys) products.push_back(StoreProduct{k, ""});
  // Runs inside the call, so the caller must be ready for the products before Initialize returns.
  Call(ready, "the store's ready callback", products);
}

void TestStore::Purchase(const std::string& productKey, std::function<void(const PurchaseResult&)> done) {
  PurchaseResult r;
  r.outcome = PurchaseResult::Outcome::Confirmed;
  r.productKey = productKey;
  // Order numbers begin at "TEST-1" for each store object. The number is taken before the
  // callback, so a purchase made inside it gets the next one.
  r.orderId = "TEST-" + std::to_string(++orders_);
  Log::Info("Test store: \"" + productKey + "\" confirmed without payment (" + r.orderId + ")");
  Call(done, "the store's purchase callback", r);
}

// ---------------------------------------------------------------- device

DesktopDevice::DesktopDevice(Engine& engine, Facts facts, std::function<bool()> reachable)
    : engine_(engine), facts_(std::move(facts)), reachable_(std::move(reachable)) {}

void DesktopDevice::RequestAdvertisingId(std::function<void(const AdvertisingIdInfo&)> done) {
  // A desktop has no advertising identifier: the all-zero one, tracking limited.
  Later(engine_, alive_, [done] {
    AdvertisingIdInfo info;
    info.id = "00000000-0000-0000-0000-000000000000";
    info.trackingLimited = true;
    if (done) done(info);
  });
}

// Looks in memory first, then in the file, and only then makes a new id. The result is cached in a
// mutable member, so it stays the same for the life of this object even when it cannot be saved.
std::string DesktopDevice::DeviceId() const {
  if (!deviceId_.empty()) return deviceId_;
  // Without a data folder the path stays empty, and the id is neither read nor written.
  fs::path file = engine_.dataDir().empty() ? fs::path() : engine_.dataDir() / kDeviceIdFile;
  if (!file.empty()) {
    if (auto bytes = ReadFileBytes(file, nullptr, 256)) {
      // Trimming lets a file that ends in a newline still match the exact length of 36. Content
      // that is not a valid id is overwritten below.
      std::string id(text::Trim(*bytes));
      if (IsDeviceId(id)) return deviceId_ = id;
    }
  }
  deviceId_ = NewDeviceId();
  std::string error;
  if (!file.empty() && !WriteFileAtomic(file, deviceId_, &error))
    Log::Warning("Device id not kept: " + error);
  return deviceId_;
}

// Gives for example "Desktop Linux x86_64".
std::string DesktopDevice::Model() const {
  struct utsname u {};
  if (::uname(&u) != 0) return "Desktop";
  return std::string("Desktop ") + u.sysname + " " + u.machine;
}

bool DesktopDevice::IsPackageInstalled(const std::string& package) const {
  for (const auto& p : facts_.installedPackages)
    if (p == package) return true;
  return false;
}

bool DesktopDevice::OpenUrl(const std::string& url) {
  std::string lower = text::ToLower(url);
  bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) web = false;
  if (!web) {
    Log::Info("Cannot open \"" + url + "\" on this platform");
    return false;
  }
  if (engine_.headless()) {
    Log::Info("Open link: " + url);
    return true;
  }
  // The address is handed over as one argument, never through a shell.
  std::string prog = "xdg-open";
  std::vector<char*> argv = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
    Log::Warning("Cannot open \"" + url + "\": xdg-open could not be started");
    return false;
  }
  // Waiting in a detached thread reaps the child without blocking the game; otherwise it would
  // remain a zombie until the game exits. The exit status is ignored, so true means that xdg-open
  // was started, not that a page opened.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return true;
}

void DesktopDevice::Share(const std::string& title, const std::string& text) {
  Log::Info("Share \"" + title + "\": " + text);
}

void DesktopDevice::Quit(int status) {
  Log::Info("Quit requested (status " + std::to_string(status) + ")");
  engine_.RequestQuit();
}

void DesktopDevice::KeepScreenOn(bool on) {
  keepScreenOn_ = on;
  // Without SDL's video subsystem only the flag is recorded; it is not applied later by itself, so
  // the call must be repeated once video is up.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (on)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
}

}  // namespace dw
