/*
 * Runs the life of game objects: builds them, wakes them, steps them once per frame, destroys them
 * and swaps scenes. Frame sets the order: input and starts, updates, routines, late updates, the
 * remaining module phases, then destruction, a requested scene switch and compaction. Callbacks
 * may create, switch or destroy objects while lists are being walked, so loops go by index and
 * liveness is checked again after calls. Dead objects stay in memory until CompactObjects has told
 * the modules and emptied their places in the lists.
 */
#include "engine/Engine.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/Log.hpp"
#include "engine/SceneBuilder.hpp"
#include "engine/ui/Layout.hpp"

namespace dw {

namespace {
Engine*& CurrentSlot() {
  static Engine* current = nullptr;
  return current;
}
}  // namespace

Engine& Engine::Current() {
  Engine* e = CurrentSlot();
  if (!e) throw std::logic_error("no engine is running");
  return *e;
}

Engine* Engine::CurrentOrNull() { return CurrentSlot(); }

size_t Engine::NextModuleSlot() {
  static size_t next = 0;
  return next++;
}

// Several initialisers read config_, so it has to be declared before those members: they are
// initialised in declaration order, not in the order written here.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      clock_(config_.clock ? std::move(config_.clock) : std::make_unique<SystemClock>()),
      random_(config_.random ? std::move(config_.random) : std::make_unique<Mt19937Random>()),
      content_(config_.contentDir),
      scheduler_(*this),
      buildPlans_(std::make_unique<detail::BuildPlans>()) {
  if (CurrentSlot()) Log::Error("A second engine was created while one is running; the new one takes over");
  CurrentSlot() = this;
  if (!config_.random) {
    uint64_t seed = config_.seed ? config_.seed : static_cast<uint64_t>(clock_->UtcNowMs());
    random_->Seed(seed);
  }
  // The persistent scene comes first, which makes it scenes_.front(), the fallback of
  // activeScene(). SwitchScene drops the scenes without the persistent flag, so the flag is set on
  // this record right after it is added.
  persistentScene_ = NewScene(-1, "DontDestroyOnLoad");
  scenes_.back().persistent = true;
  activeScene_ = NewScene(-1, "Untitled");
}

Engine::~Engine() {
  // Objects first (their OnDestroy may still use modules), then modules in reverse order.
  for (size_t i = 0; i < objects_.size(); ++i) {
    // The size is read again on each pass, so a root created by an OnDestroy is destroyed as well.
    // Children go with their root.
    GameObject* o = objects_[i].get();
    if (o && o->alive() && !o->transform().parent()) DestroyNow(*o);
  }
  scheduler_.Clear();
  objects_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it) {
    for (auto& slot : moduleSlots_)
      if (slot == *it) slot = nullptr;
    for (auto m = modules_.begin(); m != modules_.end(); ++m)
      if (m->second.get() == *it) {
        modules_.erase(m);
        break;
      }
  }
  moduleOrder_.clear();
  // A second engine may have taken the slot over meanwhile; then it is left as it is.
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

void Engine::ReportException(const Component* c, const char* step, const char* what) {
  std::string where = c && c->alive() ? std::string(c->className()) + " on '" + c->gameObject().path() + "'"
                                      : std::string("a destroyed component");
  Log::Error(std::string("Exception in ") + step + " of " + where + ": " + what);
}

// ---------------------------------------------------------------- frame

void Engine::Frame(double unscaledDt) {
  inFrame_ = true;
  // A negative step counts as 0 and a long one is cut off. With maximumDeltaTime 0.1 and timeScale
  // 0.5, a hitch of 3 seconds gives 0.1 unscaled and 0.05 scaled.
  float udt = static_cast<float>(std::clamp(unscaledDt, 0.0, static_cast<double>(time_.maximumDeltaTime)));
  time_.frameCount++;
  time_.unscaledDeltaTime = udt;
  time_.deltaTime = udt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += udt;
  // Keys pressed since the last frame are visible for this frame alone, as keysDown_ is cleared
  // again at its end. A PressKey made later in the frame lands in keysPending_ and shows in the
  // next one.
  for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k) {
    keysDown_[k] = keysPending_[k];
    keysPending_[k] = false;
  }

