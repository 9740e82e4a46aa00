/*
 * Loads and shows interstitial, trigger and rewarded ads, and pays the player for watched videos.
 * StartLoadingAd begins once the network is reachable, obtains consent and initialises the ad
 * network, after which RequestAds loads the three units. Closed or failed ads raise reload flags
 * that Update turns into new requests. For a video, setReward records the prize, ShowRewardedAd
 * plays it, and HandleRewardedAdClosed schedules GiveReward, which calls Pay if the reward was
 * earned. The source label in s_ is shared by all three units and must be set before an ad is
 * shown, since the opened events report it.
 */
#include "telemetry/AdMobSdkManager.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "core/RewardEngine.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "economy/CharcterShopManager.hpp"
#include "economy/IngameShopManager.hpp"
#include "economy/ShopManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Ads.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "level_ui/IngameGameHudEffect.hpp"
#include "level_ui/ResultScreen.hpp"
#include "level_ui/SoCloseMenu.hpp"
#include "map/GameManager.hpp"
#include "map/Toaster.hpp"
#include "progression/DecorCurrencyManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
// Wait after a failed load before that unit's reload flag is raised; the interstitial, trigger and
// rewarded units share it.
constexpr float kReloadSeconds = 10.0f;
// Pause between the closing of a video and GiveReward. The earned flag is read after the pause, so
// a reward callback that arrives just after the closed event still counts.
constexpr float kRewardDelaySeconds = 0.1f;

dw::Settings& BuildSettings() { return dw::Engine::Current().Module<dw::PlatformModule>().settings(); }

// The stored boolean texts "True" and "False", in any case.
bool ParseBool(const std::string& key) {
  std::string text = dw::PlayerPrefs::GetString(key);
  // The unsigned char parameter matters: std::tolower has undefined behaviour for negative values
  // other than EOF, which a plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") return true;
  if (text == "false") return false;
  // Anything else, including an empty text, throws, so callers check HasKey first and must be
  // ready to catch.
  throw std::invalid_argument("The preference " + key + " is not a boolean: \"" + text + "\"");
}

std::string Filled(std::string text, int amount) {
  // Replaces the first "XX" only: "XX coins" with 50 becomes "50 coins". A text without the marker
  // comes back unchanged.
  if (size_t at = text.find("XX"); at != std::string::npos) text.replace(at, 2, std::to_string(amount));
  return text;
}

void Toast(const std::string& text) {
  if (Toaster* toaster = Toaster::Instance()) toaster->ShowToastMessage(text);
}
}  // namespace

const char* RewardTypeName(RewardType type) {
  // There is no default case, so a compiler that checks enum switches can point out a new kind
  // without a name. A value outside the enum reaches the last return.
  switch (type) {
    case RewardType::None: return "None";
    case RewardType::COINS: return "COINS";
    case RewardType::GEMS: return "GEMS";
    case RewardType::ENERGY: return "ENERGY";
    case RewardType::RESULT_COINS: return "RESULT_COINS";
    case RewardType::REWARD_SCREEN_COINS: return "REWARD_SCREEN_COINS";
    case RewardType::REWARD_CUSTOMER: return "REWARD_CUSTOMER";
    case RewardType::REWARD_DRESS: return "REWARD_DRESS";
    case RewardType::REWARD_HAIR: return "REWARD_HAIR";
    case RewardType::REWARD_HAT: return "REWARD_HAT";
    case RewardType::REWARD_GOGGLE: return "REWARD_GOGGLE";
    case RewardType::SHOP_GEMS: return "SHOP_GEMS";
    case RewardType::INGAME_SHOP_GEMS: return "INGAME_SHOP_GEMS";
    case RewardType::SHOP_COINS: return "SHOP_COINS";
    case RewardType::INGAME_SHOP_COINS: return "INGAME_SHOP_COINS";
    case RewardType::DECOR_UNLOCK: return "DECOR_UNLOCK";
  }
  return "an unknown kind";
}

// ------------------------------------------------------------------ configuration

