#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Json.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "online/ExtraData.hpp"
#include "online/HttpRequestCallback.hpp"
#include "online/VEXEL_HTTP_STATE.hpp"

class HttpRequestHandler;

// Process-wide state of HttpRequest, with its process-start values.
struct HttpRequestState {
  int FoundUserid = -1;
  std::string sessionID;  // empty while unknown
  int GlobalVersion = 0;
  bool isFirstTimeUser = false;
  bool IsDataDeletedFromServer = false;
};

// One pooled request object of the game-services client; it carries at most
// one exchange (or one picture download) at a time.
class HttpRequest : public dw::Component {
  static inline HttpRequestState s_;

 public:
  // The user id the server reported as owning the Facebook or Apple id.
  static inline int& FoundUserid = s_.FoundUserid;
  // The session cookie pair ("PHPSESSID=..."), sent with every later exchange; memory only.
  static inline std::string& sessionID = s_.sessionID;
  static inline int& GlobalVersion = s_.GlobalVersion;
  static inline bool& isFirstTimeUser = s_.isFirstTimeUser;
  static inline bool& IsDataDeletedFromServer = s_.IsDataDeletedFromServer;
  static void ResetStatics() { s_ = HttpRequestState{}; }

  // Larger replies and pictures end as a network error.
  static constexpr uint64_t kMaxReplyBytes = uint64_t{4} << 20;
  static constexpr uint64_t kMaxPictureBytes = uint64_t{4} << 20;
  // Wider or taller pictures are refused before they are decoded.
  static constexpr int kMaxPictureSide = 2048;
  // Log lines of replies and bodies are cut at this length.
  static constexpr size_t kMaxLoggedChars = 4000;
  // A reply that is no JSON is logged this far only.
  static constexpr size_t kMaxLoggedGarbage = 120;

  VEXEL_HTTP_STATE state = VEXEL_HTTP_STATE::GET_COUNTRY;
  std::shared_ptr<HttpRequestCallback> imageCallback;
  // "Result" of the last reply handled here.
  std::string status;

  const std::shared_ptr<HttpRequestCallback>& ImageCallback() const { return imageCallback; }
  void ImageCallback(std::shared_ptr<HttpRequestCallback> c) { imageCallback = std::move(c); }

  // Starts the exchange of a body (none: a GET), or for a picture kind the
  // download of `url`. The object goes back to `owner`'s pool at the end.
  void request(const std::string& url, VEXEL_HTTP_STATE state, const std::optional<dw::Json>& jc,
               std::shared_ptr<HttpRequestCallback> callback, std::shared_ptr<ExtraData> extraData,
               HttpRequestHandler* owner = nullptr);
  // The reply handler: every reply that did not fail on the network, whatever its status.
  virtual void responce(const std::string& json, VEXEL_HTTP_STATE state, const std::shared_ptr<ExtraData>& extraData);
  // An exchange that brought no usable answer (a network failure, or a reply
  // the handler could not take): an account merge waiting on it is settled.
  static void ExchangeFailed(VEXEL_HTTP_STATE state, const std::shared_ptr<ExtraData>& extraData);

  // Carrying an exchange.
  bool busy() const { return busy_; }

  // The session cookie pair of a "Set-Cookie" value: from the last
  // "PHPSESSID" up to the next ";". Throws std::runtime_error when there is
  // none or it is no plain cookie.
  static std::string SessionCookieFrom(const std::string& setCookie);
  // The names whose values never reach the log, at any depth of a body or reply.
  static dw::Json Redacted(const dw::Json& doc);
  // A reply as the log shows it: redacted JSON, or the first characters of anything else.
  static std::string ReplyLogText(const std::string& text);
  // Text cut at kMaxLoggedChars for a log line.
  static std::string CutForLog(std::string text);

 protected:
  dw::Routine apiRequest(std::string jsonString, std::string url);
  dw::Routine downloadImage(std::string url);

 private:
  void BackToPool();

  std::shared_ptr<ExtraData> extraData_;
  std::string loggedBody_;
  dw::Ref<HttpRequestHandler> owner_;
  bool busy_ = false;
};
