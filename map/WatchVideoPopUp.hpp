#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "telemetry/AdMobSdkManager.hpp"

namespace dw {
class Text;
}

// The hub's free reward: gems or coins for a rewarded video, within the
// country's daily cap of videos.
class WatchVideoPopUp : public dw::Component {
 public:
  static constexpr const char* kPreference = "CurrentRewardedVideoCount";

  // Configured fields.
  dw::Ref<dw::Text> Tittle, GemsTitle, CoinsTitle, GemWatchText, CoinWatchText, GemValueText, CoinValueText;

  void OnEnable() override;
  // A video may be shown: under the cap (or without one) and one is ready.
  static bool IsRewardedVideoAdAvailable();
  void GemWatchVideoPressed();
  void CoinWatchVideoPressed();
  void OnClosePressed();

 private:
  void Watch(RewardType type, int amount, const std::string& placement, bool gems);
};
