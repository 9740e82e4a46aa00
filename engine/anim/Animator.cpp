#include "engine/anim/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/Registry.hpp"

namespace dw {

namespace {

int AsInt(const AnimatorParamValue& v) {
  switch (v.type) {
    case AnimatorParamType::Int: return v.i;
    case AnimatorParamType::Float: return static_cast<int>(v.f);
    default: return v.b ? 1 : 0;
  }
}

float AsFloat(const AnimatorParamValue& v) {
  switch (v.type) {
    case AnimatorParamType::Int: return static_cast<float>(v.i);
    case AnimatorParamType::Float: return v.f;
    default: return v.b ? 1.0f : 0.0f;
  }
}

// Comparisons run in double, where every int is exact.
double AsDouble(const AnimatorParamValue& v) {
  return v.type == AnimatorParamType::Int ? static_cast<double>(v.i) : static_cast<double>(AsFloat(v));
}

bool AsBool(const AnimatorParamValue& v) {
  switch (v.type) {
    case AnimatorParamType::Int: return v.i != 0;
    case AnimatorParamType::Float: return v.f != 0;
    default: return v.b;
  }
}

// Keeps a value across a change of declared type.
void Assign(AnimatorParamValue& to, const AnimatorParamValue& from) {
  switch (to.type) {
    case AnimatorParamType::Int: to.i = AsInt(from); break;
    case AnimatorParamType::Float: to.f = AsFloat(from); break;
    default: to.b = AsBool(from); break;
  }
}

// Stale events are not replayed beyond this many loops in one step (a long stall).
constexpr int64_t kMaxLoopsPerStep = 64;

}  // namespace

// ---------------------------------------------------------------- parameters

AnimatorParamValue* Animator::FindValue(std::string_view name) {
  if (controller_) {
    int idx = controller_->FindParam(name);
    if (idx >= 0) return &values_[static_cast<size_t>(idx)];
  }
  for (auto& e : extra_)
    if (e.name == name) return &e.value;
  return nullptr;
}

const AnimatorParamValue* Animator::FindValue(std::string_view name) const {
  return const_cast<Animator*>(this)->FindValue(name);
}

AnimatorParamValue& Animator::ValueForWrite(std::string_view name, AnimatorParamType type) {
  ++writes_;
  if (AnimatorParamValue* v = FindValue(name)) return *v;
  Extra e;
  e.name = std::string(name);
  e.value.type = type;
  extra_.push_back(std::move(e));
  return extra_.back().value;
}

void Animator::SetInteger(std::string_view name, int value) {
  AnimatorParamValue v;
  v.type = AnimatorParamType::Int;
  v.i = value;
  Assign(ValueForWrite(name, AnimatorParamType::Int), v);
}

void Animator::SetFloat(std::string_view name, float value) {
  AnimatorParamValue v;
  v.type = AnimatorParamType::Float;
  v.f = value;
  Assign(ValueForWrite(name, AnimatorParamType::Float), v);
}

void Animator::SetBool(std::string_view name, bool value) {
  AnimatorParamValue v;
  v.type = AnimatorParamType::Bool;
  v.b = value;
  Assign(ValueForWrite(name, AnimatorParamType::Bool), v);
}

void Animator::SetTrigger(std::string_view name) {
  AnimatorParamValue v;
  v.type = AnimatorParamType::Trigger;
  v.b = true;
  Assign(ValueForWrite(name, AnimatorParamType::Trigger), v);
}

void Animator::ResetTrigger(std::string_view name) {
  AnimatorParamValue v;
  v.type = AnimatorParamType::Trigger;
  v.b = false;
  Assign(ValueForWrite(name, AnimatorParamType::Trigger), v);
}

int Animator::GetInteger(std::string_view name) const {
  const AnimatorParamValue* v = FindValue(name);
  return v ? AsInt(*v) : 0;
}

float Animator::GetFloat(std::string_view name) const {
  const AnimatorParamValue* v = FindValue(name);
  return v ? AsFloat(*v) : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  const AnimatorParamValue* v = FindValue(name);
  return v ? AsBool(*v) : false;
}

bool Animator::HasParameter(std::string_view name) const { return FindValue(name) != nullptr; }

// ---------------------------------------------------------------- controller

void Animator::Awake() {
  engine().Module<Animators>().Add(*this);
  if (Controller.empty() || controller_) return;
  try {
    Install(engine().Module<Animators>().Load(Controller));
  } catch (const std::exception& e) {
    Log::Error("Animator on '" + gameObject().path() + "': " + e.what());
  }
}

void Animator::OnDestroy() {
  if (Animators* m = engine().FindModule<Animators>()) m->Remove(*this);
}

bool Animator::SetController(std::string_view name) {
  try {
    auto c = engine().Module<Animators>().Load(name);
    Controller = std::string(name);
    Install(std::move(c));
    return true;
  } catch (const std::exception& e) {
    Log::Error("Animator on '" + gameObject().path() + "': controller '" + std::string(name) +
               "' could not be set: " + e.what());
    return false;
  }
}

void Animator::Install(std::shared_ptr<const AnimatorController> c) {
  // Every value set so far stays readable: declared ones move to the new
  // controller's slots of the same name, the others are kept aside.
  std::vector<Extra> old = std::move(extra_);
  extra_.clear();
  if (controller_)
    for (size_t i = 0; i < values_.size(); ++i) old.push_back({controller_->parameters()[i].name, values_[i]});
  // The same controller again (an animator put back as new) names the same
  // children: what was found and seen of them stays, checked as before.
  const bool samePaths = controller_ ? controller_ == c : prepared_ == c;
  prepared_.reset();
  controller_ = std::move(c);
  values_.clear();
  for (const auto& d : controller_->parameters()) values_.push_back(d.value);
  for (auto& e : old) {
    int idx = controller_->FindParam(e.name);
    if (idx >= 0) Assign(values_[static_cast<size_t>(idx)], e.value);
    else extra_.push_back(std::move(e));
  }
  behaviours_.clear();
  behaviours_.resize(controller_->states().size());
  for (size_t s = 0; s < controller_->states().size(); ++s)
    for (const auto& name : controller_->states()[s].behaviours)
      if (const auto* factory = StateBehaviourRegistry::Find(name)) behaviours_[s].push_back((*factory)());
  state_ = controller_->entry();
  time_ = 0;
  cycles_ = 0;
  entered_ = false;
  pendingState_ = -1;
  ++generation_;
  if (samePaths) return;
  links_.assign(controller_->childPaths().size(), ChildLink{});
  searched_.clear();
}

// ---------------------------------------------------------------- queries

const std::string& Animator::currentStateName() const {
  static const std::string kNone;
  return controller_ && state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].name : kNone;
}