  try {
    mainThread_.Drain();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in work handed to the main thread: ") + e.what());
  }
  RunPhase(FramePhase::Input);
  // Starts run before updates, because RunUpdates passes over a component that has not started.
  // One queued before this point can get its Start and first Update in the same frame.
  RunStarts();
  RunUpdates(false);
  scheduler_.RunFrameRoutines();
  scheduler_.RunDelayedCalls();
  RunUpdates(true);
  RunPhase(FramePhase::Tweens);
  RunPhase(FramePhase::Animators);
  RunPhase(FramePhase::Render);
  scheduler_.RunEndOfFrame();
  // The order matters from here: queued destroys are carried out first, the scene switch then
  // destroys the old scene's objects, and only after that does CompactObjects take the dead out of
  // the lists the steps above were walking.
  ProcessDestroys();
  if (pendingScene_) SwitchScene();
  CompactObjects();
  scheduler_.Compact();
  for (bool& k : keysDown_) k = false;
  inFrame_ = false;
}

void Engine::RunPhase(FramePhase phase) {
  for (size_t i = 0; i < moduleOrder_.size(); ++i) {
    try {
      moduleOrder_[i]->OnPhase(phase);
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in an engine module: ") + e.what());
    }
  }
}

void Engine::RunStarts() {
  std::vector<Component*> queue;
  // Taking the queue out first means that a Start which wakes new components queues them for the
  // next frame instead of growing the vector being walked.
  queue.swap(startQueue_);
  for (Component* c : queue) {
    c->inStartQueue_ = false;
    if (!c->alive() || c->started_ || !c->isActiveAndEnabled()) continue;  // re-queued when enabled
    c->started_ = true;
    Guard(c, "Start", [c] { c->Start(); });
  }
}

void Engine::RunUpdates(bool late) {
  // Only components whose class has the step, in creation order; components
  // made during the step wait for their Start.
  const std::vector<Component*>& list = late ? lateUpdaters_ : updaters_;
  // Fixed before the first call. The vector may grow and move its storage meanwhile, which is why
  // elements are fetched by index. Null entries are places CompactObjects emptied and has not yet
  // closed up.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->alive() || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
    if (late) Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
    else Guard(c, "Update", [c] { c->Update(); });
  }
}

// ---------------------------------------------------------------- lifecycle

namespace {
// Only ever counts up: the numbers need only differ, so there is nothing to reset.
uint64_t& RegistrationSerial() {
  static uint64_t serial = 0;
  return serial;
}
}  // namespace

// Each list position is stored in the component itself, so CompactObjects can empty that place
// directly without searching. Registering a component twice would overwrite the first positions.
void Engine::Register(Component& c) {
  lastRegistration_ = ++RegistrationSerial();
  c.allSlot_ = components_.size();
  components_.push_back(&c);
  if (!c.typeSlot_) c.typeSlot_ = detail::TypeSlot(typeid(c));
  if (c.typeSlot_ >= componentsByType_.size()) componentsByType_.resize(c.typeSlot_ + 1);
  c.typeListSlot_ = componentsByType_[c.typeSlot_].items.size();
  componentsByType_[c.typeSlot_].items.push_back(&c);
  // Bit 1 puts the component in the Update list and bit 2 in the LateUpdate list; 3 puts it in
  // both and 0 in neither.
  if (c.frameSteps_ & 1) {
    c.updateSlot_ = updaters_.size();
    updaters_.push_back(&c);
  }
  if (c.frameSteps_ & 2) {
    c.lateSlot_ = lateUpdaters_.size();
    lateUpdaters_.push_back(&c);
  }
  if (c.gameObject_) MarkLayout(*c.gameObject_);
}

void Engine::MarkLayoutRoot(GameObject& o, bool shape) {
  // Nothing to add when everything is laid out anyway; an object being built
  // is marked with its tree when the build ends.
  if (layoutAll_ || o.building_ || !o.alive()) return;
  // The walk goes right up to the top and keeps the highest ancestor with a layout source, not the
  // nearest, since an inner change can alter the layouts around it. Without such an ancestor the
  // object is its own root.
  GameObject* root = &o;
  for (Transform* t = &o.transform_; t; t = t->parent())
    if (t->gameObject().layoutSources_) root = &t->gameObject();
  // The same root twice in a row (a bar resized every frame) is kept once.
  if (!layoutRoots_.empty() && layoutRoots_.back().root.get() == root) {
    layoutRoots_.back().shape |= shape;
    return;
  }
  if (layoutRoots_.size() >= 256) {
    MarkAllLayout();
    return;
  }
  layoutRoots_.push_back({Ref<GameObject>(root), shape});
}

// Brings a component up to the state its flags call for: Awake once, OnEnable when it becomes
// active, then a place in the start queue. Each step checks alive again, because the callback
// before it may have destroyed the component.
void Engine::WakeComponent(Component& c) {
  if (!c.alive()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Guard(&c, "Awake", [&c] { c.Awake(); });
  }
  // enabledState_ records that OnEnable was called and not yet answered by OnDisable, so repeated
  // refreshes keep the two calls paired.
  if (c.alive() && c.enabled_ && !c.enabledState_ && c.gameObject_->activeInHierarchy_) {
    c.enabledState_ = true;
    Guard(&c, "OnEnable", [&c] { c.OnEnable(); });
  }
  if (c.alive() && !c.started_ && !c.inStartQueue_) {
    c.inStartQueue_ = true;
    startQueue_.push_back(&c);
  }
}

