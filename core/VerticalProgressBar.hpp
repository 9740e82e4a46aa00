#pragma once
#include "core/ThreeColourBar.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class RectTransform;
}

// The upright patience bar above a customer: full height while the
// countdown is full, shrinking as it runs out.
class VerticalProgressBar : public ThreeColourBar {
 public:
  // Configured fields.
  dw::Ref<dw::RectTransform> greenProgressBar, redProgressBar, yellowProgressBar;
  // The full rectangle, taken from greenProgressBar on the first frame.
  dw::Rect maxRect;

  void Start() override;

  void setCurrentWidth(float current, float max);
  void Reset();

 private:
  void SetHeight(float height);
};
