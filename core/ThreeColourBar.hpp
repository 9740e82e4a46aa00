#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// What the three countdown bars share (the horizontal bar, the customer's
// upright bar and the machines' ring): a green, a red and a yellow part, one
// shown at a time by barType, and the step their owners count down by.
class ThreeColourBar : public dw::Component {
 public:
  static constexpr int GREEN = 0;
  static constexpr int RED = 1;
  static constexpr int YELLOW = 2;

  // Configured fields.
  dw::Ref<dw::GameObject> greenProgressBarObject, redProgressBarObject, yellowProgressBarObject;
  int barType = 0;

  // The frame time; callers lower their countdown by it every frame.
  float GetProgressBarReducer(float maxTime);
  int BarType() const { return barType; }
  // Shows the part of that colour alone; a value that is no colour shows none.
  void BarType(int value);
};