bool Animator::IsInState(std::string_view state) const { return controller_ && currentStateName() == state; }

float Animator::currentClipLength() const {
  return controller_ && state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].length : 0.0f;
}

float Animator::normalizedTime() const {
  if (!controller_ || state_ < 0) return 0;
  float length = currentClipLength();
  if (length <= 0) return 1;
  return static_cast<float>(static_cast<double>(cycles_) + time_ / length);
}

AnimatorStateInfo Animator::InfoOf(int state) const {
  AnimatorStateInfo info;
  if (!controller_ || state < 0) return info;
  const AnimatorStateDef& s = controller_->states()[static_cast<size_t>(state)];
  info.name = s.name;
  info.clip = s.clip;
  info.length = s.length;
  info.loop = s.loop;
  info.normalizedTime = state == state_ ? normalizedTime() : 0;
  return info;
}

AnimatorStateInfo Animator::currentStateInfo() const { return InfoOf(state_); }

float Animator::GetClipLength(std::string_view clip) const {
  if (controller_)
    if (auto len = controller_->ClipLength(clip)) return *len;
  Log::Once(LogLevel::Warning, "anim-clip:" + gameObject().path() + ":" + std::string(clip),
            "Animator on '" + gameObject().path() + "': no clip named '" + std::string(clip) + "' in controller '" +
                (controller_ ? controller_->name() : std::string("(none)")) + "'");
  return 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  int idx = controller_ ? controller_->FindState(state) : -1;
  if (idx < 0) {
    Log::Error("Animator on '" + gameObject().path() + "': no state named '" + std::string(state) + "' to play");
    return;
  }
  pendingState_ = idx;
  pendingTime_ = std::max(0.0f, normalizedTime);
}

