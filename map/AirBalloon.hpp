#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The balloon drifting across the hub's sky: side to side at a steady
// speed, turning at the edges, and bobbing up and down, in fixed steps.
class AirBalloon : public dw::Component {
 public:
  static constexpr float kStepSeconds = 0.02f;

  // Configured.
  dw::Ref<dw::GameObject> Screen;   // the rectangle it moves in (pivot at its bottom left)
  dw::Ref<dw::GameObject> Balloon;  // the moving object
  float HorizontalSpeed = 1, VerticalSpeed = 1, Amplitude = 1;
  float width = 290, height = 360;
  float ballonWidth = 106, ballonHeight = 173;

  // Run time.
  dw::Vector3 position{0, 0, 0};
  bool reverse = false;  // moving left

  void Start() override;
  void Update() override;
  // One fixed step.
  void Step();

 private:
  float pending_ = 0;
};
