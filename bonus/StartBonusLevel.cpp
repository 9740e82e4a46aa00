/*
 * Runs the map's bonus pop-up, choosing its face by FREE_BONUS_LEVEL_AVAILABLE whenever it is
 * enabled. The free button spends that flag, saves it, reports the claim to TimerRewardsEngine and
 * loads the run. The premium button just starts a purchase, and the run loads once OnIAPSucess is
 * called. All three buttons ask Allowed first, so a tutorial step can block them.
 */
#include "bonus/StartBonusLevel.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"

void StartBonusLevel::Start() {
  if (!Instance) Instance = this;
}

void StartBonusLevel::OnEnable() { ShowFace(); }

void StartBonusLevel::ShowPremiumPrice(dw::Text* label) {
  if (!label) return;
  label->font(dw::Font(StringConstant::getEnglishFont()));
  label->text(Purchaser::Instance()->getProdcut(BONUS_GAMEPLAY_PACK).price);
}

void StartBonusLevel::ShowFace() {
  const bool free = VexelConstant::FREE_BONUS_LEVEL_AVAILABLE;
  if (Normal) Normal->SetActive(free);
  if (Premium) Premium->SetActive(!free);
  if (free) return;
  ShowPremiumPrice(IAPText.get());
  // Enabling the pop-up again during a pulse must not start a second one, as both would tween the
  // same scale.
  if (!pulsing_) StartCoroutine(Pulse());
}

dw::Routine StartBonusLevel::Pulse() {
  pulsing_ = true;
  // Visibility is tested once per two-second cycle, so a hidden button can keep the loop going
  // until the cycle ends; a button that is gone is also noticed halfway.
  while (IAPButton && IAPButton->activeInHierarchy()) {
    dw::Tweens::Get().Scale(IAPButton->transform(), dw::Vector3{1.05f, 1.05f, 1}, 0.5f);
    co_await dw::Seconds(0.5f);
    co_await dw::Seconds(0.5f);
    if (!IAPButton) break;
    dw::Tweens::Get().Scale(IAPButton->transform(), dw::Vector3{1, 1, 1}, 0.5f);
    co_await dw::Seconds(0.5f);
    co_await dw::Seconds(0.5f);
  }
  pulsing_ = false;
}

bool StartBonusLevel::Allowed() {
  return !MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_DECOR_ROOM);
}

void StartBonusLevel::close() {
  if (!Allowed()) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // The map's GameManager does the closing; without one, the press is heard and nothing else
  // happens.
  if (GameManager* map = GameManager::Instance.get()) map->CloseBonusPanel();
}

void StartBonusLevel::OnPlayFree() {
  if (!Allowed()) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // A second press ends here, because the first one cleared the flag.
  if (!VexelConstant::FREE_BONUS_LEVEL_AVAILABLE) return;
  // Used up before the scene loads: leaving the run early does not give it back.
  VexelConstant::FREE_BONUS_LEVEL_AVAILABLE = false;
  // Written out before the load begins, so the stored value already agrees with the flag when the
  // scene changes.
  dw::PlayerPrefs::SetString("FREE_BONUS_LEVEL_AVAILABLE", "False");
  dw::PlayerPrefs::Save();
  Singleton<TimerRewardsEngine>::Instance()->rewardClaimed(FREE_BONUS_COUNTDOWN);
  MapScreen::Instance()->LoadBonusGamePlay(false);
}

void StartBonusLevel::OnIAP() {
  if (!Allowed()) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // The store's confirmation grants the pack, which calls OnIAPSucess.
  Purchaser::Instance()->purchase(static_cast<int>(PURCHASE_ID::BONUS_GAMEPLAY_PACK));
}

void StartBonusLevel::OnIAPSucess() { MapScreen::Instance()->LoadBonusGamePlay(true); }

DISHWOLD_COMPONENT(StartBonusLevel)
    .field("Normal", &StartBonusLevel::Normal)
    .field("Premium", &StartBonusLevel::Premium)
    .field("IAPButton", &StartBonusLevel::IAPButton)
    .field("IAPText", &StartBonusLevel::IAPText)
    .method("close", &StartBonusLevel::close)
    .method("OnPlayFree", &StartBonusLevel::OnPlayFree)
    .method("OnIAP", &StartBonusLevel::OnIAP);
