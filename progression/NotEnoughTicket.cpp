/*
 * Runs the page for a shortage of tickets, which offers two ways out. The opener asks the current
 * DecorUIHandler for the page, and enabling it fills in the title, message and button texts. One
 * button hides the page and keeps the player in the room, the other leaves the room.
 */
#include "progression/NotEnoughTicket.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/DecorUtils.hpp"

void NotEnoughTicket::openNotEnoughTicket(UNLOCK_TYPE kind) {
  type = kind;
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  // The sound has already played by now, so it is heard even when there is no handler to show the
  // page.
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->ShowPage(DECOR_UI::NotEnoughTickets, DECOR_UI_SUB_ITEM::None);
}

void NotEnoughTicket::OnEnable() {
  const std::string font = DecorConstants::getFont();
  DecorUtils::SetText(TittleText, DecorConstants::NotEnoughTicket, font);
  DecorUtils::SetText(messegeText, DecorConstants::NotEnoughTicketMsg, font);
  DecorUtils::SetText(EarnText, StringConstant::Earn, font);
}

void NotEnoughTicket::backPressed() {
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->HidePage(DECOR_UI::NotEnoughTickets);
}

void NotEnoughTicket::StartPressed() {
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // Hiding the page is not requested here; the whole departure is left to the handler.
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->LeaveRoom(true);
}

DISHWOLD_COMPONENT(NotEnoughTicket)
    .field("TittleText", &NotEnoughTicket::TittleText)
    .field("messegeText", &NotEnoughTicket::messegeText)
    .field("EarnText", &NotEnoughTicket::EarnText)
    .method("backPressed", &NotEnoughTicket::backPressed)
    .method("StartPressed", &NotEnoughTicket::StartPressed);
