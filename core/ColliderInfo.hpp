#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class AudioSource;
}

// Plays a sound each time the object named "Arrow" (the wheel's pointer)
// begins to touch this one.
class ColliderInfo : public dw::Component {
 public:
  // Configured field.
  dw::Ref<dw::AudioSource> src;

  void OnTriggerEnter2D(dw::GameObject& other) override;
};
