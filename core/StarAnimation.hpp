#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

// A star that flies to its place, pops and chimes each time it is shown,
// and goes back to where it started when hidden.
class StarAnimation : public dw::Component {
 public:
  // Configured fields.
  dw::Vector3 StartPosition{0, 0, 0};
  dw::Ref<dw::GameObject> TargetPosition;

  void OnEnable() override;
  void OnDisable() override;

 private:
  dw::Routine Animate();
};
