#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Json.hpp"
#include "engine/Object.hpp"

namespace dw {

// A fault in a content file: names the file and the object path.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A reference to an object template by name ({"template": "Name"} in content).
struct Template {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Template&) const = default;
};

class FieldContext;

template <class T, class Enable = void>
struct FieldTraits;  // Read(T& out, const Json& value, FieldContext& ctx)

// State of reading one content file: where we are, and the object
// references that are resolved once the whole tree exists.
class FieldContext {
 public:
  FieldContext(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}
  Engine& engine() const { return engine_; }
  const std::string& file() const { return file_; }
  std::string where;  // object path being read, for messages
  // When set, the path for messages (a prepared one, so none is made per field).
  const std::string* whereRef = nullptr;
  const std::string& Where() const { return whereRef ? *whereRef : where; }

  [[noreturn]] void Fail(const std::string& message) const;
  // Queues a look-up of an object by path, run once the tree is built.
  void ResolveLater(std::string path, std::function<void(GameObject*)> assign);
  // Resolution of every queued reference against the roots of the file.
  void ResolveAll(const std::function<GameObject*(const std::string&)>& lookup);
  // Checks that a template exists.
  void RequireTemplate(const std::string& name);

 private:
  struct Pending {
    std::string path, where;
    std::function<void(GameObject*)> assign;
  };
  Engine& engine_;
  std::string file_;
  std::vector<Pending> pending_;
};

// Reads a JSON object into a struct, member by member; Finish reports members
// the struct does not know.
class StructReader {
 public:
  StructReader(const Json& value, FieldContext& ctx);
  template <class T>
  StructReader& operator()(const char* key, T& out) {
    seen_.push_back(key);
    if (auto it = value_.find(key); it != value_.end()) FieldTraits<T>::Read(out, *it, ctx_);
    return *this;
  }
  void Finish();

 private:
  const Json& value_;
  FieldContext& ctx_;
  std::vector<std::string> seen_;
};

namespace detail {
[[noreturn]] void FieldTypeError(FieldContext& ctx, const Json& v, const char* expected);
}

template <>
struct FieldTraits<bool> {
  static void Read(bool& out, const Json& v, FieldContext& ctx) {
    if (!v.is_boolean()) detail::FieldTypeError(ctx, v, "a boolean");
    out = v.get<bool>();
  }
};
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(T& out, const Json& v, FieldContext& ctx) {
    if (!v.is_number()) detail::FieldTypeError(ctx, v, "a number");
    if constexpr (std::is_integral_v<T>) {
      if (!v.is_number_integer()) detail::FieldTypeError(ctx, v, "a whole number");
    }
    out = v.get<T>();
  }
};
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(T& out, const Json& v, FieldContext& ctx) {
    if (!v.is_number_integer()) detail::FieldTypeError(ctx, v, "a whole number");
    out = static_cast<T>(v.get<std::underlying_type_t<T>>());
  }
};
template <>
struct FieldTraits<std::string> {
  static void Read(std::string& out, const Json& v, FieldContext& ctx) {
    if (!v.is_string()) detail::FieldTypeError(ctx, v, "a string");
    out = v.get<std::string>();
  }
};
template <>
struct FieldTraits<Vector2> {
  static void Read(Vector2& out, const Json& v, FieldContext& ctx);
};
template <>
struct FieldTraits<Vector3> {
  static void Read(Vector3& out, const Json& v, FieldContext& ctx);
};
template <>
struct FieldTraits<Color> {
  static void Read(Color& out, const Json& v, FieldContext& ctx);
};
template <>
struct FieldTraits<Template> {
  static void Read(Template& out, const Json& v, FieldContext& ctx);
};
template <class T>
struct FieldTraits<std::vector<T>> {
  static void Read(std::vector<T>& out, const Json& v, FieldContext& ctx) {
    if (!v.is_array()) detail::FieldTypeError(ctx, v, "an array");
    out.clear();
    out.resize(v.size());  // sized once: deferred references keep element addresses
    for (size_t i = 0; i < v.size(); ++i) FieldTraits<T>::Read(out[i], v[i], ctx);
  }
};
// An object reference by path; a component reference is the first component
// of that type on the object. null or "" leaves it empty.
template <class T>
struct FieldTraits<Ref<T>> {
  static void Read(Ref<T>& out, const Json& v, FieldContext& ctx) {
    if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
      out.reset();
      return;
    }
    if (!v.is_string()) detail::FieldTypeError(ctx, v, "an object path");
    std::string path = v.get<std::string>();
    ctx.ResolveLater(path, [&out, path, &ctx](GameObject* o) {
      if constexpr (std::is_same_v<T, GameObject>) {
        (void)ctx;  // only component references can fail here
        out = Ref<GameObject>(o);
      } else {
        T* c = o->GetComponent<T>();
        if (!c) ctx.Fail("object '" + path + "' has no component of the type this field needs");
        out = Ref<T>(c);
      }
    });
  }
};

