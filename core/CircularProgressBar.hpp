#pragma once
#include <vector>

#include "core/ThreeColourBar.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Image;
}

// A radial fill on a kitchen machine: empty while the countdown is full,
// full once it has run out. The owner keeps the countdown.
class CircularProgressBar : public ThreeColourBar {
 public:
  // Configured fields.
  dw::Ref<dw::Image> greenProgressBar, redProgressBar, yellowProgressBar;
  dw::Ref<dw::Image> progressBarBgImge;
  std::vector<dw::Color> progressBarBgColors;  // by bar type

  void Start() override;

  void setCurrentWidth(float current, float max);
  void Reset();
  using ThreeColourBar::BarType;
  // The part of that colour alone, and the background in its colour.
  void BarType(int value);

  // The fill last drawn, as computed (above 1 for an overshoot; the images show it full).
  float currentFill() const { return fill_; }

 private:
  void SetFill(float fill);
  float fill_ = 0;
};
