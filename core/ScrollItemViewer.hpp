#pragma once
#include "engine/Math.hpp"

namespace dw {
class RectTransform;
class ScrollRect;
}  // namespace dw

// Positions of a scroll view's content.
class ScrollItemViewer {
 public:
  // The content position that brings a child of the content into view.
  static dw::Vector2 GetContainerToPositionToBringChildIntoView(dw::ScrollRect& scrollView, dw::RectTransform& child);
};
