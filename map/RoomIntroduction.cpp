/*
 * Writes the texts of the room introduction, pulses its start button, and on a press starts the
 * room help before closing the panel.
 */
#include "map/RoomIntroduction.hpp"

#include "core/StringConstant.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "progression/DecorUtils.hpp"

void RoomIntroduction::OnEnable() {
  const std::string font = StringConstant::getFont();
  DecorUtils::SetText(tittleText, StringConstant::RoomTittle, font);
  DecorUtils::SetText(messegeText, StringConstant::RoomIntroMsg, font);
  DecorUtils::SetText(StartText, StringConstant::Start, font);
  // OnEnable starts the pulse at every showing; without a configured button it is skipped.
  if (startButton) StartCoroutine(DecorUtils::PulseButton(startButton));
}

void RoomIntroduction::StartPressed() {
  MapHelpGenerator& help = *MapHelpGenerator::Instance();
  // The current area is stored before the help is created, so that it is already in place when
  // CreateHelp runs.
  help.tempAreaIndex = LevelDesigner::Instance()->AreaIndex();
  help.CreateHelp(MAP_HELP_ID::HELP_GAME_DECOR_ROOM_HELP);
  if (GameManager* map = GameManager::Instance.get()) map->CloseRoomFTUEPanel();
}

DISHWOLD_COMPONENT(RoomIntroduction)
    .field("tittleText", &RoomIntroduction::tittleText)
    .field("messegeText", &RoomIntroduction::messegeText)
    .field("StartText", &RoomIntroduction::StartText)
    .field("startButton", &RoomIntroduction::startButton)
    .method("StartPressed", &RoomIntroduction::StartPressed);
