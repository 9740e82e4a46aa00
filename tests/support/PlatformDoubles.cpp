/*
 * Puts scripted replacements in place of an engine's platform services, so that a test chooses the
 * answers and can check what was asked. The PlatformDoubles constructor builds them, hands them to
 * the engine's platform module and keeps plain pointers for the test. Service calls are noted in a
 * shared log, and delayed answers go through Timeline, which runs queued callbacks in the Input
 * phase of a later frame. The test therefore has to step frames before such an answer arrives.
 * Some answers are fixed when the call is made and others are read when they are delivered, which
 * matters if a test changes a field in between.
 */
#include "support/PlatformDoubles.hpp"

#include <algorithm>

#include "engine/platform/PlatformError.hpp"

namespace dwtest {

namespace {
const char* FormatName(dw::AdFormat f) { return f == dw::AdFormat::Rewarded ? "Rewarded" : "Interstitial"; }

// Calls f only if it holds a function. Callers may leave a callback out, and calling an empty
// std::function would throw std::bad_function_call.
template <class F, class... A>
void Call(const F& f, A&&... args) {
  if (f) f(std::forward<A>(args)...);
}
}  // namespace

// ---------------------------------------------------------------- call log and timeline

std::vector<std::string> CallLog::Starting(const std::string& prefix) const {
  // rfind with position 0 can match only at the start of the entry, so this is a prefix test that
  // doesn't scan the whole string. An empty prefix matches every entry.
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}

// Gives the position of the first entry with this prefix, so two results can be compared to check
// call order. Check for -1 first: a call that never happened would otherwise compare as earlier
// than any real one.
int CallLog::IndexOf(const std::string& prefix) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  return -1;
}

std::string CallLog::Dump() const {
  std::string out;
  for (const auto& e : entries_) out += e + "\n";
  return out;
}

// Queues f for the first Input phase, in a later frame than this one, at which the delay has
// passed. Negative delays count as zero, and zero still means a later frame, never inside this
// call. The running number from next_ records the order of queueing for ties.
void Timeline::After(double seconds, std::function<void()> f) {
  items_.push_back(Item{engine_.time().unscaledTime + std::max(seconds, 0.0), next_++,
                        engine_.time().frameCount, std::move(f)});
}

