#include "bonus/BonusResultCloseConfirmation.hpp"

#include "bonus/BonusResultScreen.hpp"
#include "bonus/BonusUIManager.hpp"
#include "bonus/StartBonusLevel.hpp"
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"

void BonusResultCloseConfirmation::OnEnable() {
  StartBonusLevel::ShowPremiumPrice(IAPText.get());
  if (!pulsing_) StartCoroutine(Pulse());
}

dw::Routine BonusResultCloseConfirmation::Pulse() {
  pulsing_ = true;
  while (IAPButton && IAPButton->activeInHierarchy()) {
    dw::Tweens::Get().Scale(IAPButton->transform(), dw::Vector3{1.05f, 1.05f, 1}, 0.5f);
    co_await dw::Seconds(1.0f);
    if (!IAPButton) break;
    dw::Tweens::Get().Scale(IAPButton->transform(), dw::Vector3{1, 1, 1}, 0.5f);
    co_await dw::Seconds(1.0f);
  }
  pulsing_ = false;
}

void BonusResultCloseConfirmation::Onclose() {
  BonusUIManager& panels = *BonusUIManager::Instance();
  if (!panels.ResultConfirmationOpened) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  panels.OnLeaveBonusGamePlayPressed();
}

void BonusResultCloseConfirmation::OnIap() {
  if (!BonusUIManager::Instance()->ResultConfirmationOpened) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (BonusResultScreen* result = BonusResultScreen::Instance.get()) result->CallIAP(true);
}

DISHWOLD_COMPONENT(BonusResultCloseConfirmation)
    .field("IAPButton", &BonusResultCloseConfirmation::IAPButton)
    .field("IAPText", &BonusResultCloseConfirmation::IAPText)
    .method("Onclose", &BonusResultCloseConfirmation::Onclose)
    .method("OnIap", &BonusResultCloseConfirmation::OnIap);
