/*
 * Shows the room strip and scrolls it to the newest open room. OnEnable leads to SelectArea, which
 * asks the cards in turn; the matching card calls back into this screen through Instance with the
 * rectangle to bring into view. Awake therefore has to set Instance before the list can scroll.
 */
#include "map/RoomSelectionScreen.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/RoomCardManager.hpp"
#include "progression/DecorUtils.hpp"

namespace {
constexpr float kCardGap = 20;
// A strip moves a card step at a time; more steps than this mean a view narrower than a card.
constexpr int kMaxSteps = 64;
}  // namespace

void RoomSelectionScreen::Awake() { Instance = this; }

void RoomSelectionScreen::OnDestroy() {
  // Another screen may have taken over Instance by now, and its reference must survive.
  if (Instance.get() == this) Instance.reset();
}

void RoomSelectionScreen::OnEnable() {
  DecorUtils::SetText(Tittle, StringConstant::Warm_Studio, StringConstant::getFont());
  SelectArea();
}

void RoomSelectionScreen::OnClose() {
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (GameManager* map = GameManager::Instance.get()) map->CloseRoomCardPanel();
}

void RoomSelectionScreen::SelectArea() {
  if (!RectTransformList) return;
  // The count becomes a card index: with 2 open rooms, the card of room 1 is sought.
  const int room = GameData::Instance()->GetUnlockedRoomCount() - 1;
  for (dw::Transform* child : RectTransformList->transform().children()) {
    auto* card = child->gameObject().GetComponentInChildren<RoomCardManager>(true);
    if (card && card->ShowRoom(room)) return;
  }
}

float RoomSelectionScreen::PositionInView(const dw::RectTransform& card) const {
  const dw::Transform& view = ScrollRectList ? ScrollRectList->transform() : transform();
  card.Sync();
  return view.InverseTransformPoint(card.transform().position()).x;
}

// Measures against half the view width on either side of the view's origin. With a view of 1000, a
// card of 300 and equal scales, a step is 320: a card at 900 goes to 580, then to 260, and stops
// because 260 is not beyond 500.
void RoomSelectionScreen::setItemTobeVisibleInPanel(dw::RectTransform& card) {
  if (!RectTransformList) return;
  auto* viewRect = ScrollRectList ? ScrollRectList->gameObject().GetComponent<dw::RectTransform>() : nullptr;
  const float W = viewRect ? viewRect->rect().width : 0;
  const float w = card.rect().width;
  const float step = w + kCardGap;
  auto move = [&](float dx) {
    dw::Vector2 at = RectTransformList->anchoredPosition();
    RectTransformList->anchoredPosition({at.x + dx, at.y});
  };
  float p = PositionInView(card);
  if (p > W / 2) {
    for (int i = 0; i < kMaxSteps && p > W / 2; ++i) {
      move(-step);
      p = PositionInView(card);
    }
  } else if (p + w > W / 2) {
    move(-step);
    p = PositionInView(card);
  }
  // Uses the position measured after any move to the left, so the left edge is checked against
  // where the card now stands.
  if (p < -W / 2) {
    for (int i = 0; i < kMaxSteps && p < -W / 2; ++i) {
      move(step);
      p = PositionInView(card);
    }
  } else if (p - w < -W / 2) {
    move(step);
  }
}

DISHWOLD_COMPONENT(RoomSelectionScreen)
    .field("Tittle", &RoomSelectionScreen::Tittle)
    .field("ScrollRectList", &RoomSelectionScreen::ScrollRectList)
    .field("RectTransformList", &RoomSelectionScreen::RectTransformList)
    .method("OnClose", &RoomSelectionScreen::OnClose);