void Timeline::OnPhase(dw::FramePhase phase) {
  if (phase != dw::FramePhase::Input) return;
  // The small margin lets through an item that is late only by floating-point rounding: ten steps
  // of 0.1 add up to slightly less than 1.0.
  double now = engine_.time().unscaledTime + 1e-9;
  int64_t frame = engine_.time().frameCount;
  // Due items leave items_ before any of them runs. A callback may call After, which appends to
  // items_ and could invalidate an iterator still walking it.
  std::vector<Item> due;
  for (auto it = items_.begin(); it != items_.end();) {
    // The frame test keeps an item out of the frame that queued it, even with no delay. Chains of
    // zero-delay callbacks thus advance one link a frame instead of all at once.
    if (it->frameAdded < frame && it->due <= now) {
      due.push_back(std::move(*it));
      it = items_.erase(it);
    } else {
      ++it;
    }
  }
  // One long frame can make several items due together. Queued as A due 5.2, B due 5.1 and C due
  // 5.2, they run B, A, C: by due time, then by order of queueing, which std::sort alone would not
  // keep for equal times.
  std::sort(due.begin(), due.end(),
            [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (auto& item : due) item.f();
}

// ---------------------------------------------------------------- notifications

void FakeNotifications::RegisterChannel(const dw::NotificationChannel& channel) {
  log_.Add("Notifications.RegisterChannel(" + channel.id + ")");
  channels.push_back(channel);
}

void FakeNotifications::Schedule(int id, int delaySeconds, const std::string& title, const std::string& text,
                                 const std::string& channelId) {
  // Logged before the scripted failure is thrown, so a failed attempt shows in the log but not in
  // scheduled.
  log_.Add("Notifications.Schedule(" + std::to_string(id) + ", " + std::to_string(delaySeconds) + ")");
  if (!failSchedule.empty()) throw dw::PlatformError(failSchedule);
  // Scheduling an id again replaces its earlier entry, so scheduled holds one entry per id. The
  // delay is kept as a number and nothing fires here.
  scheduled[id] = Entry{id, delaySeconds, title, text, channelId};
}

void FakeNotifications::Cancel(int id) {
  log_.Add("Notifications.Cancel(" + std::to_string(id) + ")");
  if (!failCancel.empty()) throw dw::PlatformError(failCancel);
  scheduled.erase(id);
}

// ---------------------------------------------------------------- social

void FakeSocial::Initialize(std::function<void()> onInitComplete, std::function<void(bool)>) {
  log_.Add("Social.Initialize");
  // With initCompletes off the callback never comes, which lets a test cover a service that hangs
  // while starting.
  if (!initCompletes) return;
  time_.After(initDelay, [this, onInitComplete] {
    // Set before the callback, so code that checks the flag from inside it already sees the
    // service as ready.
    initialized = true;
    Call(onInitComplete);
  });
}

bool FakeSocial::IsLoggedIn() const {
  log_.Add("Social.IsLoggedIn");
  return loggedIn;
}

// Takes the next login script off the queue and answers after its delay. With no script left the
// answer is an error, so an unplanned login shows up in the test.
void FakeSocial::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const dw::SocialLoginResult&)> done) {
  std::string list;
  for (const auto& p : permissions) list += (list.empty() ? "" : ",") + p;
  log_.Add("Social.LogIn(" + list + ")");
  LoginScript s;
  if (logins.empty()) {
    s.kind = LoginScript::Kind::Error;
    s.error = "no login scripted";
  } else {
    s = logins.front();
    logins.pop_front();
  }
  time_.After(s.delay, [this, s, done] {
    dw::SocialLoginResult r;
    if (s.kind == LoginScript::Kind::Error) r.error = s.error;
    if (s.kind == LoginScript::Kind::Cancel) r.cancelled = true;
    // The login state changes when the answer arrives, not when the login is asked for. A cancel
    // or an error leaves any earlier login and token as they were.
    if (s.kind == LoginScript::Kind::Success) {
      loggedIn = true;
      token = dw::SocialAccessToken{s.userId, s.token};
    }
    Call(done, r);
  });
}

void FakeSocial::GraphRequest(const std::string& query, const std::string& method,
                              std::function<void(const dw::SocialGraphResult&)> done) {
  log_.Add("Social.GraphRequest(" + method + " " + query + ")");
  dw::SocialGraphResult r;
  // Replies are found by the query text alone; the method only goes to the log. A reply isn't used
  // up, so the same query can be asked repeatedly.
  if (auto it = graph.find(query); it != graph.end())
    r = it->second;
  else
    r.error = "no graph reply scripted for " + query;
  time_.After(graphDelay, [r, done] { Call(done, r); });
}

std::string FakeSocial::ProfilePictureUrl(const std::string& userId) const {
  return pictureBase + "/" + userId + "/picture?type=large";
}

void FakeSocial::ShareLink(const dw::SocialShareContent& content,
                           std::function<void(const dw::SocialShareResult&)> done) {
  log_.Add("Social.ShareLink(" + content.link + ")");
  auto r = shareResult;
  time_.After(shareDelay, [r, done] { Call(done, r); });
}

void FakeSocial::LogOut() {
  log_.Add("Social.LogOut");
  loggedIn = false;
  token.reset();
}

void FakeSocial::ActivateApp() { log_.Add("Social.ActivateApp"); }

void FakeSocial::LogPurchase(double amount, const std::string& currency, const std::string& eventName) {
  // std::to_string writes six decimals, so an amount of 4.5 is logged as 4.500000. A test matching
  // the full entry has to expect that.
  log_.Add("Social.LogPurchase(" + std::to_string(amount) + " " + currency + " " + eventName + ")");
}

// ---------------------------------------------------------------- ads

