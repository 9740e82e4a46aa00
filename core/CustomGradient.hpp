#pragma once
#include <cstdint>
#include <vector>

#include "engine/Registry.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/Graphic.hpp"

// An 8-bit RGBA colour.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
};

// A two-colour gradient over a user-interface element: vertical (the top in
// StartColor, the bottom in EndColor) or horizontal (the left edge in
// StartColor, the right edge in EndColor), pushed along by Offset.
class CustomGradient : public dw::MeshEffect {
 public:
  enum class Type : int { Vertical = 0, Horizontal = 1 };

  // Configured fields.
  Type GradientType = Type::Vertical;
  float Offset = 0;
  Color32 StartColor{255, 255, 255, 255};
  Color32 EndColor{0, 0, 0, 255};

  void ModifyMesh(dw::VertexHelper& vh) override;
  void ModifyVertices(std::vector<dw::UIVertex>& vertices) const;

  // alpha 0 to 1 as the alpha byte (truncated).
  void SetStartColorAlpha(float alpha);
  void SetEndColorAlpha(float alpha);
};

namespace dw {
// [r, g, b] or [r, g, b, a] in 0 to 255, or "#rrggbb[aa]".
template <>
struct FieldTraits<::Color32> {
  static void Read(::Color32& out, const Json& v, FieldContext& ctx);
};
DW_NAMED_ENUM_FIELD(::CustomGradient::Type, {{"Vertical", 0}, {"Horizontal", 1}})
}  // namespace dw
