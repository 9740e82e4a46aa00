/*
 * Starts two SDKs and opens the gates that CustomAnalytics tests before it sends to them. The
 * analytics SDK comes up through callbacks: dependency check, collection on, remote defaults,
 * fetch, and last the activation that sets VexelConstant::IsReviveVideoApplicable. The attribution
 * SDK is started directly, and its listener keeps the conversion data for SendConversionEventOnce.
 */
#include "telemetry/AnalyticsStartup.hpp"

#include <exception>

#include "core/VexelConstant.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "online/HttpRequest.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

dw::PlatformModule& Platform() { return dw::Engine::Current().Module<dw::PlatformModule>(); }

void FetchDone(dw::RemoteFetchOutcome outcome) {
  switch (outcome) {
    case dw::RemoteFetchOutcome::Cancelled: dw::Log::Info("Remote configuration fetch cancelled"); break;
    case dw::RemoteFetchOutcome::Failed: dw::Log::Info("Remote configuration fetch failed"); break;
    case dw::RemoteFetchOutcome::Completed: dw::Log::Info("Remote configuration fetch completed"); break;
  }
  dw::Analytics& sdk = Platform().analytics();
  // The outcome above is just logged; the SDK's own status of the last fetch decides whether the
  // fetched values are activated.
  switch (sdk.lastFetchStatus()) {
    case dw::RemoteFetchStatus::Success:
      sdk.ActivateRemote([](bool) {
        VexelConstant::IsReviveVideoApplicable = Platform().analytics().RemoteBool("isReviveVideoApplicable");
      });
      break;
    case dw::RemoteFetchStatus::Failure: dw::Log::Info("Remote configuration: the last fetch failed"); break;
    case dw::RemoteFetchStatus::Pending: dw::Log::Info("Remote configuration: a fetch is still pending"); break;
  }
}

}  // namespace

void AnalyticsSdkStartup::Start() {
  dw::Log::Info("Analytics SDK starting");
  Platform().analytics().CheckDependencies([](bool available, const std::string& status) {
    if (!available) {
      dw::Log::Error("Analytics SDK dependencies not available: " + status);
      return;
    }
    dw::Analytics& sdk = Platform().analytics();
    sdk.SetCollectionEnabled(true);
    // The fetch starts from the callback of the defaults, so isReviveVideoApplicable has its
    // default of false before a fetched value can replace it.
    sdk.SetRemoteDefaults({{"isReviveVideoApplicable", false}},
                          [] { Platform().analytics().FetchRemote(0, FetchDone); });
    CustomAnalytics::isFirebaseInitialized = true;
  });
}

void AttributionStartup::Start() {
  dw::PlatformModule& platform = Platform();
  const std::string devKey = platform.settings().GetString(kDevKeySetting);
  const std::string appId = platform.settings().GetString(kAppIdSetting);
  std::function<void(const dw::Attribution::ConversionData&)> listener;
  if (getConversionData) {
    listener = [](const dw::Attribution::ConversionData& data) {
      // The pairs are stored before the received flag goes up, since SendConversionEventOnce takes
      // the flag as the sign that they can be sent. New data replaces the old.
      CustomAnalytics::conversionDataDictionary.assign(data.begin(), data.end());
      std::string shown;
      for (const auto& [key, value] : data) shown += key + "=" + value + " ";
      dw::Log::Info(HttpRequest::CutForLog("Conversion data: " + shown));
      VexelConstant::isAppFlayerDataRecevice = true;
    };
  }
  try {
    // The developer key is never logged.
    platform.attribution().Init(devKey, appId, isDebug, std::move(listener));
    platform.attribution().Start();
    // Reached when neither call has thrown; otherwise the flag is left alone, and
    // logAppsFlyerEvent sends nothing while it is off.
    VexelConstant::isAppFlyerInited = true;
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Attribution SDK not started: ") + e.what());
  }
}

DISHWOLD_COMPONENT(AnalyticsSdkStartup);
DISHWOLD_COMPONENT(AttributionStartup)
    .field("isDebug", &AttributionStartup::isDebug)
    .field("getConversionData", &AttributionStartup::getConversionData);