std::string AdsConstant::getInterstitialId() { return BuildSettings().GetString("ads.interstitialUnit"); }
std::string AdsConstant::getTriggerAdKey() { return BuildSettings().GetString("ads.triggerUnit"); }
std::string AdsConstant::getRewardedId(int index) {
  if (index == 2) return BuildSettings().GetString("ads.rewardedUnit2");
  if (index == 1) return BuildSettings().GetString("ads.rewardedUnit1");
  return BuildSettings().GetString("ads.rewardedUnit0");
}
std::string AdsConstant::getAppId() { return BuildSettings().GetString("ads.appId"); }

// ------------------------------------------------------------------ flags

void AdMobSdkManager::IsAdEnable(bool value) {
  s_.adEnable = value;
  // Stored as the text that ParseBool reads back in Start, and saved at once so the choice does
  // not wait for a later save.
  dw::PlayerPrefs::SetString("AdEnable", value ? "True" : "False");
  dw::PlayerPrefs::Save();
}

void AdMobSdkManager::IsPremium(bool value) {
  premiumVesion = value;
  dw::PlayerPrefs::SetString("premiumVesion", value ? "True" : "False");
  dw::PlayerPrefs::Save();
}

// ------------------------------------------------------------------ start-up

void AdMobSdkManager::Awake() { s_.instance = dw::Ref<AdMobSdkManager>(this); }

dw::Ads& AdMobSdkManager::Network() { return engine().Module<dw::PlatformModule>().ads(); }

void AdMobSdkManager::Start() {
  try {
    // A missing key leaves the member at its default, so a first run starts neither premium nor
    // with ads enabled.
    if (dw::PlayerPrefs::HasKey("premiumVesion")) premiumVesion = ParseBool("premiumVesion");
    if (dw::PlayerPrefs::HasKey("AdEnable")) s_.adEnable = ParseBool("AdEnable");
    Network().Configure(true, true);
    StartLoadingAd();
  } catch (const std::exception& e) {
    // Loading still begins from the per-frame step.
    dw::Log::Warning(e.what());
  }
}

bool AdMobSdkManager::IsNetWorkAvailable() { return engine().Module<dw::PlatformModule>().device().IsNetworkReachable(); }

void AdMobSdkManager::StartLoadingAd() {
  // Update calls this each frame while the network is reachable. Being offline returns before the
  // flag is set, so the attempt repeats until a connection exists; after that the flag makes
  // further calls do nothing.
  if (s_.admobInitDone || !IsNetWorkAvailable()) return;
  s_.admobInitDone = true;
  dw::Log::Info("Advertising starts with the application id \"" + AdsConstant::getAppId() + "\"");
  // If consent already allows requests, loading starts without waiting for the gathering below.
  // Both routes may reach InitializeGoogleMobileAds, whose own guard lets one of them through.
  if (Network().consent().CanRequestAds()) InitializeGoogleMobileAds();
  InitializeGoogleMobileAdsConsent();
}

void AdMobSdkManager::InitializeGoogleMobileAdsConsent() {
  // The answer can arrive after this object is gone, so the callback keeps a Ref and tests it
  // before touching the manager. The load callbacks and ad events below follow the same pattern.
  dw::Ref<AdMobSdkManager> self(this);
  Network().consent().GatherConsent([self](const std::string& error) {
    if (!self) return;
    dw::AdConsent& consent = self->Network().consent();
    if (!error.empty())
      dw::Log::Warning("Failed to gather consent with error: " + error);
    else
      dw::Log::Info("Advertising consent: " + consent.ConsentStatus());
    // Checked even after an error, because what decides is whether requests are allowed, not
    // whether this gathering succeeded.
    if (consent.CanRequestAds()) self->InitializeGoogleMobileAds();
  });
}

void AdMobSdkManager::InitializeGoogleMobileAds() {
  // has_value is true both while initialisation is under way (false) and when it is done (true),
  // so testing the contained value instead would allow a second start during the first.
  if (s_.isInitialized.has_value()) return;
  s_.isInitialized = false;
  dw::Ref<AdMobSdkManager> self(this);
  Network().Initialize([self](std::optional<std::string> status) {
    if (self) self->HandleInitCompleteAction(status);
  });
}

