#include "telemetry/AdMobSdkManager.hpp"

#include "engine/Registry.hpp"

// Loading and showing come with the advertising manager itself; until then
// no advertisement is ever loaded, so none is shown.
void AdMobSdkManager::ShowInterstitialAd(const std::string&) {}

DISHWOLD_COMPONENT(AdMobSdkManager);
