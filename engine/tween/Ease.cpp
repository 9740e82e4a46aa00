/*
 * Computes easing values and keyframed curves, and reads both from JSON fields. EaseValue settles
 * the ends of the range and hands the inside to Raw, which holds the formulas. An AnimationCurve
 * sorts its keys when built, because Evaluate finds the surrounding pair by binary search and
 * blends it with a cubic. Curve fields either give their tangents or have them worked out by
 * Smooth.
 */
#include "engine/tween/Ease.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Math.hpp"

namespace dw {

namespace {

// Sets how far the Back eases overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
// InOutBack draws each half at half height, so it needs a larger factor to dip by about the same
// 0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of the same steepness. As n is d squared, the first reaches 1 at t = 1/d. The
// later ones have their low points at 0.75, 0.9375 and 0.984375, and meet at 1, so the curve has
// no jumps.
float BounceOut(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// A sine with a period of 0.3 swinging around 1 while its height halves every 0.1 of t. The shift
// of 0.75 makes it start at 0. At t = 1 it is only close to 1.
float ElasticOut(float t) {
  const float c = (2 * math::kPi) / 3;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
}

// The mirror image of ElasticOut, equal to 1 - ElasticOut(1 - t).
float ElasticIn(float t) {
  const float c = (2 * math::kPi) / 3;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}

// Expects t between 0 and 1, as EaseValue ensures. The InOut cases squeeze one shape into each
// half: InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
float Raw(Ease ease, float t) {
  using std::pow;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * math::kPi / 2);
    case Ease::OutSine: return std::sin(t * math::kPi / 2);
    case Ease::InOutSine: return -(std::cos(math::kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * pow(t, 4.0f) : 1 - pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return pow(t, 5.0f);
    case Ease::OutQuint: return 1 - pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * pow(t, 5.0f) : 1 - pow(-2 * t + 2, 5.0f) / 2;
    // Would give about 0.001 at t = 0, so the exact 0 comes from EaseValue.
    case Ease::InExpo: return pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - pow(2.0f, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? pow(2.0f, 20 * t - 10) / 2 : (2 - pow(2.0f, -20 * t + 10)) / 2;
    // The max keeps rounding from putting a negative number under the root, which would give NaN.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                      : (std::sqrt(std::max(0.0f, 1 - pow(-2 * t + 2, 2.0f))) + 1) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * pow(t - 1, 3.0f) + kBack * pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic: return ElasticIn(t);
    case Ease::OutElastic: return ElasticOut(t);
    case Ease::InOutElastic: return t < 0.5f ? ElasticIn(2 * t) / 2 : (ElasticOut(2 * t - 1) + 1) / 2;
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    case Ease::OutBounce: return BounceOut(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
  }
  // A value outside the listed cases behaves as Linear.
  return t;
}

struct NamedEase {
  const char* name;
  Ease ease;
};
// An ease needs an entry here to be read by name, besides its case in Raw.
constexpr NamedEase kNames[] = {
    {"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},   {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic}, {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
};

}  // namespace

float EaseValue(Ease ease, float t) {
  // Written as a negation so that NaN also gives 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return Raw(ease, t);
}

// Matches the exact spelling, case included, and leaves out untouched when nothing matches.
bool EaseFromName(std::string_view name, Ease& out) {
  for (const auto& n : kNames)
    if (name == n.name) {
      out = n.ease;
      return true;
    }
  return false;
}

// A stable sort keeps keys of equal time in the given order, which allows steps: with (1, 5) then
// (1, 9) between other keys, the curve arrives at 5 and goes on from 9.
AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Smooth(std::vector<std::pair<float, float>> points) {
  // Must come before the slopes, which are taken between neighbours in time.
  std::stable_sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Key> keys;
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    Key k{points[i].first, points[i].second, 0, 0};
    auto slope = [&](size_t a, size_t b) {
      float dt = points[b].first - points[a].first;
      // Points at the same time have no finite slope, so they count as flat.
      return dt > 0 ? (points[b].second - points[a].second) / dt : 0.0f;
    };
    // End points use the slope to their one neighbour, inner points the slope across both. For (0,
    // 0), (1, 2), (3, 2) the tangents are 2, 2/3 and 0. A single point gets 0.
    float tangent = 0;
    if (n >= 2) {
      if (i == 0) tangent = slope(0, 1);
      else if (i == n - 1) tangent = slope(n - 2, n - 1);
      else tangent = slope(i - 1, i + 1);
    }
    k.inTangent = k.outTangent = tangent;
    keys.push_back(k);
  }
  return AnimationCurve(std::move(keys));
}

// Holds the first and last values outside the keys, and gives 0 without keys.
float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // For a time strictly between the first and last keys, hi has a key before it and is not the
  // end. Among keys of equal time, the last one becomes a.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *hi;
  const Key& a = *(hi - 1);
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  // Cubic Hermite weights. Tangents are in value per unit of time, so dt scales them to the 0 to 1
  // range of s. Between (0, 0) and (2, 10) with flat tangents, time 0.5 gives s = 0.25 and a value
  // of 1.5625.
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void FieldTraits<AnimationCurve>::Read(AnimationCurve& out, const Json& v, FieldContext& ctx) {
  const char* what = "a curve [[time, value], [time, value, inTangent, outTangent], ...]";
  // No return follows the error calls, so the reads further down count on them leaving the
  // function.
  if (!v.is_array() || v.empty()) detail::FieldTypeError(ctx, v, what);
  bool allPairs = true;
  for (const auto& k : v) {
    if (!k.is_array() || (k.size() != 2 && k.size() != 4)) detail::FieldTypeError(ctx, v, what);
    for (const auto& n : k)
      if (!n.is_number()) detail::FieldTypeError(ctx, v, what);
    if (k.size() == 4) allPairs = false;
  }
  if (allPairs) {
    std::vector<std::pair<float, float>> points;
    for (const auto& k : v) points.emplace_back(k[0].get<float>(), k[1].get<float>());
    out = AnimationCurve::Smooth(std::move(points));
    return;
  }
  std::vector<AnimationCurve::Key> keys;
  for (const auto& k : v) {
    // Reached when some keys have four numbers and this one has two.
    if (k.size() != 4) ctx.Fail("a curve gives tangents for every key or for none");
    keys.push_back({k[0].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>()});
  }
  out = AnimationCurve(std::move(keys));
}

void FieldTraits<Ease>::Read(Ease& out, const Json& v, FieldContext& ctx) {
  // The type is tested first, so a value that is not a string is not converted.
  if (!v.is_string() || !EaseFromName(v.get<std::string>(), out))
    detail::FieldTypeError(ctx, v, "an ease name such as \"OutQuad\"");
}

}  // namespace dw
