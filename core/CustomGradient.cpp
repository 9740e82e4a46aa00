/*
 * Recolours the mesh of a user-interface element: the vertices are taken out as a triangle stream,
 * coloured by their place between the lowest and highest coordinate on the chosen axis, and put
 * back. It also reads 8-bit colours from configuration and registers the component's fields and
 * methods by name.
 */
#include "core/CustomGradient.hpp"

#include <algorithm>
#include <cmath>

namespace {
uint8_t AlphaByte(float alpha) {
  // Outside 0 to 1 the byte stops at its ends instead of wrapping.
  float v = std::clamp(alpha * 255.0f, 0.0f, 255.0f);
  return static_cast<uint8_t>(static_cast<int>(v));
}

// Truncates: 0 to 255 at t = 0.5 gives 127. The caller keeps t within 0 to 1, so the result lies
// between the two bytes and fits in one.
uint8_t Blend(uint8_t from, uint8_t to, float t) {
  float v = static_cast<float>(from) + t * (static_cast<float>(to) - static_cast<float>(from));
  return static_cast<uint8_t>(static_cast<int>(v));
}
}  // namespace

void CustomGradient::ModifyMesh(dw::VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  std::vector<dw::UIVertex> vertices;
  vh.GetUIVertexStream(vertices);
  ModifyVertices(vertices);
  vh.Clear();
  vh.AddUIVertexTriangleStream(vertices);
}

void CustomGradient::ModifyVertices(std::vector<dw::UIVertex>& vertices) const {
  if (vertices.empty()) return;
  // The enumeration can hold other ints; for those the vertices keep their colours.
  if (GradientType != Type::Horizontal && GradientType != Type::Vertical) return;
  const bool horizontal = GradientType == Type::Horizontal;
  auto coord = [horizontal](const dw::UIVertex& v) { return horizontal ? v.position.x : v.position.y; };
  float min = coord(vertices.front()), max = min;
  for (const auto& v : vertices) {
    min = std::min(min, coord(v));
    max = std::max(max, coord(v));
  }
  // An element without extent along the axis takes the start of the gradient.
  const float span = max - min;
  for (size_t i = vertices.size(); i-- > 0;) {
    dw::UIVertex& v = vertices[i];
    // With y from 0 to 100 and Offset 0.25, a vertex at 75 gets 0.75 - 0.25 = 0.5. The span test
    // also avoids dividing by zero.
    float t = span > 0 ? (coord(v) - min) / span - Offset : -Offset;
    t = std::clamp(t, 0.0f, 1.0f);
    // t grows with the coordinate, so the vertical case swaps the ends to give the highest y
    // StartColor.
    const Color32& from = horizontal ? StartColor : EndColor;
    const Color32& to = horizontal ? EndColor : StartColor;
    // Replaces the vertex colour, alpha included, instead of multiplying it, so an earlier tint is
    // lost.
    v.r = Blend(from.r, to.r, t);
    v.g = Blend(from.g, to.g, t);
    v.b = Blend(from.b, to.b, t);
    v.a = Blend(from.a, to.a, t);
  }
}

void CustomGradient::SetStartColorAlpha(float alpha) { StartColor.a = AlphaByte(alpha); }
void CustomGradient::SetEndColorAlpha(float alpha) { EndColor.a = AlphaByte(alpha); }

namespace dw {
void FieldTraits<::Color32>::Read(::Color32& out, const Json& v, FieldContext& ctx) {
  const char* what = "a colour [r, g, b(, a)] of 0 to 255, or \"#rrggbb[aa]\"";
  if (v.is_string()) {
    Color c;
    FieldTraits<Color>::Read(c, v, ctx);
    // Rounds to nearest, unlike AlphaByte, so a product just under a whole number does not lose
    // one.
    auto byte = [](float f) { return static_cast<uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    out = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    return;
  }
  // parts has four slots, so a longer array must not get past this check.
  if (!v.is_array() || v.size() < 3 || v.size() > 4) detail::FieldTypeError(ctx, v, what);
  // Three numbers leave alpha at 255, fully opaque.
  uint8_t parts[4] = {255, 255, 255, 255};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number_integer() || v[i].get<int>() < 0 || v[i].get<int>() > 255) detail::FieldTypeError(ctx, v, what);
    parts[i] = static_cast<uint8_t>(v[i].get<int>());
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
}
}  // namespace dw

DISHWOLD_COMPONENT(CustomGradient)
    .field("GradientType", &CustomGradient::GradientType)
    .field("Offset", &CustomGradient::Offset)
    .field("StartColor", &CustomGradient::StartColor)
    .field("EndColor", &CustomGradient::EndColor)
    .method("SetStartColorAlpha", &CustomGradient::SetStartColorAlpha)
    .method("SetEndColorAlpha", &CustomGradient::SetEndColorAlpha);
