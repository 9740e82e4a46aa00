#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/render/TextLayout.hpp"

namespace dw {

class Canvas;
class RectTransform;

// The vertex list of one element while mesh effects edit it.
class VertexHelper {
 public:
  explicit VertexHelper(Mesh& mesh) : mesh_(mesh), ranges_(mesh.ranges), count_(mesh.vertices.size()) {}
  int currentVertCount() const { return static_cast<int>(mesh_.vertices.size()); }
  // The triangle list (three vertices per triangle).
  void GetUIVertexStream(std::vector<UIVertex>& out) const { out = mesh_.vertices; }
  void Clear() { mesh_.vertices.clear(); }
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices);
  // Puts the texture runs back after the effects (kept when the count is unchanged).
  void Finish();

 private:
  Mesh& mesh_;
  std::vector<Mesh::Range> ranges_;
  size_t count_;
};

// A component that edits the triangles of the element on its object each
// time they are built (gradients and the like).
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// A drawn element of a canvas: colour, material, whether it takes presses.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void raycastTarget(bool r) { raycastTarget_ = r; }
  // False: a press on it is taken from the elements beneath it but handed on
  // to the world's colliders (a dark layer over the scene that keeps the
  // buttons below it from being pressed).
  bool blocksWorld() const { return blocksWorld_; }
  void blocksWorld(bool b) { blocksWorld_ = b; }
  // The material; the default user-interface material when none is set.
  MaterialRef material() const;
  void material(MaterialRef m) { material_ = std::move(m); }
  static MaterialRef defaultMaterial();
  RectTransform& rectTransform() const;
  Canvas* canvas() const;

  // The element's triangles in its local units, after its mesh effects.
  // pixelsPerUnit (screen pixels per local unit) sets the glyph size of texts.
  void BuildMesh(Mesh& out, float pixelsPerUnit = 1);
  virtual void PopulateMesh(Mesh& out, float pixelsPerUnit) = 0;
  // Whether a local point takes a press (inside the rectangle by default).
  virtual bool HitTest(Vector2 local) const;
  // Preferred size for layout groups and size fitters (-1: none).
  virtual float preferredWidth() const { return -1; }
  virtual float preferredHeight() const { return -1; }

  void Awake() override;

  // Configured fields.
  Color color_ = Color::white();
  bool raycastTarget_ = true;
  bool blocksWorld_ = true;
  MaterialRef material_;
  // Set by controls (pressed and disabled looks, toggle marks); multiplies the colour.
  Color transitionTint_ = Color::white();
};

// A picture (or a placeholder) filling the element's rectangle: simple,
// nine-sliced, or filled partly (horizontal, vertical, radial 90/180/360).
class Image : public Graphic {
 public:
  enum class Type : int { Simple = 0, Sliced = 1, Filled = 3 };
  enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  const Sprite& sprite() const { return sprite_; }
  // Changes that may change the preferred size mark the layout.
  void sprite(Sprite s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    MarkLayout();
  }
  void SetSprite(std::string name) { sprite(Sprite(std::move(name))); }
  // A sprite shown instead of the own one (controls' pressed looks); empty for none.
  const Sprite& overrideSprite() const { return overrideSprite_.name.empty() ? sprite_ : overrideSprite_; }
  void overrideSprite(Sprite s) { overrideSprite_ = std::move(s); }
  Type type() const { return type_; }
  void type(Type t) {
    if (t != type_) MarkLayout();
    type_ = t;
  }
  FillMethod fillMethod() const { return fillMethod_; }
  void fillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void fillAmount(float f) { fillAmount_ = math::Clamp01(f); }
  int fillOrigin() const { return fillOrigin_; }
  void fillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void fillClockwise(bool c) { fillClockwise_ = c; }
  bool preserveAspect() const { return preserveAspect_; }
  void preserveAspect(bool p) {
    if (p != preserveAspect_) MarkLayout();
    preserveAspect_ = p;
  }
  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  void PopulateMesh(Mesh& out, float pixelsPerUnit) override;
  float preferredWidth() const override;
  float preferredHeight() const override;

