/*
 * Shows a caller's text on a room page, handing it over in a static string because the opener has
 * no page instance to write to.
 */
#include "progression/MessegePopup.hpp"

#include "core/SoundManager.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/DecorUtils.hpp"

void MessegePopup::openMessegePopup(const std::string& text) {
  // Stored before the page is shown, since OnEnable copies it to the label; the other order could
  // draw the previous message.
  messege = text;
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->ShowPage(DECOR_UI::MessegePopup, DECOR_UI_SUB_ITEM::None);
}

void MessegePopup::OnEnable() { DecorUtils::SetText(messegeText, messege, DecorConstants::getFont()); }

void MessegePopup::backPressed() {
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->HidePage(DECOR_UI::MessegePopup);
}

DISHWOLD_COMPONENT(MessegePopup)
    .field("messegeText", &MessegePopup::messegeText)
    .method("backPressed", &MessegePopup::backPressed);
