#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.hpp"
#include "engine/Json.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"
#include "engine/Routine.hpp"
#include "online/ExtraData.hpp"
#include "online/HttpRequestCallback.hpp"
#include "online/OrbwellConstants.hpp"
#include "online/VEXEL_HTTP_STATE.hpp"

class HttpRequest;

// Process-wide state of HttpRequestHandler.
struct HttpRequestHandlerState {
  std::map<VEXEL_HTTP_STATE, std::string> SERVICE_MAP;
  bool countryAsked = false;  // GET_COUNTRY goes once per run
};

// The game's one client of the game-services backend: builds the body of a
// request kind from the game state, sends it on a pooled request object and
// hands the reply to the reply handler.
class HttpRequestHandler : public Singleton<HttpRequestHandler> {
  static inline HttpRequestHandlerState s_;

 public:
  // Kind to path, filled on enabling.
  static inline std::map<VEXEL_HTTP_STATE, std::string>& SERVICE_MAP = s_.SERVICE_MAP;
  static void ResetStatics() { s_ = HttpRequestHandlerState{}; }

  // The free request objects, first taken first.
  std::deque<dw::Ref<HttpRequest>> requestList;
  // Configured: request objects made on enabling, their template, the environment.
  int poolSize = 0;
  dw::Template httpRequestObj;
  ENV_ORBWELL env = ENV_ORBWELL::SANDBOX;
  // The body being built; none for a picture download.
  std::optional<dw::Json> jc;

  void OnEnable() override;
  void Start() override;

  // Queues one request: its body is built at once from the game state.
  // callback and extraData may be none; url is the picture address of
  // DOWNLOAD_FRIENDS_IMAGE and ignored otherwise.
  virtual void addHttpRequest(VEXEL_HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback = nullptr,
                              const std::string& url = "", std::shared_ptr<ExtraData> extraData = nullptr);

  HttpRequest* getHttpReuestFromPool();
  void addHttpRequestbackToPool(HttpRequest* request);
  // The configured base address of env, as the settings hold it.
  std::string getBaseURL() const;
  // The base address followed by the path; empty while no usable base
  // address is set (logged once).
  std::string getAbsoluteUrl(const std::string& relative_url) const;
  std::string getUrl(VEXEL_HTTP_STATE state) const;

  // The return gift for an accepted invitation, or else the refresh of the
  // received gifts.
  void SendInviteGift(bool sendGift);

  // Every kind but the picture download, with its path.
  static const std::map<VEXEL_HTTP_STATE, std::string>& Paths();

 protected:
  dw::Routine addHttpRequestRoutine(VEXEL_HTTP_STATE state, std::shared_ptr<HttpRequestCallback> callback,
                                    std::string url, std::shared_ptr<ExtraData> extraData);
  // Builds the body of a kind into jc and returns its address. Throws when
  // the body cannot be built.
  std::string BuildRequest(VEXEL_HTTP_STATE state, const std::string& url, const ExtraData* extraData);

 private:
  HttpRequest* MakeRequestObject();
};