  // Configured fields.
  Sprite sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;

 private:
  Sprite overrideSprite_;
};

// A text in a font, size, colour and alignment, wrapping in its rectangle,
// with rich-text tags (<b>, <i>, <color=...>, <size=N>, <sprite=name>).
class Text : public Graphic {
 public:
  enum class FontStyleKind : int { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
  enum class HorizontalOverflow : int { Wrap = 0, Overflow = 1 };
  enum class VerticalOverflow : int { Truncate = 0, Overflow = 1 };

  const std::string& text() const { return text_; }
  // Changes that may change the preferred size mark the layout.
  void text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    MarkLayout();
  }
  const Font& font() const { return font_; }
  void font(Font f) {
    if (f == font_) return;
    font_ = std::move(f);
    MarkLayout();
  }
  int fontSize() const { return fontSize_; }
  void fontSize(int s) {
    if (s != fontSize_) MarkLayout();
    fontSize_ = s;
  }
  FontStyleKind fontStyle() const { return fontStyle_; }
  void fontStyle(FontStyleKind s) {
    if (s != fontStyle_) MarkLayout();
    fontStyle_ = s;
  }
  TextAnchor alignment() const { return alignment_; }
  void alignment(TextAnchor a) { alignment_ = a; }
  bool supportRichText() const { return supportRichText_; }
  void supportRichText(bool r) { supportRichText_ = r; }
  float lineSpacing() const { return lineSpacing_; }
  void lineSpacing(float l) {
    if (l != lineSpacing_) MarkLayout();
    lineSpacing_ = l;
  }

  // The text laid out in the current rectangle (cached until something changes).
  const TextLayoutResult& layout();
  float preferredWidth() const override;
  float preferredHeight() const override;
  // The preferred sizes another text in a font would have in this one's
  // other settings and rectangle; this one is left as it is (texts are
  // measured ahead so).
  float preferredWidthOf(const std::string& text, const Font& font) const;
  float preferredHeightOf(const std::string& text, const Font& font) const;
  void PopulateMesh(Mesh& out, float pixelsPerUnit) override;

  // Configured fields.
  std::string text_;
  Font font_{"DejaVuSans"};
  int fontSize_ = 30;
  FontStyleKind fontStyle_ = FontStyleKind::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow_ = VerticalOverflow::Overflow;
  float lineSpacing_ = 1;
  bool supportRichText_ = true;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;

 private:
  TextSettings Settings(int size) const;
  float HeightAt(const std::string& text, const Font& font, float width) const;
  // What a kept layout or size was made from. Compared field by field, as
  // fields may be written directly.
  struct Made {
    std::string text, font;
    int fontSize = 0, minSize = 0, maxSize = 0;
    FontStyleKind fontStyle{};
    TextAnchor alignment{};
    HorizontalOverflow horizontalOverflow{};
    VerticalOverflow verticalOverflow{};
    float lineSpacing = 0, width = 0, height = 0;
    bool richText = false, bestFit = false, valid = false;
  };
  bool MadeSo(const Made& m, float w, float h) const;
  void Note(Made& m, float w, float h) const;
  TextLayoutResult layout_;
  Made layoutMade_;
  // Layouts ask the preferred sizes again and again for the same text.
  mutable Made widthMade_, heightMade_;
  mutable float preferredWidth_ = 0, preferredHeight_ = 0;
};

DW_NAMED_ENUM_FIELD(Image::Type, {{"Simple", 0}, {"Sliced", 1}, {"Filled", 3}})
DW_NAMED_ENUM_FIELD(Image::FillMethod,
                    {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}})
DW_NAMED_ENUM_FIELD(Text::FontStyleKind, {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}})
DW_NAMED_ENUM_FIELD(Text::HorizontalOverflow, {{"Wrap", 0}, {"Overflow", 1}})
DW_NAMED_ENUM_FIELD(Text::VerticalOverflow, {{"Truncate", 0}, {"Overflow", 1}})

}  // namespace dw
