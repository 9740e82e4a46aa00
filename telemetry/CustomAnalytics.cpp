/*
 * Turns game happenings into named events with parameters and spreads them over several analytics
 * targets. An event method collects pairs in a pending set, the first add clearing what the
 * previous event left, then LogEvent sends the set to the own backend, the engine analytics and
 * the analytics SDK. Special level events and attribution events have sets and senders of their
 * own. Backend requests pass MayPass, then Dispatch, which adds the account fields and hands the
 * body to a pooled AnalyticsRequest. InitVexelAnalytics must have run before the backend gets
 * anything.
 */
#include "telemetry/CustomAnalytics.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

#include "core/StringConstant.hpp"
#include "data/ReceipeDeseigner.hpp"




#include <exception>
#include <functional>
#include <limits>
#include <type_traits>

#include "core/Util.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Text.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"
#include "online/HttpRequest.hpp"
#include "online/PlayerProfile.hpp"
#include "telemetry/AnalyticsData.hpp"
#include "telemetry/AnalyticsRequest.hpp"

using A = ANALYTICS_STATE;
using O = OrbwellConstants;

namespace {

dw::PlatformModule& Platform() { return dw::Engine::Current().Module<dw::PlatformModule>(); }

// Built once, on first use. InitVexelAnalytics copies the table to SERVICE_MAP, and getUrl falls
// back on this one, so a new request kind needs its path here.
const std::map<ANALYTICS_STATE, std::string>& Paths() {
  static const std::map<ANALYTICS_STATE, std::string> paths = {
      {A::CREATE_ANALYTICS_PROFILE, "com/vexel/analyticsnew/client/profile/CreateProfileAnalytics.php"},
      {A::UPDATE_OR_GET_ANALYTICS_PROFILE, "com/vexel/analyticsnew/client/profile/UpdateOrGetAnalytics.php"},
      {A::CLOSE_SESSION, "com/vexel/analyticsnew/client/profile/CloseSession.php"},
      {A::UPDATE_GENERAL_PARAMETERS, "com/vexel/analyticsnew/client/profile/UpdateGeneralParamaters.php"},
      {A::FIRE_EVENT, "com/vexel/analyticsnew/client/profile/FireEvent.php"},
      {A::GET_SESSION_EVENT, "com/vexel/analyticsnew/client/profile/ReadSession.php"},
  };
  return paths;
}

// Adds a pair unless its key is already pending: an event names each key once.
template <class Params, class Value>
void AddPair(Params& params, const std::string& key, Value value, bool reset) {
  // Clearing comes before the search for the key, so the first pair of a new event cannot clash
  // with a leftover of the previous one. The search is linear and the pairs keep the order in
  // which they were added.
  if (reset) params.clear();
  for (const auto& [k, v] : params)
    if (k == key) {
      dw::Log::Warning("Analytics parameter " + key + " given twice; the first value is kept");
      return;
    }
  params.emplace_back(key, std::move(value));
}

// The own backend's event body: name, snapshot flag, then the pairs typed.
dw::Json EventBody(const std::string& title, const dw::AnalyticsParams& params) {
  dw::Json body = dw::Json::object();
  // The pairs are written after these two fields, so a parameter named eventName or snapShotParams
  // would overwrite them. Dispatch later writes the account fields over the result in the same
  // way.
  body["eventName"] = title;
  body["snapShotParams"] = false;
  // A named pair rather than a structured binding: clang 14 (the sanitizer
  // build's compiler) cannot capture a binding in the lambda below.
  for (const auto& pair : params) {
    const std::string& key = pair.first;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
            body[key] = v;
          } else {
            // Integers leave as doubles too, which is exact up to 9007199254740992, far above the
            // counts and millisecond times sent here.
            const double d = static_cast<double>(v);
            // JSON has no infinities: such a value is left out.
            if (std::isfinite(d)) body[key] = d;
          }
        },
        pair.second);
  }
  return body;
}

// Keeps a failing target from stopping the caller: the error is logged with the given prefix and
// control goes on after the call. It catches what derives from std::exception; anything else
// passes through.
void Guarded(const char* what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string(what) + e.what());
  }
}

// A player-profile user id as the number the body carries; -1 while it has none.
int64_t ProfileUserId() {
  std::optional<int64_t> id = dw::text::ParseInt64(PlayerProfile::getInstance()->userid);
  return id.value_or(-1);
}

}  // namespace

// Picks the text form by the type held: a string stays as it is, true becomes "True", 2.50 becomes
// "2.5" and 7 becomes "7". The SDK and attribution events use it because their parameters are
// texts.
std::string CustomAnalytics::ValueText(const dw::AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, bool>) {
          return dw::text::BoolText(v);
        } else if constexpr (std::is_same_v<T, double>) {
          // The shortest text that reads back as the same number.
          char buf[64];
          // The error code needs no test: the shortest form of a double takes at most 24
          // characters, well inside the 64 of the buffer.
          auto r = std::to_chars(buf, buf + sizeof buf, v);
          return std::string(buf, r.ptr);
        } else {
          return std::to_string(v);
        }
      },
      value);
}

