/*
 * Finds the newest open area's card and shifts the strip until that card shows. SelectArea offers
 * the area's index to each card in turn; the matching card calls back into
 * setItemTobeVisibleInPanel with its own rectangle, which moves the strip.
 */
#include "map/AreaSelectionScreen.hpp"

#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "map/AreaCardManager.hpp"

namespace {
// Far more steps than the strip has cards, so a broken layout cannot hold the frame.
constexpr int kMaxScrollSteps = 100;
}  // namespace

void AreaSelectionScreen::Awake() { Instance = this; }

void AreaSelectionScreen::SelectArea() {
  dw::RectTransform* strip = RectTransformList.get();
  if (!strip) return;
  const int newest = GameData::Instance()->GetUnlockedAreaCardCount() - 1;
  for (dw::Transform* child : strip->transform().children()) {
    // Children without a card component are skipped.
    AreaCardManager* card = child->gameObject().GetComponent<AreaCardManager>();
    if (card && card->ShowArea(newest)) return;
  }
}

void AreaSelectionScreen::setItemTobeVisibleInPanel(dw::RectTransform& card) {
  dw::ScrollRect* view = ScrollRectList.get();
  dw::RectTransform* viewRect = view ? view->gameObject().GetComponent<dw::RectTransform>() : nullptr;
  dw::RectTransform* strip = RectTransformList.get();
  if (!viewRect || !strip) return;
  // Positions are those of the last layout; bring it up to date first.
  dw::Canvas::ForceUpdateCanvases();
  dw::Transform& s = strip->transform();
  // Half the view's width: with a centred pivot the view reaches from -h to h.
  const float h = viewRect->rect().width * 0.5f;
  const float w = card.rect().width;
  const float step = w + 20;
  // The card moves with the strip, so its place must be read again after each move.
  auto xInView = [&] { return viewRect->transform().InverseTransformPoint(card.transform().position()).x; };
  auto move = [&](float dx) {
    const dw::Vector3 p = s.localPosition();
    s.localPosition({p.x + dx, p.y, 0});
  };
  const float x = xInView();
  // With h = 300 and a card 200 wide, a step is 220: x = 700 goes to 480, then 260, and stops. A
  // card at 260 at the outset still sticks out (460 > 300) and takes the single step below.
  if (x > h) {
    float now = x;
    for (int i = 0; now > h && i < kMaxScrollSteps; ++i) {
      move(-step);
      now = xInView();
    }
  } else if (x + w > h) {
    move(-step);
  }
  // Tests the first reading of x, not the place after the moves above.
  if (x < -h) {
    float now = x;
    for (int i = 0; now < -h && i < kMaxScrollSteps; ++i) {
      move(step);
      now = xInView();
    }
  } else if (x - w < -h) {
    move(step);
  }
}

DISHWOLD_COMPONENT(AreaSelectionScreen)
    .field("ScrollRectList", &AreaSelectionScreen::ScrollRectList)
    .field("RectTransformList", &AreaSelectionScreen::RectTransformList);