using FieldSetter = std::function<void(Component&, const Json&, FieldContext&)>;
using MethodFn = std::function<void(Component&, const MethodArg&)>;

struct ComponentClass {
  std::string name;
  std::type_index type = typeid(void);
  std::optional<std::type_index> base;
  std::function<std::unique_ptr<Component>()> factory;
  unsigned char frameSteps = 3;  // detail::FrameSteps of the class
  std::map<std::string, FieldSetter, std::less<>> fields;
  std::map<std::string, MethodFn, std::less<>> methods;

  // Looks in this class, then its registered bases.
  const FieldSetter* FindField(std::string_view field) const;
  const MethodFn* FindMethod(std::string_view method) const;
  const ComponentClass* baseClass() const;
  // Whether this class is the one registered under that name or derives from it.
  bool IsOrDerivesFrom(std::string_view className) const;
};

// Component classes by name and by type; filled by static registrations.
class ComponentRegistry {
 public:
  static ComponentRegistry& Get();
  ComponentClass& Add(std::string name, std::type_index type);
  const ComponentClass* Find(std::string_view name) const;
  const ComponentClass* Find(std::type_index type) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, std::unique_ptr<ComponentClass>, std::less<>> byName_;
  std::map<std::type_index, ComponentClass*> byType_;
};

namespace detail {
// By value: a method taking a const reference binds to the returned temporary.
template <class A>
std::decay_t<A> ArgAs(const MethodArg& a) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, std::string>) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    return std::string();
  } else if constexpr (std::is_arithmetic_v<D> || std::is_enum_v<D>) {
    if (auto* i = std::get_if<int>(&a)) return static_cast<D>(*i);
    if (auto* f = std::get_if<float>(&a)) return static_cast<D>(*f);
    if (auto* b = std::get_if<bool>(&a)) return static_cast<D>(*b);
    if (auto* s = std::get_if<std::string>(&a)) {
      try { return static_cast<D>(std::stod(*s)); } catch (...) { return D{}; }
    }
    return D{};
  } else {
    static_assert(sizeof(D) == 0, "methods called by name take no argument or one int, float, bool or string");
  }
}
RoutineHandle StartRoutineOn(Component& c, Routine r);
}  // namespace detail

// Registration of one component class: its fields read from content and its
// methods callable by name.
template <class T>
class ComponentClassBuilder {
 public:
  explicit ComponentClassBuilder(const char* name)
      : cls_(&ComponentRegistry::Get().Add(name, std::type_index(typeid(T)))) {
    cls_->frameSteps = detail::FrameSteps<T>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      cls_->factory = [] { return std::unique_ptr<Component>(new T()); };
  }
  template <class B>
  ComponentClassBuilder& base() {
    static_assert(std::is_base_of_v<B, T>);
    cls_->base = std::type_index(typeid(B));
    return *this;
  }
  template <class M, class C>
  ComponentClassBuilder& field(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    cls_->fields[name] = [member](Component& c, const Json& v, FieldContext& ctx) {
      FieldTraits<M>::Read(static_cast<T&>(c).*member, v, ctx);
    };
    return *this;
  }
  template <class R, class C, class... A>
  ComponentClassBuilder& method(const char* name, R (C::*fn)(A...)) {
    static_assert(std::is_base_of_v<C, T> && sizeof...(A) <= 1);
    cls_->methods[name] = [fn](Component& c, const MethodArg& arg) {
      T& self = static_cast<T&>(c);
      auto call = [&]() -> R {
        if constexpr (sizeof...(A) == 0) {
          (void)arg;
          return (self.*fn)();
        } else {
          return (self.*fn)(detail::ArgAs<A...>(arg));
        }
      };
      if constexpr (std::is_same_v<R, Routine>) {
        detail::StartRoutineOn(self, call());
      } else {
        call();
      }
    };
    return *this;
  }

 private:
  ComponentClass* cls_;
};

#define DW_CONCAT_INNER(a, b) a##b
#define DW_CONCAT(a, b) DW_CONCAT_INNER(a, b)
// Registers a component class under its own name, in its .cpp:
//   DISHWOLD_COMPONENT(Dustbin).field("Value", &Dustbin::Value).method("OnAnimOver", &Dustbin::OnAnimOver);
#define DISHWOLD_COMPONENT(T) \
  [[maybe_unused]] static auto DW_CONCAT(dw_component_, __COUNTER__) = ::dw::ComponentClassBuilder<T>(#T)
// The same for a class whose registered name differs from its C++ name.
#define DISHWOLD_COMPONENT_AS(T, NAME) \
  [[maybe_unused]] static auto DW_CONCAT(dw_component_, __COUNTER__) = ::dw::ComponentClassBuilder<T>(NAME)

}  // namespace dw
