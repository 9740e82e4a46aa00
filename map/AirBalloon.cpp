/*
 * Keeps its own `position` for an object and writes it out after each fixed step, so a place set
 * on the object from elsewhere is overwritten. Start reads the starting place and, when there is a
 * rectangle, its size over the configured one. Update turns frame time into calls of Step.
 */
#include "map/AirBalloon.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/RectTransform.hpp"

void AirBalloon::Start() {
  if (Balloon) position = Balloon->transform().localPosition();
  if (Screen)
    if (auto* rect = Screen->GetComponent<dw::RectTransform>()) {
      const dw::Vector2 size = rect->size();
      width = size.x;
      height = size.y;
    }
}

void AirBalloon::Update() {
  // Fixed steps on the game's clock, however long the frame was.
  pending_ += dw::Time::deltaTime();
  // At most 10 steps run per frame. After a 1 s frame 0.8 s is left over, and the cap below cuts
  // that to one step.
  for (int steps = 0; pending_ >= kStepSeconds && steps < 10; ++steps) {
    pending_ -= kStepSeconds;
    Step();
  }
  pending_ = std::min(pending_, kStepSeconds);
}

void AirBalloon::Step() {
  if (reverse) {
    position.x -= HorizontalSpeed;
    if (position.x <= 0) reverse = false;
  } else {
    position.x += HorizontalSpeed;
    // Turns when the right side touches: width 290 and ballonWidth 106 give x = 184.
    if (position.x + ballonWidth >= width) reverse = true;
  }
  position.y += Amplitude * static_cast<float>(std::sin(dw::Time::realtimeSinceStartup() * VerticalSpeed));
  position.y = std::clamp(position.y, 0.0f, height);
  if (Balloon) Balloon->transform().localPosition(position);
}

DISHWOLD_COMPONENT(AirBalloon)
    .field("Screen", &AirBalloon::Screen)
    .field("Balloon", &AirBalloon::Balloon)
    .field("HorizontalSpeed", &AirBalloon::HorizontalSpeed)
    .field("VerticalSpeed", &AirBalloon::VerticalSpeed)
    .field("Amplitude", &AirBalloon::Amplitude)
    .field("width", &AirBalloon::width)
    .field("height", &AirBalloon::height)
    .field("ballonWidth", &AirBalloon::ballonWidth)
    .field("ballonHeight", &AirBalloon::ballonHeight);
