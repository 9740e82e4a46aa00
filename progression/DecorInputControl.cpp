#include "progression/DecorInputControl.hpp"

#include "engine/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "help/RoomHelpGenerator.hpp"
#include "progression/Decoration.hpp"

void DecorInputControl::CustomOnMouseDown() { isSelected = true; }

void DecorInputControl::CustomOnMouseUp(bool hasMoved) {
  const bool tapped = isSelected && !hasMoved;
  isSelected = false;
  if (!tapped || !parentDecor) return;
  RoomHelpGenerator* help = RoomHelpGenerator::Instance.get();
  if (help && help->isShowingHelp) {
    ROOM_HELP_POSTION_ID pos = ROOM_HELP_POSTION_ID::HELP_POS_NONE;
    if (parentDecor->decorId == ROOM_DECOR_ID::R1_Chair) pos = ROOM_HELP_POSTION_ID::HELP_POS_CHAIR_ICON;
    else if (parentDecor->decorId == ROOM_DECOR_ID::R1_Decor_Plant) pos = ROOM_HELP_POSTION_ID::HELP_POS_POT_ICON;
    if (help->IsInValidPress(pos)) return;
  }
  if (IsMarker()) StartCoroutine(SelectRoutine());
  else parentDecor->SelectDecor();
}

dw::Routine DecorInputControl::SelectRoutine() {
  auto& tweens = dw::Tweens::Get();
  transform().localScale({1, 1, 1});
  co_await dw::NextFrame();
  tweens.Scale(transform(), 1.1f, 0.3f);
  co_await dw::Seconds(0.3f);
  tweens.Scale(transform(), 1.0f, 0.1f);
  co_await dw::Seconds(0.1f);
  transform().localScale({1, 1, 1});
  if (parentDecor) parentDecor->SelectDecor();
}

DISHWOLD_COMPONENT(DecorInputControl)
    .field("parentDecor", &DecorInputControl::parentDecor)
    .field("spriteToHightlight", &DecorInputControl::spriteToHightlight)
    .field("backGround", &DecorInputControl::backGround)
    .field("numberCanvasUi", &DecorInputControl::numberCanvasUi)
    .field("numberText", &DecorInputControl::numberText);
