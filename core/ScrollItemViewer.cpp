/*
 * Works out where a scroll view's content must sit to show one child, by cancelling the combined
 * offset of viewport and child.
 */
#include "core/ScrollItemViewer.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

dw::Vector2 ScrollItemViewer::GetContainerToPositionToBringChildIntoView(dw::ScrollRect& scrollView,
                                                                         dw::RectTransform& child) {
  // Positions are read after the pending layout has run.
  dw::Canvas::ForceUpdateCanvases();
  dw::Vector3 viewport{0, 0, 0};
  if (dw::RectTransform* v = scrollView.viewport()) viewport = v->transform().localPosition();
  dw::Vector3 item = child.transform().localPosition();
  // A viewport at (0, -10) and a child at (50, -300) give (-50, 310).
  return {0 - (viewport.x + item.x), 0 - (viewport.y + item.y)};
}