void AdMobSdkManager::HandleInitCompleteAction(const std::optional<std::string>& status) {
  if (!status) {
    dw::Log::Error("The advertising network did not initialise; no advertisement this run");
    // Back to "not begun", so a consent answer that comes later may still start initialisation.
    // StartLoadingAd will not, since admobInitDone stays set.
    s_.isInitialized.reset();
    return;
  }
  dw::Log::Info("The advertising network is ready: " + *status);
  s_.isInitialized = true;
  RequestAds();
}

void AdMobSdkManager::Update() {
  // Reload flags raised while offline stay set and are served on the first frame with a
  // connection.
  if (!IsNetWorkAvailable()) return;
  StartLoadingAd();
  if (loadInterstitialAd) {
    // Cleared before the request, so a flag raised again while the request runs is not lost. The
    // two blocks below do the same.
    loadInterstitialAd = false;
    RequestInterstitial();
  }
  if (loadTriggerAd) {
    loadTriggerAd = false;
    RequestTriggerAd();
  }
  if (loadRewardedAd) {
    loadRewardedAd = false;
    RequestRewardBasedVideo();
  }
}

// ------------------------------------------------------------------ loading

void AdMobSdkManager::RequestAds() {
  RequestInterstitial();
  RequestRewardBasedVideo();
  RequestTriggerAd();
}

dw::Routine AdMobSdkManager::AfterRealSeconds(float seconds, void (AdMobSdkManager::*call)()) {
  // The member pointer lets the reloads and the reward payment share this wait. A call through a
  // pointer to a virtual method such as GiveReward still reaches a subclass override.
  co_await dw::RealSeconds(seconds);
  (this->*call)();
}

void AdMobSdkManager::RequestInterstitial() {
  try {
    // The previous ad is destroyed and dropped before the next load, so interstitial stays empty
    // until the callback delivers a new one and nothing can be shown in between.
    if (interstitial) {
      interstitial->Destroy();
      interstitial.reset();
    }
    dw::Ref<AdMobSdkManager> self(this);
    Network().Load(dw::AdFormat::Interstitial, AdsConstant::getInterstitialId(),
                   [self](std::shared_ptr<dw::Ad> ad, const std::string& error) {
                     if (!self) return;
                     if (!ad || !error.empty()) {
                       dw::Log::Warning("interstitial ad failed to load an ad with error : " + error);
                       // Retries run in a loop: failure, ten seconds of real time, the reload
                       // flag, then a new request from Update. Going through the flag means the
                       // retry also waits for a connection.
                       self->StartCoroutine(self->AfterRealSeconds(kReloadSeconds, &AdMobSdkManager::ReloadInterstitialAd));
                       return;
                     }
                     dw::Log::Info("Interstitial ad loaded: " + ad->unitId());
                     self->interstitial = ad;
                     self->RegisterEventHandlersForInterstialAds(ad);
                   });
  } catch (const std::exception& e) {
    dw::Log::Warning(e.what());
  }
}

void AdMobSdkManager::RequestTriggerAd() {
  try {
    if (triggerAd) {
      triggerAd->Destroy();
      triggerAd.reset();
    }
    // The trigger unit uses the interstitial format but has its own id, pointer and reload flag,
    // so showing or losing one does not affect the other's loaded ad.
    dw::Ref<AdMobSdkManager> self(this);
    Network().Load(dw::AdFormat::Interstitial, AdsConstant::getTriggerAdKey(),
                   [self](std::shared_ptr<dw::Ad> ad, const std::string& error) {
                     if (!self) return;
                     if (!ad || !error.empty()) {
                       dw::Log::Warning("triggerAd ad failed to load an ad with error : " + error);
                       self->StartCoroutine(self->AfterRealSeconds(kReloadSeconds, &AdMobSdkManager::ReloadTriggerAd));
                       return;
                     }
                     dw::Log::Info("Trigger ad loaded: " + ad->unitId());
                     self->triggerAd = ad;
                     self->RegisterEventHandlersForTriggerAds(ad);
                   });
  } catch (const std::exception& e) {
    dw::Log::Warning(e.what());
  }
}

