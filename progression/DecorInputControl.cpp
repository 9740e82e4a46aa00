/*
 * Turns a press and release on a room item into its selection, and draws the marker that invites
 * the tap. The room's controller calls the press and release methods; an accepted tap reaches the
 * parent item after a short pop from a marker, at once from other objects. Enabling a marker reads
 * its look from the item and the check-mode switch, so later changes show only when it is enabled
 * again.
 */
#include "progression/DecorInputControl.hpp"

#include "engine/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "help/RoomHelpGenerator.hpp"
#include "progression/DecorManager.hpp"
#include "progression/Decoration.hpp"

void DecorInputControl::CustomOnMouseDown() { isSelected = true; }

void DecorInputControl::CustomOnMouseUp(bool hasMoved) {
  const bool tapped = isSelected && !hasMoved;
  // Cleared before the early returns, so a dragged or refused release cannot count towards a later
  // tap.
  isSelected = false;
  if (!tapped || !parentDecor) return;
  RoomHelpGenerator* help = RoomHelpGenerator::Instance.get();
  if (help && help->isShowingHelp) {
    ROOM_HELP_POSTION_ID pos = ROOM_HELP_POSTION_ID::HELP_POS_NONE;
    if (parentDecor->decorId == ROOM_DECOR_ID::R1_Chair) pos = ROOM_HELP_POSTION_ID::HELP_POS_CHAIR_ICON;
    else if (parentDecor->decorId == ROOM_DECOR_ID::R1_Decor_Plant) pos = ROOM_HELP_POSTION_ID::HELP_POS_POT_ICON;
    // During help the tap passes only if the help accepts its position; items other than the chair
    // and the plant ask with HELP_POS_NONE.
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
  // Selection waits for the pop, about 0.4 seconds; the item is tested again because it may be
  // gone by then.
  if (parentDecor) parentDecor->SelectDecor();
}

void DecorInputControl::OnEnable() {
  if (!IsMarker()) return;
  transform().localScale({0, 0, 0});
  StartCoroutine(Appear());
  ShowState();
}

dw::Routine DecorInputControl::Appear() {
  auto& tweens = dw::Tweens::Get();
  tweens.Scale(transform(), 1.1f, 0.3f);
  co_await dw::Seconds(0.3f);
  tweens.Scale(transform(), 1.0f, 0.1f);
  co_await dw::Seconds(0.1f);
}

void DecorInputControl::ShowState() {
  const DecorManager* room = DecorManager::Current();
  const Decoration* item = parentDecor.get();
  auto background = [&](const dw::Sprite& s) {
    if (backGround) backGround->sprite(s);
  };
  auto icon = [&](const dw::Sprite& s) {
    if (spriteToHightlight) spriteToHightlight->sprite(s);
  };
  auto counter = [&](bool shown) {
    if (numberCanvasUi) numberCanvasUi->SetActive(shown);
  };
  // A blink cut short by disabling may have left the icon half transparent, so full opacity is
  // restored first.
  if (spriteToHightlight) {
    dw::Color c = spriteToHightlight->color();
    c.a = 1;
    spriteToHightlight->color(c);
  }
  if (room) background(room->normalBg);
  bool blink = true;
  if (DecorManager::checkMode && item && room) {
    if (item->isLocked) {
      counter(false);
      if (spriteToHightlight) {
        background(item->isAvailable ? room->OrangeBg : room->GreyBg);
        icon(room->lockedImage);
      }
      blink = item->isAvailable;
    } else {
      const int owned = item->VariationsUnlocked(), all = item->MaxVariations();
      counter(true);
      if (numberText) numberText->text(std::to_string(owned) + "/" + std::to_string(all));
      if (spriteToHightlight) {
        // With 2 of 5 owned the counter reads 2/5 on orange; at 5/5 the background turns green.
        background(owned < all ? room->OrangeBg : room->greenBg);
        icon(room->remaikeImage);
      }
    }
  } else {
    counter(false);
    if (item) icon(item->decorIcon);
  }
  if (blink && spriteToHightlight) StartCoroutine(Blink());
}

dw::Routine DecorInputControl::Blink() {
  // One cycle lasts a second; the icon is tested again after the first wait because it may have
  // been destroyed meanwhile.
  while (spriteToHightlight && gameObject().activeInHierarchy()) {
    dw::UiTweens::Fade(*spriteToHightlight, 0.5f, 0.5f);
    co_await dw::Seconds(0.5f);
    if (!spriteToHightlight) break;
    dw::UiTweens::Fade(*spriteToHightlight, 1.0f, 0.5f);
    co_await dw::Seconds(0.5f);
  }
}

DISHWOLD_COMPONENT(DecorInputControl)
    .field("parentDecor", &DecorInputControl::parentDecor)
    .field("spriteToHightlight", &DecorInputControl::spriteToHightlight)
    .field("backGround", &DecorInputControl::backGround)
    .field("numberCanvasUi", &DecorInputControl::numberCanvasUi)
    .field("numberText", &DecorInputControl::numberText);
