#pragma once
#include <string>

#include "core/Singleton.hpp"
#include "online/VEXEL_HTTP_STATE.hpp"

class HttpRequestCallback;
class ExtraData;

// The game's one client of the game-services backend.
class HttpRequestHandler : public Singleton<HttpRequestHandler> {
 public:
  // Queues one request; callback and extraData may be none, url is only for picture downloads.
  virtual void addHttpRequest(VEXEL_HTTP_STATE state, HttpRequestCallback* callback = nullptr,
                              const std::string& url = "", ExtraData* extraData = nullptr);
};
