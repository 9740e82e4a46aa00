#pragma once
#include "core/ThreeColourBar.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class RectTransform;
}

// A horizontal three-colour bar that fills as the countdown runs out: no
// width while the countdown is full, the full width once it is over.
class ProgressBar : public ThreeColourBar {
 public:
  // Configured fields.
  dw::Ref<dw::RectTransform> greenProgressBar, redProgressBar, yellowProgressBar;
  // The full rectangle, taken from greenProgressBar on the first frame.
  dw::Rect maxRect;

  void Start() override;

  void setCurrentWidth(float current, float max);
  void Reset();

 private:
  void SetWidth(float width);
};
