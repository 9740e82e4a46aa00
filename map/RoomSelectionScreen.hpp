#pragma once
#include "engine/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

// The room list of the map ("Warm Studio"): a strip of room cards in a
// scroll view, scrolled to the newest room when it shows.
class RoomSelectionScreen : public dw::Component {
 public:
  static inline dw::Ref<RoomSelectionScreen> Instance;
  static void ResetStatics() { Instance.reset(); }

  dw::Ref<dw::Text> Tittle;
  dw::Ref<dw::ScrollRect> ScrollRectList;     // the scroll view
  dw::Ref<dw::RectTransform> RectTransformList;  // the strip of cards, moved to scroll

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;

  // The close button.
  void OnClose();
  // Scrolls the card of the newest open room into view.
  void SelectArea();
  // Moves the strip a card step at a time until the card's rectangle lies
  // inside the view.
  void setItemTobeVisibleInPanel(dw::RectTransform& card);
  // The card's x in the scroll view's own units.
  float PositionInView(const dw::RectTransform& card) const;
};
