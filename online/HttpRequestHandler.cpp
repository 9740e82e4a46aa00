/*
 * Takes requests for the game-services backend, has their bodies built and sends them on reusable
 * request objects. addHttpRequest starts a coroutine that calls BuildRequest, takes an object from
 * the pool and gives it the address, the body in jc and this handler as owner, to which the object
 * later returns. Because jc is shared by all requests, building and handing over happen without a
 * suspension in between. Addresses join the base of the chosen environment with the path of the
 * kind; without a usable base nothing is sent. SendInviteGift feeds the same queue.
 */
#include "online/HttpRequestHandler.hpp"

#include <exception>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "online/AboutUs.hpp"
#include "online/GiftPlayerProfile.hpp"
#include "online/HttpRequest.hpp"
#include "online/PlayerProfile.hpp"
#include "data/GameData.hpp"
#include "online/FacebookLoginScript.hpp"

using V = VEXEL_HTTP_STATE;

// Several kinds share a path, so a path cannot be turned back into a kind. The paths start without
// a slash and getAbsoluteUrl adds none, so the separator has to come with the base address.
const std::map<VEXEL_HTTP_STATE, std::string>& HttpRequestHandler::Paths() {
  // Built on the first call, which lets getUrl use it before the handler has been enabled.
  static const std::map<VEXEL_HTTP_STATE, std::string> paths = {
      {V::WELCOME_API, "com/vexel/api/client/profile/WelcomeAPI.php"},
      {V::GET_COUNTRY, "util/GetCountry.php"},
      {V::STORE_DATA_API, "com/vexel/api/client/storage/StoreData.php"},
      {V::FETCH_DATA_API, "com/vexel/api/client/storage/FetchDataMultiple.php"},
      {V::UPDATE_PROFILE_FBID, "com/vexel/api/client/profile/UpdateProfile.php"},
      {V::UPDATE_PROFILE_GAMEDATA, "com/vexel/api/client/profile/UpdateProfile.php"},
      {V::GET_PROFILE_API, "com/vexel/api/client/profile/GetProfile.php"},
      {V::DELETE_PROFILE_API, "com/vexel/api/client/profile/DeleteProfile.php"},
      {V::DELETE_USER_DATA, "com/vexel/api/client/profile/DeleteProfile.php"},
      {V::GET_VEXEL_CURRENT_TIME, "util/GetCountry.php"},
      {V::SEND_GIFT, "com/vexel/api/client/profile/SendGift.php"},
      {V::RECIEVE_GIFTS, "com/vexel/api/client/profile/ReceiveGifts.php"},
      {V::CONSUME_GIFTS, "com/vexel/api/client/profile/ConsumeGift.php"},
      {V::SEND_NOTIFICATION_FOR_FRIEND_GIFT, "com/vexel/api/client/social/SendPushNotification.php"},
      {V::GET_FRIENDS, "com/vexel/api/client/social/FetchFriendsProfile.php"},
      {V::GET_FRIENDS_BACKGROUND, "com/vexel/api/client/social/FetchFriendsProfile.php"},
      {V::RECIEVE_GIFTS_BACKGROUND, "com/vexel/api/client/profile/ReceiveGifts.php"},
      {V::UPDATE_FB_DATA, "com/vexel/api/client/profile/UpdateProfile.php"},
      {V::SEND_GIFT_WITH_USER_ID, "com/vexel/api/client/profile/SendGift.php"},
      {V::RECIEVE_GIFTS_WITH_USER_ID, "com/vexel/api/client/profile/ReceiveGifts.php"},
      {V::RECIEVE_GIFTS_WITH_USER_ID_BACKROUND, "com/vexel/api/client/profile/ReceiveGifts.php"},
      {V::CONSUME_APP_INVITE_GIFTS, "com/vexel/api/client/profile/ConsumeGift.php"},
      {V::DELETE_ACC, "com/vexel/api/client/profile/DeleteProfile.php"},
      {V::UPDATE_PROFILE_APPLEID, "com/vexel/api/client/profile/UpdateProfile.php"},
      {V::UPDATE_APPLE_DATA, "com/vexel/api/client/profile/UpdateProfile.php"},
  };
  return paths;
}

void HttpRequestHandler::OnEnable() {
  // Enabling can happen more than once, so the list is emptied before it is filled again. poolSize
  // is only the starting stock: getHttpReuestFromPool makes further objects when the list runs
  // out.
  requestList.clear();
  for (int i = 0; i < poolSize; ++i) requestList.emplace_back(MakeRequestObject());
  SERVICE_MAP.clear();
  SERVICE_MAP = Paths();
}

