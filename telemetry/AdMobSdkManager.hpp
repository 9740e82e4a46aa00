#pragma once
#include <string>

#include "core/Singleton.hpp"

// The advertising manager: consent, interstitial and rewarded advertisements.
class AdMobSdkManager : public Singleton<AdMobSdkManager> {
 public:
  // Shows an interstitial when advertisements are on and the minimum gap
  // since the last one has passed; source names the caller ("ResultScreen").
  virtual void ShowInterstitialAd(const std::string& source);
};
