#include "telemetry/CustomAnalytics.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

#include "core/StringConstant.hpp"
#include "data/ReceipeDeseigner.hpp"

namespace {
// The English text of a field of the text table; empty when it has none.
std::string EnglishOf(std::string_view field) {
  if (field.empty()) return {};
  for (const auto& e : StringConstant::Entries())
    if (field == e.name) return e.english ? e.english : "";
  return {};
}
}  // namespace

std::string CustomAnalytics::GetMachineTittle(MACHINE_IDS machineId) {
  return EnglishOf(receipe_titles::MachineField(machineId));
}

std::string CustomAnalytics::GetIngreDientTittle(INGREDIENTS_IDS ingId) {
  return EnglishOf(receipe_titles::IngredientField(ingId));
}

#include <exception>
#include <functional>
#include <limits>
#include <type_traits>

#include "core/VexelConstant.hpp"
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
  body["eventName"] = title;
  body["snapShotParams"] = false;
  for (const auto& [key, value] : params) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
            body[key] = v;
          } else {
            const double d = static_cast<double>(v);
            // JSON has no infinities: such a value is left out.
            if (std::isfinite(d)) body[key] = d;
          }
        },
        value);
  }
  return body;
}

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
  gotRequiredInfo = false;
  device.RequestAdvertisingId([](const dw::AdvertisingIdInfo& info) {
    // An error leaves the id at "None"; the answer counts either way.
    if (info.error.empty() && !info.id.empty()) advertisingId = info.id;
    gotRequiredInfo = true;
  });
  std::optional<int64_t> stored = AnalyticsData::StoredNumber("gameAliveUserID");
  gameAliveUserID = stored && *stored >= -1 && *stored <= std::numeric_limits<int32_t>::max()
                        ? static_cast<int>(*stored) : -1;

  // Without an address or a secret the own backend stays off for the run;
  // the other targets still get every event.
  const BackendBase base = O::CheckBase(getBaseURL());
  if (!base || O::secretkey_analytics().empty()) {
    s_.backendConfigured = false;
    const std::string why = !base ? base.reason : "no secret (analytics.secretKey)";
    dw::Log::Once(base.refused ? dw::LogLevel::Warning : dw::LogLevel::Info, "analytics-backend-off",
                  "The analytics backend is not used this run: " + why);
    return;
  }
  s_.backendConfigured = true;
  addHttpRequest(gameAliveUserID != -1 ? A::UPDATE_OR_GET_ANALYTICS_PROFILE : A::CREATE_ANALYTICS_PROFILE,
                 dw::Json::object());
}

bool CustomAnalytics::MayPass(ANALYTICS_STATE state) {
  if (!VexelConstant::VEXEL_ANALYTICS_ENABELED || !s_.backendConfigured) return false;
  return state == A::CREATE_ANALYTICS_PROFILE || state == A::UPDATE_OR_GET_ANALYTICS_PROFILE ||
         IsAnalyticsStarted;
}

void CustomAnalytics::addHttpRequest(ANALYTICS_STATE state, const dw::Json& jc) {
  if (!MayPass(state)) return;
  StartCoroutine(addHttpRequestRoutine(state, jc));
}

dw::Routine CustomAnalytics::addHttpRequestRoutine(ANALYTICS_STATE state, dw::Json jc) {
  Dispatch(state, std::move(jc));
  co_await dw::NextFrame();
}

void CustomAnalytics::CloseSession(bool QuitGame) {
  IsQuitGameAllowed = QuitGame;
  // A close that cannot go out must not hold the quit.
  const bool sent = MayPass(A::CLOSE_SESSION) && Dispatch(A::CLOSE_SESSION, dw::Json::object());
  if (!sent && QuitGame) VexelConstant::Quit();
}