// Walks down from o, updates activeInHierarchy_ and records who changed, without making a
// callback. For example, switching off a parent with one active and one already inactive child
// puts the parent and the active child in slept, while the other child returns early with its
// subtree.
void Engine::CollectActivity(GameObject& o, bool parentActive, std::vector<GameObject*>& woke,
                             std::vector<GameObject*>& slept) {
  const bool now = parentActive && o.activeSelf_ && !o.building_ && !o.destroying_;
  // It was and stays inactive, and so does everything below it (a dead one
  // reads as inactive too). Not so while a destroy is disabling its tree from
  // the top down.
  if (!now && !o.activeInHierarchy_ && !o.destroying_) return;
  if (!o.alive()) return;
  if (now && !o.activeInHierarchy_) {
    o.activeInHierarchy_ = true;
    woke.push_back(&o);
  } else if (!now && o.activeInHierarchy_) {
    o.activeInHierarchy_ = false;
    slept.push_back(&o);
  } else if (now && destroyDepth_ == 0) {
    // It was and stays active: below it every flag already follows from its
    // parent's (only a destroy under way leaves a tree half switched).
    return;
  }
  const std::vector<Transform*>& children = o.transform_.children_;
  // The children are looked at one after the other: ask the memory for them
  // (their transforms and their flags) all at once.
  const std::ptrdiff_t flagsAt =
      reinterpret_cast<const char*>(&o.activeSelf_) - reinterpret_cast<const char*>(&o.transform_);
  for (Transform* child : children) {
    __builtin_prefetch(child);
    __builtin_prefetch(reinterpret_cast<const char*>(child) + flagsAt);
  }
  for (Transform* child : children) CollectActivity(child->gameObject(), o.activeInHierarchy_, woke, slept);
}

void Engine::RefreshHierarchy(GameObject& o, bool parentActive) {
  const std::pair<GameObject*, bool> root{&o, parentActive};
  RefreshTrees(&root, 1);
}

void Engine::RefreshTrees(const std::vector<std::pair<GameObject*, bool>>& roots) {
  RefreshTrees(roots.data(), roots.size());
}

void Engine::RefreshTrees(const std::pair<GameObject*, bool>* roots, size_t count) {
  // Every flag first, then the calls: an Awake or OnEnable sees the whole tree
  // (and every root of a new scene) as it is about to be. (The lists come
  // from buffers kept per depth, as the calls may switch more objects.)
  const size_t level = activityDepth_;
  if (level >= activityScratch_.size()) activityScratch_.resize(level + 1);
  struct Deeper {
    size_t& depth;
    explicit Deeper(size_t& d) : depth(++d) {}
    ~Deeper() { --depth; }
  } deeper(activityDepth_);
  auto& [woke, slept] = activityScratch_[level];
  woke.clear();
  slept.clear();
  for (size_t r = 0; r < count; ++r) {
    MarkLayout(*roots[r].first);
    CollectActivity(*roots[r].first, roots[r].second, woke, slept);
  }
  // The components switched are mostly not in the cache (an event frame's
  // objects): ask for them all before the first call.
  for (const auto* list : {&slept, &woke})
    for (GameObject* o : *list)
      for (const auto& c : o->components_) {
        __builtin_prefetch(c.get());
        __builtin_prefetch(reinterpret_cast<const char*>(c.get()) + 64);
      }
  for (GameObject* o : slept) {
    if (!o->alive()) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (!c.alive()) continue;
      if (c.enabledState_) {
        c.enabledState_ = false;
        Guard(&c, "OnDisable", [&c] { c.OnDisable(); });
      }
      // Reached for disabled components too: what the scheduler runs for them stops when the
      // object goes inactive. ComponentEnabledChanged makes no such call when just the component
      // is disabled.
      scheduler_.StopAll(c);
    }
  }
  for (GameObject* o : woke) {
    if (!o->alive() || !o->activeInHierarchy_) continue;  // an earlier callback changed it again
    // The Awakes of this object run first and its OnEnables in the second loop, so an OnEnable can
    // rely on the neighbouring components being awake. Both loops read the size again on each
    // pass, as a callback may add components.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (!c.alive() || c.awoken_) continue;
      c.awoken_ = true;
      Guard(&c, "Awake", [&c] { c.Awake(); });
      if (!o->alive() || !o->activeInHierarchy_) break;
    }
    if (!o->alive() || !o->activeInHierarchy_) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) WakeComponent(*o->components_[i]);
  }
}

