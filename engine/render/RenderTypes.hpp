#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Registry.hpp"

namespace dw {

// A picture by name: a file under content/sprites/ (PNG or SVG), a frame of a
// sprite sheet there, or, when neither exists, a drawn placeholder.
struct Sprite {
  std::string name;
  Sprite() = default;
  Sprite(std::string n) : name(std::move(n)) {}
  Sprite(const char* n) : name(n ? n : "") {}
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Sprite&) const = default;
};

// A font by name ("DejaVuSans", "NotoSansDevanagari", or a file under
// content/fonts/); unknown names fall back to DejaVuSans.
struct Font {
  std::string name;
  Font() = default;
  Font(std::string n) : name(std::move(n)) {}
  Font(const char* n) : name(n ? n : "") {}
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Font&) const = default;
};

// A shader by name. The renderer knows "Default", "Grayscale" (the grey look
// of locked things) and "Blur" (a tinted menu backdrop); Find gives nothing for
// any other name.
class Shader {
 public:
  static std::shared_ptr<const Shader> Find(const std::string& name);
  const std::string& name() const { return name_; }
  explicit Shader(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

// A material: a shader with named float and colour parameters. Images and
// sprites share a material by reference, as content names it.
class Material {
 public:
  explicit Material(std::shared_ptr<const Shader> shader, std::string name = {});
  static std::shared_ptr<Material> Create(std::shared_ptr<const Shader> shader, std::string name = {});
  // A shared material by name: "Default", "Grayscale", "Blur".
  static std::shared_ptr<Material> Named(const std::string& name);

  const std::string& name() const { return name_; }
  void name(std::string n) { name_ = std::move(n); }
  const std::shared_ptr<const Shader>& shader() const { return shader_; }
  void shader(std::shared_ptr<const Shader> s);
  const std::string& shaderName() const;

  void SetFloat(const std::string& key, float v) { floats_[key] = v; }
  float GetFloat(const std::string& key) const;
  bool HasFloat(const std::string& key) const { return floats_.count(key) != 0; }
  void SetColor(const std::string& key, Color c) { colors_[key] = c; }
  Color GetColor(const std::string& key) const;
  bool HasColor(const std::string& key) const { return colors_.count(key) != 0; }
  int renderQueue() const { return renderQueue_; }
  void renderQueue(int q) { renderQueue_ = q; }

  bool grayscale() const { return shaderName() == "Grayscale"; }

 private:
  std::shared_ptr<const Shader> shader_;
  std::string name_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  int renderQueue_ = 3000;
};
using MaterialRef = std::shared_ptr<Material>;

// One corner of a drawn triangle, in the element's local units.
struct UIVertex {
  Vector2 position;
  Vector2 uv;                           // 0..1 across the sprite's picture
  uint8_t r = 255, g = 255, b = 255, a = 255;
  void color(Color c);
  Color color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // Local pose of a transform: translate, rotate about z, scale; a turn about
  // x or y shows as a narrowing, as a card flip does.
  static Affine2D Local(const Transform& t);
  // The whole chain up to the root.
  static Affine2D World(const Transform& t);
  bool axisAligned() const { return b == 0 && c == 0; }
  Affine2D Inverse() const;
};

// The world matrix of a transform, kept with the transforms up its chain and
// their pose versions: while each still stands where it stood, the kept one
// is what World() would give again. A chain deeper than N is not kept.
template <int N>
struct KeptWorld {
  // `moved` (if given) is set when it had to be worked out anew.
  const Affine2D& Of(const Transform& t, bool* moved = nullptr) {
    if (Holds(t)) return world;
    world = Affine2D::World(t);
    depth = 0;
    int d = 0;
    const Transform* p = &t;
    for (; p && d < N; p = p->parent(), ++d) {
      chain[d] = p;
      poses[d] = p->poseVersion();
    }
    if (!p) depth = d;
    ++made;
    if (moved) *moved = true;
    return world;
  }
  // Counts the times it was worked out: what is made from it can tell it is
  // made from this one.
  uint32_t serial() const { return made; }
  // Whether the kept one is still the transform's.
  bool Holds(const Transform& t) const {
    const Transform* p = &t;
    int i = 0;
    while (p && i < depth && chain[i] == p && poses[i] == p->poseVersion()) {
      p = p->parent();
      ++i;
    }
    return !p && i == depth && depth > 0;
  }

 private:
  Affine2D world;
  int depth = 0;  // 0: nothing kept
  uint32_t made = 0;
  const Transform* chain[N] = {};
  uint64_t poses[N] = {};
};

// Colour derived from a name (placeholders, particles without a picture).
Color ColorFromName(const std::string& name);

// Reads an enumeration from content by its name or its number.
void ReadNamedEnum(int& out, const Json& v, FieldContext& ctx,
                   std::initializer_list<std::pair<const char*, int>> names);
const char* EnumName(int value, std::initializer_list<std::pair<const char*, int>> names);

// Content reads an enumeration by name or number:
//   DW_NAMED_ENUM_FIELD(Canvas::RenderMode, {{"ScreenSpaceOverlay", 0}, {"WorldSpace", 2}})
#define DW_NAMED_ENUM_FIELD(E, ...)                                        \
  template <>                                                             \
  struct FieldTraits<E> {                                                 \
    static void Read(E& out, const Json& v, FieldContext& ctx) {          \
      int m = static_cast<int>(out);                                      \
      ::dw::ReadNamedEnum(m, v, ctx, __VA_ARGS__);                        \
      out = static_cast<E>(m);                                            \
    }                                                                     \
  };

// The sprite names content files give, heard while a content check listens
// (nothing is kept otherwise).
struct SpriteNamesHeard {
  static std::set<std::string>*& Listener() {
    static std::set<std::string>* listener = nullptr;
    return listener;
  }
};

template <>
struct FieldTraits<Sprite> {
  static void Read(Sprite& out, const Json& v, FieldContext& ctx) {
    if (v.is_null()) {
      out = Sprite();
      return;
    }
    if (!v.is_string()) detail::FieldTypeError(ctx, v, "a sprite name");
    out = Sprite(v.get<std::string>());
    if (auto* heard = SpriteNamesHeard::Listener(); heard && !out.name.empty()) heard->insert(out.name);
  }
};
template <>
struct FieldTraits<Font> {
  static void Read(Font& out, const Json& v, FieldContext& ctx) {
    if (v.is_null()) {
      out = Font();
      return;
    }
    if (!v.is_string()) detail::FieldTypeError(ctx, v, "a font name");
    out = Font(v.get<std::string>());
  }
};
// A material: a shared one by name, or {"shader", "floats", "colors", "renderQueue"}.
template <>
struct FieldTraits<MaterialRef> {
  static void Read(MaterialRef& out, const Json& v, FieldContext& ctx);
};

}  // namespace dw
