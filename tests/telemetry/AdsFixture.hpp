#pragma once
#include <string>
#include <vector>

#include "core/RewardEngine.hpp"
#include "economy/CharcterShopManager.hpp"
#include "economy/IngameShopManager.hpp"
#include "economy/ShopManager.hpp"
#include "engine/platform/Ads.hpp"
#include "gamedata/GameDataFixture.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "level_ui/IngameGameHudEffect.hpp"
#include "level_ui/ResultScreen.hpp"
#include "level_ui/SoCloseMenu.hpp"
#include "map/StorePages.hpp"
#include "progression/DecorCurrencyManager.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/VexelGameAdManager.hpp"

namespace adstest {

using Calls = std::vector<std::string>;

// The screens a video's reward may call back, each writing what it was told.
class Offer : public SoCloseMenu {
 public:
  Calls* calls = nullptr;
  void Update() override {}
  void OnCustomerVideoWatch() override { calls->push_back("customer"); }
};
class Map : public GameManager {
 public:
  Calls* calls = nullptr;
  void Start() override {}
  void Update() override {}
  void OpenCongratiuationPanel(bool doubled) override {
    calls->push_back(std::string("congratulation ") + (doubled ? "doubled" : "single"));
  }
};
class Outfits : public CharcterShopManager {
 public:
  Calls* calls = nullptr;
  void OnDressVideoWatch(int id) override { calls->push_back("dress " + std::to_string(id)); }
  void OnHairVideoWatch(int id) override { calls->push_back("hair " + std::to_string(id)); }
  void OnHatVideoWatch(int id) override { calls->push_back("hat " + std::to_string(id)); }
  void OnGoggleVideoWatch(int id) override { calls->push_back("goggle " + std::to_string(id)); }
};
class Shop : public ShopManager {
 public:
  Calls* calls = nullptr;
  void OnWatchVideoComplete(int reward) override { calls->push_back("shop " + std::to_string(reward)); }
};
class LevelShop : public IngameShopManager {
 public:
  Calls* calls = nullptr;
  void OnWatchVideoComplete(int reward) override { calls->push_back("level shop " + std::to_string(reward)); }
};
// The room's video callback.
struct Room {
  Calls* calls = nullptr;
  void Told(bool earned) { calls->push_back(std::string("room ") + (earned ? "earned" : "not earned")); }
};

// The real advertising manager over the fake ad network, the save facade of
// the small fixture tables, and a toast that writes what it shows.
class AdsFixture : public gdtest::GameDataFixture {
 protected:
  void SetUp() override {
    GameDataFixture::SetUp();
    game = StartGame();
    game->AddCoins(1000);
    game->AddGems(100);
    dw::PlayerPrefs::SetString("AdEnable", "True");
  }
  void ResetStatics() override {
    GameDataFixture::ResetStatics();
    AdMobSdkManager::ResetStatics();
    ResultScreen::ResetStatics();
    IngameShopManager::ResetStatics();
    ShopManager::ResetStatics();
    CharcterShopManager::ResetStatics();
    GameHudEffect::ResetStatics();
    IngameGameHudEffect::ResetStatics();
  }

  dwtest::FakeAds& network() { return *platform->ads; }
  dwtest::CallLog& calls() { return platform->calls; }

  // The manager as the start-up scene makes it, started, with its units
  // loaded when the network lets them load.
  AdMobSdkManager* StartAds(int frames = 4) {
    ads = Place<AdMobSdkManager>("AdMobSdkManager");
    engine().DontDestroyOnLoad(&ads->gameObject());
    AdMobSdkManager::Instance(ads);
    StepFrames(frames);
    return ads;
  }
  // A rewarded video shown to its end (earned) or closed early, then the
  // tenth of a second before the payment.
  void WatchVideo(RewardType type, int amount, bool earned, dw::Transform* from = nullptr) {
    ads->setReward(type, amount, from);
    ads->ShowRewardedAd("Test");
    Step();  // opened
    if (earned)
      StepSeconds(1.05);  // the fake's video ends after a second
    else
      network().CloseShowing();
    StepSeconds(0.2);
  }
  int64_t Now() { return RewardEngine::getServerCurrentMillis(); }
  bool ShowingInterstitial() {
    auto s = network().showing();
    return s && s->format == dw::AdFormat::Interstitial;
  }

  GameData* game = nullptr;
  AdMobSdkManager* ads = nullptr;
};

}  // namespace adstest