class FakeAds::Consent : public dw::AdConsent {
 public:
  explicit Consent(FakeAds& owner) : owner_(owner) {}
  bool CanRequestAds() const override { return owner_.canRequestAds; }
  void GatherConsent(std::function<void(const std::string&)> done) override {
    owner_.log_.Add("Ads.GatherConsent");
    owner_.time_.After(owner_.consentDelay, [this, done] {
      // Consent is granted only when gathering has no error and allowAfterGather is set. Otherwise
      // canRequestAds keeps its value, so consent given earlier isn't withdrawn.
      if (owner_.gatherError.empty() && owner_.allowAfterGather) owner_.canRequestAds = true;
      Call(done, owner_.gatherError);
    });
  }
  std::string ConsentStatus() const override { return owner_.canRequestAds ? "Obtained" : "Required"; }

 private:
  FakeAds& owner_;
};

FakeAds::FakeAds(CallLog& log, Timeline& time)
    : log_(log), time_(time), consent_(std::make_unique<Consent>(*this)) {}
FakeAds::~FakeAds() = default;
dw::AdConsent& FakeAds::consent() { return *consent_; }

void FakeAds::Configure(bool pauseAppWhileFullScreen, bool eventsOnMainThread) {
  log_.Add(std::string("Ads.Configure(") + (pauseAppWhileFullScreen ? "pause" : "no pause") + ", " +
           (eventsOnMainThread ? "main thread" : "any thread") + ")");
  // Only the pause choice has an effect later, when an ad opens and closes. The thread choice is
  // just logged, as callbacks here come from the timeline or directly from the call.
  pauseApp = pauseAppWhileFullScreen;
}

void FakeAds::Initialize(std::function<void(std::optional<std::string>)> done) {
  log_.Add("Ads.Initialize");
  auto status = initStatus;
  time_.After(initDelay, [status, done] { Call(done, status); });
}

void FakeAds::Load(dw::AdFormat format, const std::string& unitId, Loaded done) {
  log_.Add(std::string("Ads.Load(") + FormatName(format) + ", " + unitId + ")");
  LoadScript s;
  // Each format has its own queue, so loading an interstitial never uses up a script meant for a
  // rewarded ad. An empty queue leaves the script at its defaults.
  auto& q = loads[format];
  if (!q.empty()) {
    s = q.front();
    q.pop_front();
  }
  time_.After(s.delay, [this, s, format, unitId, done] {
    if (!s.succeeds) {
      Call(done, nullptr, s.error);
      return;
    }
    // The ad is created only when the delay is over, so loaded doesn't list it while the load is
    // pending. Success passes the ad and an empty error; failure passes null and the scripted
    // error.
    auto ad = std::make_shared<FakeAd>(*this, format, unitId);
    loaded.push_back(ad);
    Call(done, ad, std::string());
  });
}

// Reports the ad from the moment Show accepts it, which is before its opened event if the script
// has an open delay.
std::optional<dw::ShowingAd> FakeAds::showing() const {
  if (!showingAd_) return std::nullopt;
  return dw::ShowingAd{showingAd_->format(), showingAd_->unitId(), 0};
}

void FakeAds::FakeAd::Show(std::function<void()> earned) {
  owner_.log_.Add(std::string("Ad.Show(") + FormatName(format()) + ")");
  // shared_from_this needs the ad to be owned by a shared_ptr, as the ones made in Load are.
  owner_.Show(shared_from_this(), std::move(earned));
}

void FakeAds::FakeAd::Destroy() {
  owner_.log_.Add(std::string("Ad.Destroy(") + FormatName(format()) + ")");
  // Only marks the ad. One that is on screen stays there until Close runs for it.
  destroyed = true;
}

// Plays one show script: open after openDelay, then close after closeAfter. The script is taken
// from the queue even when the ad is refused, so a refused attempt also uses one up.
void FakeAds::Show(std::shared_ptr<FakeAd> ad, std::function<void()> earned) {
  ShowScript s;
  auto& q = shows[ad->format()];
  if (!q.empty()) {
    s = q.front();
    q.pop_front();
  }
  // An ad is refused if its script says so, if it can't be shown, or if another holds the screen.
  // The refused ad gets failedToOpen after the delay, and the one showing is left alone.
  if (s.failsToOpen || !ad->CanShow() || showingAd_) {
    std::string error = s.failsToOpen ? s.error : "the ad cannot be shown";
    time_.After(s.openDelay, [ad, error] { Call(ad->events.failedToOpen, error); });
    return;
  }
  ad->shown = true;
  // The screen is taken at once, not when the ad opens, so a second Show during the open delay is
  // refused.
  showingAd_ = ad;
  earned_ = std::move(earned);
  time_.After(s.openDelay, [this, ad, s] {
    // CloseShowing may have ended this ad during the open delay; without this check it would still
    // report that it opened.
    if (showingAd_ != ad) return;
    Call(ad->events.opened);
    Call(ad->events.impression);
    if (pauseApp) time_.engine().SendApplicationPause(true);
    time_.After(s.closeAfter, [this, ad, s] { Close(ad, s.earns); });
  });
}