void Engine::ComponentEnabledChanged(Component& c) {
  // On an inactive object the changed flag is enough: when the object wakes, RefreshTrees goes
  // through its components and WakeComponent reads enabled_.
  if (!c.gameObject_->activeInHierarchy_) return;
  MarkLayout(*c.gameObject_);
  if (c.enabled_) {
    WakeComponent(c);
  } else if (c.enabledState_) {
    c.enabledState_ = false;
    Guard(&c, "OnDisable", [&c] { c.OnDisable(); });
  }
}

void Engine::SetSceneRecursive(GameObject& o, int scene) {
  o.scene_ = scene;
  for (Transform* c : o.transform_.children_) SetSceneRecursive(c->gameObject(), scene);
}

void Engine::ReparentNotify(GameObject& o) {
  Transform* p = o.transform_.parent();
  // A tree is all of one scene: under a parent of its own scene nothing moves.
  if (p && p->gameObject().scene_ != o.scene_) SetSceneRecursive(o, p->gameObject().scene_);
  RefreshHierarchy(o, p ? p->gameObject().activeInHierarchy_ : true);
}

GameObject* Engine::NewBuildingObject(std::string name, Transform* parent, int sceneHandle) {
  auto o = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = o.get();
  // While building_ is set CollectActivity treats the object as inactive, so nothing on it wakes
  // before the flag is cleared, even under an active parent.
  raw->building_ = true;
  raw->scene_ = parent ? parent->gameObject().scene_ : sceneHandle;
  raw->engineIndex_ = objects_.size();
  objects_.push_back(std::move(o));
  if (parent) {
    raw->transform_.parent_ = parent;
    raw->transform_.MovedPose();
    ++parent->childrenVersion_;
    parent->children_.push_back(&raw->transform_);
  }
  return raw;
}

namespace {
void ClearBuilding(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (Transform* c : o.transform().children()) ClearBuilding(c->gameObject(), out);
}
}  // namespace

void Engine::FinishBuild(GameObject& root) { FinishBuild(std::vector<GameObject*>{&root}); }

void Engine::FinishBuild(const std::vector<GameObject*>& roots) {
  std::vector<std::pair<GameObject*, bool>> trees;
  for (GameObject* root : roots) {
    std::vector<GameObject*> all;
    // The flags of the whole tree are cleared before RefreshTrees, which would otherwise take a
    // child still marked as building for inactive and leave its subtree asleep.
    ClearBuilding(*root, all);
    for (GameObject* o : all) o->building_ = false;
    Transform* p = root->transform_.parent();
    trees.emplace_back(root, p ? p->gameObject().activeInHierarchy_ : true);
  }
  RefreshTrees(trees);
}

// Drops a tree without OnDisable or OnDestroy, which fits objects still marked building_, as they
// have had no Awake. It leaves the parent's list first, so the parent keeps no pointer to a dead
// child.
void Engine::DiscardBuild(GameObject& root) {
  if (Transform* p = root.transform_.parent()) {
    ++p->childrenVersion_;
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &root.transform_), sib.end());
    root.transform_.parent_ = nullptr;
    root.transform_.MovedPose();
  }
  KillTree(root);
}

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
  GameObject* o = NewBuildingObject(std::move(name), parent, activeScene_);
  o->building_ = false;
  RefreshHierarchy(*o, parent ? parent->gameObject().activeInHierarchy_ : true);
  return o;
}

void Engine::TellInstantiated(GameObject& root) {
  if (!root.alive()) return;
  for (size_t i = 0; i < moduleOrder_.size() && root.alive(); ++i) moduleOrder_[i]->OnInstantiated(root);
}

GameObject* Engine::Instantiate(const Template& t, Transform* parent) {
  if (!t) {
    Log::Error("Instantiate: no template given");
    return nullptr;
  }
  SceneBuilder builder(*this);
  try {
    // Without a parent the object goes to the active scene. FinishBuild runs Awake and OnEnable
    // before the modules hear of the object; if one of these steps destroys it, the caller gets
    // null.
    GameObject* root = builder.BuildTemplate(t.name, parent, parent ? parent->gameObject().scene_ : activeScene_);
    FinishBuild(*root);
    TellInstantiated(*root);
    return root->alive() ? root : nullptr;
  } catch (const std::exception& e) {
    Log::Error(std::string("Instantiate failed: ") + e.what());
    return nullptr;
  }
}

