#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace dw {

class Engine;
class GameObject;
class Component;
struct ComponentClass;
namespace detail {
template <class T>
constexpr unsigned char FrameSteps();
class Scheduler;
}
// The component as a T (dynamic_cast's answer), for a fraction of its cost.
template <class T>
T* ComponentAs(Component* c);
// Which of the types Ts... the component is, as bits (bit i: the i-th type),
// in one look for all of them.
template <class... Ts>
uint32_t ComponentKinds(Component* c);

// Position, rotation and scale of an object relative to its parent. The game
// is 2D: rotation composes about z; x and y angles are kept but not composed.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) { MovedPose(); }
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition() const { return localPosition_; }
  void localPosition(Vector3 v) {
    localPosition_ = v;
    MovedPose();
  }
  Vector3 localScale() const { return localScale_; }
  void localScale(Vector3 v) {
    localScale_ = v;
    MovedPose();
  }
  Vector3 localEulerAngles() const { return localEuler_; }
  void localEulerAngles(Vector3 v) {
    localEuler_ = v;
    MovedPose();
  }

  Vector3 position() const;
  void position(Vector3 world);
  Vector3 eulerAngles() const;
  void eulerAngles(Vector3 world);
  Vector3 lossyScale() const;
  void Translate(Vector3 delta) { position(position() + delta); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  // Moves this object under a new parent (nullptr: a root of its scene).
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root();
  bool IsChildOf(const Transform& other) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A descendant by "a/b/c" path of child names (active or not).
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Moves whenever what a look-up of a child by name could find here changes:
  // the list of children or its order, a child's name, a child dying. An
  // answer kept with the number it was found at stays right while it holds.
  uint32_t childrenVersion() const { return childrenVersion_; }
  // Moves whenever a child is switched on or off (SetActive changing its activeSelf).
  uint32_t childActivityVersion() const { return childActivityVersion_; }
  // Moves whenever its own pose is set or its parent changes. A world pose
  // kept with this number of every transform up its chain stays right while
  // they all hold. Each move takes a number no transform has had before, so
  // a transform made where a destroyed one lay never matches what was kept
  // of that one.
  uint64_t poseVersion() const { return poseVersion_; }

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint32_t childrenVersion_ = 0;
  uint32_t childActivityVersion_ = 0;
  void MovedPose();
  uint64_t poseVersion_ = 0;
  Vector3 localPosition_{0, 0, 0};
  Vector3 localEuler_{0, 0, 0};
  Vector3 localScale_{1, 1, 1};
};

// Arguments a method called by name can take (animation events, buttons, delayed calls).
using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;

class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void name(std::string n) {
    name_ = std::move(n);
    nameHash_ = NameHash(name_);
    if (transform_.parent_) ++transform_.parent_->childrenVersion_;
  }
  // A quick hash of a name: looking a child up by name compares these first.
  static uint64_t NameHash(std::string_view name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char ch : name) h = (h ^ ch) * 1099511628211ull;
    return h;
  }
  uint64_t nameHash() const { return nameHash_; }
  const std::string& tag() const { return tag_; }
  void tag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Engine& engine() const { return *engine_; }
  const LifePtr& life() const { return life_; }
  bool alive() const { return life_->alive; }
  // Destroy was asked for; it is carried out at the end of the frame.
  bool destroyPending() const { return destroyPending_; }
  int scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // The path of names from the scene root ("Canvas/Hud/Coins").
  std::string path() const;

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get()); t && !IsGone(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get()); t && !IsGone(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  // Adds a component made in code; on an active object it wakes at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    raw->frameSteps_ = detail::FrameSteps<T>();
    Attach(std::move(c), std::type_index(typeid(T)));
    return raw;
  }
  // Adds a component by its registered class name; nullptr when unknown.
  Component* AddComponent(std::string_view className);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls every enabled component's method of that name; false when none has it.
  bool SendMessage(std::string_view method, const MethodArg& arg = {});

 private:
  friend class Engine;
  friend class SceneBuilder;
  static bool IsGone(const Component* c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    // Straight into `out`: no list of its own at every level of the tree.
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get()); t && !IsGone(c.get())) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c, std::type_index type);

  Engine* engine_;
  std::string name_;
  uint64_t nameHash_ = 0;
  std::string tag_ = "Untagged";
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  LifePtr life_ = std::make_shared<LifeToken>();
  int scene_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool destroying_ = false;
  bool building_ = false;  // being built from content: no lifecycle calls yet
  // Its alive components that lay out what is below them (layout groups,
  // size fitters): Engine::MarkLayout looks up its parents for these.
  uint16_t layoutSources_ = 0;
  size_t engineIndex_ = SIZE_MAX;  // its place in the engine's list of objects
};

