#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class RectTransform;
}

// A single bar of the menus (area cards, daily tasks, downloads): as wide
// as the share of its value.
class HorizontalProgressBar : public dw::Component {
 public:
  // Configured field.
  dw::Ref<dw::RectTransform> greenProgressBar;
  // The full rectangle, taken from greenProgressBar each time the bar is enabled.
  dw::Rect maxRect;

  void OnEnable() override;

  float GetProgressBarReducer(float maxTime);
  void setCurrentWidth(float current, float max);
  // For callers that pass the full width themselves.
  void setCurrentWidth(float currentValue, float maxValue, float maxWidth);
  void Reset();

 private:
  void SetWidth(float width);
};