GameObject* Engine::Instantiate(const Template& t, Vector3 position, Transform* parent) {
  if (!t) {
    Log::Error("Instantiate: no template given");
    return nullptr;
  }
  SceneBuilder builder(*this);
  try {
    GameObject* root = builder.BuildTemplate(t.name, parent, parent ? parent->gameObject().scene_ : activeScene_);
    // Set before FinishBuild, so Awake and OnEnable already see the object in its place.
    root->transform().position(position);
    FinishBuild(*root);
    TellInstantiated(*root);
    return root->alive() ? root : nullptr;
  } catch (const std::exception& e) {
    Log::Error(std::string("Instantiate failed: ") + e.what());
    return nullptr;
  }
}

// ---------------------------------------------------------------- destroy

void Engine::Destroy(GameObject* object) {
  // Only queues: the object stays alive until ProcessDestroys near the end of the frame, and the
  // flag keeps a second call from queuing it again.
  if (!object || !object->alive() || object->destroyPending_) return;
  object->destroyPending_ = true;
  destroyQueue_.push_back(Ref<GameObject>(object));
}

void Engine::Destroy(GameObject* object, float delay) {
  if (!object || !object->alive()) return;
  if (delay <= 0) return Destroy(object);
  // The due time is in scaled time, so it comes no nearer while timeScale is 0. destroyPending_
  // stays unset, which lets a plain Destroy still take the object earlier.
  timedDestroys_.push_back({Ref<GameObject>(object), time_.time + delay});
}

void Engine::Destroy(Component* component) {
  if (!component || !component->alive() || component->destroyPending_) return;
  component->destroyPending_ = true;
  componentDestroyQueue_.push_back(Ref<Component>(component));
}

void Engine::DestroyImmediate(GameObject* object) {
  if (object && object->alive()) DestroyNow(*object);
}

void Engine::DestroyImmediate(Component* c) {
  if (!c || !c->alive() || c->destroyed_) return;
  if (c->gameObject_->destroying_) return;  // its object's destruction takes it along
  // Set before the callbacks, so a DestroyImmediate on the same component from within OnDisable or
  // OnDestroy returns at once.
  c->destroyed_ = true;
  MarkLayout(*c->gameObject_);
  if (c->enabledState_) {
    c->enabledState_ = false;
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
  }
  if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  // Taken off its object's list only when the frame ends, so loops over the
  // list that are running now do not skip a neighbour.
  c->life_->alive = false;
  if (ComponentKinds<LayoutGroup, ContentSizeFitter>(c)) --c->gameObject_->layoutSources_;
  scheduler_.StopAll(*c);
  deadComponents_.push_back(c);
  modulesToTell_ = true;
  needsCompact_ = true;
}

namespace {
void MarkDestroying(GameObject& o, std::vector<GameObject*>& out) {
  o.transform();  // keeps order: parent before children
  out.push_back(&o);
  for (Transform* c : o.transform().children()) MarkDestroying(c->gameObject(), out);
}
}  // namespace

void Engine::DestroyNow(GameObject& object) {
  if (!object.alive() || object.destroying_) return;
  DestroyBatch batch(*this);
  std::vector<GameObject*> tree;
  MarkDestroying(object, tree);
  // The whole tree is flagged before the first callback: a nested DestroyNow on a part of it
  // returns at once, and CollectActivity keeps these objects inactive whatever a callback switches
  // on.
  for (GameObject* o : tree) o->destroying_ = true;
  // OnDisable of everything that was active, then OnDestroy of everything awake.
  for (GameObject* o : tree) {
    if (!o->activeInHierarchy_) continue;
    o->activeInHierarchy_ = false;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->enabledState_) {
        c->enabledState_ = false;
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
      }
    }
  }
  for (GameObject* o : tree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_ || !c->alive()) continue;
      c->destroyed_ = true;
      if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  if (Transform* p = object.transform_.parent()) {
    MarkLayout(p->gameObject());
    ++p->childrenVersion_;
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &object.transform_), sib.end());
    object.transform_.parent_ = nullptr;
    object.transform_.MovedPose();
  }
  // Whatever was in the tree when destruction began goes, also a child moved
  // out by an OnDestroy; and so does anything moved in meanwhile.
  for (GameObject* o : tree)
    if (o->alive() && o != &object && o->transform_.parent() && !o->transform_.parent()->gameObject().destroying_)
      o->transform_.SetParent(nullptr, true);
  // The first KillTree takes whatever still hangs below the object; the alive check then leaves
  // only those that the loop above made roots.
  for (GameObject* o : tree)
    if (o->alive()) KillTree(*o);
}

