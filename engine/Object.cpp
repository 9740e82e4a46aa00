/*
 * Implements the object tree: transforms linked as parent and children, game objects that own
 * components, and the components' calls by name. A Transform stores only local values and works
 * out world ones by walking up its parents on every call, so nothing cached has to be refreshed
 * when an ancestor moves. Changes to the tree bump version counters and are reported to the
 * engine, which also does the waking, layout marking and scheduling. Methods called by name are
 * looked up in the component's registered class and run through the engine's Guard.
 */
#include "engine/Object.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Layout.hpp"

namespace dw {

namespace {
// Turns counter-clockwise with y up: (1, 0) at 90 degrees becomes (0, 1). Zero degrees returns the
// input exactly, without trigonometry or rounding.
Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * math::kDeg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// An axis scaled to 0 cannot be undone; giving 0 keeps infinities and NaN out of the positions
// computed from it.
float SafeInverse(float v) { return v == 0 ? 0 : 1 / v; }
}  // namespace

// ---------------------------------------------------------------- Transform

Vector3 Transform::TransformPoint(Vector3 local) const {
  // The order is scale, rotate, move, then the same in each ancestor. With position (10, 0, 0),
  // scale 2 and 90 degrees, local (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
  // InverseTransformPoint must undo these steps in reverse.
  Vector3 p = localPosition_ + RotateZ(Vector3::Scale(localScale_, local), localEuler_.z);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // The outermost ancestor is undone first, so the point is in the parent's space before this
  // transform's own move, turn and scale are removed.
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 v = RotateZ(inParent - localPosition_, -localEuler_.z);
  return {v.x * SafeInverse(localScale_.x), v.y * SafeInverse(localScale_.y), v.z * SafeInverse(localScale_.z)};
}

namespace {
// Only ever counts up: the numbers need only differ, so there is nothing to reset.
uint64_t& PoseSerial() {
  static uint64_t serial = 0;
  return serial;
}
}  // namespace

// The serial is shared by all transforms, so a new version differs from every number given out
// before, including those of other transforms.
void Transform::MovedPose() { poseVersion_ = ++PoseSerial(); }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::position(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  MovedPose();
}

Vector3 Transform::eulerAngles() const {
  Vector3 e = localEuler_;
  // Only z adds up along the parents; x and y stay local. A child at 30 under a parent at 90 reads
  // 120, and sums are not wrapped at 360.
  if (parent_) e.z += parent_->eulerAngles().z;
  return e;
}

void Transform::eulerAngles(Vector3 world) {
  localEuler_ = world;
  if (parent_) localEuler_.z -= parent_->eulerAngles().z;
  MovedPose();
}

Vector3 Transform::lossyScale() const {
  // Multiplies axis by axis and takes no account of rotation between the levels.
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform& other) const {
  // The walk starts at this transform, so it counts as a child of itself. SetParent relies on that
  // to refuse an object as its own parent.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("Transform child out of bounds: " + std::to_string(index) + " of '" + owner_->name() + "'");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // The hash rules out most names cheaply, and the text comparison settles equal hashes. The
    // first living match is taken without going back: if two children are called "a" and only the
    // second has "b", "a/b" finds nothing. An empty path returns this transform.
    const uint64_t hash = GameObject::NameHash(part);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->owner_->nameHash() == hash && c->owner_->alive() && c->owner_->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    // A root has no sibling list, so its place is looked up in the engine's list of roots for its
    // scene; one not found there reads as 0.
    auto roots = owner_->engine().RootObjects(owner_->scene());
    auto it = std::find(roots.begin(), roots.end(), owner_);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;  // root order is creation order
  owner_->engine().MarkLayout(parent_->gameObject());
  ++parent_->childrenVersion_;
  auto& sib = parent_->children_;
  // Removal comes before clamping, so the index refers to the list without this child. In A, B, C,
  // moving A to 1 gives B, A, C; any index above 2 puts it last.
  sib.erase(std::find(sib.begin(), sib.end(), this));
  size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(sib.size())));
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Error("Cannot make '" + owner_->name() + "' a child of its own descendant");
    return;
  }
  // World values must be read while the old parent is still linked, since they are derived from
  // it.
  Vector3 worldPos = position();
  Vector3 worldEuler = eulerAngles();
  Vector3 worldScale = lossyScale();
  if (parent_) {
    owner_->engine().MarkLayout(parent_->gameObject());
    ++parent_->childrenVersion_;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = newParent;
  // A new parent changes the world pose even when the local values stay as they are.
  MovedPose();
  if (parent_) {
    ++parent_->childrenVersion_;
    parent_->children_.push_back(this);
  }
  if (worldPositionStays) {
    position(worldPos);
    eulerAngles(worldEuler);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // Divides out the new parent's scale: a world scale of 2 under a parent of 4 becomes 0.5
    // locally. An axis on which the parent is 0 becomes 0.
    localScale_ = {worldScale.x * SafeInverse(ps.x), worldScale.y * SafeInverse(ps.y),
                   worldScale.z * SafeInverse(ps.z)};
  }
  owner_->engine().ReparentNotify(*owner_);
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), nameHash_(NameHash(name_)) {}

GameObject::~GameObject() = default;

