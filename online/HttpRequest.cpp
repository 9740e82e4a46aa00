/*
 * Runs one web exchange at a time as a coroutine and hands the object back to its owner's pool
 * afterwards. request() stores the details of the exchange and starts either downloadImage, for a
 * friend's picture, or apiRequest, for the other states. Both send the call, wait across frames
 * until it is done and report the outcome through guarded calls, so an exception in a handler does
 * not stop the cleanup. Each path ends in BackToPool. The session cookie from a reply is kept in
 * sessionID and sent with later API requests.
 */
#include "online/HttpRequest.hpp"

#include <atomic>
#include <functional>
#include <exception>
#include <stdexcept>

#include "engine/Engine.hpp"
#include "engine/JsonRead.hpp"
#include "engine/Log.hpp"
#include "engine/Text.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/render/RenderModule.hpp"
#include "online/HttpRequestHandler.hpp"
#include "online/OrbwellConstants.hpp"

using V = VEXEL_HTTP_STATE;

namespace {

dw::Http& Client() { return dw::Engine::Current().Module<dw::PlatformModule>().http(); }

std::string CutShort(std::string text, size_t limit) {
  // The limit applies to the kept text; the note with the full length is added on top of it.
  if (text.size() <= limit) return text;
  const size_t whole = text.size();
  text.resize(limit);
  // Never end inside a UTF-8 sequence.
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // After the continuation bytes, the lead byte goes too. A multi-byte character that ends exactly
  // at the limit is therefore dropped whole, while a plain ASCII ending stays.
  if (!text.empty() && (static_cast<unsigned char>(text.back()) & 0x80)) text.pop_back();
  return text + "... (" + std::to_string(whole) + " characters)";
}

// A cookie value of plain characters only: it goes back in every later header.
bool PlainCookie(const std::string& pair) {
  if (pair.size() > 4096) return false;
  // Refuses control characters, spaces, non-ASCII bytes and cookie separators, so the value cannot
  // break the header line it is placed in.
  for (unsigned char c : pair)
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == ',' || c == ';' || c == '\\') return false;
  return true;
}

bool IsWebAddress(const std::string& url) {
  const std::string lower = dw::text::ToLower(url.substr(0, 8));
  return lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
}

void CallGuarded(const char* what, const std::function<void()>& call) {
  // Catches what derives from std::exception, so the coroutine goes on to BackToPool after a
  // handler throws.
  try {
    call();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + what + ": " + e.what());
  }
}

}  // namespace

std::string HttpRequest::CutForLog(std::string text) { return CutShort(std::move(text), kMaxLoggedChars); }

dw::Json HttpRequest::Redacted(const dw::Json& doc) {
  return dw::json::Redacted(doc, {"secretKey", "accessToken", "secretKeyDataDeletion"});
}

std::string HttpRequest::ReplyLogText(const std::string& text) {
  dw::Json doc;
  std::string error;
  if (dw::json::TryParse(text, doc, error)) return CutShort(Redacted(doc).dump(), kMaxLoggedChars);
  // Not JSON: nothing can be redacted from it, so little is shown.
  return CutShort(text, kMaxLoggedGarbage);
}

std::string HttpRequest::SessionCookieFrom(const std::string& setCookie) {
  // Searches from the end, so the last session cookie counts when several are joined:
  // "PHPSESSID=a; path=/, PHPSESSID=b; path=/" gives "PHPSESSID=b".
  const size_t at = setCookie.rfind("PHPSESSID");
  if (at == std::string::npos) throw std::runtime_error("the cookie holds no PHPSESSID");
  const size_t end = setCookie.find(';', at);
  std::string pair(dw::text::Trim(setCookie.substr(at, end == std::string::npos ? std::string::npos : end - at)));
  // Ten is the length of "PHPSESSID=" itself, so that size means an empty value.
  if (pair.rfind("PHPSESSID=", 0) != 0 || pair.size() == 10) throw std::runtime_error("the cookie has no value");
  if (!PlainCookie(pair)) throw std::runtime_error("the cookie is not plain text");
  return pair;
}

void HttpRequest::request(const std::string& url, VEXEL_HTTP_STATE _state, const std::optional<dw::Json>& jc,
                          std::shared_ptr<HttpRequestCallback> callback, std::shared_ptr<ExtraData> extraData,
                          HttpRequestHandler* owner) {
  imageCallback = std::move(callback);
  state = _state;
  extraData_ = std::move(extraData);
  owner_ = owner;
  busy_ = true;
  if (state == V::DOWNLOAD_FRIENDS_IMAGE) {
    StartCoroutine(downloadImage(url));
    return;
  }
  // Only the log gets the redacted and shortened copy; the body sent below is the full document.
  loggedBody_ = jc ? CutShort(Redacted(*jc).dump(), kMaxLoggedChars) : std::string();
  StartCoroutine(apiRequest(jc ? jc->dump() : std::string(), url));
}