// Ends the objects without callbacks; those belong to DestroyNow. The dead stay allocated and in
// the engine's lists until CompactObjects, so pointers held by loops now running can still be
// read.
void Engine::KillTree(GameObject& object) {
  std::vector<GameObject*> tree;
  MarkDestroying(object, tree);
  for (GameObject* o : tree) {
    o->life_->alive = false;
    if (Transform* p = o->transform_.parent_) ++p->childrenVersion_;
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_) {
      c->life_->alive = false;
      scheduler_.StopAll(*c);
    }
    deadObjects_.push_back(o);
  }
  modulesToTell_ = true;
  needsCompact_ = true;
  // While destroys are nested the message is held back, so the modules can hear of several trees
  // in one set.
  if (destroyDepth_ == 0) TellModulesOfDestroyed();
}

void Engine::TellModulesOfDestroyed() {
  if (!modulesToTell_) return;
  modulesToTell_ = false;
  DestroyedSet set;
  // deadObjects_ is kept until CompactObjects, so the told counts mark how far the modules are
  // informed. With 10 dead and 7 told, the set starts at index 7 and holds 3.
  set.objects = deadObjects_.data() + toldObjects_;
  set.objectCount = deadObjects_.size() - toldObjects_;
  set.components = deadComponents_.data() + toldComponents_;
  set.componentCount = deadComponents_.size() - toldComponents_;
  toldObjects_ = deadObjects_.size();
  toldComponents_ = deadComponents_.size();
  for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->OnObjectsDestroyed(set);
}

void Engine::ProcessDestroys() {
  DestroyBatch batch(*this);
  for (auto& t : timedDestroys_)
    if (t.object && time_.time + 1e-7 >= t.due) {
      Destroy(t.object.get());
      t.object.reset();
    }
  timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                      [](const Timed& t) { return !t.object; }),
                       timedDestroys_.end());
  // OnDestroy may destroy more: run until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Each queue is moved out before it is walked, as the callbacks may push onto it; the outer
    // loop picks those entries up. Components go ahead of objects in each round.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& c : components)
      if (c) DestroyImmediate(c.get());
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& o : objects)
      if (o) DestroyNow(*o);
  }
}

namespace {
// Closes up the empty places of a list of components, keeping the order.
void Squeeze(std::vector<Component*>& list, size_t& holes, size_t Component::*slot) {
  // With A, null, B the list becomes A, B, and B's stored slot changes from 2 to 1. The slot
  // argument must name the field that belongs to this list, or the stored indices would point at
  // the wrong entries.
  size_t out = 0;
  for (Component* c : list)
    if (c) {
      c->*slot = out;
      list[out++] = c;
    }
  list.resize(out);
  holes = 0;
}
// Closing up costs a pass over the list, so it waits for more than 64 holes that make up over a
// quarter of it: 65 holes are enough in a list of 200, as 260 exceeds 200, but not in one of 300.
bool WorthSqueezing(size_t holes, size_t size) { return holes > 64 && holes * 4 > size; }
}  // namespace

void Engine::FreeGraveyard(bool all) {
  // A customer leaving takes a few hundred objects with it; freeing them all
  // at once made its frame many times the cost of the others.
  constexpr size_t kPerFrame = 16;
  // Takes 16 objects or a sixteenth of the backlog, whichever is more, so a big backlog shrinks
  // faster: 800 waiting frees 50, 100 frees 16, and 10 frees the lot.
  size_t n = all ? graveyard_.size() : std::min(graveyard_.size(), std::max(kPerFrame, graveyard_.size() / 16));
  while (n-- > 0) graveyard_.pop_front();
}

