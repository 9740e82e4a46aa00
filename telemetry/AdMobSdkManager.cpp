#include "telemetry/AdMobSdkManager.hpp"

#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"

void AdMobSdkManager::IsAdEnable(bool value) {
  adEnable_ = value;
  dw::PlayerPrefs::SetString("AdEnable", value ? "True" : "False");
  dw::PlayerPrefs::Save();
}

// Loading and showing come with the advertising manager itself; until then
// no advertisement is ever loaded, so none is shown.
void AdMobSdkManager::ShowInterstitialAd(const std::string&) {}
bool AdMobSdkManager::IsRewardedAdAvailable() { return false; }
bool AdMobSdkManager::IsTrigerAdLoaded() { return false; }
void AdMobSdkManager::ShowTrigerAd(const std::string&) {}
void AdMobSdkManager::ShowRewardedAd(const std::string&) {}

void AdMobSdkManager::setReward(RewardType type, int amount, dw::Transform* source) {
  rewardType_ = type;
  rewardAmount_ = amount;
  rewardSource_ = source ? dw::Ref<dw::GameObject>(&source->gameObject()) : dw::Ref<dw::GameObject>();
}

DISHWOLD_COMPONENT(AdMobSdkManager);
