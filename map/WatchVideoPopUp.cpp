/*
 * Offers gems or coins for a rewarded video. Both buttons go through Watch, which checks the cap
 * and the ad, uses up one video, registers the reward, shows the ad, reports the press and closes
 * the popup.
 */
#include "map/WatchVideoPopUp.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
void PlayButton() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }
}  // namespace

// The amounts are read from GameData at each showing, and again at the press, so the label and the
// reward have the same source.
void WatchVideoPopUp::OnEnable() {
  const std::string font = StringConstant::getFont();
  GameData* game = GameData::Instance();
  SetMapText(Tittle, StringConstant::FREE + " " + StringConstant::Reward, font);
  SetMapText(GemsTitle, StringConstant::Gems, font);
  SetMapText(CoinsTitle, StringConstant::Coins, font);
  SetMapText(GemWatchText, StringConstant::Watch, font);
  SetMapText(CoinWatchText, StringConstant::Watch, font);
  SetMapText(GemValueText, "+" + std::to_string(game->WatchVideoGemValue()), font);
  SetMapText(CoinValueText, "+" + std::to_string(game->WatchVideoCoinValue()), font);
}

bool WatchVideoPopUp::IsRewardedVideoAdAvailable() {
  // A country count of -1 means no cap. With a cap, 0 videos left gives false without asking the
  // ad manager.
  const bool underCap =
      VexelConstant::CountryWiseRewardedVideoCount == -1 || VexelConstant::CurrentRewardedVideoCount > 0;
  return underCap && AdMobSdkManager::Instance()->IsRewardedAdAvailable();
}

// When no video can be shown, the press only clicks: nothing is counted and the popup stays open.
void WatchVideoPopUp::Watch(RewardType type, int amount, const std::string& placement, bool gems) {
  PlayButton();
  if (!IsRewardedVideoAdAvailable()) return;
  // The video is counted before it is shown, not when it is finished. With 3 left, the counter
  // becomes 2 and "2" is saved at once; without a cap nothing is written.
  if (VexelConstant::CountryWiseRewardedVideoCount != -1 && VexelConstant::CurrentRewardedVideoCount > 0) {
    VexelConstant::CurrentRewardedVideoCount -= 1;
    dw::PlayerPrefs::SetString(kPreference, std::to_string(VexelConstant::CurrentRewardedVideoCount));
    dw::PlayerPrefs::Save();
  }
  AdMobSdkManager* ads = AdMobSdkManager::Instance();
  // The reward is set before the ad is shown, so the ad manager knows it by the time the video
  // ends.
  ads->setReward(type, amount, &transform());
  ads->ShowRewardedAd(placement);
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  // The flag only picks the analytics event; what is paid depends on type and amount.
  if (gems) analytics->WatchVideoGem("VideoScreen");
  else analytics->WatchVideoCoin("VideoScreen");
  if (GameManager* map = GameManager::Instance.get()) map->CloseWatchVideoPopUpPanel();
}

void WatchVideoPopUp::GemWatchVideoPressed() {
  Watch(RewardType::GEMS, GameData::Instance()->WatchVideoGemValue(), "VideoScreenGemsWatchVideo", true);
}

void WatchVideoPopUp::CoinWatchVideoPressed() {
  Watch(RewardType::COINS, GameData::Instance()->WatchVideoCoinValue(), "VideoScreenCoinsWatchVideo", false);
}

void WatchVideoPopUp::OnClosePressed() {
  PlayButton();
  if (GameManager* map = GameManager::Instance.get()) map->CloseWatchVideoPopUpPanel();
}

DISHWOLD_COMPONENT(WatchVideoPopUp)
    .field("Tittle", &WatchVideoPopUp::Tittle)
    .field("GemsTitle", &WatchVideoPopUp::GemsTitle)
    .field("CoinsTitle", &WatchVideoPopUp::CoinsTitle)
    .field("GemWatchText", &WatchVideoPopUp::GemWatchText)
    .field("CoinWatchText", &WatchVideoPopUp::CoinWatchText)
    .field("GemValueText", &WatchVideoPopUp::GemValueText)
    .field("CoinValueText", &WatchVideoPopUp::CoinValueText)
    .method("GemWatchVideoPressed", &WatchVideoPopUp::GemWatchVideoPressed)
    .method("CoinWatchVideoPressed", &WatchVideoPopUp::CoinWatchVideoPressed)
    .method("OnClosePressed", &WatchVideoPopUp::OnClosePressed);