// A behaviour attached to a GameObject. The engine calls the lifecycle steps;
// every step is guarded, so a throw is logged and the frame goes on.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return gameObject_->transform(); }
  Engine& engine() const { return gameObject_->engine(); }
  const LifePtr& life() const { return life_; }
  bool alive() const { return life_->alive; }

  bool enabled() const { return enabled_; }
  void enabled(bool value);
  bool isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }
  // A size or a look the interface layout depends on changed here (see
  // Engine::MarkLayoutSize); what adds, switches or moves marks by itself.
  void MarkLayout() const;

  // The registered class (nullptr for an unregistered class made in code).
  const ComponentClass* componentClass() const { return class_; }
  std::string_view className() const;

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // A press on this object's collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  // Application events.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Another object's collider began to overlap this one's.
  virtual void OnTriggerEnter2D(GameObject& /*other*/) {}

  // Routines owned by this component; they end when it is destroyed or its
  // object deactivated.
  RoutineHandle StartCoroutine(Routine routine);
  // Starts (or calls) a method registered by name.
  RoutineHandle StartCoroutine(std::string_view method);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Delayed calls on scaled time; they keep running while the object is
  // inactive and end when it is destroyed or they are cancelled.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void Invoke(std::function<void()> call, float delay, std::string key = {});
  void CancelInvoke();
  void CancelInvoke(std::string_view key);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view key) const;

  // Calls a method registered for this class by name; false when it has none.
  bool CallMethod(std::string_view method, const MethodArg& arg = {});
  bool HasMethod(std::string_view method) const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class SceneBuilder;
  friend class detail::Scheduler;
  template <class T>
  friend T* ComponentAs(Component* c);
  template <class... Ts>
  friend uint32_t ComponentKinds(Component* c);
  GameObject* gameObject_ = nullptr;
  const ComponentClass* class_ = nullptr;
  LifePtr life_ = std::make_shared<LifeToken>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool inStartQueue_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not
  bool destroyPending_ = false;
  bool destroyed_ = false;  // OnDestroy has run or is running
  unsigned char frameSteps_ = 3;  // see detail::FrameSteps
  uint32_t typeSlot_ = 0;         // see detail::TypeSlot; 0 until first asked
  // Its places in the engine's lists of components, of Update and of LateUpdate.
  size_t allSlot_ = SIZE_MAX, updateSlot_ = SIZE_MAX, lateSlot_ = SIZE_MAX, typeListSlot_ = SIZE_MAX;
  uint32_t routines_ = 0;  // its routines not yet finished
};

namespace detail {
// The per-frame steps a component class has of its own: bit 0 Update, bit 1
// LateUpdate. The frame loop passes over components whose class only has
// Component's empty ones; an override the engine cannot see (not public)
// counts as a step.
template <class T>
constexpr unsigned char FrameSteps() {
  unsigned char steps = 0;
  if constexpr (requires { &T::Update; }) {
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) steps |= 1;
  } else {
    steps |= 1;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) steps |= 2;
  } else {
    steps |= 2;
  }
  return steps;
}

// Dynamic types of components get small numbers (from 1), so that the answer
// of a cast for each pair of dynamic type and wanted type is worked out once
// and then read from a table: GetComponent runs over every component of an
// object, many times a frame. The tables only hold facts about the types.
uint32_t TypeSlot(const std::type_info& type);
constexpr std::ptrdiff_t kCastUnknown = PTRDIFF_MIN;
constexpr std::ptrdiff_t kCastNone = PTRDIFF_MAX;
template <class T>
std::vector<std::ptrdiff_t>& CastOffsets() {
  // By type slot: T's place in the object, or kCastNone. Never destroyed, so
  // an engine that outlives main (a static one) can still tear its objects down.
  static auto* offsets = new std::vector<std::ptrdiff_t>();
  return *offsets;
}
// By wanted type: the type slots seen so far whose components are one, and
// those that had no component yet to ask. Facts about the types, as above.
struct SlotsOfType {
  std::vector<uint32_t> matching, undecided;
  size_t seen = 0;
  // The engine's last registration when the undecided slots were last looked
  // at: an undecided slot holds no component, and only a registration can
  // give it one.
  uint64_t undecidedAt = 0;
};
template <class T>
SlotsOfType& SlotsOf() {
  static auto* slots = new SlotsOfType();
  return *slots;
}
}  // namespace detail

template <class T>
T* ComponentAs(Component* c) {
  if (!c) return nullptr;
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else {
    if (!c->typeSlot_) c->typeSlot_ = detail::TypeSlot(typeid(*c));
    auto& offsets = detail::CastOffsets<T>();
    if (c->typeSlot_ >= offsets.size()) offsets.resize(c->typeSlot_ + 1, detail::kCastUnknown);
    std::ptrdiff_t& offset = offsets[c->typeSlot_];
    if (offset == detail::kCastUnknown) {
      T* t = dynamic_cast<T*>(c);
      // A base's place in an object is the same for every object of that dynamic type.
      offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::kCastNone;
      return t;
    }
    return offset == detail::kCastNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
  }
}

template <class... Ts>
uint32_t ComponentKinds(Component* c) {
  static_assert(sizeof...(Ts) < 32);
  if (!c) return 0;
  if (!c->typeSlot_) c->typeSlot_ = detail::TypeSlot(typeid(*c));
  static std::vector<uint32_t> kinds;  // by type slot; the top bit marks a slot worked out
  constexpr uint32_t kKnown = 1u << 31;
  if (c->typeSlot_ >= kinds.size()) kinds.resize(c->typeSlot_ + 1, 0);
  uint32_t& k = kinds[c->typeSlot_];
  if (!(k & kKnown)) {
    uint32_t bit = 1, bits = kKnown;
    ((bits |= ComponentAs<Ts>(c) ? bit : 0, bit <<= 1), ...);
    k = bits;
  }
  return k & ~kKnown;
}

}  // namespace dw
