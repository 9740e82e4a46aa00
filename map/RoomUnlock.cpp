/*
 * Writes the texts of the room notice and pulses its button when enabled; the OK press asks the
 * map controller to close the panel.
 */
#include "map/RoomUnlock.hpp"

#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "progression/DecorUtils.hpp"

void RoomUnlock::OnEnable() {
  const std::string font = StringConstant::getFont();
  DecorUtils::SetText(tittleText, StringConstant::RoomTittle, font);
  DecorUtils::SetText(messegeText, StringConstant::RoomUnlockMsg, font);
  DecorUtils::SetText(OkText, StringConstant::Ok, font);
  if (startButton) StartCoroutine(DecorUtils::PulseButton(startButton));
}

void RoomUnlock::OkPressed() {
  // The controller is looked up at the press, so without a map the press does nothing.
  if (GameManager* map = GameManager::Instance.get()) map->CloseRoomUnlockPanel();
}

DISHWOLD_COMPONENT(RoomUnlock)
    .field("tittleText", &RoomUnlock::tittleText)
    .field("messegeText", &RoomUnlock::messegeText)
    .field("OkText", &RoomUnlock::OkText)
    .field("startButton", &RoomUnlock::startButton)
    .method("OkPressed", &RoomUnlock::OkPressed);