void AdMobSdkManager::RequestRewardBasedVideo() {
  try {
    dw::Log::Info("Loading the rewarded ad.");
    if (rewardBasedVideo) {
      rewardBasedVideo->Destroy();
      rewardBasedVideo.reset();
    }
    dw::Ref<AdMobSdkManager> self(this);
    // Index 1 selects the setting "ads.rewardedUnit1"; units 0 and 2 are not requested here.
    Network().Load(dw::AdFormat::Rewarded, AdsConstant::getRewardedId(1),
                   [self](std::shared_ptr<dw::Ad> ad, const std::string& error) {
                     if (!self) return;
                     if (!ad || !error.empty()) {
                       dw::Log::Warning("Rewarded ad failed to load an ad with error : " + error);
                       self->StartCoroutine(self->AfterRealSeconds(kReloadSeconds, &AdMobSdkManager::ReloadRewardedAd));
                       return;
                     }
                     dw::Log::Info("Rewarded ad loaded: " + ad->unitId());
                     self->rewardBasedVideo = ad;
                     self->RegisterEventHandlers(ad);
                   });
  } catch (const std::exception& e) {
    dw::Log::Warning(e.what());
  }
}

// ------------------------------------------------------------------ ad events

void AdMobSdkManager::RegisterEventHandlersForInterstialAds(const std::shared_ptr<dw::Ad>& ad) {
  // The handlers capture the manager and not the ad. The ad owns its handlers, so a shared_ptr to
  // itself inside them would form a cycle and keep it alive.
  dw::Ref<AdMobSdkManager> self(this);
  ad->events.paid = [] {};
  ad->events.impression = [] { dw::Log::Info("Interstitial ad recorded an impression"); };
  ad->events.clicked = [] { dw::Log::Info("Interstitial ad was clicked"); };
  // The label is read when the ad opens, not when the handler is registered, so it names the
  // placement that showed this ad.
  ad->events.opened = [] { CustomAnalytics::Instance()->StaticAdsShown(s_.sourceLoc); };
  ad->events.closed = [self] {
    if (self) self->HandleOnAdClosed();
  };
  ad->events.failedToOpen = [self](const std::string& error) {
    dw::Log::Warning("Interstitial ad failed to open full screen content with error : " + error);
    // An ad that fails to open is treated as closed: it is replaced, and the interstitial gap
    // restarts.
    if (self) self->HandleOnAdClosed();
  };
}

void AdMobSdkManager::RegisterEventHandlersForTriggerAds(const std::shared_ptr<dw::Ad>& ad) {
  dw::Ref<AdMobSdkManager> self(this);
  ad->events.paid = [] {};
  ad->events.impression = [] { dw::Log::Info("Trigger ad recorded an impression"); };
  ad->events.clicked = [] { dw::Log::Info("Trigger ad was clicked"); };
  ad->events.opened = [] { CustomAnalytics::Instance()->TrigerAdsShown(s_.sourceLoc); };
  ad->events.closed = [self] {
    // Only the reload flag is raised. Unlike the other two units, a trigger ad leaves
    // lastAdShownTime alone and so does not postpone the next interstitial.
    if (self) self->loadTriggerAd = true;
  };
  ad->events.failedToOpen = [self](const std::string& error) {
    dw::Log::Warning("triggerAd ad failed to open full screen content with error : " + error);
    if (self) self->loadTriggerAd = true;
  };
}

void AdMobSdkManager::RegisterEventHandlers(const std::shared_ptr<dw::Ad>& ad) {
  dw::Ref<AdMobSdkManager> self(this);
  ad->events.paid = [] {};
  ad->events.impression = [] { dw::Log::Info("Rewarded ad recorded an impression"); };
  ad->events.clicked = [] { dw::Log::Info("Rewarded ad was clicked"); };
  ad->events.opened = [] { CustomAnalytics::Instance()->VideoAdsShown(s_.sourceLoc); };
  ad->events.closed = [self] {
    if (!self) return;
    // Recorded for the log only. If the reward callback follows within the delay, GiveReward sees
    // getReward set and pays regardless of this text.
    if (!self->getReward) self->closeReason_ = "it was closed before its end";
    self->HandleRewardedAdClosed();
  };
  ad->events.failedToOpen = [self](const std::string& error) {
    dw::Log::Warning("Rewarded ad failed to open full screen content with error : " + error);
    if (!self) return;
    self->closeReason_ = "it failed to open (" + error + ")";
    // A failed opening takes the same route as a closing, so a new video is loaded and a pending
    // room unlock still gets its negative answer.
    self->HandleRewardedAdClosed();
  };
}