void CustomAnalytics::OnEnable() {
  try {
    // The stored values are loaded first because the events read them. A failure here is logged
    // and the pool below is still filled, so requests can go out in either case.
    AnalyticsData::getInstance()->loadEventValues();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
  requestList.clear();
  for (int i = 0; i < kPoolSize; ++i) requestList.emplace_back(MakeRequestObject());
}

void CustomAnalytics::InitVexelAnalytics() {
  if (!VexelConstant::VEXEL_ANALYTICS_ENABELED) return;
  SERVICE_MAP = Paths();
  installerName = "NONE";
  dw::PlatformModule& platform = Platform();
  dw::Device& device = platform.device();
  Model = device.Model();
  deviceUniqueIdentifier = device.DeviceId();
  advertisingId = "None";
  appVersion = device.AppVersion();
  resolution = std::to_string(device.ScreenWidth()) + "x" + std::to_string(device.ScreenHeight());
  // Lowered before the id is asked for, so that an answer given at once is not wiped out.
  // AnalyticsRequest tests it after a create reply to decide whether a profile update should
  // follow.
  gotRequiredInfo = false;
  device.RequestAdvertisingId([](const dw::AdvertisingIdInfo& info) {
    // An error leaves the id at "None"; the answer counts either way.
    if (info.error.empty() && !info.id.empty()) advertisingId = info.id;
    gotRequiredInfo = true;
  });
  // An id of -1 means that there is no profile yet. A stored value below -1 or above the int range
  // is treated the same way, so the run then asks for a new profile.
  std::optional<int64_t> stored = AnalyticsData::StoredNumber("gameAliveUserID");
  gameAliveUserID = stored && *stored >= -1 && *stored <= std::numeric_limits<int32_t>::max()
                        ? static_cast<int>(*stored) : -1;

  // Without an address or a secret the own backend stays off for the run;
  // the other targets still get every event.
  const BackendBase base = O::CheckBase(getBaseURL());
  // Both an accepted address and a secret are needed. Clearing backendConfigured makes MayPass
  // turn down each request kind, the profile ones included, so nothing else has to test the
  // configuration.
  if (!base || O::secretkey_analytics().empty()) {
    s_.backendConfigured = false;
    const std::string why = !base ? base.reason : "no secret (analytics.secretKey)";
    dw::Log::Once(base.refused ? dw::LogLevel::Warning : dw::LogLevel::Info, "analytics-backend-off",
                  "The analytics backend is not used this run: " + why);
    return;
  }
  // Must be set before the request below, because MayPass tests it. A stored id of 57 asks for an
  // update of that profile; -1 asks for a new one.
  s_.backendConfigured = true;
  addHttpRequest(gameAliveUserID != -1 ? A::UPDATE_OR_GET_ANALYTICS_PROFILE : A::CREATE_ANALYTICS_PROFILE,
                 dw::Json::object());
}

// The two profile requests may pass before IsAnalyticsStarted is set, since it is their reply that
// sets it; testing it for them as well would keep the backend shut for good. The other kinds
// depend on it.
bool CustomAnalytics::MayPass(ANALYTICS_STATE state) {
  if (!VexelConstant::VEXEL_ANALYTICS_ENABELED || !s_.backendConfigured) return false;
  return state == A::CREATE_ANALYTICS_PROFILE || state == A::UPDATE_OR_GET_ANALYTICS_PROFILE ||
         IsAnalyticsStarted;
}

void CustomAnalytics::addHttpRequest(ANALYTICS_STATE state, const dw::Json& jc) {
  // A request that may not pass is dropped, not queued: an event logged before the profile reply
  // has arrived does not reach the backend later.
  if (!MayPass(state)) return;
  StartCoroutine(addHttpRequestRoutine(state, jc));
}

// The body is taken by value because it has to live in the coroutine's frame. The result of
// Dispatch is not used here; CloseSession, which needs it, calls Dispatch directly.
dw::Routine CustomAnalytics::addHttpRequestRoutine(ANALYTICS_STATE state, dw::Json jc) {
  Dispatch(state, std::move(jc));
  co_await dw::NextFrame();
}

void CustomAnalytics::CloseSession(bool QuitGame) {
  // Set before the request goes out, because AnalyticsRequest::CloseSteps reads it when the reply
  // or failure arrives. The quit happens there for a close that was sent, and below for one that
  // was not.
  IsQuitGameAllowed = QuitGame;
  // A close that cannot go out must not hold the quit.
  const bool sent = MayPass(A::CLOSE_SESSION) && Dispatch(A::CLOSE_SESSION, dw::Json::object());
  if (!sent && QuitGame) VexelConstant::Quit();
}

// Returns true when a request object has taken the body, and false when the limit, a missing
// address or an exception stopped it. CloseSession relies on that answer to decide whether it must
// quit by itself.
bool CustomAnalytics::Dispatch(ANALYTICS_STATE state, dw::Json jc) {
  // The limit bounds the pool as well, since an empty pool makes a new object for each further
  // request. The count goes down again in addHttpRequestbackToPool.
  if (inFlight_ >= kMaxInFlight) {
    dw::Log::Warning("Analytics request dropped: " + std::to_string(kMaxInFlight) + " are in flight");
    return false;
  }
  const std::string address = getAbsoluteUrl(getUrl(state));
  if (address.empty()) return false;
  // The account fields below are written by key, which needs an object; any other kind of JSON
  // value is replaced by an empty one.
  if (!jc.is_object()) jc = dw::Json::object();
  switch (state) {
    case A::CREATE_ANALYTICS_PROFILE:
    case A::UPDATE_OR_GET_ANALYTICS_PROFILE: {
      const bool create = state == A::CREATE_ANALYTICS_PROFILE;
      jc[O::ATTRIBUTE_APP_ID] = O::app_ID_analytics;
      jc[O::ATTRIBUTE_SECRET_KEY] = O::secretkey_analytics();
      jc[O::ATTRIBUTE_gameAliveUserId] = ProfileUserId();
      // A create has no analytics user id to send, since the reply brings it; an update names the
      // profile by the id kept from that reply. The player's own profile id goes out in both, as
      // -1 when there is none.
      if (create) jc[O::ATTRIBUTE_Android_Notification_Id] = android_notificaion_id;
      else jc[O::ATTRIBUTE_USER_ID] = gameAliveUserID;
      jc[O::ATTRIBUTE_deviceId] = deviceUniqueIdentifier;
      jc[O::ATTRIBUTE_advtId] = advertisingId;
      jc[O::ATTRIBUTE_referrer] = installerName;
      jc[O::ATTRIBUTE_utm_source] = installerSource;
      jc[O::ATTRIBUTE_utm_term] = installerTerm;
      jc[O::ATTRIBUTE_utm_content] = installerContent;
      jc[O::ATTRIBUTE_utm_campaign] = installerCampaign;
      jc[O::ATTRIBUTE_resolution] = resolution;
      jc[O::ATTRIBUTE_deviceModel] = Model;
      jc[O::ATTRIBUTE_appVersion] = appVersion;
      if (!create) jc[O::ATTRIBUTE_Android_Notification_Id] = android_notificaion_id;
      break;
    }
    case A::CLOSE_SESSION:
    case A::FIRE_EVENT:
    case A::GET_SESSION_EVENT:
      // These kinds carry the application, the secret and the user id that the profile reply
      // supplied, added to what the caller put in the body. For an event that is the name and its
      // parameters.
      jc[O::ATTRIBUTE_APP_ID] = O::app_ID_analytics;
      jc[O::ATTRIBUTE_SECRET_KEY] = O::secretkey_analytics();
      jc[O::ATTRIBUTE_USER_ID] = gameAliveUserID;
      break;
    case A::UPDATE_GENERAL_PARAMETERS:
      // Sent as the caller built it: no account field is added for this kind.
      break;
  }
  // Declared outside the try block so that the error path can still reach the object and put it
  // back into the pool.
  AnalyticsRequest* request = nullptr;
  try {
    request = getHttpReuestFromPool();
    request->transform().SetParent(&transform(), false);
    request->request(address, state, jc, this);
    // Counted after request() has returned without throwing, so a start that fails with an
    // exception does not use up one of the places in flight.
    ++inFlight_;
    return true;
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Exception ") + e.what());
    // A request that is not busy has not started and would be lost to the pool if it were not put
    // back here. A busy one returns by itself through BackToPool, and adding it here too would
    // list it twice.
    if (request && !request->busy()) requestList.emplace_back(request);
    return false;
  }
}

// SERVICE_MAP is filled by InitVexelAnalytics; before that the built-in table answers. A kind
// found in neither gives an empty path.
std::string CustomAnalytics::getUrl(ANALYTICS_STATE state) const {
  auto it = SERVICE_MAP.find(state);
  if (it != SERVICE_MAP.end()) return it->second;
  auto p = Paths().find(state);
  return p == Paths().end() ? std::string() : p->second;
}

std::string CustomAnalytics::getBaseURL() const {
  const int index = static_cast<int>(env);
  // The list is indexed with 0 or 1. An env value outside that range, which a scene could supply,
  // gives an empty address instead of a read past the list.
  if (index < 0 || index > 1) return {};
  return O::BASE_URLS_ANALYTICS()[static_cast<size_t>(index)];
}

std::string CustomAnalytics::getAbsoluteUrl(const std::string& relative_url) const {
  BackendBase base = O::CheckBase(getBaseURL());
  // Concatenated, never used as a format: a configured text stays as it is.
  return base ? base.url + relative_url : std::string();
}

// Prefers a copy of the httpreQuest template, as a child of this object. A template without an
// AnalyticsRequest component is destroyed again and replaced by a plain object, so the caller gets
// a request in both cases.
AnalyticsRequest* CustomAnalytics::MakeRequestObject() {
  dw::GameObject* object = nullptr;
  if (httpreQuest) object = engine().Instantiate(httpreQuest, &transform());
  AnalyticsRequest* request = object ? object->GetComponent<AnalyticsRequest>() : nullptr;
  if (!request) {
    // An analytics object made in code has no template: a plain request object serves.
    if (object) engine().DestroyImmediate(object);
    object = engine().CreateGameObject("AnalyticsRequest", &transform());
    request = object->AddComponent<AnalyticsRequest>();
  }
  return request;
}

AnalyticsRequest* CustomAnalytics::getHttpReuestFromPool() {
  while (!requestList.empty() && !requestList.front()) requestList.pop_front();
  // An empty pool grows by one object, which joins the list just to be taken off it again below.
  // Objects come back through addHttpRequestbackToPool and the list is not trimmed, so it can stay
  // larger than kPoolSize.
  if (requestList.empty()) requestList.emplace_back(MakeRequestObject());
  AnalyticsRequest* request = requestList.front().get();
  requestList.pop_front();
  return request;
}

void CustomAnalytics::addHttpRequestbackToPool(AnalyticsRequest* request) {
  if (!request) return;
  // The test keeps the count from going below zero when a request comes back that was not counted.
  // The object joins the end of the list, so the ones waiting longest are used first.
  if (inFlight_ > 0) --inFlight_;
  requestList.emplace_back(request);
}

void CustomAnalytics::addEventData(const std::string& Key, const dw::AnalyticsValue& value, bool resetValues) {
  // The size before the add tells whether AddPair took the pair. With 3 pairs pending, a repeated
  // key leaves 3 and the second set is left alone; with a reset the start is 0, so the new size of
  // 1 counts as added.
  const size_t before = resetValues ? 0 : dictionaryToSend.size();
  if (resetValues) firebaseParameterDictionary.clear();
  AddPair(dictionaryToSend, Key, value, resetValues);
  // Both sets hold the same pairs.
  if (dictionaryToSend.size() > before) firebaseParameterDictionary.emplace_back(Key, value);
}

// Each target has its own guard, so an exception in one does not keep the event from the others.
// The sets are not cleared afterwards: the next event must start with a resetting add or with
// ClearGeneral, or it would carry these pairs again.
void CustomAnalytics::LogEvent(const std::string& title) {
  Guarded("Exception Get : ", [&] { logVexelEvent(title); });
  Guarded("Exception Get : ", [&] { logEngineEvent(title); });
  Guarded("Exception Get : ", [&] { logFireBaseEvent(title); });
}

void CustomAnalytics::logVexelEvent(const std::string& title) {
  if (!VexelConstant::VEXEL_ANALYTICS_ENABELED) return;
  // The body is built from the pending pairs right here, so later changes to the set do not touch
  // a request on its way.
  addHttpRequest(A::FIRE_EVENT, EventBody(title, dictionaryToSend));
}

void CustomAnalytics::logEngineEvent(const std::string& title) {
  Platform().engineAnalytics().CustomEvent(title, dictionaryToSend);
}

void CustomAnalytics::logFireBaseEvent(const std::string& title) {
  // An event logged before AnalyticsSdkStartup has set the flag is skipped for this target and not
  // sent later.
  if (!isFirebaseInitialized) return;
  dw::AnalyticsTextParams params;
  params.reserve(firebaseParameterDictionary.size());
  // The order of the pairs is kept and their types are dropped: a number and the same number as
  // text look alike to this target.
  for (const auto& [key, value] : firebaseParameterDictionary) params.emplace_back(key, ValueText(value));
  Platform().analytics().LogEvent(title, params);
}

void CustomAnalytics::addSpecialEventData(const std::string& Key, const dw::AnalyticsValue& value, bool resetValues) {
  // This set is separate from the general one, so a special event can be put together without
  // disturbing a general event that is still being collected.
  AddPair(specialdictionaryToSend, Key, value, resetValues);
}

void CustomAnalytics::logSpecialEvent(const std::string& title) {
  // One guard covers both targets, so an exception from the backend part also skips the engine
  // analytics. The analytics SDK does not get special events.
  Guarded("Exception Get : ", [&] {
    if (VexelConstant::VEXEL_ANALYTICS_ENABELED) addHttpRequest(A::FIRE_EVENT, EventBody(title, specialdictionaryToSend));
    Platform().engineAnalytics().CustomEvent(title, specialdictionaryToSend);
  });
}

void CustomAnalytics::addAppsFlyerEventData(const std::string& Key, const dw::AnalyticsValue& value,
                                            bool resetValues) {
  // Values are turned into text as they are added, unlike in the other two sets, because the
  // attribution call takes text pairs.
  AddPair(appFlyerdictionaryToSend, Key, ValueText(value), resetValues);
}

void CustomAnalytics::logAppsFlyerEvent(const std::string& title) {
  Guarded("Exception Get : ", [&] {
    // While AttributionStartup has not finished starting its SDK, the event is skipped and its
    // pairs stay until the next resetting add.
    if (VexelConstant::isAppFlyerInited) Platform().attribution().LogEvent(title, appFlyerdictionaryToSend);
  });
}

void CustomAnalytics::logAppFlyerEvent(const std::vector<std::pair<std::string, std::string>>& data) {
  bool first = true;
  for (const auto& [key, value] : data) {
    dw::Log::Info(HttpRequest::CutForLog("Key = " + key + " Value = " + value));
    // The first pair clears the previous event's parameters and the later ones are added to it. A
    // key that appears twice in the data keeps its first value.
    addEventData(key, value, first);
    first = false;
  }
  // With no data the loop has not run and nothing has been cleared, so both sets are emptied here;
  // the event then goes out without parameters.
  if (first) {
    dictionaryToSend.clear();
    firebaseParameterDictionary.clear();
  }
  LogEvent("AppFlyerEvent");
}

void CustomAnalytics::SendConversionEventOnce() {
  // Needs the analytics SDK started and the conversion data received, which can happen in either
  // order. Until both hold, the call does nothing and may be repeated.
  if (!isFirebaseInitialized || !VexelConstant::isAppFlayerDataRecevice || VexelConstant::FirebaseAppFlyerEventFired)
    return;
  // Set before sending, so that another call in the same run cannot send the event again.
  VexelConstant::FirebaseAppFlyerEventFired = true;
  Instance()->logAppFlyerEvent(conversionDataDictionary);
}

std::string CustomAnalytics::getAreaTittle(int areaIndex) {
  static const char* const titles[] = {"Beach Cafe", "Redorovaro",      "Sea Lounge", "Indian Star",
                                       "Ramen Cafe", "American Street", "Mexican",    "France"};
  // Area indexes count from 0 and eight areas have a title. Others give an empty text, also 8 and
  // 9, which the per-area arrays would still accept.
  return areaIndex >= 0 && areaIndex < 8 ? titles[areaIndex] : "";
}

// The same areas written without spaces, since LocationCompleted builds an SDK event name from the
// text: area 2 gives "SeaLounge_LocationCompleted".
std::string CustomAnalytics::getFireBaseAreaTittle(int areaIndex) {
  static const char* const titles[] = {"BeachCafe", "Redorovaro",     "SeaLounge", "IndianStar",
                                       "RamenCafe", "AmericanStreet", "Mexican",   "France"};
  return areaIndex >= 0 && areaIndex < 8 ? titles[areaIndex] : "";
}

// The running number of a sub-level within its area, with three to a level and both arguments
// counted from 1: level 4, sub-level 2 gives 2 + 12 - 3 = 11.
int CustomAnalytics::getLocSubLevelIndex(int level, int sublevel) { return sublevel + 3 * level - 3; }

// Numbers the levels across the areas, arguments counted from 1. The offsets add up the levels
// before an area, 10 for the first and 30 for each of the next three: area 2, level 3 gives 13. An
// area outside 1 to 5 gives 1.
int CustomAnalytics::getActualLevelIndex(int area, int level) {
  switch (area) {
    case 1: return level;
    case 2: return level + 10;
    case 3: return level + 40;
    case 4: return level + 70;
    case 5: return level + 100;
    default: return 1;
  }
}

int CustomAnalytics::getActualSubLevelIndex(int area, int level, int sublevel) {
  // Sub-levels are numbered across the areas with three to a level, so each offset is three times
  // the one in getActualLevelIndex, less 3. Area 3, level 2, sub-level 1: s is 7, and 7 + 117
  // gives 124, the fourth after the 120 of the first two areas.
  const int s = sublevel + 3 * level;
  switch (area) {
    case 1: return s - 3;
    case 2: return s + 27;
    case 3: return s + 117;
    case 4: return s + 207;
    case 5: return s + 297;
    default: return 1;
  }
}

namespace {

using CA = CustomAnalytics;

// The selected area, level and sub-level, counted from 0.
void AddCurrentPosition(CA& hub, bool reset) {
  // These indexes count from 0, while AddLastPosition writes the same keys counted from 1.
  // Swapping one helper for the other in an event would shift its reported position by one.
  LevelDesigner* levels = LevelDesigner::Instance();
  hub.addEventData(CA::Area_Index_Key, levels->AreaIndex(), reset);
  hub.addEventData(CA::Level_Index_Key, levels->LevelIndex(), false);
  hub.addEventData(CA::Sub_Level_Index_Key, levels->SubLevelIndex(), false);
}

// The level last started, counted from 1.
void AddLastPosition(CA& hub, bool reset) {
  hub.addEventData(CA::Area_Index_Key, AnalyticsData::lastAreaIndex, reset);
  hub.addEventData(CA::Level_Index_Key, AnalyticsData::lastLevelIndex, false);
  hub.addEventData(CA::Sub_Level_Index_Key, AnalyticsData::lastSubLevelIndex, false);
}

void AddBalances(CA& hub, bool reset = false) {
  GameData* game = GameData::Instance();
  // The gems come first and carry the reset, so this helper can also open an event. With the
  // default of false it adds to what the caller has begun.
  hub.addEventData(CA::Total_Gems_key, game->GEM(), reset);
  hub.addEventData(CA::Total_Coins_key, game->COIN(), false);
}

void AddFullBalances(CA& hub, bool reset = false) {
  AddBalances(hub, reset);
  hub.addEventData(CA::Supplies_Key, GameData::Instance()->ENERGY(), false);
}

// Coins before gems, as the purchase and supply events report them.
void AddCoinsThenGems(CA& hub) {
  GameData* game = GameData::Instance();
  hub.addEventData(CA::Total_Coins_key, game->COIN(), false);
  hub.addEventData(CA::Total_Gems_key, game->GEM(), false);
}

void AddSpecialFullBalances(CA& hub) {
  // Adds to the special set without a reset, so the caller must have started the event with a
  // resetting pair.
  GameData* game = GameData::Instance();
  hub.addSpecialEventData(CA::Total_Gems_key, game->GEM(), false);
  hub.addSpecialEventData(CA::Total_Coins_key, game->COIN(), false);
  hub.addSpecialEventData(CA::Supplies_Key, game->ENERGY(), false);
}

// The two special level events; area, level and sub-level counted from 1,
// reportedArea as the caller counts it.
void SendSpecialLevelPair(CA& hub, const char* levelName, const char* subLevelName, int area, int level,
                          int sublevel, int reportedArea) {
  // The stored flag is turned on at an installation's first launch, in loadEventValues.
  // Installations that had launched before the flag existed have it off and send neither event.
  if (!AnalyticsData::LogSpecialEvent) return;
  // Example: area 2, level 3, sub-level 1 reports level 13 in the first event and sub-level 37 in
  // the second. The resetting add at the start of each keeps the level number out of the sub-level
  // event.
  hub.addSpecialEventData(CA::Actual_Level_Key, CA::getActualLevelIndex(area, level), true);
  AddSpecialFullBalances(hub);
  hub.addSpecialEventData(CA::Area_Index_Key, reportedArea, false);
  hub.logSpecialEvent(levelName);
  hub.addSpecialEventData(CA::Actual_Sub_Level_Key, CA::getActualSubLevelIndex(area, level, sublevel), true);
  AddSpecialFullBalances(hub);
  hub.addSpecialEventData(CA::Area_Index_Key, reportedArea, false);
  hub.logSpecialEvent(subLevelName);
}

// Sub-level and level events of a result or retry, all counted from 1.
void SendLevelPair(CA& hub, int area, int level, int sublevel, const std::string& suffix) {
  // Example: area 2, level 3, sub-level 1 sends "SUBLEVEL_Location_2" plus the suffix with index
  // 7, then "LEVEL_Location_2" plus the suffix with index 3.
  hub.addEventData(CA::Sub_Level_Index_Key, CA::getLocSubLevelIndex(level, sublevel), true);
  AddFullBalances(hub);
  hub.LogEvent("SUBLEVEL_Location_" + std::to_string(area) + suffix);
  // The level event goes with the first of a level's three sub-levels, so results on the other two
  // do not repeat it.
  if (sublevel == 1) {
    hub.addEventData(CA::Level_Index_Key, level, true);
    AddFullBalances(hub);
    hub.LogEvent("LEVEL_Location_" + std::to_string(area) + suffix);
  }
}

void AreaEvent(CA& hub, int areaIndex, const std::string& name) {
  // The title opens the event and clears the previous one. For an area without a title it is
  // empty, and the index still tells the area.
  hub.addEventData(CA::Area_Name, CA::getAreaTittle(areaIndex), true);
  hub.addEventData(CA::Area_Index_Key, areaIndex, false);
  hub.addEventData(CA::PhyscialDay_key, AnalyticsData::PhysicalDay, false);
  AddBalances(hub);
  hub.LogEvent(name);
}

// The bound comes from the array itself, so an index that passes may be used on the per-area
// flags. The callers test it first in their condition for that reason.
bool ValidArea(int areaIndex) { return areaIndex >= 0 && areaIndex < static_cast<int>(AnalyticsData::LocationStarted.size()); }

// An event without parameters: nothing of the previous event may ride along.
void ClearGeneral(CA& hub) {
  hub.dictionaryToSend.clear();
  hub.firebaseParameterDictionary.clear();
}

void SendSdkOnly(const std::string& name) {
  // Goes to the analytics SDK alone and passes no parameters; the pending sets stay as they are.
  // What the event has to tell, a count or an area, is part of its name.
  Guarded("Exception Get : ", [&] { Platform().analytics().LogEvent(name, {}); });
}

const char* CrossPromoName(const char* ladlecove, const char* tillbrook) {
  // An id of 0 picks the first name, and any other id the second.
  return VexelConstant::CROSS_PROMO_ID == 0 ? ladlecove : tillbrook;
}

}  // namespace

void CustomAnalytics::GameStarted() {
  if (AnalyticsData::GameLaunched) return;
  AddLastPosition(*this, true);
  LogEvent("Game Launched");
  // Set after the event, in memory for this run and in the store for the next ones.
  // loadEventValues reads the stored text at the next start and then no longer sees a first
  // launch.
  AnalyticsData::GameLaunched = true;
  dw::PlayerPrefs::SetString("GameLaunched", "True");
  dw::PlayerPrefs::Save();
}

void CustomAnalytics::GameLoadingStarted() {
  AddLastPosition(*this, true);
  LogEvent("Game Loading Started");
}

void CustomAnalytics::LevelStarted(int area, int level, int sublevel) {
  // Reports the first start of a sub-level and no replays, so it has to be called before this
  // start is added to the count.
  if (GameData::Instance()->LevelStartCount(area, level, sublevel) != 0) return;
  // The arguments count from 0 here: level 2, sub-level 0 gives 7, the same number
  // getLocSubLevelIndex gives for 3 and 1. The win, loss and retry events therefore report
  // matching indexes.
  addEventData(Sub_Level_Index_Key, 3 * level + sublevel + 1, true);
  AddFullBalances(*this);
  LogEvent("SUBLEVEL_Location_" + std::to_string(area + 1) + event_Start);
  if (sublevel == 0) {
    addEventData(Level_Index_Key, level + 1, true);
    AddFullBalances(*this);
    LogEvent("LEVEL_Location_" + std::to_string(area + 1) + event_Start);
  }
  // The numbering functions need positions counted from 1, hence the added ones, while the
  // reported area stays counted from 0. The result and retry events pass their area, counted from
  // 1, for both.
  SendSpecialLevelPair(*this, event_Level_All_Started, event_Sub_Level_All_Started, area + 1, level + 1, sublevel + 1,
                       area);
}

void CustomAnalytics::logLevelLooseWon(int area, int level, int subLevel, bool won) {
  // The arguments count from 1, unlike those of LevelStarted. The general pair is sent for each
  // result; the special pair goes out when the installation's flag is on.
  SendLevelPair(*this, area, level, subLevel, won ? event_Win : event_Loose);
  SendSpecialLevelPair(*this, won ? event_Level_All_Win : event_Level_All_Loose,
                       won ? event_Sub_Level_All_Win : event_Sub_Level_All_Loose, area, level, subLevel, area);
}

void CustomAnalytics::logAppsFlyerLevelLooseWonEvent(int area, int level, int subLevel, bool won) {
  GameData* game = GameData::Instance();
  // Both events share these four pairs. The lambda adds them without a reset, so it must run after
  // the pair that opens the event.
  const auto values = [&] {
    addAppsFlyerEventData(Total_Gems_key, game->GEM(), false);
    addAppsFlyerEventData(Total_Coins_key, game->COIN(), false);
    addAppsFlyerEventData(Supplies_Key, game->ENERGY(), false);
    addAppsFlyerEventData(Area_Index_Key, area, false);
  };
  addAppsFlyerEventData(Actual_Level_Key, getActualLevelIndex(area, level), true);
  values();
  logAppsFlyerEvent(won ? event_Level_All_Win : event_Level_All_Loose);
  const int actualSubLevel = getActualSubLevelIndex(area, level, subLevel);
  addAppsFlyerEventData(Actual_Sub_Level_Key, actualSubLevel, true);
  values();
  logAppsFlyerEvent(won ? event_Sub_Level_All_Win : event_Sub_Level_All_Loose);
  // A loss ends here. A win also sends the attribution SDK's level-achieved event, with the
  // running sub-level number as the level and the coin balance as the score.
  if (!won) return;
  const dw::AnalyticsTextParams achieved = {{attribution_Level, std::to_string(actualSubLevel)},
                                            {attribution_Score, ValueText(game->COIN())}};
  Guarded("Exception Get : ", [&] { Platform().attribution().LogEvent(attribution_LevelAchieved, achieved); });
}

void CustomAnalytics::logLevelRetry(int area, int level, int subLevel) {
  SendLevelPair(*this, area, level, subLevel, event_Retry);
  SendSpecialLevelPair(*this, event_Level_All_Retry, event_Sub_Level_All_Retry, area, level, subLevel, area);
}

// The third argument has no name because the sub-level is not reported; area and level go out as
// the caller counts them.
void CustomAnalytics::MittenCollected(int area, int level, int) {
  addEventData(Level_Index_Key, level, true);
  AddFullBalances(*this);
  LogEvent("MITTEN_Location_" + std::to_string(area) + event_Win);
}

void CustomAnalytics::MatchWonCountEvent() {
  const int count = AnalyticsData::WonMatchCount;
  // Reports five milestones and leaves on other counts. AnalyticsData::IncrementWonMatchCount
  // raises the count before calling, so the fifth win arrives here as 5 and also sends
  // "Matches_Won_5" to the SDK.
  if (count != 2 && count != 5 && count != 10 && count != 15 && count != 20) return;
  addEventData(WonMatchCount_key, count, true);
  addEventData(PhyscialDay_key, AnalyticsData::PhysicalDay, false);
  AddBalances(*this);
  LogEvent("MatchesWon");
  SendSdkOnly("Matches_Won_" + std::to_string(count));
  dw::Log::Info("Matches_Won_" + std::to_string(count) + " Event Fired");
}

void CustomAnalytics::LocationStarted(int areaIndex) {
  if (!ValidArea(areaIndex) || AnalyticsData::LocationStarted[static_cast<size_t>(areaIndex)]) return;
  // The flag is stored before the event goes out, so a repeated call for the area, in this run or
  // a later one, stops at the test above. The completed and all-stars events work the same way.
  AnalyticsData::StartedLocation(areaIndex);
  AreaEvent(*this, areaIndex, "Location Started");
}

void CustomAnalytics::LocationCompleted(int areaIndex) {
  if (!ValidArea(areaIndex) || AnalyticsData::LocationCompleted[static_cast<size_t>(areaIndex)]) return;
  AnalyticsData::CompletedLocation(areaIndex);
  AreaEvent(*this, areaIndex, "Location Completed");
  SendSdkOnly(getFireBaseAreaTittle(areaIndex) + "_LocationCompleted");
  dw::Log::Info("Location Completed Event Fired");
}

void CustomAnalytics::LocationStarsAchieved(int areaIndex) {
  if (!ValidArea(areaIndex) || AnalyticsData::LocationAllStarsCollected[static_cast<size_t>(areaIndex)]) return;
  AnalyticsData::LocationStarsCollected(areaIndex);
  AreaEvent(*this, areaIndex, "Location All Star Achieved");
}

// Takes the area's name from the caller instead of looking it up by index, and has no once-only
// flag: each call sends an event.
void CustomAnalytics::logDownloadEvent(const std::string& areaName, int AreaIndex) {
  addEventData(Area_Name, areaName, true);
  addEventData(Area_Index_Key, AreaIndex, false);
  AddBalances(*this);
  LogEvent("Download Cafe");
}

void CustomAnalytics::FTUE_Start(int area, int level, int sublevel) {
  addEventData(Area_Index_Key, area, true);
  addEventData(Level_Index_Key, level, false);
  addEventData(Sub_Level_Index_Key, sublevel, false);
  AddBalances(*this);
  // Events exist for levels 1 and 2. With another level nothing is sent, and the pairs gathered
  // above wait until the next resetting add clears them. FTUE_Finish behaves alike.
  if (level == 1) LogEvent("FTUE-1 Start(Level 1)");
  else if (level == 2) LogEvent("FTUE-2 Start(Level 2)");
}

void CustomAnalytics::FTUE_Finish(int area, int level, int sublevel) {
  addEventData(Area_Index_Key, area, true);
  addEventData(Level_Index_Key, level, false);
  addEventData(Sub_Level_Index_Key, sublevel, false);
  AddBalances(*this);
  if (level == 1) LogEvent("FTUE-1 Finish(Level 1)");
  else if (level == 2) LogEvent("FTUE-2 Finish(Level 2)");
}

void CustomAnalytics::LollyPopupUsed() {
  AddLastPosition(*this, true);
  addEventData(PhyscialDay_key, AnalyticsData::PhysicalDay, false);
  AddBalances(*this);
  LogEvent(event_LolliPopUsed);
}

void CustomAnalytics::logNeedMoreCustomerClickedEvent() {
  AddCurrentPosition(*this, true);
  LogEvent("Need More Customer clicked");
}

void CustomAnalytics::logNeedMoreTimeClickedEvent() {
  AddCurrentPosition(*this, true);
  LogEvent("Need More Time clicked");
}

void CustomAnalytics::DailyServe_PopupShown() {
  // The balances are the event's only parameters, so this call must carry the reset; without it
  // the previous event's pairs would go along. The three events below do the same.
  AddFullBalances(*this, true);
  LogEvent("DailyServe_PopupShown");
}
void CustomAnalytics::DailyServe_Started() {
  AddFullBalances(*this, true);
  LogEvent("DailyServe_Started");
}
void CustomAnalytics::DailyServe_Completed() {
  AddFullBalances(*this, true);
  LogEvent("DailyServe_Completed");
}
void CustomAnalytics::DailyServe_GoldenPackPurchase() {
  AddFullBalances(*this, true);
  LogEvent("DailyServe_GoldenPackPurchase");
}

void CustomAnalytics::logSourceEvent(const std::string& key, int value, const std::string& source) {
  // The key serves twice, as the name of the amount and as the end of the event's name. It must
  // differ from the position, time and source keys added below, whose values would otherwise be
  // refused as repeats.
  addEventData(key, value, true);
  AddCurrentPosition(*this, false);
  addEventData(time_Key, Util::getCurrentMillis(), false);
  addEventData(SourceLoc_Key, source, false);
  LogEvent(Source_Key + key);
}

void CustomAnalytics::logSinkEvent(const std::string& key, int value, const std::string& item) {
  addEventData(key, value, true);
  AddCurrentPosition(*this, false);
  addEventData(time_Key, Util::getCurrentMillis(), false);
  // The item bought goes under the same key that logSourceEvent uses for the source, so the event
  // name is what tells income from spending.
  addEventData(SourceLoc_Key, item, false);
  LogEvent(Sink_Key + key);
}

void CustomAnalytics::PurchaseLoaction(int area, int level, int sublevel) {
  // Level and sub-level have to be counted from 1, as the index formula expects; the area goes
  // into the event name as given.
  addEventData(Sub_Level_Index_Key, getLocSubLevelIndex(level, sublevel), true);
  AddFullBalances(*this);
  LogEvent("PURCHASE_Location_" + std::to_string(area));
}

void CustomAnalytics::logGemsPurchasedEvent(const std::string& purchasedID) {
  AddLastPosition(*this, true);
  addEventData(Pack_key, purchasedID, false);
  AddCoinsThenGems(*this);
  // The dollar value and the total are read from AnalyticsData, so the purchase must have updated
  // both before this call. The dollar value is not stored and starts from 0 again in a new run.
  addEventData(Dolar_Value_key, AnalyticsData::GemsDolarValue, false);
  addEventData(Total_Purchases_key, AnalyticsData::GemsTotalPurchases, false);
  LogEvent("Gems Purchased");
}

void CustomAnalytics::logCoinPurchasedEvent(const std::string& purchasedID) {
  AddLastPosition(*this, true);
  addEventData(Pack_key, purchasedID, false);
  AddCoinsThenGems(*this);
  addEventData(Dolar_Value_key, AnalyticsData::CoinsDolarValue, false);
  addEventData(Total_Purchases_key, AnalyticsData::CoinsTotalPurchases, false);
  LogEvent("Coins Purchased");
}

// The caller supplies the event name, so one method serves different sales; logPackPurchaseEvent
// passes straight on to it. No dollar value or purchase total is reported here.
void CustomAnalytics::logSalePurchaseEvent(const std::string& purchasedID, const std::string& eventName) {
  AddLastPosition(*this, true);
  addEventData(Pack_key, purchasedID, false);
  AddCoinsThenGems(*this);
  LogEvent(eventName);
}

void CustomAnalytics::logPackPurchaseEvent(const std::string& purchasedID, const std::string& eventName) {
  logSalePurchaseEvent(purchasedID, eventName);
}

void CustomAnalytics::logAppsFlyer_IN_App_Event(const std::string& eventName, double price, const std::string& key,
                                                const std::string&) {
  // The currency is fixed, so price has to be an amount in US dollars. It becomes text on the way
  // into the set, 4.99 giving "4.99", while the social SDK below gets the number itself.
  addAppsFlyerEventData(attribution_Currency, std::string("USD"), true);
  addAppsFlyerEventData(attribution_Revenue, price, false);
  addAppsFlyerEventData(attribution_OrderId, key, false);
  addAppsFlyerEventData(attribution_EventName, eventName, false);
  logAppsFlyerEvent(attribution_Purchase);
  Guarded("Exception Get : ", [&] { Platform().social().LogPurchase(price, "USD", eventName); });
}

void CustomAnalytics::BoosterPurchased(int BoosterId) {
  // An id without a title gives an empty name, and the event is still sent. The position is that
  // of the level last started, counted from 1.
  addEventData(Booster_Name_Key, getBoosterTittle(BoosterId), true);
  AddLastPosition(*this, false);
  addEventData(PhyscialDay_key, AnalyticsData::PhysicalDay, false);
  AddBalances(*this);
  LogEvent("Booster Shop");
}

void CustomAnalytics::logUpgradeEvent(const std::string& ItemName, const std::string& AreaName, int upgradeLevel,
                                      int price) {
  // The item opens the event with the reset, so the position and balance helpers that follow must
  // be called with false; a reset in them would drop the upgrade's own pairs.
  addEventData(Item_Name_Key, ItemName, true);
  addEventData(Area_Name, AreaName, false);
  addEventData(Upgrade_Index_Key, upgradeLevel, false);
  addEventData(Upgrade_Price_Key, price, false);
  AddLastPosition(*this, false);
  AddBalances(*this);
  LogEvent("Upgrades");
}

void CustomAnalytics::DecorationUsed(const std::string& DecorativeName) {
  addEventData(Decorative_Name_Key, DecorativeName, true);
  AddLastPosition(*this, false);
  addEventData(PhyscialDay_key, AnalyticsData::PhysicalDay, false);
  AddBalances(*this);
  LogEvent("Decoration Used");
}

void CustomAnalytics::AvatarPurchased(const std::string& AvatarType, int id) {
  addEventData(Avtar_Type_Key, AvatarType, true);
  addEventData(Avtar_Id_Key, id, false);
  AddLastPosition(*this, false);
  addEventData(PhyscialDay_key, AnalyticsData::PhysicalDay, false);
  AddBalances(*this);
  LogEvent("Avatar Purchased");
}

void CustomAnalytics::logSupplyPurchasedEvent() {
  AddLastPosition(*this, true);
  // Energy is not among the pairs here, although the event is about supplies: the helper adds just
  // coins and gems.
  AddCoinsThenGems(*this);
  LogEvent("Single Supply Added");
}

void CustomAnalytics::logSupplyRefilledEvent() {
  AddLastPosition(*this, true);
  AddCoinsThenGems(*this);
  LogEvent("All Supply Refilled");
}

void CustomAnalytics::WatchVideoGem(const std::string& ScreenName) {
  addEventData(Screen_Key, ScreenName, true);
  AddLastPosition(*this, false);
  addEventData(PhyscialDay_key, AnalyticsData::PhysicalDay, false);
  AddBalances(*this);
  LogEvent("Watch Video Gem");
}

void CustomAnalytics::WatchVideoCoin(const std::string& ScreenName) {
  addEventData(Screen_Key, ScreenName, true);
  AddLastPosition(*this, false);
  addEventData(PhyscialDay_key, AnalyticsData::PhysicalDay, false);
  AddBalances(*this);
  LogEvent("Watch Video Coin");
}

void CustomAnalytics::CoinsShopButtonClick(const std::string& buttonType) {
  addEventData(Button_key, buttonType, true);
  LogEvent("CoinsShopButtonClick");
}

void CustomAnalytics::GemsShopButtonClick(const std::string& buttonType) {
  addEventData(Button_key, buttonType, true);
  LogEvent("GemsShopButtonClick");
}

void CustomAnalytics::DailyTaskOnceOpened() {
  if (AnalyticsData::DailyTaskOnceOpened) return;
  AddCurrentPosition(*this, true);
  AddCoinsThenGems(*this);
  LogEvent("Daily Task Once Open");
  // Set after the event, then stored, so the event is sent once for an installation.
  // loadEventValues brings the flag back at the next start.
  AnalyticsData::DailyTaskOnceOpened = true;
  dw::PlayerPrefs::SetString("DailyTaskOnceOpened", "True");
  dw::PlayerPrefs::Save();
}

void CustomAnalytics::DailyTaskAllTaskComplete() {
  AddCurrentPosition(*this, true);
  AddCoinsThenGems(*this);
  LogEvent("Daily Task All Task Complete");
}

void CustomAnalytics::StaticAdsShown(const std::string& loc) {
  addEventData(SourceLoc_Key, loc, true);
  LogEvent("Static_Ad_Shown");
  // The attribution set is separate from the general one, so its first add needs a reset of its
  // own. The video and trigger advertisement events follow the same pattern; house advertisements
  // skip this part.
  addAppsFlyerEventData(SourceLoc_Key, loc, true);
  logAppsFlyerEvent("ShownIntertistialAd");
}

void CustomAnalytics::VideoAdsShown(const std::string& loc) {
  addEventData(SourceLoc_Key, loc, true);
  LogEvent("Video_Ad_Shown");
  addAppsFlyerEventData(SourceLoc_Key, loc, true);
  logAppsFlyerEvent("ShownRewardedVideoAd");
}

void CustomAnalytics::TrigerAdsShown(const std::string& loc) {
  addEventData(SourceLoc_Key, loc, true);
  LogEvent("Triger_Ad_Shown");
  addAppsFlyerEventData(SourceLoc_Key, loc, true);
  logAppsFlyerEvent("ShownTrigerAd");
}

void CustomAnalytics::HouseAdsShown(const std::string& loc) {
  addEventData(SourceLoc_Key, loc, true);
  LogEvent("House_Ad_Shown");
}

void CustomAnalytics::FacebookLoginAttempt(const std::string& loc) {
  // Kept for the success, failure and cancel events, which get no source of their own and report
  // the one of the latest attempt.
  FacebookSrc = loc;
  addEventData(SourceLoc_Key, loc, true);
  LogEvent("Facebook Login Attempt");
}

void CustomAnalytics::FacebookLoginSucess() {
  addEventData(SourceLoc_Key, FacebookSrc, true);
  LogEvent("Facebook Login Sucess");
}

void CustomAnalytics::FacebookLoginFailed() {
  addEventData(SourceLoc_Key, FacebookSrc, true);
  LogEvent("Facebook Login Failed");
}

void CustomAnalytics::FacebookLoginCancel() {
  addEventData(SourceLoc_Key, FacebookSrc, true);
  LogEvent("Facebook Login Cancel");
}

void CustomAnalytics::GuestLogin() {
  AddLastPosition(*this, true);
  LogEvent("Guest Login");
}

void CustomAnalytics::FriendInviteSent() {
  AddCurrentPosition(*this, true);
  AddCoinsThenGems(*this);
  LogEvent("FriendInviteSent");
}

void CustomAnalytics::RoomDecorOpened(int roomId, const std::string& roomName) {
  addEventData(DecorRoomId_Key, roomId, true);
  addEventData(DecorRoomType_Key, roomName, false);
  LogEvent("Room Decor Opened");
}

void CustomAnalytics::RoomDecorCompleted(int roomId, const std::string& roomName) {
  addEventData(DecorRoomId_Key, roomId, true);
  addEventData(DecorRoomType_Key, roomName, false);
  LogEvent("Room Decor Completed");
}

void CustomAnalytics::RoomDecorLiving(int roomNumber, const std::string& roomName) {
  addEventData(DecorRoomId_Key, roomNumber, true);
  addEventData(DecorRoomType_Key, roomName, false);
  LogEvent("Room Decor Living");
}

void CustomAnalytics::RoomItemDecorated(int roomId, const std::string& roomName, const std::string& decorName,
                                        int option) {
  // This call sends "Room Item Decorated" first; then a second event named after the room follows.
  // A caller that also calls RoomItemPurchased for the same item would send the first one twice.
  RoomItemPurchased(roomId, roomName, decorName, option);
  addEventData(DecorName_Key, decorName, true);
  addEventData(DecorRoomOptionSelected_Key, option, false);
  LogEvent("RoomItemDecor" + roomName);
}

void CustomAnalytics::RoomItemPurchased(int roomId, const std::string& roomName, const std::string& decorName,
                                        int option) {
  // Called directly or through RoomItemDecorated, it sends the same event name, so the reports
  // cannot tell the two ways apart.
  addEventData(DecorRoomId_Key, roomId, true);
  addEventData(DecorRoomType_Key, roomName, false);
  addEventData(DecorRoomItem_Key, decorName, false);
  addEventData(DecorRoomOptionSelected_Key, option, false);
  LogEvent("Room Item Decorated");
}

void CustomAnalytics::MainMenuButtonClick(const std::string& buttonType) {
  addEventData(Button_key, buttonType, true);
  LogEvent("MainMenuButtonClick");
}

void CustomAnalytics::CrossPromoOpen() {
  // The promoted game shows in the event name and not in a parameter; CrossPromoName picks it at
  // the moment of the call.
  AddCurrentPosition(*this, true);
  LogEvent(CrossPromoName("LADLECOVE_CROSSPROMO_OPENED", "TILLBROOK_CROSSPROMO_OPENED"));
}

void CustomAnalytics::CrossPromoClicked() {
  AddCurrentPosition(*this, true);
  LogEvent(CrossPromoName("LADLECOVE_CROSSPROMO_CLICKED", "TILLBROOK_CROSSPROMO_CLICKED"));
}

void CustomAnalytics::CrossPromoInstalled() {
  AddCurrentPosition(*this, true);
  LogEvent(CrossPromoName("LADLECOVE_CROSSPROMO_INSTALLED", "TILLBROOK_CROSSPROMO_INSTALLED"));
}

void CustomAnalytics::DownloadGame_Get100Gems() {
  // This event adds no pair, so there is no resetting add to clear what the previous event left;
  // the sets are emptied explicitly.
  ClearGeneral(*this);
  LogEvent("Grillmoor_Installed");
}

void CustomAnalytics::logGameLanguageSelectedEvent(const std::string& lang) {
  addEventData(Language_key, lang, true);
  LogEvent("Language Selected");
}

std::string CustomAnalytics::getBoosterTittle(int PackId) {
  static const char* const titles[] = {"Customer", "Time",      "Supply",          "Lollipop",       "Instant Cook",
                                       "No Burn",  "Tip",       "Booster Combo 1", "Booster Combo 2"};
  // The position in the list is the booster id. The bound of 9 is written out, so a longer list
  // needs it raised too.
  return PackId >= 0 && PackId < 9 ? titles[PackId] : "";
}

std::string CustomAnalytics::GetMachineTittle(int machineId) {
  // A map is used because the ids have gaps; an id without an entry gives an empty text. Several
  // ids share the title "Extra Storage", so the text alone does not identify a machine.
  static const std::map<int, const char*> titles = {
      {0, "Coconut Juicer"},     {1, "Chips Fryer"},       {2, "Waffle Maker"},     {11, "Mega Fryer"},
      {12, "Extra Storage"},     {24, "Extra Storage"},    {39, "Extra Storage"},   {54, "Extra Storage"},
      {72, "Extra Storage"},     {81, "Extra Storage"},    {98, "Extra Storage"},   {110, "Extra Storage"},
      {13, "Hot Chocolate Maker"}, {14, "Oven"},           {15, "Doughnut Fryer"},  {23, "Mega Oven"},
      {25, "Soda Freezer"},      {26, "Custard Bowl"},     {27, "Clamp Soup Bowl"}, {28, "Grill Machine"},
      {29, "Ham Maker"},         {38, "Mega Grill"},       {40, "Juicer"},          {41, "Deep Fryer"},
      {43, "Samosa Assembler"},  {45, "Vada Assembler"},   {48, "Bhaji Maker"},     {50, "Idli Maker"},
      {53, "Mega Deep Fryer"},   {55, "Melon Soda Bottle"}, {56, "Cake Oven"},      {57, "Sushi Maker"},
      {58, "Fish Fryer"},        {62, "Griler"},           {63, "Noodle Fryer"},    {67, "Refrigerator"},
      {70, "Mega Fish Fryer"},   {71, "Mega Noodle Fryer"}, {73, "Beer Machine"},   {74, "Burger Maker"},
      {75, "Hotdog Maker"},      {76, "Chicken Fryer"},    {82, "Mega Burger Maker"}, {83, "Mega Hotdog Maker"},
      {84, "Mega Chicken Fryer"}, {85, "Coctail Maker"},   {88, "Taco Maker"},      {91, "Churos Maker"},
      {99, "Mega Taco Maker"},   {100, "Mega Churos Maker"}, {101, "Sherry Maker"}, {102, "Duck Fryer"},
      {105, "Ratatouille Oven"}, {111, "Mega Duck Fryer"},
  };
  auto it = titles.find(machineId);
  return it == titles.end() ? std::string() : it->second;
}

std::string CustomAnalytics::GetIngreDientTittle(int ingId) {
  // The position in the list is the ingredient id, so an entry put in the middle would rename
  // those after it. Titles can repeat: ids 24 and 31 are both "Onion".
  static const char* const titles[] = {
      "Coconut",        "Potato",          "Red Sauce",         "Green Chatani",      "Waffle",
      "Honey",          "Berries",         "Hot Chocolate",     "Veg Pizza",          "Garlic Bread",
      "Salad",          "Chicken Pizza",   "Vanilla",           "Pista",              "BlackCurrent",
      "Doughnut",       "Soda",            "Fish",              "Lobster",            "Bread & Ham",
      "Cheese",         "Custard",         "Clamp Soup",        "Pine Apple",         "Onion",
      "Green Mayo",     "White Mayo",      "Samosa",            "Vada",               "Red sauce",
      "Pav",            "Onion",           "Green Chutney",     "Sambar",             "Juice",
      "Bhaji",          "MelonSoda",       "Spongecake",        "Sushi",              "Tentsuyu Sauce",
      "White Radish",   "Fish",            "Ramen Noodles",     "Cabbage",            "Boiled Eggs",
      "Yakitori",       "CoffeeJelly",     "Whipped Cream",     "Mint Leaves",        "Beer",
      "Burger",         "HotDog",          "Fried Chicken",     "Fries",              "Coke",
      "Mango Pestry",   "Chocolate Pestry", "Strawberry Pestry", "Mango IceCream",    "Chocolate IceCream",
      "Strawberry IceCream", "Taco",       "Veg",               "Chicken",            "Salad",
      "Churros",        "Caramel",         "Chocolate",         "Nachos",             "Salasa",
      "Mayo",           "Quesadilla",      "Cocktail",          "Cherry",             "Sherry",
      "Duck",           "Potato",          "Salad",             "Ratatouille",        "Rice",
      "Pasta",          "Bluberry",        "Strawberry",        "Chocolate",          "CremeBrulee",
      "Eclair",         "Croissant",
  };
  // Stops the build when the list changes length, as a reminder that the bound in the return below
  // has to change with it.
  static_assert(std::size(titles) == 87);
  return ingId >= 0 && ingId < 87 ? titles[ingId] : "";
}

// Makes the request template and the environment choice settable by name from outside the code;
// MakeRequestObject and getBaseURL cope with a missing template and an unknown environment.
DISHWOLD_COMPONENT(CustomAnalytics)
    .field("httpreQuest", &CustomAnalytics::httpreQuest)
    .field("env", &CustomAnalytics::env);