bool GameObject::IsGone(const Component* c) { return !c->alive(); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || !alive()) return;
  activeSelf_ = active;
  if (transform_.parent_) ++transform_.parent_->childActivityVersion_;
  Transform* p = transform_.parent();
  // The object's own flag is only half the answer, as it is active in the hierarchy only under
  // active parents. A root counts as having an active one.
  engine_->RefreshHierarchy(*this, p ? p->gameObject().activeInHierarchy() : true);
}

std::string GameObject::path() const {
  std::string p = name_;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
  return p;
}

void GameObject::Attach(std::unique_ptr<Component> c, std::type_index type) {
  Component& ref = *c;
  ref.gameObject_ = this;
  // AddComponent by name has already set the class, so the look-up by type is for components that
  // arrive without one. Owner, class and frame steps are in place before the engine registers or
  // wakes the component.
  if (!ref.class_) ref.class_ = ComponentRegistry::Get().Find(type);
  if (ref.class_) ref.frameSteps_ = ref.class_->frameSteps;
  components_.push_back(std::move(c));
  if (ComponentKinds<LayoutGroup, ContentSizeFitter>(&ref)) ++layoutSources_;
  engine_->Register(ref);
  if (!building_ && activeInHierarchy_) engine_->WakeComponent(ref);
}

Component* GameObject::AddComponent(std::string_view className) {
  const ComponentClass* cls = ComponentRegistry::Get().Find(className);
  if (!cls || !cls->factory) {
    Log::Error("No component class named '" + std::string(className) + "'");
    return nullptr;
  }
  auto c = cls->factory();
  Component* raw = c.get();
  raw->class_ = cls;
  Attach(std::move(c), cls->type);
  return raw;
}

bool GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
  bool any = false;
  // Goes by index and reads the size anew each time, because a called method may add components
  // and move the vector's storage. Components added that way are reached too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->alive() || !c->enabled()) continue;
    // One look-up of the method (as CallMethod would make it).
    const MethodFn* fn = c->class_ ? c->class_->FindMethod(method) : nullptr;
    // The call stands to the left of the ||, so an earlier success does not stop later components
    // from getting the message.
    if (fn) any = engine_->Guard(c, "a method called by name", [&] { (*fn)(*c, arg); }) || any;
  }
  return any;
}

// ---------------------------------------------------------------- Component

uint32_t detail::TypeSlot(const std::type_info& type) {
  // Never destroyed, as the cast tables it numbers (see CastOffsets).
  static auto& slots = *new std::unordered_map<std::type_index, uint32_t>();
  // Numbers start at 1 in order of first request, and a known type keeps its number, as
  // try_emplace leaves an existing entry alone.
  auto [it, added] = slots.try_emplace(std::type_index(type), static_cast<uint32_t>(slots.size() + 1));
  return it->second;
}

std::string_view Component::className() const { return class_ ? std::string_view(class_->name) : "Component"; }

void Component::MarkLayout() const {
  if (gameObject_) gameObject_->engine().MarkLayoutSize(*gameObject_);
}

void Component::enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (alive()) engine().ComponentEnabledChanged(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) { return engine().scheduler().Start(*this, std::move(routine)); }

RoutineHandle Component::StartCoroutine(std::string_view method) {
  if (!CallMethod(method))
    Log::Error("Coroutine '" + std::string(method) + "' couldn't be started: no such method on " +
               std::string(className()));
  return {};
}

void Component::StopCoroutine(RoutineHandle handle) { engine().scheduler().Stop(handle); }
void Component::StopAllCoroutines() { engine().scheduler().StopAll(*this); }

void Component::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, -1); }

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
  // Checked when scheduling, so a wrong name is reported at once and not when the delay has
  // passed.
  if (!HasMethod(method)) {
    Log::Error("Trying to Invoke method: " + std::string(className()) + "." + std::string(method) +
               " couldn't be called.");
    return;
  }
  // The view may not outlive the delay, so the name is copied. It also serves as the key given to
  // the scheduler, which CancelInvoke and IsInvoking pass to find the call.
  std::string name(method);
  engine().scheduler().AddDelayed(*this, name, [this, name] { CallMethod(name); }, delay, rate);
}

void Component::Invoke(std::function<void()> call, float delay, std::string key) {
  engine().scheduler().AddDelayed(*this, std::move(key), std::move(call), delay, -1);
}

void Component::CancelInvoke() { engine().scheduler().CancelDelayed(*this, {}, true); }
void Component::CancelInvoke(std::string_view key) { engine().scheduler().CancelDelayed(*this, key, false); }
bool Component::IsInvoking() const { return gameObject_->engine().scheduler().IsDelayed(*this, {}, true); }
bool Component::IsInvoking(std::string_view key) const {
  return gameObject_->engine().scheduler().IsDelayed(*this, key, false);
}

bool Component::HasMethod(std::string_view method) const { return class_ && class_->FindMethod(method); }

bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
  const MethodFn* fn = class_ ? class_->FindMethod(method) : nullptr;
  // An unknown method gives false without logging, which leaves the report to the caller, as in
  // StartCoroutine.
  if (!fn) return false;
  return engine().Guard(this, "a method called by name", [&] { (*fn)(*this, arg); });
}

}  // namespace dw
