#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class RectTransform;
class ScrollRect;
}  // namespace dw

// The strip of area cards inside the card popup: it scrolls sideways, and
// when the popup opens it brings the newest unlocked area's card into view.
class AreaSelectionScreen : public dw::Component {
 public:
  static inline dw::Ref<AreaSelectionScreen> Instance;
  static void ResetStatics() { Instance.reset(); }

  // Configured fields.
  dw::Ref<dw::ScrollRect> ScrollRectList;       // the view; its width is what shows
  dw::Ref<dw::RectTransform> RectTransformList;  // the strip, its children the cards in area order

  void Awake() override;

  // Asks the cards in order to show the newest unlocked area.
  virtual void SelectArea();
  // Scrolls in steps of the card's width plus 20 until the card lies in view.
  void setItemTobeVisibleInPanel(dw::RectTransform& card);
};