void Engine::CompactObjects() {
  // Nothing is freed before the modules have let go of it.
  TellModulesOfDestroyed();
  // Read and reset ahead of the early return, so the flag applies to one compaction only.
  const bool switched = switchedScene_;
  switchedScene_ = false;
  if (!needsCompact_) {
    componentGraveyard_.clear();
    FreeGraveyard(switched);
    return;
  }
  needsCompact_ = false;
  // Only what died is taken out (its place in each list is left empty), so a
  // destroy costs the same however many objects live.
  std::vector<uint32_t> squeezeTypes;
  auto unlist = [&](Component* c) {
    if (c->allSlot_ != SIZE_MAX) {
      components_[c->allSlot_] = nullptr;
      c->allSlot_ = SIZE_MAX;
      ++componentHoles_;
    }
    if (c->updateSlot_ != SIZE_MAX) {
      updaters_[c->updateSlot_] = nullptr;
      c->updateSlot_ = SIZE_MAX;
      ++updaterHoles_;
    }
    if (c->lateSlot_ != SIZE_MAX) {
      lateUpdaters_[c->lateSlot_] = nullptr;
      c->lateSlot_ = SIZE_MAX;
      ++lateUpdaterHoles_;
    }
    if (c->typeListSlot_ != SIZE_MAX) {
      TypeList& list = componentsByType_[c->typeSlot_];
      list.items[c->typeListSlot_] = nullptr;
      c->typeListSlot_ = SIZE_MAX;
      // A type may be pushed more than once as further holes appear; the holes check before the
      // squeeze lets only the first entry do the work.
      if (++list.holes > 16 && list.holes * 4 > list.items.size()) squeezeTypes.push_back(c->typeSlot_);
    }
  };
  for (GameObject* o : deadObjects_) {
    const size_t at = o->engineIndex_;
    // An object whose stored index no longer leads back to it is skipped; otherwise another object
    // could be moved out in its place.
    if (at == SIZE_MAX || at >= objects_.size() || objects_[at].get() != o) continue;
    for (auto& c : o->components_) unlist(c.get());
    o->engineIndex_ = SIZE_MAX;
    graveyard_.push_back(std::move(objects_[at]));
    ++objectHoles_;
  }
  deadObjects_.clear();
  toldObjects_ = 0;
  for (Component* c : deadComponents_) {
    GameObject* o = c->gameObject_;
    if (!o->alive()) continue;  // it went with its object
    unlist(c);
    auto& list = o->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it == list.end()) continue;
    componentGraveyard_.push_back(std::move(*it));
    list.erase(it);
  }
  deadComponents_.clear();
  toldComponents_ = 0;
  // These are raw pointers and the test reads the component itself, so this has to happen before
  // the graveyards are emptied.
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), [](Component* c) { return !c->alive(); }),
                    startQueue_.end());
  if (WorthSqueezing(objectHoles_, objects_.size())) {
    size_t out = 0;
    for (auto& o : objects_)
      if (o) {
        o->engineIndex_ = out;
        objects_[out++] = std::move(o);
      }
    objects_.resize(out);
    objectHoles_ = 0;
  }
  if (WorthSqueezing(componentHoles_, components_.size())) Squeeze(components_, componentHoles_, &Component::allSlot_);
  if (WorthSqueezing(updaterHoles_, updaters_.size())) Squeeze(updaters_, updaterHoles_, &Component::updateSlot_);
  if (WorthSqueezing(lateUpdaterHoles_, lateUpdaters_.size()))
    Squeeze(lateUpdaters_, lateUpdaterHoles_, &Component::lateSlot_);
  for (uint32_t type : squeezeTypes) {
    TypeList& list = componentsByType_[type];
    if (list.holes) Squeeze(list.items, list.holes, &Component::typeListSlot_);
  }
  componentGraveyard_.clear();
  // A scene's teardown frees its objects in its own frame.
  FreeGraveyard(switched);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->alive()) return;
  // Scene membership goes by whole trees, so naming a child keeps its root and everything below
  // that. SwitchScene passes over roots of the persistent scene.
  GameObject& root = object->transform().root()->gameObject();
  SetSceneRecursive(root, persistentScene_);
}

// ---------------------------------------------------------------- lookups

std::vector<GameObject*> Engine::RootObjects(int sceneHandle) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o && o->alive() && !o->transform().parent() && o->scene_ == sceneHandle && !o->building_)
      out.push_back(o.get());
  return out;
}

size_t Engine::ObjectCount() const {
  return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) {
    return o && o->alive() && !o->building_;
  }));
}

GameObject* Engine::Find(std::string_view path, bool includeInactive) const {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  // For A/B/C the root must be named A, and B/C goes to Transform::Find; without a slash substr
  // takes the whole path. A root that matches but lacks the rest, or leads to an unwanted inactive
  // object, does not end the search, as a later root of the same name may fit.
  std::string_view first = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (!o || !o->alive() || o->building_ || o->transform().parent() || o->name() != first) continue;
    GameObject* found = o.get();
    if (slash != std::string_view::npos) {
      Transform* t = o->transform().Find(path.substr(slash + 1));
      found = t ? &t->gameObject() : nullptr;
    }
    if (found && (includeInactive || found->activeInHierarchy())) return found;
  }
  return nullptr;
}

// ---------------------------------------------------------------- scenes

int Engine::NewScene(int buildIndex, std::string name) {
  SceneInfo info;
  info.handle = nextSceneHandle_++;
  info.buildIndex = buildIndex;
  info.name = std::move(name);
  scenes_.push_back(info);
  return info.handle;
}

const SceneInfo& Engine::activeScene() const {
  for (const auto& s : scenes_)
    if (s.handle == activeScene_) return s;
  // Reached when the active scene has no record, as when SwitchScene has dropped the old scenes
  // and not yet loaded the next. The first record is the persistent scene.
  return scenes_.front();
}

