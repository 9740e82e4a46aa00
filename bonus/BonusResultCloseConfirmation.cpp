/*
 * Handles the prompt that follows closing the premium offer: one button leaves for the map through
 * BonusUIManager, the other starts the purchase through BonusResultScreen. Both act only while
 * ResultConfirmationOpened is set, so a late press does nothing.
 */
#include "bonus/BonusResultCloseConfirmation.hpp"

#include "bonus/BonusResultScreen.hpp"
#include "bonus/BonusUIManager.hpp"
#include "bonus/IapButtonPulse.hpp"
#include "bonus/StartBonusLevel.hpp"
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"

void BonusResultCloseConfirmation::OnEnable() {
  StartBonusLevel::ShowPremiumPrice(IAPText.get());
  // While the flag is set, showing the prompt again starts no second pulse on the button.
  if (!pulsing_) StartCoroutine(PulseIapButton(IAPButton, pulsing_));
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
  // True makes OnIAPSucess close this prompt before the premium run starts.
  if (BonusResultScreen* result = BonusResultScreen::Instance.get()) result->CallIAP(true);
}

DISHWOLD_COMPONENT(BonusResultCloseConfirmation)
    .field("IAPButton", &BonusResultCloseConfirmation::IAPButton)
    .field("IAPText", &BonusResultCloseConfirmation::IAPText)
    .method("Onclose", &BonusResultCloseConfirmation::Onclose)
    .method("OnIap", &BonusResultCloseConfirmation::OnIap);