// The strings are taken by value because the coroutine outlives the caller's own strings.
dw::Routine HttpRequest::apiRequest(std::string jsonString, std::string url) {
  dw::Log::Info(std::string(ToString(state)) + " " + loggedBody_);
  // An empty body means that request() was given no document, and the exchange becomes a GET.
  const bool post = !jsonString.empty();
  dw::HttpRequest exchange = post ? dw::HttpRequest::Post(url, std::move(jsonString)) : dw::HttpRequest::Get(url);
  exchange.timeoutSeconds = OrbwellConstants::TimeoutSeconds();
  exchange.maxResponseBytes = kMaxReplyBytes;
  // The body holds the API secret: it goes to the configured address only.
  exchange.followRedirects = false;
  if (!sessionID.empty()) exchange.headers.emplace_back("Cookie", sessionID);
  dw::HttpHandle call = Client().Send(std::move(exchange));
  // The frame holds the call; the wait only looks at it (g++ 12 mishandles
  // owning captures in an awaited temporary).
  dw::HttpCall* pending = call.get();
  co_await dw::Until([pending] { return pending->done(); });

  const dw::HttpResponse& reply = call->response();
  // Only a network error takes this branch; a reply with an HTTP error status goes on to responce
  // with its body.
  if (reply.networkError()) {
    if (post) dw::Log::Warning("Intenet error  :  " + reply.errorText);
    const VEXEL_HTTP_STATE kind = state;
    // Local copies keep the kind and the extra data steady through the handler, even if the fields
    // change meanwhile.
    std::shared_ptr<ExtraData> extra = extraData_;
    CallGuarded("failure", [&] { ExchangeFailed(kind, extra); });
    BackToPool();
    co_return;
  }
  // The first usable cookie stays; while one is held, later ones are ignored. A bad cookie is
  // logged and the reply is still handled.
  if (sessionID.empty()) {
    std::optional<std::string> cookie = reply.Header("Set-Cookie");
    if (cookie && !cookie->empty()) {
      try {
        sessionID = SessionCookieFrom(*cookie);
      } catch (const std::exception& e) {
        dw::Log::Warning(std::string("sessionId : Exception ") + e.what());
      }
    }
  }
  const VEXEL_HTTP_STATE kind = state;
  std::shared_ptr<ExtraData> extra = extraData_;
  CallGuarded("reply", [&] { responce(reply.body, kind, extra); });
  BackToPool();
}

dw::Routine HttpRequest::downloadImage(std::string url) {
  // Held by the frame, so the callback lives until the download ends even if the field is reset.
  std::shared_ptr<HttpRequestCallback> callback = imageCallback;
  if (!IsWebAddress(url)) {
    dw::Log::Warning("Friend picture not downloaded: no web address");
    // Told on the next frame, never inside the caller's own call.
    co_await dw::NextFrame();
    if (callback) CallGuarded("ImageDownloadFailed", [&] { callback->ImageDownloadFailed(); });
    BackToPool();
    co_return;
  }
  dw::HttpRequest get = dw::HttpRequest::Get(url);
  get.timeoutSeconds = OrbwellConstants::TimeoutSeconds();
  get.maxResponseBytes = kMaxPictureBytes;
  dw::HttpHandle call = Client().Send(std::move(get));
  // The frame holds the call; the wait only looks at it (g++ 12 mishandles
  // owning captures in an awaited temporary).
  dw::HttpCall* pending = call.get();
  co_await dw::Until([pending] { return pending->done(); });

  const dw::HttpResponse& reply = call->response();
  // Unlike apiRequest, a picture needs a successful status as well as a working connection.
  if (!reply.ok()) {
    dw::Log::Warning("Friend picture not downloaded: " +
                     (reply.networkError() ? reply.errorText : "status " + std::to_string(reply.status)));
    if (callback) CallGuarded("ImageDownloadFailed", [&] { callback->ImageDownloadFailed(); });
  } else if (callback) {
    static std::atomic<uint64_t> counter{0};
    // The counter gives each picture its own sprite name, so a new download does not take the name
    // of one already on screen.
    const std::string name = "download/friend-picture-" + std::to_string(++counter);
    std::string error;
    // Adding can fail on data that came with a good status; the callback then hears of a failure,
    // as with a lost download.
    if (engine().Module<dw::RenderModule>().sprites().AddPicture(name, reply.body, kMaxPictureSide, &error)) {
      CallGuarded("ImageDownloaded", [&] { callback->ImageDownloaded(dw::Sprite(name)); });
    } else {
      dw::Log::Warning("Friend picture not shown: " + error);
      CallGuarded("ImageDownloadFailed", [&] { callback->ImageDownloadFailed(); });
    }
  }
  BackToPool();
}

void HttpRequest::BackToPool() {
  // The state of the finished exchange is cleared before the object is handed over, so the pool
  // receives it idle. Without an owner, the callback is released here instead.
  busy_ = false;
  extraData_.reset();
  loggedBody_.clear();
  if (owner_) owner_->addHttpRequestbackToPool(this);
  else imageCallback.reset();
  owner_.reset();
}

DISHWOLD_COMPONENT(HttpRequest);