// Ends the ad if it is still the one showing. A second close, such as the timed one after
// CloseShowing, does nothing, so the reward and the closed event can't come twice.
void FakeAds::Close(const std::shared_ptr<FakeAd>& ad, bool earned) {
  if (!ad || showingAd_ != ad) return;
  showingAd_ = nullptr;
  // The slot and the reward callback are cleared before any callback runs. A callback may show the
  // next ad, which sets both members again, and clearing them afterwards would lose that ad.
  auto cb = std::move(earned_);
  earned_ = nullptr;
  // The reward comes first, then the resume, then the closed event, so a closed handler can
  // already tell whether the reward was earned. An interstitial never gives one, whatever its
  // script says.
  if (earned && ad->format() == dw::AdFormat::Rewarded) Call(cb);
  if (pauseApp) time_.engine().SendApplicationPause(false);
  Call(ad->events.closed);
}

void FakeAds::CloseShowing() {
  log_.Add("Ads.CloseShowing");
  // A copy: Close clears the member the reference would name.
  std::shared_ptr<FakeAd> ad = showingAd_;
  Close(ad, false);
}

// ---------------------------------------------------------------- analytics

void FakeEngineAnalytics::CustomEvent(const std::string& name, const dw::AnalyticsParams& params) {
  log_.Add("EngineAnalytics.CustomEvent(" + name + ")");
  events.push_back(Event{name, params});
}

void FakeAnalytics::CheckDependencies(std::function<void(bool, const std::string&)> done) {
  log_.Add("Analytics.CheckDependencies");
  // Both values are copied now, so changing them before the answer arrives affects only later
  // checks.
  bool a = available;
  std::string s = dependencyStatus;
  time_.After(delay, [a, s, done] { Call(done, a, s); });
}

void FakeAnalytics::SetCollectionEnabled(bool enabled) {
  log_.Add(std::string("Analytics.SetCollectionEnabled(") + (enabled ? "true" : "false") + ")");
  collectionEnabled = enabled;
}

void FakeAnalytics::LogEvent(const std::string& name, const dw::AnalyticsTextParams& params) {
  log_.Add("Analytics.LogEvent(" + name + ")");
  events.push_back(Event{name, params});
}

void FakeAnalytics::SetRemoteDefaults(const dw::AnalyticsParams& values, std::function<void()> done) {
  log_.Add("Analytics.SetRemoteDefaults");
  for (const auto& [k, v] : values)
    if (auto* b = std::get_if<bool>(&v)) defaults[k] = *b;
  time_.After(delay, [done] { Call(done); });
}

void FakeAnalytics::FetchRemote(double cacheSeconds, std::function<void(dw::RemoteFetchOutcome)> done) {
  log_.Add("Analytics.FetchRemote(" + std::to_string(static_cast<int>(cacheSeconds)) + ")");
  // The status reads Pending until the delay is over, then changes before the callback runs.
  // Fetching doesn't touch the values RemoteBool reads; ActivateRemote does that.
  fetchStatus = dw::RemoteFetchStatus::Pending;
  time_.After(delay, [this, done] {
    fetchStatus = statusAfterFetch;
    Call(done, fetchOutcome);
  });
}

void FakeAnalytics::ActivateRemote(std::function<void(bool)> done) {
  log_.Add("Analytics.ActivateRemote");
  time_.After(delay, [this, done] {
    // Compared before the copy, so the callback learns whether activation changed anything.
    // Activating twice with the same remoteValues reports false the second time.
    bool changed = active != remoteValues;
    active = remoteValues;
    Call(done, changed);
  });
}