// ---------------------------------------------------------------- callbacks

int Animator::AddCallback(std::string state, StateCallback callback, const Component* owner, bool exit) {
  int id = nextCallbackId_++;
  callbacks_.push_back({id, std::move(state), exit, std::move(callback), owner ? owner->life() : nullptr, owner != nullptr});
  return id;
}

int Animator::OnStateEnter(std::string state, StateCallback callback, const Component* owner) {
  return AddCallback(std::move(state), std::move(callback), owner, false);
}

int Animator::OnStateExit(std::string state, StateCallback callback, const Component* owner) {
  return AddCallback(std::move(state), std::move(callback), owner, true);
}

void Animator::RemoveStateCallback(int id) {
  callbacks_.erase(std::remove_if(callbacks_.begin(), callbacks_.end(), [id](const Callback& c) { return c.id == id; }),
                   callbacks_.end());
}

// Calls the state's behaviours and callbacks; false when one of them ended
// this animator or moved it on.
bool Animator::NotifyState(int state, bool exit) {
  const AnimatorStateDef& def = controller_->states()[static_cast<size_t>(state)];
  // Most states have nobody to tell.
  if (behaviours_[static_cast<size_t>(state)].empty() &&
      std::none_of(callbacks_.begin(), callbacks_.end(),
                   [&](const Callback& c) { return c.exit == exit && c.state == def.name; }))
    return true;
  const LifePtr life = this->life();
  const uint64_t generation = generation_;
  auto still = [&] { return life->alive && generation_ == generation; };
  AnimatorStateInfo info = InfoOf(state);
  std::shared_ptr<const AnimatorController> keep = controller_;  // names in info stay valid
  for (size_t i = 0; i < behaviours_[static_cast<size_t>(state)].size(); ++i) {
    StateMachineBehaviour* b = behaviours_[static_cast<size_t>(state)][i].get();
    engine().Guard(this, exit ? "a state exit behaviour" : "a state enter behaviour", [&] {
      if (exit) b->OnStateExit(*this, info);
      else b->OnStateEnter(*this, info);
    });
    if (!still()) return false;
  }
  callbacks_.erase(std::remove_if(callbacks_.begin(), callbacks_.end(),
                                  [](const Callback& c) { return c.owned && !(c.owner && c.owner->alive); }),
                   callbacks_.end());
  std::vector<std::pair<LifePtr, StateCallback>> due;
  for (const auto& c : callbacks_)
    if (c.exit == exit && c.state == def.name) due.emplace_back(c.owned ? c.owner : nullptr, c.fn);
  for (auto& entry : due) {
    if (entry.first && !entry.first->alive) continue;
    StateCallback& fn = entry.second;
    engine().Guard(this, exit ? "a state exit callback" : "a state enter callback", [&] { fn(*this, info); });
    if (!still()) return false;
  }
  return true;
}

// ---------------------------------------------------------------- stepping

namespace {

// From this many children named by a state, they are looked up in one table of the object's children.
constexpr size_t kChildTableFrom = 8;

// The first alive child of that name, as Transform::Find takes it.
Transform* FirstChild(const Transform& t, std::string_view name, uint64_t hash) {
  for (Transform* c : t.children()) {
    const GameObject& g = c->gameObject();
    if (g.nameHash() == hash && g.alive() && g.name() == name) return c;
  }
  return nullptr;
}

// What Transform::Find(path) gives, with the first name taken from the table
// when there is one. The transforms below the root whose children were
// searched are added to `searched` (when not there yet).
Transform* FindChild(Transform& root, const AnimatorChildPath& path, const AnimatorChildTable* table,
                     std::vector<AnimatorSearched>* searched) {
  Transform* t = &root;
  for (size_t i = 0; i < path.parts.size(); ++i) {
    const std::string_view name = path.part(i);
    const uint64_t hash = path.parts[i].hash;
    Transform* next;
    if (i == 0 && table) {
      next = table->First(hash);
      // Two names of one hash: the table holds the first of them only.
      if (next && next->gameObject().name() != name) next = FirstChild(*t, name, hash);
    } else {
      if (i > 0 && searched &&
          std::none_of(searched->begin(), searched->end(), [t](const AnimatorSearched& s) { return s.transform == t; }))
        searched->push_back({t, t->childrenVersion()});
      next = FirstChild(*t, name, hash);
    }
    if (!next) return nullptr;
    t = next;
  }
  return t;
}

}  // namespace

