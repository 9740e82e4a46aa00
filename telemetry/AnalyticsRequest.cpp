/*
 * Sends one analytics request as a JSON POST and acts on its reply. request() keeps the kind and
 * the owner and starts the apiRequest coroutine, which waits for the call, hands a reply body to
 * responce and a network error to Failed, then gives the object back to the pool. A good profile
 * reply sets CustomAnalytics::IsAnalyticsStarted, which lets the other request kinds out.
 * CloseSteps ends a session and carries out a waiting quit.
 */
#include "telemetry/AnalyticsRequest.hpp"

#include <cmath>
#include <exception>
#include <limits>

#include "core/VexelConstant.hpp"
#include "engine/Engine.hpp"
#include "engine/JsonRead.hpp"
#include "engine/Log.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "online/HttpRequest.hpp"
#include "online/OrbwellConstants.hpp"
#include "engine/platform/Preferences.hpp"
#include "telemetry/CustomAnalytics.hpp"

using A = ANALYTICS_STATE;

namespace {

const char* KindName(ANALYTICS_STATE state) {
  switch (state) {
    case A::CREATE_ANALYTICS_PROFILE: return "CREATE_ANALYTICS_PROFILE";
    case A::UPDATE_OR_GET_ANALYTICS_PROFILE: return "UPDATE_OR_GET_ANALYTICS_PROFILE";
    case A::CLOSE_SESSION: return "CLOSE_SESSION";
    case A::UPDATE_GENERAL_PARAMETERS: return "UPDATE_GENERAL_PARAMETERS";
    case A::FIRE_EVENT: return "FIRE_EVENT";
    case A::GET_SESSION_EVENT: return "GET_SESSION_EVENT";
  }
  return "?";
}

// The "userId" of a create reply: a whole number that fits the stored id.
bool WholeUserId(const dw::Json& reply, int& out) {
  auto it = reply.find("userId");
  if (it == reply.end()) return false;
  if (it->is_number_integer()) {
    // An unsigned value above INT32_MAX becomes -1 before it is read as signed, so a huge id
    // cannot wrap into a valid one: 5000000000 gives -1 and is refused below.
    const int64_t v = it->is_number_unsigned() ? (it->get<uint64_t>() > uint64_t{INT32_MAX} ? -1 : it->get<int64_t>())
                                               : it->get<int64_t>();
    if (v < 0 || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (it->is_number_float()) {
    const double d = it->get<double>();
    // A float is accepted when it is a whole number in range: 42.0 gives 42, 42.5 is refused.
    // These tests must precede the cast, which is undefined for values an int cannot hold.
    if (!std::isfinite(d) || d != std::floor(d) || d < 0 || d > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

}  // namespace

void AnalyticsRequest::request(const std::string& url, ANALYTICS_STATE _state, const dw::Json& jc,
                               CustomAnalytics* owner) {
  state = _state;
  owner_ = owner;
  // Set before the coroutine starts: Dispatch's error path puts back a request that is not busy,
  // while a busy one goes back through BackToPool.
  busy_ = true;
  StartCoroutine(apiRequest(jc.dump(), url));
}

// Both texts are taken by value because the coroutine outlives the caller's strings.
dw::Routine AnalyticsRequest::apiRequest(std::string jsonString, std::string url) {
  dw::HttpRequest post = dw::HttpRequest::Post(std::move(url), std::move(jsonString));
  post.timeoutSeconds = OrbwellConstants::AnalyticsTimeoutSeconds();
  post.maxResponseBytes = CustomAnalytics::kMaxReplyBytes;
  // The body holds the API secret: it goes to the configured address only.
  post.followRedirects = false;
  dw::HttpHandle call = engine().Module<dw::PlatformModule>().http().Send(std::move(post));
  // The frame holds the call; the wait only looks at it.
  dw::HttpCall* pending = call.get();
  co_await dw::Until([pending] { return pending->done(); });

  const dw::HttpResponse& reply = call->response();
  try {
    if (reply.networkError()) {
      // The body is never logged: it holds the secret.
      dw::Log::Warning(std::string("Analytics not reported ") + KindName(state) + ": " + reply.errorText);
      Failed();
    } else {
      // The first session id is kept until a close clears it. It is read before responce runs, so
      // the header of a close reply cannot bring back an id that CloseSteps has cleared.
      if (!sessionID) {
        for (const auto& [name, value] : reply.headers)
          if (name == "PHPSESSID") {
            sessionID = value;
            break;
          }
      }
      responce(reply.body);
    }
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Exception ") + e.what());
  }
  BackToPool();
}

void AnalyticsRequest::responce(const std::string& json) {
  const std::string logged = HttpRequest::ReplyLogText(json);
  dw::Log::Info(std::string("Analytics ") + KindName(state) + " " + logged);
  dw::Json reply;
  std::string error;
  const bool parsed = dw::json::TryParse(json, reply, error);
  const bool ok = parsed && reply.is_object() && reply.contains("Result") && reply["Result"].is_string() &&
                  reply["Result"].get<std::string>() == "OK";
  if (!ok) {
    dw::Log::Warning("Analytics not reported " + logged);
    Failed();
    return;
  }
  switch (state) {
    case A::CREATE_ANALYTICS_PROFILE: {
      int id = -1;
      if (!WholeUserId(reply, id)) {
        dw::Log::Warning("Analytics not reported: the profile reply holds no user id");
        Failed();
        return;
      }
      CustomAnalytics::gameAliveUserID = id;
      dw::PlayerPrefs::SetInt("gameAliveUserID", id);
      dw::PlayerPrefs::Save();
      CustomAnalytics::IsAnalyticsStarted = true;
      // The create request may have gone out before the advertising id was known; if the answer is
      // in by now, an update carries it to the new profile.
      if (CustomAnalytics::gotRequiredInfo && owner_)
        owner_->addHttpRequest(A::UPDATE_OR_GET_ANALYTICS_PROFILE, dw::Json::object());
      return;
    }
    case A::UPDATE_OR_GET_ANALYTICS_PROFILE:
      CustomAnalytics::IsAnalyticsStarted = true;
      return;
    case A::CLOSE_SESSION:
      CloseSteps();
      return;
    default:
      return;
  }
}

// A failed close still runs the closing steps, so a quit does not hang on a server that cannot be
// reached. A failed create keeps the other request kinds shut out.
void AnalyticsRequest::Failed() {
  if (state == A::CREATE_ANALYTICS_PROFILE) CustomAnalytics::IsAnalyticsStarted = false;
  else if (state == A::CLOSE_SESSION) CloseSteps();
}

void AnalyticsRequest::CloseSteps() {
  sessionID.reset();
  if (owner_ && owner_->IsQuitGameAllowed) VexelConstant::Quit();
}

void AnalyticsRequest::BackToPool() {
  busy_ = false;
  // The owner lowers its in-flight count here, so this call must come before owner_ is dropped.
  if (owner_) owner_->addHttpRequestbackToPool(this);
  owner_.reset();
}

DISHWOLD_COMPONENT(AnalyticsRequest);