// An activated value wins over a default, and a key found in neither is false. With a default of
// true and an activated false, the result is false.
bool FakeAnalytics::RemoteBool(const std::string& key) const {
  if (auto it = active.find(key); it != active.end()) return it->second;
  if (auto it = defaults.find(key); it != defaults.end()) return it->second;
  return false;
}

void FakeAttribution::Init(const std::string& key, const std::string& app, bool dbg,
                           std::function<void(const ConversionData&)> onConversionData) {
  log_.Add("Attribution.Init(" + app + ")");
  devKey = key;
  appId = app;
  debug = dbg;
  listener_ = std::move(onConversionData);
}

void FakeAttribution::Start() {
  log_.Add("Attribution.Start");
  started = true;
  // Init has to come before Start: without a listener, or without scripted data, nothing is
  // queued, and a later Init doesn't make up for it.
  if (!listener_ || !conversionData) return;
  auto data = *conversionData;
  time_.After(conversionDelay, [this, data] { Call(listener_, data); });
}

void FakeAttribution::LogEvent(const std::string& name, const dw::AnalyticsTextParams& params) {
  log_.Add("Attribution.LogEvent(" + name + ")");
  events.push_back(Event{name, params});
}

// ---------------------------------------------------------------- games service

void FakeGamesService::SignIn() { log_.Add("Games.SignIn"); }
void FakeGamesService::SignOut() { log_.Add("Games.SignOut"); }
void FakeGamesService::UnlockAchievement(const std::string& id) {
  log_.Add("Games.UnlockAchievement(" + id + ")");
}
void FakeGamesService::ReportScore(const std::string& board, int64_t score) {
  log_.Add("Games.ReportScore(" + board + ", " + std::to_string(score) + ")");
}
void FakeGamesService::ShowAchievements() { log_.Add("Games.ShowAchievements"); }
void FakeGamesService::ShowLeaderboard(const std::string& board) {
  log_.Add("Games.ShowLeaderboard(" + board + ")");
}

// ---------------------------------------------------------------- store

void FakeStore::Initialize(const std::vector<std::string>& productKeys,
                           std::function<void(const std::vector<dw::StoreProduct>&)> ready) {
  log_.Add("Store.Initialize");
  std::vector<dw::StoreProduct> products;
  for (const auto& k : productKeys) {
    auto it = prices.find(k);
    // A product with no scripted price is still listed, with an empty price, so the list matches
    // the requested keys in number and order.
    products.push_back(dw::StoreProduct{k, it == prices.end() ? "" : it->second});
  }
  // A negative delay answers inside this call, before it returns; zero waits for a later frame.
  // Purchase follows the same rule, so tests can cover callers in both situations.
  if (initDelay < 0)
    Call(ready, products);
  else
    time_.After(initDelay, [products, ready] { Call(ready, products); });
}

void FakeStore::Purchase(const std::string& key, std::function<void(const dw::PurchaseResult&)> done) {
  log_.Add("Store.Purchase(" + key + ")");
  PurchaseScript s;
  if (!purchases.empty()) {
    s = purchases.front();
    purchases.pop_front();
  }
  dw::PurchaseResult r;
  r.outcome = s.outcome;
  r.productKey = key;
  r.error = s.error;
  // Only confirmed purchases take a number: a confirmed, a failed and another confirmed purchase
  // give FAKE-1, no order id and FAKE-2.
  if (r.confirmed()) r.orderId = "FAKE-" + std::to_string(++orders_);
  auto answer = [this, r, done] {
    // Recorded on delivery, just before the callback, so a purchase still waiting for its delay
    // isn't in bought yet.
    if (r.confirmed()) bought.push_back(r.productKey);
    Call(done, r);
  };
  if (s.delay < 0)
    answer();
  else
    time_.After(s.delay, answer);
}

// ---------------------------------------------------------------- device

void FakeDevice::RequestAdvertisingId(std::function<void(const dw::AdvertisingIdInfo&)> done) {
  log_.Add("Device.RequestAdvertisingId");
  auto info = advertisingId;
  time_.After(advertisingIdDelay, [info, done] { Call(done, info); });
}