void HttpRequestHandler::Start() {
  // A reloaded start-up scene does not ask again.
  if (s_.countryAsked) return;
  // Set when the request is queued, not when it is answered, so a failed country request is not
  // repeated by a later Start.
  s_.countryAsked = true;
  addHttpRequest(V::GET_COUNTRY);
}

void HttpRequestHandler::addHttpRequest(VEXEL_HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback,
                                        const std::string& url, std::shared_ptr<ExtraData> extraData) {
  dw::Log::Info(std::string("addHttpRequest ") + ToString(state));
  StartCoroutine(addHttpRequestRoutine(state, std::move(callback), url, std::move(extraData)));
}

// The url is taken by value and the pointers are owned, because the coroutine can outlive the
// arguments of the call that started it.
dw::Routine HttpRequestHandler::addHttpRequestRoutine(VEXEL_HTTP_STATE state,
                                                      std::shared_ptr<HttpRequestCallback> callback, std::string url,
                                                      std::shared_ptr<ExtraData> extraData) {
  if (state == V::UPDATE_APPLE_DATA) {
    // It has neither a body nor an address of its own.
    dw::Log::Warning("UPDATE_APPLE_DATA has no body: the request is dropped");
    co_return;
  }
  std::string address;
  bool built = false;
  try {
    // An exception, such as a push notice without its data, leaves built false and so skips the
    // sending below.
    address = BuildRequest(state, url, extraData.get());
    built = true;
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Exception ") + e.what());
  }
  // No usable backend address: the exchange ends here (logged once by getAbsoluteUrl).
  bool sent = false;
  // An empty address stops backend kinds only. A picture download passes with whatever url the
  // caller gave, as it does not depend on the backend base.
  if (built && (state == V::DOWNLOAD_FRIENDS_IMAGE || !address.empty())) {
    // Declared outside the try block so that the handler below can still return the object to the
    // pool.
    HttpRequest* request = nullptr;
    try {
      request = getHttpReuestFromPool();
      request->transform().SetParent(&transform(), false);
      // Do not put a co_await between BuildRequest and this call: another request could then
      // replace jc, and this one would go out with the wrong body.
      request->request(address, state, jc, callback, extraData, this);
      sent = true;
    } catch (const std::exception& e) {
      dw::Log::Error(std::string("Exception ") + e.what());
      // An object that failed before it became busy has to be returned here. A busy one goes back
      // by itself at the end of its exchange; returning it here too would list it twice and give
      // it to two requests.
      if (request && !request->busy()) addHttpRequestbackToPool(request);
    }
  }
  // The account deletion waits for its outcome: tell it that none will come.
  if (!sent && state == V::DELETE_ACC) AboutUs::DeleteRequestFailed();
  // A Facebook link that is never sent ends the login the player started.
  if (!sent && state == V::UPDATE_PROFILE_FBID) GameData::FacebookAutoGameStartEnable = false;
  co_await dw::NextFrame();
}

// The template is tried first. An instance without an HttpRequest component is destroyed at once,
// so it does not linger as a child of the handler, and a plain object takes its place.
HttpRequest* HttpRequestHandler::MakeRequestObject() {
  dw::GameObject* object = nullptr;
  if (httpRequestObj) object = engine().Instantiate(httpRequestObj, &transform());
  HttpRequest* request = object ? object->GetComponent<HttpRequest>() : nullptr;
  if (!request) {
    // A handler made in code has no template: a plain request object serves.
    if (object) engine().DestroyImmediate(object);
    object = engine().CreateGameObject("HttpRequest", &transform());
    request = object->AddComponent<HttpRequest>();
  }
  return request;
}

HttpRequest* HttpRequestHandler::getHttpReuestFromPool() {
  while (!requestList.empty() && !requestList.front()) requestList.pop_front();
  // The pool grows instead of making a request wait. The new object passes through the list, so
  // the lines below serve both cases.
  if (requestList.empty()) requestList.emplace_back(MakeRequestObject());
  HttpRequest* request = requestList.front().get();
  requestList.pop_front();
  return request;
}

void HttpRequestHandler::addHttpRequestbackToPool(HttpRequest* request) {
  if (!request) return;
  // Drops the caller's callback, so an idle object neither keeps it alive nor carries it into the
  // next request. Return an object once per use, as duplicates are not filtered out.
  request->imageCallback.reset();
  requestList.emplace_back(request);
}

std::string HttpRequestHandler::getBaseURL() const {
  const int index = static_cast<int>(env);
  // env is a configured value and may hold a number outside the enum; only 0 and 1 are used as an
  // index.
  if (index < 0 || index > 1) return {};
  return OrbwellConstants::BASE_URLS()[static_cast<size_t>(index)];
}

