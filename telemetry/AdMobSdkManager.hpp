#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace dw {
class Ad;
class Ads;
}  // namespace dw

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

// The readable name of a kind ("SHOP_GEMS"), for the log.
const char* RewardTypeName(RewardType type);

// The advertising configuration. The ids are settings of the build
// ("ads.appId", "ads.interstitialUnit", "ads.triggerUnit", "ads.rewardedUnit0" to "2").
class AdsConstant {
 public:
  // Shortest gap between an earlier ad event and a new interstitial.
  static constexpr int64_t MIDDLE_AD_TIME_DELAY = 20000;
  static std::string getInterstitialId();
  static std::string getTriggerAdKey();
  // Unit 2 for 2, unit 1 for 1, unit 0 for any other index.
  static std::string getRewardedId(int index);
  static std::string getAppId();
};

// The advertising manager: consent, one initialisation of the network per
// run, three units kept loaded (interstitial, rewarded video, trigger ad),
// the gap between interstitials, and the payment of watched videos.
class AdMobSdkManager;

// The manager's statics, reset together by tests.
struct AdMobSdkManagerState {
  bool adEnable = false;
  std::optional<bool> isInitialized;  // none: not begun; false: under way; true: done
  std::string sourceLoc = "START";
  bool admobInitDone = false;
  dw::Ref<AdMobSdkManager> instance;
};

class AdMobSdkManager : public Singleton<AdMobSdkManager> {
  using Statics = AdMobSdkManagerState;
  static inline Statics s_;

 public:
  static void ResetStatics() { s_ = Statics{}; }

  // The manager, set on creation.
  static AdMobSdkManager* instance() { return s_.instance.get(); }
  // Source label of the ad shown last; the opened events read it.
  static const std::string& SourceLoc() { return s_.sourceLoc; }
  static bool AdmobInitDone() { return s_.admobInitDone; }
  static std::optional<bool> IsInitialized() { return s_.isInitialized; }

  // The advertisement count of the remote configuration ("AD_COUNT").
  int serverAdCount = 3;

  // Advertisements are on; the setter keeps the choice in the preference "AdEnable".
  static bool AdEnable() { return s_.adEnable; }
  static void IsAdEnable(bool value);
  // Ad-free for good (a sale pack bought); kept in the preference "premiumVesion".
  bool IsPremium() const { return premiumVesion; }
  void IsPremium(bool value);

  void Awake() override;
  void Start() override;
  void Update() override;

  void StartLoadingAd();
  bool IsNetWorkAvailable();
  void InitializeGoogleMobileAds();
  void InitializeGoogleMobileAdsConsent();
  void HandleInitCompleteAction(const std::optional<std::string>& status);
  void RequestAds();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void RequestTriggerAd();
  void ReloadInterstitialAd() { loadInterstitialAd = true; }
  void ReloadTriggerAd() { loadTriggerAd = true; }
  void ReloadRewardedAd() { loadRewardedAd = true; }
  void HandleOnAdClosed();

  // Shows an interstitial when advertisements are on and the minimum gap
  // since the last ad event has passed; source names the caller ("ResultScreen").
  virtual void ShowInterstitialAd(const std::string& source);
  void TryAdMobAd(const std::string& source);
  // A rewarded video is loaded and can be shown.
  virtual bool IsRewardedAdAvailable();
  // The second interstitial, shown when the player taps an ad icon.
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

  // No house advertisement of the network is ever shown.
  bool IsShowingHouseAd() { return false; }
  void HouseAdBackPress() {}
  void showHouseAd() {}

  int64_t lastAdShownTime = 0;  // server-clock ms of the last interstitial shown or ad closed
  bool loadInterstitialAd = false, loadTriggerAd = false, loadRewardedAd = false;

 protected:
  RewardType rewardType_ = RewardType::None;
  int rewardAmount_ = 0;
  dw::Ref<dw::GameObject> rewardSource_;
  bool getReward = false;  // the video shown last was watched to its reward

 private:
  dw::Ads& Network();
  void RegisterEventHandlersForInterstialAds(const std::shared_ptr<dw::Ad>& ad);
  void RegisterEventHandlersForTriggerAds(const std::shared_ptr<dw::Ad>& ad);
  void RegisterEventHandlers(const std::shared_ptr<dw::Ad>& ad);
  // Calls one of the Reload operations after `seconds` of real time, so a
  // frozen level does not hold it back.
  dw::Routine AfterRealSeconds(float seconds, void (AdMobSdkManager::*call)());
  void Pay(int amount, dw::Transform* from);

  bool premiumVesion = false;
  std::shared_ptr<dw::Ad> interstitial, triggerAd, rewardBasedVideo;
  std::string closeReason_;  // why the last video ended without its reward
};