// Forgets the children found when a transform searched for them has changed
// its children since, and what was seen of the children's activity when one
// of the object's own children was switched by someone else.
void Animator::CheckChildren() {
  Transform& root = transform();
  bool still = !searched_.empty();
  for (const AnimatorSearched& s : searched_)
    if (s.transform->childrenVersion() != s.version) {
      still = false;
      break;
    }
  if (!still) {
    if (++round_ == 0) {
      for (ChildLink& l : links_) l.foundAt = 0;
      round_ = 1;
    }
    searched_.clear();
    searched_.push_back({&root, root.childrenVersion()});
  }
  if (!still || root.childActivityVersion() != seenActivity_) {
    if (++seenRound_ == 0) {
      for (ChildLink& l : links_) l.seenAt = 0;
      seenRound_ = 1;
    }
    seenActivity_ = root.childActivityVersion();
  }
}

// The child a path of the controller leads to, as a look-up now would find it (after CheckChildren).
Transform* Animator::DisplayChild(const AnimatorChildPath& child, int path, AnimatorChildTable* table,
                                  bool& tableBuilt) {
  ChildLink& link = links_[static_cast<size_t>(path)];
  if (link.foundAt == round_) return link.found;
  if (table && !tableBuilt) {
    table->Build(transform());
    tableBuilt = true;
  }
  Transform* t = FindChild(transform(), child, table, &searched_);
  link.found = t;
  link.foundAt = round_;
  return t;
}

void Animator::PrepareChildren() {
  std::shared_ptr<const AnimatorController> c = controller_;
  if (!c) {
    if (Controller.empty()) return;
    Animators* m = engine().FindModule<Animators>();
    if (!m) return;
    auto it = m->cache_.find(Controller);
    if (it == m->cache_.end()) return;  // read only when it wakes, as before
    c = it->second;
    if (prepared_ != c) {
      prepared_ = c;
      links_.assign(c->childPaths().size(), ChildLink{});
      searched_.clear();
    }
  }
  CheckChildren();
  const auto& paths = c->childPaths();
  AnimatorChildTable* table = paths.size() >= kChildTableFrom ? &engine().Module<Animators>().childTable_ : nullptr;
  bool tableBuilt = false;
  for (size_t p = 0; p < paths.size(); ++p) {
    Transform* t = DisplayChild(paths[p], static_cast<int>(p), table, tableBuilt);
    if (t && paths[p].parts.size() == 1) {
      links_[p].seen = t->gameObject().activeSelf();
      links_[p].seenAt = seenRound_;
    }
  }
}

