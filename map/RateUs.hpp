#pragma once
#include "engine/Object.hpp"

// The rate-us popup shown over a won level's result.
class RateUs : public dw::Component {
 public:
  // The close button (and the back key in the level).
  void OnClosePressed();
  // The rate button: never ask again, then the store page.
  void OnRateUsPressed();
};
