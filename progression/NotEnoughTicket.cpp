#include "progression/NotEnoughTicket.hpp"

#include "core/SoundManager.hpp"
#include "progression/DecorUIHandler.hpp"

void NotEnoughTicket::openNotEnoughTicket(UNLOCK_TYPE kind) {
  type = kind;
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->ShowPage(DECOR_UI::NotEnoughTickets, DECOR_UI_SUB_ITEM::None);
}

DISHWOLD_COMPONENT(NotEnoughTicket);