void AdMobSdkManager::HandleOnAdClosed() {
  // Stamped again at closing, so the gap is counted from the end of the ad rather than from its
  // start.
  lastAdShownTime = RewardEngine::getServerCurrentMillis();
  loadInterstitialAd = true;
}

// ------------------------------------------------------------------ interstitials

void AdMobSdkManager::ShowInterstitialAd(const std::string& source) {
  dw::Log::Info(std::string("Interstitial asked by ") + source + ": premium " + (premiumVesion ? "on" : "off") +
                ", ads " + (s_.adEnable ? "on" : "off"));
  if (premiumVesion || !s_.adEnable) return;
  const int64_t now = RewardEngine::getServerCurrentMillis();
  // With the last event at 100000 ms, a call at 119999 gives 19999 and is refused, while one at
  // 120000 gives exactly 20000 and passes. Closing a rewarded video moves the same time stamp.
  if (now - lastAdShownTime < AdsConstant::MIDDLE_AD_TIME_DELAY) return;
  TryAdMobAd(source);
}

void AdMobSdkManager::TryAdMobAd(const std::string& source) {
  try {
    if (!interstitial || !interstitial->CanShow()) return;
    // Time and label are written before Show, because the opened event reads the label. Premium,
    // the ad switch and the gap are tested in ShowInterstitialAd, so a direct call here bypasses
    // them.
    lastAdShownTime = RewardEngine::getServerCurrentMillis();
    s_.sourceLoc = source;
    interstitial->Show();
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
  }
}

bool AdMobSdkManager::IsTrigerAdLoaded() {
  try {
    return triggerAd && triggerAd->CanShow();
  } catch (const std::exception& e) {
    dw::Log::Warning(e.what());
    return false;
  }
}

void AdMobSdkManager::ShowTrigerAd(const std::string& placement) {
  dw::Log::Info("Trigger ad asked by " + placement);
  try {
    // Neither premium, the ad switch nor the interstitial gap is consulted here; a loaded ad that
    // can be shown is the sole condition.
    if (!triggerAd || !triggerAd->CanShow()) return;
    s_.sourceLoc = placement;
    triggerAd->Show();
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
  }
}

// ------------------------------------------------------------------ rewarded videos

bool AdMobSdkManager::IsRewardedAdAvailable() {
  try {
    return rewardBasedVideo && rewardBasedVideo->CanShow();
  } catch (const std::exception& e) {
    dw::Log::Warning(e.what());
    return false;
  }
}

void AdMobSdkManager::setReward(RewardType type, int amount, dw::Transform* source) {
  // Call this before ShowRewardedAd. The three fields are read when GiveReward runs, so a later
  // call before then would change what the current video pays.
  rewardType_ = type;
  rewardAmount_ = amount;
  // Kept as a Ref because the source may disappear while the video plays; a null source gives an
  // empty Ref, and the payment then runs without a starting point.
  rewardSource_ = source ? dw::Ref<dw::GameObject>(&source->gameObject()) : dw::Ref<dw::GameObject>();
}

void AdMobSdkManager::ShowRewardedAd(const std::string& placement) {
  try {
    if (!rewardBasedVideo || !rewardBasedVideo->CanShow()) return;
    s_.sourceLoc = placement;
    CustomAnalytics::IsShowingAd = true;
    // The earned flag and close reason belong to one showing and are reset before Show, so an
    // earlier video can neither pay for this one nor explain its end.
    getReward = false;
    closeReason_.clear();
    dw::Ref<AdMobSdkManager> self(this);
    rewardBasedVideo->Show([self] {
      if (self) self->getReward = true;
    });
  } catch (const std::exception& e) {
    getReward = false;
    dw::Log::Warning(e.what());
  }
}

void AdMobSdkManager::HandleRewardedAdClosed() {
  dw::Log::Info("Rewarded ad closed");
  lastAdShownTime = RewardEngine::getServerCurrentMillis();
  // The next video is requested from Update and need not wait for the payment, which uses the
  // stored reward fields and not the ad object.
  loadRewardedAd = true;
  // Real time: the in-level shop holds the level at time scale 0 while its video plays.
  StartCoroutine(AfterRealSeconds(kRewardDelaySeconds, &AdMobSdkManager::GiveReward));
}

