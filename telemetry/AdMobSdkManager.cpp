#include "telemetry/AdMobSdkManager.hpp"

#include "economy/ShopManager.hpp"

#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "progression/DecorCurrencyManager.hpp"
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

void AdMobSdkManager::HandleRewardedAdClosed() {
  Invoke([this] { GiveReward(); }, 0.1f, "GiveReward");
}

void AdMobSdkManager::GiveReward() {
  const bool earned = getReward;
  getReward = false;
  // The other rewards are paid by the screens that ask for them, as they come.
  if (rewardType_ == RewardType::DECOR_UNLOCK) {
    if (GameData::decorCurrencyManager) GameData::decorCurrencyManager->OnWatchVideoComplete(earned);
  }
  if (earned && (rewardType_ == RewardType::SHOP_GEMS || rewardType_ == RewardType::SHOP_COINS)) {
    if (ShopManager* shop = ShopManager::instance.get()) shop->OnWatchVideoComplete(rewardAmount_);
  }
}

DISHWOLD_COMPONENT(AdMobSdkManager).method("GiveReward", &AdMobSdkManager::GiveReward);
