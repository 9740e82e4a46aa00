#pragma once
#include <string>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// What a watched rewarded video pays.
enum class RewardType : int {
  None = -1,
  COINS = 0,
  GEMS = 1,
  ENERGY = 2,
  RESULT_COINS = 3,
  REWARD_SCREEN_COINS = 4,
  REWARD_CUSTOMER = 5,
  REWARD_DRESS = 6,
  REWARD_HAIR = 7,
  REWARD_HAT = 8,
  REWARD_GOGGLE = 9,
  SHOP_GEMS = 10,
  INGAME_SHOP_GEMS = 11,
  SHOP_COINS = 12,
  INGAME_SHOP_COINS = 13,
  DECOR_UNLOCK = 14,
};

// The advertising manager: consent, interstitial and rewarded advertisements.
class AdMobSdkManager : public Singleton<AdMobSdkManager> {
  static inline bool adEnable_ = false;

 public:
  static void ResetStatics() { adEnable_ = false; }

  // The advertisement count of the remote configuration ("AD_COUNT").
  int serverAdCount = 3;

  // Advertisements are on; the setter keeps the choice in the preference "AdEnable".
  static bool AdEnable() { return adEnable_; }
  static void IsAdEnable(bool value);

  // Shows an interstitial when advertisements are on and the minimum gap
  // since the last one has passed; source names the caller ("ResultScreen").
  virtual void ShowInterstitialAd(const std::string& source);
  // A rewarded video is loaded and can be shown.
  virtual bool IsRewardedAdAvailable();
  // The second interstitial, offered by a button of the result.
  virtual bool IsTrigerAdLoaded();
  virtual void ShowTrigerAd(const std::string& placement);
  // What the next watched rewarded video pays; the source's position starts its flight.
  virtual void setReward(RewardType type, int amount, dw::Transform* source);
  virtual void ShowRewardedAd(const std::string& placement);
  // The rewarded video has closed (or failed to open): the pending reward is
  // paid a tenth of a second later.
  virtual void HandleRewardedAdClosed();
  // Pays or forwards the pending reward; a room-unlock video is reported
  // whether or not it was earned.
  virtual void GiveReward();

 protected:
  RewardType rewardType_ = RewardType::None;
  int rewardAmount_ = 0;
  dw::Ref<dw::GameObject> rewardSource_;
  bool getReward = false;  // the video shown last was watched to its reward
};
