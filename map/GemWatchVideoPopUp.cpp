/*
 * Offers gems in return for a rewarded video. Enabling the popup writes its texts, and the watch
 * button hands the reward to the ad manager, starts the ad and closes the popup through
 * GameManager. The amount on the label and the amount granted come from the same GameData call, so
 * they must be changed there together.
 */
#include "map/GemWatchVideoPopUp.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

void GemWatchVideoPopUp::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::FreeGems, font);
  SetMapText(Message, StringConstant::ShortOnGemsMsg, font);
  SetMapText(WatchText, StringConstant::Watch, font);
  // A value of 5 reads "+5".
  SetMapText(ValueText, "+" + std::to_string(GameData::Instance()->WatchVideoGemValue()), font);
}

void GemWatchVideoPopUp::WatchVideoPressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  AdMobSdkManager* ads = AdMobSdkManager::Instance();
  // With no ad ready the press ends after its sound: nothing is reported and the popup stays open.
  if (!ads->IsRewardedAdAvailable()) return;
  // The reward is registered before the ad is shown, so the ad manager already knows what to grant
  // when the video starts.
  ads->setReward(RewardType::GEMS, GameData::Instance()->WatchVideoGemValue(), &transform());
  ads->ShowRewardedAd("FreeGemsWatchVideo");
  CustomAnalytics::Instance()->WatchVideoGem("StoreCloseScreen");
  if (GameManager* map = GameManager::Instance.get()) map->CloseGemsWatchVideoPopUpPanel();
}

void GemWatchVideoPopUp::OnOkPressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (GameManager* map = GameManager::Instance.get()) map->CloseGemsWatchVideoPopUpPanel();
}

DISHWOLD_COMPONENT(GemWatchVideoPopUp)
    .field("Tittle", &GemWatchVideoPopUp::Tittle)
    .field("Message", &GemWatchVideoPopUp::Message)
    .field("WatchText", &GemWatchVideoPopUp::WatchText)
    .field("ValueText", &GemWatchVideoPopUp::ValueText)
    .method("WatchVideoPressed", &GemWatchVideoPopUp::WatchVideoPressed)
    .method("OnOkPressed", &GemWatchVideoPopUp::OnOkPressed);
