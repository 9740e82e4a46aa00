#pragma once
#include <cstdint>
#include <random>

namespace dw {

// The random source. Integer draws include the lower bound and exclude the
// upper one (an empty range gives the lower bound); float draws include both.
// Tests replace it with a scripted source.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  virtual float Range(float minInclusive, float maxInclusive) = 0;
  virtual void Seed(uint64_t seed) = 0;
  // A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
};

class Mt19937Random final : public RandomSource {
 public:
  explicit Mt19937Random(uint64_t seed = 5489u) : gen_(seed) {}
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;
  void Seed(uint64_t seed) override { gen_.seed(seed); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace dw
