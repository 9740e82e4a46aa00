#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"

// A constant spin about y of 100 degrees a second.
class Rotate : public dw::Component {
 public:
  // The Euler angles, taken on the first frame; the spin adds to y without wrapping.
  dw::Vector3 angle{0, 0, 0};

  void Start() override;
  void Update() override;
};
