/*
 * Opens, fills and closes the welcome page of a decor room. The static opener reports the visit
 * and asks the current DecorUIHandler for the page, enabling the page fills in its texts, and the
 * play button hides it through the same handler.
 */
#include "progression/IntroDuction.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/DecorUtils.hpp"
#include "telemetry/CustomAnalytics.hpp"

void IntroDuction::openIntroDuction() {
  const DecorManager* room = DecorManager::Current();
  // With no current room the visit is reported as one to room 0.
  const int roomId = room ? room->RoomId : 0;
  // The event counts rooms from 1 while the name lookup takes the id counted from 0, so room 0 is
  // sent as 1.
  Singleton<CustomAnalytics>::Instance()->RoomDecorOpened(roomId + 1, StringConstant::getRoomEnglishName(roomId));
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->ShowPage(DECOR_UI::IntroDuction, DECOR_UI_SUB_ITEM::None);
}

void IntroDuction::OnEnable() {
  const std::string font = DecorConstants::getFont();
  const DecorManager* room = DecorManager::Current();
  // With 40 of 120 points this reads "40/120"; with no current room it stays empty.
  const std::string points = room ? std::to_string(room->totalGiftPoints) + "/" + std::to_string(room->maxGiftPoints) : "";
  DecorUtils::SetText(giftBarText, points, font);
  DecorUtils::SetText(messegeText, DecorConstants::Finish_renovating_before_event_ends, font);
  DecorUtils::SetText(PlayText, DecorConstants::Play, font);
  if (startButton) StartCoroutine(DecorUtils::PulseButton(startButton));
}

void IntroDuction::StartPressed() {
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->HidePage(DECOR_UI::IntroDuction);
}

DISHWOLD_COMPONENT(IntroDuction)
    .field("giftBarText", &IntroDuction::giftBarText)
    .field("messegeText", &IntroDuction::messegeText)
    .field("PlayText", &IntroDuction::PlayText)
    .field("startButton", &IntroDuction::startButton)
    .method("StartPressed", &IntroDuction::StartPressed);
