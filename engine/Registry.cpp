/*
 * Reads JSON content values into typed component fields and keeps the table of component classes
 * behind them. Each reader checks the shape of its value first and reports a mismatch through
 * FieldContext::Fail, which throws, so a bad value never reaches the field. References to objects
 * are only queued while reading; ResolveAll assigns them once the whole tree exists. Field and
 * method look-ups start at the class itself and climb its registered bases through the registry.
 */
#include "engine/Registry.hpp"

#include <algorithm>
#include <cctype>

#include "engine/Engine.hpp"

namespace dw {

void FieldContext::Fail(const std::string& message) const {
  const std::string& at = Where();
  throw ContentError(file_ + ": " + (at.empty() ? std::string("(top)") : at) + ": " + message);
}

// The current path is copied now, because reading will have moved on by the time a broken
// reference is reported.
void FieldContext::ResolveLater(std::string path, std::function<void(GameObject*)> assign) {
  pending_.push_back({std::move(path), Where(), std::move(assign)});
}

void FieldContext::ResolveAll(const std::function<GameObject*(const std::string&)>& lookup) {
  // The list is taken out first, so a callback that queues another reference cannot disturb the
  // loop; such an entry waits for the next ResolveAll.
  auto pending = std::move(pending_);
  pending_.clear();
  // Where() prefers whereRef, so leaving it set would hide the path restored for each reference
  // below.
  whereRef = nullptr;
  for (auto& p : pending) {
    where = p.where;
    GameObject* o = lookup(p.path);
    if (!o) Fail("broken reference: no object at path '" + p.path + "'");
    // The callback made for a Ref field writes through the field's address, so the field must not
    // have moved since it was read.
    p.assign(o);
  }
}

void FieldContext::RequireTemplate(const std::string& name) {
  if (!engine_.content().Exists("templates/" + name + ".json")) Fail("no template named '" + name + "'");
}

StructReader::StructReader(const Json& value, FieldContext& ctx) : value_(value), ctx_(ctx) {
  if (!value.is_object()) detail::FieldTypeError(ctx, value, "an object");
}

// Call this after the last member: keys count as known once asked for, whether or not the object
// held them.
void StructReader::Finish() {
  for (auto it = value_.begin(); it != value_.end(); ++it)
    if (std::find(seen_.begin(), seen_.end(), it.key()) == seen_.end()) ctx_.Fail("unknown member '" + it.key() + "'");
}

namespace detail {
void FieldTypeError(FieldContext& ctx, const Json& v, const char* expected) {
  std::string text = v.dump();
  // Longer text is cut to 57 characters plus the dots, 60 in all.
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  ctx.Fail(std::string("expected ") + expected + ", found " + text);
}

RoutineHandle StartRoutineOn(Component& c, Routine r) { return c.StartCoroutine(std::move(r)); }
}  // namespace detail

namespace {
// Two to four numbers (read into a fixed array: these are read for most objects built).
struct Floats {
  float v[4] = {0, 0, 0, 0};
  size_t size = 0;
  // The count is checked before anything is stored; maxCount must not exceed 4, the size of the
  // array.
  Floats(const Json& j, FieldContext& ctx, size_t minCount, size_t maxCount, const char* what) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) detail::FieldTypeError(ctx, j, what);
    for (const auto& e : j) {
      if (!e.is_number()) detail::FieldTypeError(ctx, j, what);
      v[size++] = e.get<float>();
    }
  }
  float operator[](size_t i) const { return v[i]; }
};
}  // namespace

void FieldTraits<Vector2>::Read(Vector2& out, const Json& v, FieldContext& ctx) {
  Floats f(v, ctx, 2, 2, "[x, y]");
  out = {f[0], f[1]};
}

void FieldTraits<Vector3>::Read(Vector3& out, const Json& v, FieldContext& ctx) {
  Floats f(v, ctx, 2, 3, "[x, y] or [x, y, z]");
  out = {f[0], f[1], f.size > 2 ? f[2] : 0.0f};
}

void FieldTraits<Color>::Read(Color& out, const Json& v, FieldContext& ctx) {
  if (v.is_string()) {
    // "#rrggbb" or "#rrggbbaa"
    std::string s = v.get<std::string>();
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               std::all_of(s.begin() + 1, s.end(), [](unsigned char ch) { return std::isxdigit(ch) != 0; });
    if (hex) {
      try {
        unsigned long x = std::stoul(s.substr(1), nullptr, 16);
        // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, read as 1, 128/255, 0 and
        // 1.
        if (s.size() == 7) x = (x << 8) | 0xff;
        out = {((x >> 24) & 0xff) / 255.0f, ((x >> 16) & 0xff) / 255.0f, ((x >> 8) & 0xff) / 255.0f,
               (x & 0xff) / 255.0f};
        return;
      } catch (...) {
      }
    }
    detail::FieldTypeError(ctx, v, "a colour \"#rrggbb[aa]\" or [r, g, b, a]");
  }
  Floats f(v, ctx, 3, 4, "a colour \"#rrggbb[aa]\" or [r, g, b, a]");
  // Array components are taken as they stand, without the division by 255 used for hex digits.
  out = {f[0], f[1], f[2], f.size > 3 ? f[3] : 1.0f};
}

void FieldTraits<Template>::Read(Template& out, const Json& v, FieldContext& ctx) {
  if (v.is_null()) {
    out = {};
    return;
  }
  std::string name;
  if (v.is_string()) {
    name = v.get<std::string>();
  } else if (v.is_object() && v.size() == 1 && v.contains("template") && v["template"].is_string()) {
    name = v["template"].get<std::string>();
  } else {
    detail::FieldTypeError(ctx, v, "{\"template\": \"Name\"}");
  }
  // An empty name, like null, means no template and skips the check.
  if (!name.empty()) ctx.RequireTemplate(name);
  out = Template{name};
}

// Looked up at each call rather than stored, so a base may be registered after the classes derived
// from it.
const ComponentClass* ComponentClass::baseClass() const {
  return base ? ComponentRegistry::Get().Find(*base) : nullptr;
}

bool ComponentClass::IsOrDerivesFrom(std::string_view className) const {
  for (const ComponentClass* c = this; c; c = c->baseClass())
    if (c->name == className) return true;
  return false;
}

// The nearest class wins, so a derived class can replace a base's setter of the same name.
const FieldSetter* ComponentClass::FindField(std::string_view field) const {
  for (const ComponentClass* c = this; c; c = c->baseClass())
    if (auto it = c->fields.find(field); it != c->fields.end()) return &it->second;
  return nullptr;
}

const MethodFn* ComponentClass::FindMethod(std::string_view method) const {
  for (const ComponentClass* c = this; c; c = c->baseClass())
    if (auto it = c->methods.find(method); it != c->methods.end()) return &it->second;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Get() {
  // Built on first use, so static registrations in other source files can run in any order.
  static ComponentRegistry registry;
  return registry;
}

ComponentClass& ComponentRegistry::Add(std::string name, std::type_index type) {
  // Adding a name again reuses its entry, so pointers to the class stay valid and its fields and
  // methods are kept.
  auto& slot = byName_[name];
  if (!slot) slot = std::make_unique<ComponentClass>();
  slot->name = std::move(name);
  slot->type = type;
  byType_[type] = slot.get();
  return *slot;
}

const ComponentClass* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentClass* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [n, _] : byName_) out.push_back(n);
  return out;
}

}  // namespace dw
