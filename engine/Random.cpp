#include "engine/Random.hpp"

namespace dw {

int Mt19937Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
  return static_cast<int>(d(gen_));
}

float Mt19937Random::Range(float minInclusive, float maxInclusive) {
  if (!(maxInclusive > minInclusive)) return minInclusive;
  // Draw on a closed grid so that both ends can come up.
  constexpr uint64_t kSteps = 1u << 24;
  std::uniform_int_distribution<uint64_t> d(0, kSteps);
  double t = static_cast<double>(d(gen_)) / static_cast<double>(kSteps);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

}  // namespace dw