std::optional<std::string> Engine::ScenePath(int buildIndex) const {
  char prefix[16];
  // Index 3 gives 03_ and 12 gives 12_; the underscore keeps 12 from matching a name that starts
  // with 123_. If several files share a prefix, the first by name wins, as ListFiles sorts.
  std::snprintf(prefix, sizeof prefix, "%02d_", buildIndex);
  for (const auto& f : content_.ListFiles("scenes", ".json")) {
    std::string name = f.substr(f.find('/') + 1);
    if (name.rfind(prefix, 0) == 0) return f;
  }
  return std::nullopt;
}

// Only notes the request; Frame acts on it after that frame's destroys. A later request made
// before then replaces this one.
void Engine::LoadScene(int buildIndex) { pendingScene_ = PendingScene{buildIndex, {}, {}, {}, {}}; }

void Engine::LoadSceneFile(std::filesystem::path file, int buildIndex) {
  pendingScene_ = PendingScene{buildIndex, std::move(file), {}, {}, {}};
}

void Engine::LoadSceneJson(std::shared_ptr<const Json> doc, std::string origin,
                           std::function<void(const std::string&)> failed) {
  pendingScene_ = PendingScene{-1, {}, std::move(doc), std::move(origin), std::move(failed)};
}

int Engine::LoadSceneNow(int buildIndex) {
  auto path = ScenePath(buildIndex);
  if (!path) throw ContentError("no scene with build index " + std::to_string(buildIndex) + " in content/scenes");
  return LoadSceneFileNow(*path, buildIndex);
}

int Engine::LoadSceneFileNow(const std::filesystem::path& file, int buildIndex) {
  auto doc = file.is_absolute() ? content_.ReadJsonFile(file) : content_.ReadJson(file.string());
  return LoadSceneJsonNow(*doc, file.string(), buildIndex);
}

int Engine::LoadSceneJsonNow(const Json& scene, const std::string& origin, int buildIndex) {
  const Json* doc = &scene;
  std::string name = doc->is_object() && doc->contains("name") && (*doc)["name"].is_string()
                         ? (*doc)["name"].get<std::string>()
                         : std::filesystem::path(origin).stem().string();
  int handle = NewScene(buildIndex, name);
  int previous = activeScene_;
  // Set before the build, so objects that an Awake creates without a parent land in the new scene.
  // If building throws, the active scene is put back and the new record removed before the
  // exception goes on.
  activeScene_ = handle;
  try {
    SceneBuilder builder(*this);
    auto roots = builder.BuildScene(*doc, origin, handle);
    FinishBuild(roots);
  } catch (...) {
    activeScene_ = previous;
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [&](const SceneInfo& s) { return s.handle == handle; }),
                  scenes_.end());
    throw;
  }
  return handle;
}

void Engine::SwitchScene() {
  // Taken out first, so a LoadScene called from a callback during the switch is kept as a new
  // request for the next frame.
  PendingScene next = *pendingScene_;
  pendingScene_.reset();
  {
    DestroyBatch batch(*this);
    for (size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      if (o && o->alive() && !o->transform().parent() && o->scene_ != persistentScene_) DestroyNow(*o);
    }
    ProcessDestroys();
  }
  scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [&](const SceneInfo& s) { return !s.persistent; }),
                scenes_.end());
  switchedScene_ = true;
  MarkAllLayout();
  for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->OnSceneSwitched(next.buildIndex);
  try {
    if (next.doc)
      activeScene_ = LoadSceneJsonNow(*next.doc, next.origin, next.buildIndex);
    else
      activeScene_ = next.file.empty() ? LoadSceneNow(next.buildIndex) : LoadSceneFileNow(next.file, next.buildIndex);
  } catch (const std::exception& e) {
    Log::Error(std::string("Scene could not be loaded: ") + e.what());
    // The old scene is already gone, so a failure leaves an empty scene to go on with. The failed
    // callback, which only LoadSceneJson supplies, runs once that is in place.
    activeScene_ = NewScene(next.buildIndex, "Empty");
    if (next.failed) next.failed(e.what());
  }
}

// ---------------------------------------------------------------- input and application

void Engine::PressKey(KeyCode key) { keysPending_[static_cast<int>(key)] = true; }

void Engine::SendApplicationFocus(bool hasFocus) {
  // Handlers may add components; those lie past the size taken here and do not get this call.
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->alive() && c->isActiveAndEnabled()) Guard(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
  }
}

void Engine::SendApplicationPause(bool paused) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->alive() && c->isActiveAndEnabled()) Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
}

void Engine::SendApplicationQuit() {
  quitting_ = true;
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->alive() && c->isActiveAndEnabled()) Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  }
}

}  // namespace dw
