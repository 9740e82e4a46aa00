/*
 * Fills the refill popup's texts in the current language each time it is shown, and passes the OK
 * press to GameManager, which closes it.
 */
#include "map/SupplyGift.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"

void SupplyGift::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::Full_Supply, font);
  SetMapText(Message1, StringConstant::CONGRATULATIONS, font);
  SetMapText(Message2, StringConstant::Refill_Msg1 + "\n" + StringConstant::Refill_Msg2, font);
  SetMapText(Sure, StringConstant::Sure, font);
  instance = this;
}

// Clears the shared reference only if it still points here, so destroying an old popup does not
// unregister a newer one.
void SupplyGift::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void SupplyGift::OnOkPressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // Without a map the press only makes its sound.
  if (GameManager* map = GameManager::Instance.get()) map->CloseSupplyGiftPanel();
}

DISHWOLD_COMPONENT(SupplyGift)
    .field("Tittle", &SupplyGift::Tittle)
    .field("Message1", &SupplyGift::Message1)
    .field("Message2", &SupplyGift::Message2)
    .field("Sure", &SupplyGift::Sure)
    .method("OnOkPressed", &SupplyGift::OnOkPressed);