std::string HttpRequestHandler::getAbsoluteUrl(const std::string& relative_url) const {
  // The key serves only to name the setting in the log; the address itself comes from getBaseURL.
  const char* key = env == ENV_ORBWELL::PRODUCTION ? OrbwellConstants::kProductionUrlKey
                                                   : OrbwellConstants::kSandboxUrlKey;
  const std::string configured = getBaseURL();
  BackendBase base = OrbwellConstants::CheckBase(configured);
  if (!base) {
    // An address that is set but rejected is logged as a warning, while one that is simply not set
    // is a normal way to play and logged as information. Both cases return an empty address, which
    // makes the request routine send nothing.
    if (base.refused)
      dw::Log::Once(dw::LogLevel::Warning, "backend-base-refused",
                    std::string("The game-services address ") + key + " (" + configured + ") is refused: " +
                        base.reason + "; the game plays offline");
    else
      dw::Log::Once(dw::LogLevel::Info, "backend-base-not-set",
                    std::string("The game-services backend is not set (") + key + ": " + base.reason +
                        "); the game plays offline");
    return {};
  }
  // Concatenated, never used as a format: a configured text stays as it is.
  return base.url + relative_url;
}

std::string HttpRequestHandler::getUrl(VEXEL_HTTP_STATE state) const {
  // A kind found in neither map gives an empty path, which getAbsoluteUrl would turn into the bare
  // base address.
  auto it = SERVICE_MAP.find(state);
  if (it != SERVICE_MAP.end()) return it->second;
  // A handler that was never enabled still knows its paths.
  auto p = Paths().find(state);
  return p == Paths().end() ? std::string() : p->second;
}

void HttpRequestHandler::SendInviteGift(bool sendGift) {
  GiftPlayerProfile* gifts = GiftPlayerProfile::getInstance();
  std::optional<FBInvitationData> invite = gifts->getAppInviteData();
  PlayerProfile* pp = PlayerProfile::getInstance();
  // Each of these conditions must hold for the return gift; if one fails, the player's received
  // gifts are fetched instead. The reward flag is only read here, not set.
  if (!invite || !sendGift || gifts->inviteRewardGiven || !FacebookLoginScript::IsFBLogin() || pp->fbid.empty()) {
    addHttpRequest(V::RECIEVE_GIFTS_WITH_USER_ID);
    return;
  }
  using O = OrbwellConstants;
  GameData* gameData = Singleton<GameData>::Instance();
  dw::Json gift = dw::Json::object();
  // The receiver goes in a list even though an invitation has a single sender.
  gift[O::ATTRIBUTE_toUserId] = dw::Json::array({invite->fromUserId});
  gift[O::ATTRIBUTE_giftId] = GiftsSentData::Gift_Return_Gift_Energies;
  dw::Json sender = dw::Json::object();
  // The user id is a number here; one the profile cannot read as one goes as -1.
  int64_t userId = -1;
  try {
    size_t used = 0;
    userId = std::stoll(pp->userid, &used);
    // std::stoll stops at the first character that is no digit: "12ab" would give 12 with used at
    // 2 of 4 characters, so it is turned back to -1. Empty or too large text throws and leaves the
    // -1 set above.
    if (used != pp->userid.size()) userId = -1;
  } catch (const std::exception&) {
  }
  sender[O::ATTRIBUTE_USER_ID] = userId;
  sender[O::ATTRIBUTE_avtar] = 0;
  if (!pp->fbid.empty()) sender[O::ATTRIBUTE_fb_id] = pp->fbid;
  if (!gameData->facebookProfileName.empty()) sender[O::ATTRIBUTE_name] = gameData->facebookProfileName;
  if (!gameData->picUrl.empty()) sender[O::ATTRIBUTE_picUrl] = gameData->picUrl;
  gift[O::ATTRIBUTE_giftOtherInformation] = std::move(sender);
  // The gift must be stored under this name, since GiftOf looks it up there when BuildRequest
  // fills the body. PutGift then copies exactly the three fields set above.
  addHttpRequest(V::SEND_GIFT_WITH_USER_ID, nullptr, "", std::make_shared<ExtraData>(O::ATTRIBUTE_Gift, gift));
}

// Registers the configured fields only; the free list and the body being built are run-time state
// and stay out.
DISHWOLD_COMPONENT(HttpRequestHandler)
    .field("poolSize", &HttpRequestHandler::poolSize)
    .field("httpRequestObj", &HttpRequestHandler::httpRequestObj)
    .field("env", &HttpRequestHandler::env);