bool CustomAnalytics::Dispatch(ANALYTICS_STATE state, dw::Json jc) {
  if (inFlight_ >= kMaxInFlight) {
    dw::Log::Warning("Analytics request dropped: " + std::to_string(kMaxInFlight) + " are in flight");
    return false;
  }
  const std::string address = getAbsoluteUrl(getUrl(state));
  if (address.empty()) return false;
  if (!jc.is_object()) jc = dw::Json::object();
  switch (state) {
    case A::CREATE_ANALYTICS_PROFILE:
    case A::UPDATE_OR_GET_ANALYTICS_PROFILE: {
      const bool create = state == A::CREATE_ANALYTICS_PROFILE;
      jc[O::ATTRIBUTE_APP_ID] = O::app_ID_analytics;
      jc[O::ATTRIBUTE_SECRET_KEY] = O::secretkey_analytics();
      jc[O::ATTRIBUTE_gameAliveUserId] = ProfileUserId();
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
      jc[O::ATTRIBUTE_APP_ID] = O::app_ID_analytics;
      jc[O::ATTRIBUTE_SECRET_KEY] = O::secretkey_analytics();
      jc[O::ATTRIBUTE_USER_ID] = gameAliveUserID;
      break;
    case A::UPDATE_GENERAL_PARAMETERS:
      break;
  }
  AnalyticsRequest* request = nullptr;
  try {
    request = getHttpReuestFromPool();
    request->transform().SetParent(&transform(), false);
    request->request(address, state, jc, this);
    ++inFlight_;
    return true;
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Exception ") + e.what());
    if (request && !request->busy()) requestList.emplace_back(request);
    return false;
  }
}

std::string CustomAnalytics::getUrl(ANALYTICS_STATE state) const {
  auto it = SERVICE_MAP.find(state);
  if (it != SERVICE_MAP.end()) return it->second;
  auto p = Paths().find(state);
  return p == Paths().end() ? std::string() : p->second;
}

std::string CustomAnalytics::getBaseURL() const {
  const int index = static_cast<int>(env);
  if (index < 0 || index > 1) return {};
  return O::BASE_URLS_ANALYTICS()[static_cast<size_t>(index)];
}

std::string CustomAnalytics::getAbsoluteUrl(const std::string& relative_url) const {
  BackendBase base = O::CheckBase(getBaseURL());
  // Concatenated, never used as a format: a configured text stays as it is.
  return base ? base.url + relative_url : std::string();
}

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
  if (requestList.empty()) requestList.emplace_back(MakeRequestObject());
  AnalyticsRequest* request = requestList.front().get();
  requestList.pop_front();
  return request;
}

void CustomAnalytics::addHttpRequestbackToPool(AnalyticsRequest* request) {
  if (!request) return;
  if (inFlight_ > 0) --inFlight_;
  requestList.emplace_back(request);
}

void CustomAnalytics::addEventData(const std::string& Key, const dw::AnalyticsValue& value, bool resetValues) {
  const size_t before = resetValues ? 0 : dictionaryToSend.size();
  if (resetValues) firebaseParameterDictionary.clear();
  AddPair(dictionaryToSend, Key, value, resetValues);
  // Both sets hold the same pairs.
  if (dictionaryToSend.size() > before) firebaseParameterDictionary.emplace_back(Key, value);
}

void CustomAnalytics::LogEvent(const std::string& title) {
  Guarded("Exception Get : ", [&] { logVexelEvent(title); });
  Guarded("Exception Get : ", [&] { logEngineEvent(title); });
  Guarded("Exception Get : ", [&] { logFireBaseEvent(title); });
}

void CustomAnalytics::logVexelEvent(const std::string& title) {
  if (!VexelConstant::VEXEL_ANALYTICS_ENABELED) return;
  addHttpRequest(A::FIRE_EVENT, EventBody(title, dictionaryToSend));
}

void CustomAnalytics::logEngineEvent(const std::string& title) {
  Platform().engineAnalytics().CustomEvent(title, dictionaryToSend);
}

void CustomAnalytics::logFireBaseEvent(const std::string& title) {
  if (!isFirebaseInitialized) return;
  dw::AnalyticsTextParams params;
  params.reserve(firebaseParameterDictionary.size());
  for (const auto& [key, value] : firebaseParameterDictionary) params.emplace_back(key, ValueText(value));
  Platform().analytics().LogEvent(title, params);
}

void CustomAnalytics::addSpecialEventData(const std::string& Key, const dw::AnalyticsValue& value, bool resetValues) {
  AddPair(specialdictionaryToSend, Key, value, resetValues);
}

void CustomAnalytics::logSpecialEvent(const std::string& title) {
  Guarded("Exception Get : ", [&] {
    if (VexelConstant::VEXEL_ANALYTICS_ENABELED) addHttpRequest(A::FIRE_EVENT, EventBody(title, specialdictionaryToSend));
    Platform().engineAnalytics().CustomEvent(title, specialdictionaryToSend);
  });
}

void CustomAnalytics::addAppsFlyerEventData(const std::string& Key, const dw::AnalyticsValue& value,
                                            bool resetValues) {
  AddPair(appFlyerdictionaryToSend, Key, ValueText(value), resetValues);
}