// Credited and saved at once, so nothing is lost if the game stops while the
// icons fly; the flight only shows the amount.
void AdMobSdkManager::Pay(int amount, dw::Transform* from) {
  // The kind comes from rewardType_ and only the amount and starting point are passed in. Some
  // kinds are credited here; others are forwarded to the screen that asked for the video.
  GameData& game = *GameData::Instance();
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  switch (rewardType_) {
    case RewardType::COINS:
    case RewardType::GEMS: {
      const bool coins = rewardType_ == RewardType::COINS;
      const EFFECT_TYPE kind = coins ? EFFECT_TYPE::COINS : EFFECT_TYPE::GEMS;
      // Only the GEMS kind raises the watched-video count, and it does so before saveData so that
      // count and gems are stored together.
      if (!coins) game.WatchedVideoCount(game.WatchedVideoCount() + 1);
      if (coins)
        game.AddCoins(amount);
      else
        game.AddGems(amount);
      game.saveData();
      // The effect layer is optional. With a starting point the amount flies from it; without one
      // only the effect for that currency plays.
      if (GameHudEffect* layer = GameHudEffect::Insatnce.get()) {
        if (from)
          layer->ShowEffect(from, kind, amount, DIR_TYPE::Y_DIR);
        else
          layer->PlayEffect(kind);
      }
      Toast(Filled(coins ? StringConstant::XX_coins_rewarded : StringConstant::XX_gems_rewarded, amount));
      analytics->logSourceEvent(coins ? CustomAnalytics::Coins_Key : CustomAnalytics::Gems_Key, amount, s_.sourceLoc);
      break;
    }
    case RewardType::ENERGY: {
      game.AddEnergy(amount);
      game.saveData();
      // In a level the energy is shown as SUPPLY on the in-level layer, elsewhere as ENERGY on the
      // general one. Without a layer or a starting point the credit stands and the flight is
      // skipped.
      if (GameData::IsInGame()) {
        if (IngameGameHudEffect* layer = IngameGameHudEffect::Insatnce.get(); layer && from)
          layer->ShowEffect(from, EFFECT_TYPE::SUPPLY, amount, DIR_TYPE::Y_DIR);
      } else if (GameHudEffect* layer = GameHudEffect::Insatnce.get(); layer && from) {
        layer->ShowEffect(from, EFFECT_TYPE::ENERGY, amount, DIR_TYPE::Y_DIR);
      }
      if (auto* panel = engine().FindObjectOfType<IEnergyPanelView>(); panel && panel->IsEnergyPanelOpen())
        panel->RefreshEnergyPanel();
      break;
    }
    case RewardType::RESULT_COINS:
      if (ResultScreen* result = ResultScreen::instance.get()) {
        // An open result screen receives the amount and nothing is credited in this branch. Adding
        // coins here as well could pay twice.
        result->PlayRewardEffect(amount);
      } else {
        dw::Log::Warning("The result closed before its video paid; " + std::to_string(amount) + " coins credited");
        // With no screen to take them, the coins are credited, saved and logged here.
        game.AddCoins(amount);
        game.saveData();
        analytics->logSourceEvent(CustomAnalytics::Coins_Key, amount, s_.sourceLoc);
      }
      break;
    // The amount is not used for this kind; the map only receives the call with true.
    case RewardType::REWARD_SCREEN_COINS:
      if (GameManager* map = GameManager::Instance.get())
        map->OpenCongratiuationPanel(true);
      else
        dw::Log::Warning("The daily bonus closed before its video paid; its doubling is dropped");
      break;
    case RewardType::REWARD_CUSTOMER:
      if (SoCloseMenu* offer = engine().FindObjectOfType<SoCloseMenu>(true))
        offer->OnCustomerVideoWatch();
      else
        dw::Log::Warning("The continue offer closed before its video paid; it is dropped");
      break;
    case RewardType::REWARD_DRESS:
    case RewardType::REWARD_HAIR:
    case RewardType::REWARD_HAT:
    case RewardType::REWARD_GOGGLE: {
      CharcterShopManager* shop = CharcterShopManager::instance.get();
      if (!shop) {
        dw::Log::Warning(std::string("The outfit shop closed before its video paid; ") + RewardTypeName(rewardType_) +
                         " is dropped");
        break;
      }
      // rewardType_ holds one of the four kinds, so exactly one of these calls runs, and the
      // amount is passed to the shop unchanged.
      if (rewardType_ == RewardType::REWARD_DRESS) shop->OnDressVideoWatch(amount);
      if (rewardType_ == RewardType::REWARD_HAIR) shop->OnHairVideoWatch(amount);
      if (rewardType_ == RewardType::REWARD_HAT) shop->OnHatVideoWatch(amount);
      if (rewardType_ == RewardType::REWARD_GOGGLE) shop->OnGoggleVideoWatch(amount);
      break;
    }
    case RewardType::SHOP_GEMS:
    case RewardType::SHOP_COINS:
    case RewardType::INGAME_SHOP_GEMS:
    case RewardType::INGAME_SHOP_COINS: {
      // An in-level kind looks only for the in-level shop and the others only for ShopManager.
      // Each successful hand-over breaks out of the switch, so the code below runs only when the
      // matching shop is missing. INGAME_SHOP_GEMS with 5 and no shop makes gems true and credits
      // 5 gems.
      const bool inLevel = rewardType_ == RewardType::INGAME_SHOP_GEMS || rewardType_ == RewardType::INGAME_SHOP_COINS;
      if (inLevel) {
        if (IngameShopManager* shop = IngameShopManager::instance.get()) {
          shop->OnWatchVideoComplete(amount);
          break;
        }
      } else if (ShopManager* shop = ShopManager::instance.get()) {
        shop->OnWatchVideoComplete(amount);
        break;
      }
      // The shop is gone: the video's currency is still the player's.
      const bool gems = rewardType_ == RewardType::SHOP_GEMS || rewardType_ == RewardType::INGAME_SHOP_GEMS;
      dw::Log::Warning(std::string("The shop closed before its video paid; ") + std::to_string(amount) +
                       (gems ? " gems" : " coins") + " credited");
      if (gems)
        game.AddGems(amount);
      else
        game.AddCoins(amount);
      game.saveData();
      analytics->logSourceEvent(gems ? CustomAnalytics::Gems_Key : CustomAnalytics::Coins_Key, amount, s_.sourceLoc);
      break;
    }
    case RewardType::DECOR_UNLOCK:
      if (GameData::decorCurrencyManager)
        GameData::decorCurrencyManager->OnWatchVideoComplete(true);
      else
        dw::Log::Warning("No room is open to take its unlock video; it is dropped");
      break;
    case RewardType::None:
      dw::Log::Info("A rewarded video was watched with nothing to pay");
      break;
  }
}

