#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class RectTransform;
}

// The upright patience bar above a customer: full height while the
// countdown is full, shrinking as it runs out.
class VerticalProgressBar : public dw::Component {
 public:
  static constexpr int GREEN = 0;
  static constexpr int RED = 1;
  static constexpr int YELLOW = 2;

  // Configured fields.
  dw::Ref<dw::RectTransform> greenProgressBar, redProgressBar, yellowProgressBar;
  dw::Ref<dw::GameObject> greenProgressBarObject, redProgressBarObject, yellowProgressBarObject;
  int barType = 0;
  // The full rectangle, taken from greenProgressBar on the first frame.
  dw::Rect maxRect;

  void Start() override;

  float GetProgressBarReducer(float maxTime);
  void setCurrentWidth(float current, float max);
  void Reset();
  int BarType() const { return barType; }
  void BarType(int value);

 private:
  void SetHeight(float height);
};