void CustomAnalytics::logAppsFlyerEvent(const std::string& title) {
  Guarded("Exception Get : ", [&] {
    if (VexelConstant::isAppFlyerInited) Platform().attribution().LogEvent(title, appFlyerdictionaryToSend);
  });
}

void CustomAnalytics::logAppFlyerEvent(const std::vector<std::pair<std::string, std::string>>& data) {
  bool first = true;
  for (const auto& [key, value] : data) {
    dw::Log::Info(HttpRequest::CutForLog("Key = " + key + " Value = " + value));
    addEventData(key, value, first);
    first = false;
  }
  if (first) {
    dictionaryToSend.clear();
    firebaseParameterDictionary.clear();
  }
  LogEvent("AppFlyerEvent");
}

void CustomAnalytics::SendConversionEventOnce() {
  if (!isFirebaseInitialized || !VexelConstant::isAppFlayerDataRecevice || VexelConstant::FirebaseAppFlyerEventFired)
    return;
  VexelConstant::FirebaseAppFlyerEventFired = true;
  Instance()->logAppFlyerEvent(conversionDataDictionary);
}

std::string CustomAnalytics::getAreaTittle(int areaIndex) {
  static const char* const titles[] = {"Beach Cafe", "Redorovaro",      "Sea Lounge", "Indian Star",
                                       "Ramen Cafe", "American Street", "Mexican",    "France"};
  return areaIndex >= 0 && areaIndex < 8 ? titles[areaIndex] : "";
}

std::string CustomAnalytics::getFireBaseAreaTittle(int areaIndex) {
  static const char* const titles[] = {"BeachCafe", "Redorovaro",     "SeaLounge", "IndianStar",
                                       "RamenCafe", "AmericanStreet", "Mexican",   "France"};
  return areaIndex >= 0 && areaIndex < 8 ? titles[areaIndex] : "";
}

int CustomAnalytics::getLocSubLevelIndex(int level, int sublevel) { return sublevel + 3 * level - 3; }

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

// Events of the catalogue still to be written send nothing yet.
void CustomAnalytics::MatchWonCountEvent() {}
void CustomAnalytics::GameStarted() {}
void CustomAnalytics::GameLoadingStarted() {}
void CustomAnalytics::DecorationUsed(const std::string&) {}
void CustomAnalytics::LocationCompleted(int) {}
void CustomAnalytics::LocationStarsAchieved(int) {}
void CustomAnalytics::LollyPopupUsed() {}
void CustomAnalytics::DownloadGame_Get100Gems() {}
void CustomAnalytics::logGameLanguageSelectedEvent(const std::string&) {}
void CustomAnalytics::logLevelLooseWon(int, int, int, bool) {}
void CustomAnalytics::logAppsFlyerLevelLooseWonEvent(int, int, int, bool) {}
void CustomAnalytics::logLevelRetry(int, int, int) {}
void CustomAnalytics::MittenCollected(int, int, int) {}
void CustomAnalytics::logSourceEvent(const std::string&, int, const std::string&) {}
void CustomAnalytics::logSinkEvent(const std::string&, int, const std::string&) {}
void CustomAnalytics::FTUE_Start(int, int, int) {}
void CustomAnalytics::FTUE_Finish(int, int, int) {}
void CustomAnalytics::logNeedMoreTimeClickedEvent() {}
void CustomAnalytics::RoomDecorLiving(int, const std::string&) {}
void CustomAnalytics::RoomDecorOpened(int, const std::string&) {}
void CustomAnalytics::RoomDecorCompleted(int, const std::string&) {}
void CustomAnalytics::RoomItemDecorated(int, const std::string&, const std::string&, int) {}
void CustomAnalytics::logNeedMoreCustomerClickedEvent() {}
void CustomAnalytics::MainMenuButtonClick(const std::string&) {}
void CustomAnalytics::DailyTaskOnceOpened() {}
void CustomAnalytics::DailyServe_PopupShown() {}
void CustomAnalytics::DailyServe_Started() {}
void CustomAnalytics::WatchVideoGem(const std::string&) {}
void CustomAnalytics::WatchVideoCoin(const std::string&) {}
void CustomAnalytics::logUpgradeEvent(const std::string&, const std::string&, int, int) {}

DISHWOLD_COMPONENT(CustomAnalytics)
    .field("httpreQuest", &CustomAnalytics::httpreQuest)
    .field("env", &CustomAnalytics::env);
