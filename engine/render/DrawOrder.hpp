#pragma once
#include <cstdint>

namespace dw {

// Where a thing stands in the stack of what is drawn, by one rule that the
// drawing and the press of the pointer both follow, so that a press goes to
// what the player sees on top: the higher sorting layer, then the higher
// order in the layer, then the nearer to the camera (the smaller world z),
// then the later shown (its sequence, counted as sprites, particles and
// colliders are enabled).
struct DrawOrder {
  int layer = 0;
  int order = 0;
  float z = 0;
  uint64_t sequence = 0;

  // Whether this is drawn before (under) the other.
  bool Below(const DrawOrder& o) const {
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    if (z != o.z) return z > o.z;
    return sequence < o.sequence;
  }
};

}  // namespace dw
