#pragma once
#include <string_view>
#include <vector>

#include "engine/Registry.hpp"

namespace dw {

// Easing of a tween's progress: maps elapsed fraction 0..1 to value fraction.
// Every ease gives exactly 0 at 0 and exactly 1 at 1.
enum class Ease : int {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float EaseValue(Ease ease, float t);
// By name as content spells it ("OutQuad"); false when unknown.
bool EaseFromName(std::string_view name, Ease& out);

// A curve of keyframes with Hermite tangents, for easings given as data.
// Outside its first and last key it holds their values.
class AnimationCurve {
 public:
  struct Key {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;
  };
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);
  // Keys whose tangents follow their neighbours (a smooth curve through the points).
  static AnimationCurve Smooth(std::vector<std::pair<float, float>> points);
  static AnimationCurve Linear01() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Key> keys_;  // sorted by time
};

// A curve in content: [[time, value], [time, value, inTangent, outTangent], ...]
// (keys given as two numbers get smooth tangents).
template <>
struct FieldTraits<AnimationCurve> {
  static void Read(AnimationCurve& out, const Json& v, FieldContext& ctx);
};
template <>
struct FieldTraits<Ease> {
  static void Read(Ease& out, const Json& v, FieldContext& ctx);
};

}  // namespace dw
