#pragma once
#include <cstddef>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Math.hpp"

namespace dw {
class SpriteRenderer;
}

// A customer's answer to a tap: every sprite under its body flashes between
// two tints for 0.3 s, then takes its own colour back. The level's and the
// bonus level's customers share it.
class TapBlink {
 public:
  // Starts the blink on `owner`; a tap during a blink runs it on from its
  // colours, not from the tinted ones.
  void Tap(dw::Component& owner, dw::GameObject& body, const std::vector<dw::Color>& tints);

 private:
  dw::Routine Run(dw::Color first, dw::Color second);
  // Sets the parts from `count` on to the sprites of an object and all below
  // it, moving `count` past them.
  void Gather(const dw::GameObject& o, size_t& count);

  struct Part {
    dw::Ref<dw::SpriteRenderer> sprite;
    dw::Color own;
  };
  bool blinking_ = false;
  float elapsed_ = 0;
  std::vector<Part> parts_;
};