void Animator::ApplyDisplay(int state) {
  // The state's lists stay readable whatever a child's OnEnable or OnDisable does to the controller.
  const std::shared_ptr<const AnimatorController> keep = controller_;
  const AnimatorStateDef& s = keep->states()[static_cast<size_t>(state)];
  AnimatorChildTable* table = nullptr;
  bool tableBuilt = false;
  if (s.display.size() >= kChildTableFrom) table = &engine().Module<Animators>().childTable_;
  bool check = true;  // only game code (a child's callbacks) changes children
  for (const AnimatorDisplayStep& step : s.display) {
    // A callback may have swapped the controller: the old state's children are then looked up one by one.
    const bool kept = controller_ == keep;
    const size_t p = static_cast<size_t>(step.path);
    // A child of the object itself, as the animator last left or saw it: no need to look.
    const bool direct = kept && step.child.parts.size() == 1;
    Transform* t;
    if (kept) {
      if (check) CheckChildren();
      check = false;
      if (direct && links_[p].seenAt == seenRound_ && links_[p].seen == step.active) continue;
      t = DisplayChild(step.child, step.path, table, tableBuilt);
    } else {
      t = FindChild(transform(), step.child, nullptr, nullptr);
    }
    if (!t) {
      const std::string& path = step.child.path;
      Log::Once(LogLevel::Warning, "anim-child:" + gameObject().path() + ":" + path,
                "Animator on '" + gameObject().path() + "': state '" + s.name + "' of controller '" + keep->name() +
                    "' names a child '" + path + "' that does not exist");
      continue;
    }
    GameObject& child = t->gameObject();
    // Already so: SetActive would do nothing.
    if (child.activeSelf() == step.active) {
      if (direct) {
        links_[p].seen = step.active;
        links_[p].seenAt = seenRound_;
      }
      continue;
    }
    const uint32_t before = transform().childActivityVersion();
    child.SetActive(step.active);
    // Its callbacks may have run another animator's state change: the shared table is made again.
    tableBuilt = false;
    check = true;
    // Nobody else switched a child meanwhile: what was seen of the others still holds.
    if (direct && controller_ == keep && transform().childActivityVersion() == before + 1 &&
        seenActivity_ == before) {
      seenActivity_ = before + 1;
      links_[p].seen = step.active;
      links_[p].seenAt = seenRound_;
    }
  }
  if (s.sprite) SendSprite(s.spriteArg);
}

// GameObject::SendMessage("SetSprite", sprite), with each class's method looked up once.
void Animator::SendSprite(const MethodArg& sprite) {
  GameObject& o = gameObject();
  for (size_t i = 0; i < o.components().size(); ++i) {
    Component* c = o.components()[i].get();
    if (!c->alive() || !c->enabled()) continue;
    const ComponentClass* cls = c->componentClass();
    if (!cls) continue;
    const MethodFn* fn = nullptr;
    auto known = std::find_if(spriteMethods_.begin(), spriteMethods_.end(), [cls](const auto& m) { return m.first == cls; });
    if (known != spriteMethods_.end()) {
      fn = known->second;
    } else {
      fn = cls->FindMethod("SetSprite");
      spriteMethods_.emplace_back(cls, fn);
    }
    if (fn) engine().Guard(c, "a method called by name", [&] { (*fn)(*c, sprite); });
  }
}

bool Animator::SendEvent(const AnimationEvent& e) {
  const LifePtr life = this->life();
  const uint64_t generation = generation_;
  if (!gameObject().SendMessage(e.method, e.arg) && life->alive)
    Log::Once(LogLevel::Warning, "anim-event:" + gameObject().path() + ":" + e.method,
              "Animator on '" + gameObject().path() + "': animation event '" + e.method + "' of controller '" +
                  controller_->name() + "' has no receiver");
  return life->alive && generation_ == generation;
}

bool Animator::ChangeState(int to, float normalizedStart, bool leaveCurrent) {
  if (leaveCurrent && !NotifyState(state_, true)) return false;
  state_ = to;
  const AnimatorStateDef& s = controller_->states()[static_cast<size_t>(to)];
  double start = s.length > 0 ? static_cast<double>(normalizedStart) * s.length : 0.0;
  cycles_ = 0;
  if (s.loop && s.length > 0 && start >= s.length) {
    cycles_ = static_cast<int64_t>(std::floor(start / s.length));
    start = std::fmod(start, static_cast<double>(s.length));
  }
  time_ = start;
  ++generation_;
  const LifePtr life = this->life();
  const uint64_t generation = generation_;
  ApplyDisplay(to);
  if (!life->alive || generation_ != generation) return false;
  if (!NotifyState(to, false)) return false;
  if (time_ == 0 && cycles_ == 0)
    for (const auto& e : s.events) {
      if (e.time > 0) break;
      if (!SendEvent(e)) return false;
    }
  return true;
}

