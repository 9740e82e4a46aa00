#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Image;
}

// A radial fill on a kitchen machine: empty while the countdown is full,
// full once it has run out. The owner keeps the countdown.
class CircularProgressBar : public dw::Component {
 public:
  static constexpr int GREEN = 0;
  static constexpr int RED = 1;
  static constexpr int YELLOW = 2;

  // Configured fields.
  dw::Ref<dw::Image> greenProgressBar, redProgressBar, yellowProgressBar;
  dw::Ref<dw::GameObject> greenProgressBarObject, redProgressBarObject, yellowProgressBarObject;
  int barType = 0;
  dw::Ref<dw::Image> progressBarBgImge;
  std::vector<dw::Color> progressBarBgColors;  // by bar type

  void Start() override;

  // The frame time; callers lower their countdown by it every frame.
  float GetProgressBarReducer(float maxTime);
  void setCurrentWidth(float current, float max);
  void Reset();
  int BarType() const { return barType; }
  void BarType(int value);

  // The fill last drawn, as computed (above 1 for an overshoot; the images show it full).
  float currentFill() const { return fill_; }

 private:
  void SetFill(float fill);
  float fill_ = 0;
};
