#pragma once
#include <string>

#include "engine/Object.hpp"

// Starts the analytics SDK when its kept start-up object starts: checks the
// SDK's dependencies, then turns collection on, gives the remote
// configuration its defaults and fetches it; the hub may use the SDK from
// then on, without waiting for the fetch.
class AnalyticsSdkStartup : public dw::Component {
 public:
  void Start() override;
};

// Starts the install-attribution SDK with the build's developer key and
// application id (settings "attribution.devKey" and "attribution.appId");
// its conversion data is kept for the hub's once-per-run conversion event.
class AttributionStartup : public dw::Component {
 public:
  static constexpr const char* kDevKeySetting = "attribution.devKey";
  static constexpr const char* kAppIdSetting = "attribution.appId";
  // Set with the scene.
  bool isDebug = false;
  bool getConversionData = true;

  void Start() override;
};
