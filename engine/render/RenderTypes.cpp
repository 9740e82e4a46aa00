/*
 * Holds the value types that drawing and content loading share: shaders, materials, vertex colours
 * and 2D matrices, along with the readers that turn JSON into enumerations and materials. A
 * material named in content comes from the RenderModule's shared store, while one written out as
 * an object is built afresh for that field. Matrices are composed from the transform chain, from
 * the child up to the root. Bad content is reported through the FieldContext.
 */
#include "engine/render/RenderTypes.hpp"

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/render/RenderModule.hpp"

namespace dw {

namespace {
const char* const kShaders[] = {"Default", "Grayscale", "Blur"};
}

// Matches the exact spelling, case included. Each call makes a new object, so compare shaders by
// name and not by pointer.
std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
  for (const char* s : kShaders)
    if (name == s) return std::make_shared<const Shader>(name);
  return nullptr;
}

// A null shader becomes "Default", here and in the setter; shaderName() relies on shader_ never
// being null.
Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : shader_(shader ? std::move(shader) : Shader::Find("Default")), name_(std::move(name)) {}

std::shared_ptr<Material> Material::Create(std::shared_ptr<const Shader> shader, std::string name) {
  return std::make_shared<Material>(std::move(shader), std::move(name));
}

std::shared_ptr<Material> Material::Named(const std::string& name) {
  return Engine::Current().Module<RenderModule>().NamedMaterial(name);
}

void Material::shader(std::shared_ptr<const Shader> s) { shader_ = s ? std::move(s) : Shader::Find("Default"); }

const std::string& Material::shaderName() const { return shader_->name(); }

// A missing key reads as 0, and a missing colour as white; HasFloat and HasColor tell a missing
// value from a stored one.
float Material::GetFloat(const std::string& key) const {
  auto it = floats_.find(key);
  return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& key) const {
  auto it = colors_.find(key);
  return it == colors_.end() ? Color::white() : it->second;
}

void UIVertex::color(Color c) {
  // Clamped before scaling, so 1.5 gives 255 instead of wrapping round; 0.5 gives 127.5, rounded
  // to 128.
  auto byte = [](float f) { return static_cast<uint8_t>(std::lround(math::Clamp01(f) * 255.0f)); };
  r = byte(c.r);
  g = byte(c.g);
  b = byte(c.b);
  a = byte(c.a);
}

Affine2D Affine2D::Local(const Transform& t) {
  Vector3 p = t.localPosition();
  Vector3 e = t.localEulerAngles();
  Vector3 s = t.localScale();
  float sx = s.x, sy = s.y;
  // A turn about y by 60 degrees halves the width; past 90 degrees the cosine is negative and the
  // picture shows mirrored.
  if (e.y != 0) sx *= std::cos(e.y * math::kDeg2Rad);
  if (e.x != 0) sy *= std::cos(e.x * math::kDeg2Rad);
  float cz = 1, sz = 0;
  // Without a turn the sine stays exactly 0, which axisAligned() needs, as it compares b and c
  // with 0.
  if (e.z != 0) {
    cz = std::cos(e.z * math::kDeg2Rad);
    sz = std::sin(e.z * math::kDeg2Rad);
  }
  return {cz * sx, sz * sx, -sz * sy, cz * sy, p.x, p.y};
}

Affine2D Affine2D::World(const Transform& t) {
  Affine2D m = Local(t);
  // The parent goes on the left, so the child's pose applies first: a child at x = 3 under a
  // parent at x = 10 with scale 2 ends up at x = 16.
  for (const Transform* p = t.parent(); p; p = p->parent()) m = Local(*p) * m;
  return m;
}

