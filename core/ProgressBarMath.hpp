#pragma once

// Shared arithmetic of the progress widgets. A maximum of 0 counts as a
// countdown that has run out (share 0), never as a division.
namespace progress {
// current / max.
inline float Share(float current, float max) { return max == 0 ? 0.0f : current / max; }
// size x current / max, multiplied first.
inline float Scaled(float size, float current, float max) { return max == 0 ? 0.0f : size * current / max; }
}  // namespace progress