void AdMobSdkManager::GiveReward() {
  // Also reached when the video failed to open or was closed early, since every closing schedules
  // this call.
  if (!getReward) {
    dw::Log::Info(std::string("The rewarded video paid nothing (") + RewardTypeName(rewardType_) + "): " +
                  (closeReason_.empty() ? "it was not watched to its end" : closeReason_));
    // The room unlock is the one kind told about an unearned video; for the others the attempt
    // simply ends here.
    if (rewardType_ == RewardType::DECOR_UNLOCK && GameData::decorCurrencyManager)
      GameData::decorCurrencyManager->OnWatchVideoComplete(false);
    return;
  }
  dw::GameObject* source = rewardSource_.get();
  try {
    Pay(rewardAmount_, source ? &source->transform() : nullptr);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Paying a rewarded video failed: ") + e.what());
  }
  // Cleared even when Pay threw, so another GiveReward call cannot pay the same video again. The
  // reward kind and amount stay as they were until the next setReward.
  getReward = false;
}

DISHWOLD_COMPONENT(AdMobSdkManager)
    .method("GiveReward", &AdMobSdkManager::GiveReward)
    .method("ReloadInterstitialAd", &AdMobSdkManager::ReloadInterstitialAd)
    .method("ReloadTriggerAd", &AdMobSdkManager::ReloadTriggerAd)
    .method("ReloadRewardedAd", &AdMobSdkManager::ReloadRewardedAd);