Affine2D Affine2D::Inverse() const {
  float det = a * d - b * c;
  // A flattened transform, such as one with scale 0, has no inverse; the all-zero map sends every
  // point to the origin.
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Color ColorFromName(const std::string& name) {
  // FNV-1a, then a hue on the colour wheel with a fixed, readable saturation.
  uint32_t h = 2166136261u;
  // Read as unsigned char so that bytes above 127 hash alike whether or not plain char is signed.
  // The 32-bit product is meant to wrap.
  for (unsigned char ch : name) {
    h ^= ch;
    h *= 16777619u;
  }
  // Hue, saturation (0.45 to 0.64) and value (0.70 to 0.89) come from different bits of the hash,
  // so they vary separately.
  float hue = static_cast<float>(h % 360u);
  float s = 0.45f + static_cast<float>((h >> 9) % 20u) / 100.0f;
  float v = 0.70f + static_cast<float>((h >> 17) % 20u) / 100.0f;
  float c = v * s;
  // The second strongest channel: at hue 90 it is half of c, giving red x and green c before m
  // lifts all three.
  float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
  float m = v - c;
  float r = 0, g = 0, b = 0;
  if (hue < 60) r = c, g = x;
  else if (hue < 120) r = x, g = c;
  else if (hue < 180) g = c, b = x;
  else if (hue < 240) g = x, b = c;
  else if (hue < 300) r = x, b = c;
  else r = c, b = x;
  return {r + m, g + m, b + m, 1};
}

// Writes out only on a match. A number must be an integer found in the list, so 2.0 is refused
// like an unknown name, and the message lists the allowed names.
void ReadNamedEnum(int& out, const Json& v, FieldContext& ctx,
                   std::initializer_list<std::pair<const char*, int>> names) {
  if (v.is_number_integer()) {
    int n = v.get<int>();
    for (auto& p : names)
      if (p.second == n) {
        out = n;
        return;
      }
  } else if (v.is_string()) {
    std::string s = v.get<std::string>();
    for (auto& p : names)
      if (s == p.first) {
        out = p.second;
        return;
      }
  }
  std::string allowed;
  for (auto& p : names) allowed += std::string(allowed.empty() ? "" : ", ") + "\"" + p.first + "\"";
  detail::FieldTypeError(ctx, v, ("one of " + allowed).c_str());
}

const char* EnumName(int value, std::initializer_list<std::pair<const char*, int>> names) {
  for (auto& p : names)
    if (p.second == value) return p.first;
  return "?";
}

void FieldTraits<MaterialRef>::Read(MaterialRef& out, const Json& v, FieldContext& ctx) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (v.is_string()) {
    std::string name = v.get<std::string>();
    // Checked here because NamedMaterial would settle for "Default" with just a warning.
    if (!Shader::Find(name)) ctx.Fail("no material named '" + name + "' (known: Default, Grayscale, Blur)");
    out = ctx.engine().Module<RenderModule>().NamedMaterial(name);
    return;
  }
  if (!v.is_object()) detail::FieldTypeError(ctx, v, "a material name or {\"shader\": ...}");
  std::string shaderName = "Default", name;
  // Gathered first, since the shader's key may come after the parameters; the material is made
  // once all keys are read.
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  int queue = 3000;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    if (key == "shader") FieldTraits<std::string>::Read(shaderName, *it, ctx);
    else if (key == "name") FieldTraits<std::string>::Read(name, *it, ctx);
    else if (key == "renderQueue") FieldTraits<int>::Read(queue, *it, ctx);
    else if (key == "floats" || key == "colors") {
      if (!it->is_object()) detail::FieldTypeError(ctx, *it, "an object of named values");
      for (auto p = it->begin(); p != it->end(); ++p) {
        if (key == "floats") FieldTraits<float>::Read(floats[p.key()], *p, ctx);
        else FieldTraits<Color>::Read(colors[p.key()], *p, ctx);
      }
    } else {
      // A misspelt key is reported instead of being passed over.
      ctx.Fail("unknown material member '" + key + "'");
    }
  }
  auto shader = Shader::Find(shaderName);
  if (!shader) ctx.Fail("no shader named '" + shaderName + "'");
  out = Material::Create(shader, name);
  for (auto& [k, f] : floats) out->SetFloat(k, f);
  for (auto& [k, c] : colors) out->SetColor(k, c);
  out->renderQueue(queue);
}

}  // namespace dw
