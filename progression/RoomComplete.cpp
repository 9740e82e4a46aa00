/*
 * Presents a finished room and leads to its reward. RoomEndAnim calls the opener when its
 * animation ends, and enabling the page fills in the points and messages. The button passes
 * control to DecorUIHandler::GiveRoomReward, and the opener checks the reward record, so the page
 * can come back until the reward is recorded.
 */
#include "progression/RoomComplete.hpp"

#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/DecorUtils.hpp"

void RoomComplete::openRoomComplete() {
  const DecorManager* room = DecorManager::Current();
  const int roomId = room ? room->RoomId : 0;
  // Checked before the sounds, so a rewarded room stays silent as well as pageless.
  if (Singleton<GameData>::Instance()->IsRoomDataRewarded(roomId)) return;
  SoundManager& sounds = *Singleton<SoundManager>::Instance();
  sounds.PlaySound(SoundId::WIN_SOUND);
  sounds.PlaySound(SoundId::POPUP_OPEN_CLOSE_SOUND);
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->ShowPage(DECOR_UI::RoomComplete, DECOR_UI_SUB_ITEM::None);
}

std::string RoomComplete::SecondMessage(int roomId) {
  // Room 2 is the last of the three, so this bound has to move if a room is added.
  return roomId >= 2 ? DecorConstants::Reaward_Text2 : DecorConstants::Reaward_Text;
}

void RoomComplete::OnEnable() {
  const DecorManager* room = DecorManager::Current();
  const std::string points = room ? std::to_string(room->totalGiftPoints) + "/" + std::to_string(room->maxGiftPoints) : "";
  // The points use the room's own font, unlike the other texts; without a room or a font the name
  // is empty.
  DecorUtils::SetText(giftBarText, points, room && room->font ? room->font.name : "");
  const std::string font = DecorConstants::getFont();
  DecorUtils::SetText(messegeText1, DecorConstants::Reaward_Text1, font);
  // With no current room the message for room 0 is used.
  DecorUtils::SetText(messegeText2, SecondMessage(room ? room->RoomId : 0), font);
  DecorUtils::SetText(HomeText, DecorConstants::Home, font);
  if (startButton) StartCoroutine(DecorUtils::PulseButton(startButton));
}

void RoomComplete::StartPressed() {
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // The page is not hidden here; what follows the press is up to the handler.
  if (DecorUIHandler* ui = DecorUIHandler::Current()) ui->GiveRoomReward();
}

DISHWOLD_COMPONENT(RoomComplete)
    .field("giftBarText", &RoomComplete::giftBarText)
    .field("messegeText1", &RoomComplete::messegeText1)
    .field("messegeText2", &RoomComplete::messegeText2)
    .field("HomeText", &RoomComplete::HomeText)
    .field("startButton", &RoomComplete::startButton)
    .method("StartPressed", &RoomComplete::StartPressed);
