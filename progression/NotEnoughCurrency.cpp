/*
 * Tells the player which currency is short. The opener keeps the kind in a static, and the page
 * builds its sentence from it when enabled, so the kind must be stored before the page is shown.
 */
#include "progression/NotEnoughCurrency.hpp"

#include "core/SoundManager.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/DecorUtils.hpp"

void NotEnoughCurrency::openNotEnoughCurrency(UNLOCK_TYPE kind) {
  type = kind;
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->ShowPage(DECOR_UI::NotEnoughCurrency, DECOR_UI_SUB_ITEM::None);
}

std::string NotEnoughCurrency::Message(UNLOCK_TYPE kind) {
  std::string currency;
  switch (kind) {
    case UNLOCK_TYPE::TICKETS: currency = DecorConstants::Tickets; break;
    case UNLOCK_TYPE::GEMS: currency = DecorConstants::Gems; break;
    case UNLOCK_TYPE::COINS: currency = DecorConstants::Coins; break;
    // Kinds without a name here, FREE among them, leave the currency empty, so the "XX" is
    // replaced by nothing.
    default: break;
  }
  return DecorUtils::replaceText(DecorConstants::NotEnoughMessege, "XX", currency);
}

// The kind outlives the page, so enabling it without the opener repeats the last one.
void NotEnoughCurrency::OnEnable() { DecorUtils::SetText(messegeText, Message(type), DecorConstants::getFont()); }

void NotEnoughCurrency::backPressed() {
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->HidePage(DECOR_UI::NotEnoughCurrency);
}

DISHWOLD_COMPONENT(NotEnoughCurrency)
    .field("messegeText", &NotEnoughCurrency::messegeText)
    .method("backPressed", &NotEnoughCurrency::backPressed);