bool Animator::FireEvents(double from, double to) {
  const AnimatorStateDef& s = controller_->states()[static_cast<size_t>(state_)];
  if (s.events.empty() || s.length <= 0 || to <= from) return true;
  double length = s.length;
  if (!s.loop) {
    double hi = std::min(to, length);
    for (const auto& e : s.events)
      if (from < e.time && e.time <= hi)
        if (!SendEvent(e)) return false;
    return true;
  }
  int64_t last = static_cast<int64_t>(std::floor(to / length));
  int64_t first = std::max<int64_t>(0, last - kMaxLoopsPerStep);
  for (int64_t k = first; k <= last; ++k)
    for (const auto& e : s.events) {
      double at = e.time + static_cast<double>(k) * length;
      if (from < at && at <= to)
        if (!SendEvent(e)) return false;
    }
  return true;
}

bool Animator::Holds(const AnimatorTransition& t) const {
  if (t.hasExitTime && normalizedTime() + 1e-6f < t.exitTime) return false;
  for (const auto& c : t.conditions) {
    const AnimatorParamValue& v = values_[static_cast<size_t>(c.param)];
    switch (c.op) {
      case AnimatorConditionOp::If: if (!v.b) return false; break;
      case AnimatorConditionOp::IfNot: if (v.b) return false; break;
      case AnimatorConditionOp::Equals: if (!(AsDouble(v) == c.value)) return false; break;
      case AnimatorConditionOp::NotEqual: if (!(AsDouble(v) != c.value)) return false; break;
      case AnimatorConditionOp::Greater: if (!(AsDouble(v) > c.value)) return false; break;
      case AnimatorConditionOp::Less: if (!(AsDouble(v) < c.value)) return false; break;
      case AnimatorConditionOp::GreaterEqual: if (!(AsDouble(v) >= c.value)) return false; break;
      case AnimatorConditionOp::LessEqual: if (!(AsDouble(v) <= c.value)) return false; break;
    }
  }
  return true;
}

void Animator::Advance(float dt) {
  if (!controller_ || state_ < 0) return;
  if (pendingState_ >= 0) {
    int to = pendingState_;
    float at = pendingTime_;
    pendingState_ = -1;
    // Before the first step the entry state was never entered, so it is not left either.
    bool leave = entered_;
    entered_ = true;
    if (!ChangeState(to, at, leave)) return;
  }
  if (!entered_) {
    entered_ = true;
    if (!ChangeState(state_, 0, false)) return;
  }
  const AnimatorStateDef& s = controller_->states()[static_cast<size_t>(state_)];
  double step = static_cast<double>(dt) * Speed * s.speed;
  if (step > 0) {
    double from = time_;
    double to = time_ + step;
    // The clock moves first, so that event handlers read the time of their event's frame.
    if (s.loop && s.length > 0) {
      double wraps = std::floor(to / s.length);
      cycles_ += static_cast<int64_t>(wraps);
      time_ = to - wraps * s.length;
    } else {
      time_ = to;
    }
    if (!FireEvents(from, to)) return;
  }
  auto take = [&](const AnimatorTransition& t) {
    for (int trig : t.triggers) values_[static_cast<size_t>(trig)].b = false;
    ChangeState(t.to, 0, true);
  };
  // With the same state and no parameter written since the last look,
  // transitions that only test parameters still do not hold: only those
  // waiting for an exit time can have come due, and they keep their order.
  if (settledGeneration_ == generation_ && settledWrites_ == writes_) {
    const auto& any = controller_->anyState();
    for (int i : controller_->anyStateTimed()) {
      const AnimatorTransition& t = any[static_cast<size_t>(i)];
      if (t.to == state_ && !t.toSelf) continue;
      if (Holds(t)) return take(t);
    }
    for (int i : s.timedTransitions) {
      const AnimatorTransition& t = s.transitions[static_cast<size_t>(i)];
      if (Holds(t)) return take(t);
    }
    return;
  }
  for (const auto& t : controller_->anyState()) {
    if (t.to == state_ && !t.toSelf) continue;
    if (Holds(t)) return take(t);
  }
  for (const auto& t : s.transitions)
    if (Holds(t)) return take(t);
  settledGeneration_ = generation_;
  settledWrites_ = writes_;
}

}  // namespace dw