bool FakeDevice::IsPackageInstalled(const std::string& package) const {
  log_.Add("Device.IsPackageInstalled(" + package + ")");
  return installed.count(package) > 0;
}

bool FakeDevice::OpenUrl(const std::string& url) {
  log_.Add("Device.OpenUrl(" + url + ")");
  if (!throwOnOpen.empty()) throw dw::PlatformError(throwOnOpen);
  // Entries of unopenable are prefixes, so one scheme or host can block many addresses. A refused
  // address is logged but not added to opened.
  for (const auto& p : unopenable)
    if (url.rfind(p, 0) == 0) return false;
  opened.push_back(url);
  return true;
}

void FakeDevice::Share(const std::string& title, const std::string& text) {
  log_.Add("Device.Share(" + title + ")");
  shares.emplace_back(title, text);
}

void FakeDevice::Quit(int status) {
  log_.Add("Device.Quit(" + std::to_string(status) + ")");
  // Only records the status. The process goes on, so the code after a quit request still runs in a
  // test.
  quits.push_back(status);
}

void FakeDevice::KeepScreenOn(bool on) {
  log_.Add(std::string("Device.KeepScreenOn(") + (on ? "true" : "false") + ")");
  screenOn = on;
}

// ---------------------------------------------------------------- protected storage

std::optional<std::string> FakeProtectedStorage::Get(const std::string& key) const {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

bool FakeProtectedStorage::Set(const std::string& key, const std::string& value) {
  // With failWrites on, writes and deletes report failure and change nothing, while Get still
  // returns the stored values.
  if (failWrites) return false;
  values[key] = value;
  return true;
}

bool FakeProtectedStorage::Delete(const std::string& key) {
  if (failWrites) return false;
  // Deleting a key that isn't there also succeeds.
  values.erase(key);
  return true;
}

bool FakeProtectedStorage::DeleteAll() {
  if (failWrites) return false;
  values.clear();
  return true;
}

// ---------------------------------------------------------------- http

dw::HttpResponse FakeHttp::Status(long status, std::string body) {
  dw::HttpResponse r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

dw::HttpResponse FakeHttp::Failure(dw::HttpError error, std::string text) {
  dw::HttpResponse r;
  r.error = error;
  r.errorText = std::move(text);
  return r;
}

void FakeHttp::Reply(const std::string& method, const std::string& url, Script script) {
  // Replies are keyed by method and exact address, as in "GET " followed by the address, and are
  // used in the order they were added.
  scripts_[method + " " + url].push_back(std::move(script));
}

// Completes a call once, whichever of the reply and the abort gets here first; the later one finds
// it done and returns. That keeps inFlight_ right, as it drops by one per call.
void FakeHttp::Finish(const dw::HttpHandle& call, Done done, dw::HttpResponse r) {
  if (call->done()) return;
  aborters_.erase(call->id());
  --inFlight_;
  // An abort requested before completion wins even over a reply that was already on its way.
  if (call->abortRequested()) r = Failure(dw::HttpError::Aborted, "the transfer was aborted");
  call->Finish(std::move(r));
  Call(done, call->response());
}

dw::HttpHandle FakeHttp::Send(dw::HttpRequest request, Done done, Progress progress) {
  log_.Add("Http.Send(" + request.method + " " + request.url + ")");
  requests.push_back(request);
  auto call = std::make_shared<dw::HttpCall>(++next_);
  ++inFlight_;
  // Abort runs this after marking the call, so the empty response given here is replaced by the
  // Aborted failure in Finish. The completion comes in a later frame, not inside Abort.
  aborters_[call->id()] = [this, call, done] {
    time_.After(0, [this, call, done] { Finish(call, done, {}); });
  };
  // Checked before the scripts, so a request made while offline uses none of them up.
  if (!reachableFlag) {
    time_.After(0, [this, call, done] {
      Finish(call, done, Failure(dw::HttpError::Offline, "the network is not reachable"));
    });
    return call;
  }
  Script s;
  auto it = scripts_.find(request.method + " " + request.url);
  if (it == scripts_.end() || it->second.empty()) {
    s.response = Status(404, "no reply scripted");
  } else {
    s = it->second.front();
    // The last reply stays in the queue and repeats. With 500 and then 200 scripted, the first
    // request gets 500 and every later one 200.
    if (it->second.size() > 1) it->second.pop_front();
  }
  // Progress values one a frame, then the completion after the delay.
  auto steps = std::make_shared<std::vector<float>>(s.progress);
  auto index = std::make_shared<size_t>(0);
  // The queued steps own the function; it only looks itself up, so a test
  // that ends with a step still queued leaves no cycle behind.
  auto step = std::make_shared<std::function<void()>>();
  std::weak_ptr<std::function<void()>> weak = step;
  *step = [this, call, done, progress, steps, index, weak, s] {
    std::shared_ptr<std::function<void()>> self = weak.lock();
    // Stops the remaining progress steps once the call is over, for instance after an abort.
    if (!self || call->done()) return;
    if (*index < steps->size()) {
      float f = (*steps)[(*index)++];
      call->SetProgress(f);
      Call(progress, f);
      time_.After(0, [self] { (*self)(); });
      return;
    }
    time_.After(s.delay, [this, call, done, s] { Finish(call, done, s.response); });
  };
  // Steps are a frame apart. With progress 0.5 and 1.0 and no delay, a request sent in frame 10
  // reports 0.5 in frame 11 and 1.0 in frame 12, finds the list used up in frame 13 and completes
  // in frame 14.
  time_.After(0, [step] { (*step)(); });
  return call;
}

void FakeHttp::Abort(const dw::HttpHandle& call) {
  // A null or finished call is ignored and not logged, so the log shows only aborts that had
  // something to stop.
  if (!call || call->done()) return;
  log_.Add("Http.Abort(" + std::to_string(call->id()) + ")");
  call->MarkAbortRequested();
  if (auto it = aborters_.find(call->id()); it != aborters_.end()) it->second();
}

void FakeHttp::AbortAll() {
  std::vector<std::function<void()>> all;
  for (auto& [id, f] : aborters_) all.push_back(f);
  log_.Add("Http.AbortAll");
  for (auto& f : all) f();
}

// ---------------------------------------------------------------- all of them

PlatformDoubles::PlatformDoubles(dw::Engine& engine) : time(engine.Module<Timeline>()) {
  auto& p = engine.Module<dw::PlatformModule>();
  auto n = std::make_unique<FakeNotifications>(calls);
  // The plain pointer is taken before the move, which leaves n empty. The platform module owns the
  // service from then on, so the pointer is good only while the module keeps it. The same pattern
  // repeats for the services below.
  notifications = n.get();
  p.SetNotifications(std::move(n));
  auto s = std::make_unique<FakeSocial>(calls, time);
  social = s.get();
  p.SetSocial(std::move(s));
  auto a = std::make_unique<FakeAds>(calls, time);
  ads = a.get();
  p.SetAds(std::move(a));
  auto an = std::make_unique<FakeAnalytics>(calls, time);
  analytics = an.get();
  p.SetAnalytics(std::move(an));
  auto ea = std::make_unique<FakeEngineAnalytics>(calls);
  engineAnalytics = ea.get();
  p.SetEngineAnalytics(std::move(ea));
  auto at = std::make_unique<FakeAttribution>(calls, time);
  attribution = at.get();
  p.SetAttribution(std::move(at));
  auto g = std::make_unique<FakeGamesService>(calls);
  games = g.get();
  p.SetGamesService(std::move(g));
  auto st = std::make_unique<FakeStore>(calls, time);
  store = st.get();
  p.SetStore(std::move(st));
  auto d = std::make_unique<FakeDevice>(calls, time);
  device = d.get();
  p.SetDevice(std::move(d));
  // Takes neither the log nor the timeline: storage answers at once and its calls don't appear in
  // the log, so tests check its values instead.
  auto ps = std::make_unique<FakeProtectedStorage>();
  protectedStorage = ps.get();
  p.SetProtectedStorage(std::move(ps));
  auto h = std::make_unique<FakeHttp>(calls, time);
  http = h.get();
  p.SetHttp(std::move(h));
}

}  // namespace dwtest
