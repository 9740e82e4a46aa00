#pragma once
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/BuildPaths.hpp"
#include "engine/Clock.hpp"
#include "engine/Content.hpp"
#include "engine/MainThreadQueue.hpp"
#include "engine/Object.hpp"
#include "engine/Random.hpp"
#include "engine/Registry.hpp"
#include "engine/Scheduler.hpp"

namespace dw {

namespace detail {
class BuildPlans;
}

// Points of the frame at which engine modules (input, tweens, animators,
// rendering) do their work. See Engine::Frame for the whole order.
enum class FramePhase : int { Input = 0, Tweens = 1, Animators = 2, Render = 3 };

// What was destroyed since the engine modules were last told: whole objects
// (with every component on them) and single components of living objects.
struct DestroyedSet {
  GameObject* const* objects = nullptr;
  size_t objectCount = 0;
  Component* const* components = nullptr;
  size_t componentCount = 0;
};

// A part of the engine that takes part in the frame (tweens, animators, UI,
// rendering, audio). Made on first use through Engine::Module<T>().
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void OnPhase(FramePhase) {}
  // Objects were destroyed (their handles are already empty): drop what is
  // kept of their components. Told once for each destroy, however many
  // objects went (a whole scene at a switch), before their memory is freed.
  virtual void OnObjectsDestroyed(const DestroyedSet&) {}
  // The single-mode scene switch has removed the old scene's objects.
  virtual void OnSceneSwitched(int /*buildIndex*/) {}
  // A template's tree was built and woken as far as it is shown.
  virtual void OnInstantiated(GameObject& /*root*/) {}
};

enum class KeyCode : int { Escape = 0, Count };

struct TimeState {
  double time = 0;           // scaled seconds at the start of this frame
  double unscaledTime = 0;   // unscaled seconds at the start of this frame
  float deltaTime = 0;       // this frame's scaled time
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;  // a stall never jumps the game further
  int64_t frameCount = 0;
};

struct SceneInfo {
  int handle = 0;
  int buildIndex = -1;
  std::string name;
  bool persistent = false;
};

struct EngineConfig {
  std::filesystem::path contentDir = BuiltContentDir();
  std::filesystem::path dataDir;  // the per-user data folder
  bool headless = true;
  uint64_t seed = 0;              // 0: seeded from the clock
  std::unique_ptr<Clock> clock;   // default: the system clock
  std::unique_ptr<RandomSource> random;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (one at a time).
  static Engine& Current();
  static Engine* CurrentOrNull();

  // One frame, in this order:
  //  1. work posted from other threads; input (UI first, then colliders)
  //  2. Start of components new since the last frame, then Update in creation order
  //  3. routines whose wait is over (start order), then due delayed calls
  //  4. LateUpdate
  //  5. tweens, then animators
  //  6. render
  //  7. routines waiting for the end of the frame (in the order they began waiting)
  //  8. deferred destroys, then a requested scene switch
  void Frame(double unscaledDt);

  // Objects.
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // A deep copy of a template; nullptr (and a logged error) when it cannot be made.
  GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
  GameObject* Instantiate(const Template& t, Vector3 position, Transform* parent = nullptr);
  GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr) {
    return Instantiate(Template{std::string(templateName)}, parent);
  }
  void Destroy(GameObject* object);
  void Destroy(GameObject* object, float delay);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  // Components of a type in the loaded scenes, in creation order; only those
  // on active objects unless asked otherwise.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto found = Candidates<T>(includeInactive);
    if (found.empty()) return nullptr;
    return std::min_element(found.begin(), found.end(),
                            [](const auto& a, const auto& b) { return a.first < b.first; })
        ->second;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    auto found = Candidates<T>(includeInactive);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> out;
    out.reserve(found.size());
    for (const auto& f : found) out.push_back(f.second);
    return out;
  }
  // An object by "Root/Child/Grandchild" path in any loaded scene.
  GameObject* Find(std::string_view path, bool includeInactive = false) const;
  std::vector<GameObject*> RootObjects(int sceneHandle) const;
  size_t ObjectCount() const;

  // Scenes. Loading replaces every scene but the persistent one at the end of the frame.
  void LoadScene(int buildIndex);
  void LoadSceneFile(std::filesystem::path file, int buildIndex = -1);
  // A scene from a document held by the caller (a downloaded area's archive);
  // `origin` names it in messages. When it cannot be built, an empty scene
  // stands in and `failed` hears why, after the switch.
  void LoadSceneJson(std::shared_ptr<const Json> doc, std::string origin,
                     std::function<void(const std::string&)> failed = {});
  bool SceneSwitchPending() const { return pendingScene_.has_value(); }
  const SceneInfo& activeScene() const;
  // Loads a scene at once, adding it to those loaded (used by start-up and tests).
  int LoadSceneNow(int buildIndex);
  int LoadSceneFileNow(const std::filesystem::path& file, int buildIndex = -1);
  int LoadSceneJsonNow(const Json& doc, const std::string& origin, int buildIndex = -1);
  std::optional<std::string> ScenePath(int buildIndex) const;

  // Time, random, clock, content, data folder.
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  RandomSource& random() { return *random_; }
  Clock& clock() { return *clock_; }
  void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
  void SetRandom(std::unique_ptr<RandomSource> random) { random_ = std::move(random); }
  Content& content() { return content_; }
  const std::filesystem::path& dataDir() const { return config_.dataDir; }
  bool headless() const { return config_.headless; }
  MainThreadQueue& mainThread() { return mainThread_; }
  detail::Scheduler& scheduler() { return scheduler_; }
  // How the content files already built are built again (see SceneBuilder).
  detail::BuildPlans& buildPlans() { return *buildPlans_; }

  // Keys: a key pressed between frames reads as "down" for the next frame.
  void PressKey(KeyCode key);
  bool GetKeyDown(KeyCode key) const { return keysDown_[static_cast<int>(key)]; }

  // Application events, sent to every active and enabled component.
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  bool isQuitting() const { return quitting_; }
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Engine modules, made on first use, called at their frame phases in the order they were made.
  // (Asked for many times a frame: found by a number per module class, not by a map.)
  template <class M>
  M& Module() {
    const size_t slot = ModuleSlot<M>();
    if (slot < moduleSlots_.size() && moduleSlots_[slot]) return static_cast<M&>(*moduleSlots_[slot]);
    auto it = modules_.find(std::type_index(typeid(M)));
    if (it != modules_.end()) return static_cast<M&>(*it->second);
    auto m = std::make_unique<M>(*this);
    M& ref = *m;
    moduleOrder_.push_back(m.get());
    modules_.emplace(std::type_index(typeid(M)), std::move(m));
    if (slot >= moduleSlots_.size()) moduleSlots_.resize(slot + 1, nullptr);
    moduleSlots_[slot] = &ref;
    return ref;
  }
  template <class M>
  M* FindModule() const {
    const size_t slot = ModuleSlot<M>();
    return slot < moduleSlots_.size() ? static_cast<M*>(moduleSlots_[slot]) : nullptr;
  }

  // Runs a component step, logging anything it throws.
  template <class F>
  bool Guard(const Component* c, const char* step, F&& f) {
    try {
      f();
      return true;
    } catch (const std::exception& e) {
      ReportException(c, step, e.what());
    } catch (...) {
      ReportException(c, step, "unknown exception");
    }
    return false;
  }
  void ReportException(const Component* c, const char* step, const char* what);

  // Internal: lifecycle of objects and components.
  void Register(Component& c);
  void RefreshHierarchy(GameObject& o, bool parentActive);
  // The same for several trees at once (the roots of a new scene).
  void RefreshTrees(const std::vector<std::pair<GameObject*, bool>>& roots);
  void RefreshTrees(const std::pair<GameObject*, bool>* roots, size_t count);
  void WakeComponent(Component& c);
  void ComponentEnabledChanged(Component& c);
  void ReparentNotify(GameObject& o);
  // An object made while building content: owned by the engine, no lifecycle until FinishBuild.
  GameObject* NewBuildingObject(std::string name, Transform* parent, int sceneHandle);
  // Ends building of a tree: wakes it (when active) and queues its Start calls.
  void FinishBuild(GameObject& root);
  void TellInstantiated(GameObject& root);
  void FinishBuild(const std::vector<GameObject*>& roots);
  // Throws away a tree whose building failed, with no lifecycle calls.
  void DiscardBuild(GameObject& root);

  // The interface layout runs only where something it depends on changed:
  // a rectangle's size or anchors, a text or picture, an object switched,
  // moved, made or destroyed. A change under a layout group or a fitter
  // lays out from the topmost of them down; else from the object itself.
  void MarkLayout(GameObject& o) { MarkLayoutRoot(o, true); }
  // Only a size or a look changed (a rectangle, a text, a picture): laid out
  // as any mark, but no object, component or switch changed with it.
  void MarkLayoutSize(GameObject& o) { MarkLayoutRoot(o, false); }
  struct LayoutMark {
    Ref<GameObject> root;
    bool shape;  // something was made, moved, switched or destroyed
  };
  // Everything is laid out again at the next layout (a new scene, too many marks).
  void MarkAllLayout() {
    layoutAll_ = true;
    layoutRoots_.clear();
  }
  // What the next layout has to do; taking it clears the marks.
  bool TakeLayoutAll() {
    const bool all = layoutAll_;
    layoutAll_ = false;
    return all;
  }
  void TakeLayoutRoots(std::vector<LayoutMark>& out) {
    out.clear();
    out.swap(layoutRoots_);
  }

 private:
  // The components of type T that FindObjectsOfType answers, each with its
  // place (the object's in creation order, the component's on the object).
  // Looked for among the components of the dynamic types that are a T
  // (componentsByType_), not through every object.
  template <class T>
  std::vector<std::pair<std::pair<size_t, size_t>, T*>> Candidates(bool includeInactive) const {
    std::vector<std::pair<std::pair<size_t, size_t>, T*>> found;
    detail::SlotsOfType& slots = detail::SlotsOf<T>();
    DecideSlots<T>(slots);
    for (uint32_t slot : slots.matching) {
      if (slot >= componentsByType_.size()) continue;
      const TypeList& list = componentsByType_[slot];
      if (list.items.size() == list.holes) continue;
      for (Component* c : list.items) {
        if (!c || !c->alive()) continue;
        const GameObject* o = c->gameObject_;
        if (!o->alive() || o->destroyPending_ || (!includeInactive && !o->activeInHierarchy())) continue;
        size_t at = 0;
        while (at < o->components_.size() && o->components_[at].get() != c) ++at;
        found.push_back({{o->engineIndex_, at}, ComponentAs<T>(c)});
      }
    }
    return found;
  }
  // Sorts the type slots not yet decided into those whose components are a T
  // and the rest. A slot's answer is read from the cast table once any of its
  // components was asked; else one of them is, and a slot with none stays
  // undecided until it has one.
  template <class T>
  void DecideSlots(detail::SlotsOfType& slots) const {
    const auto& casts = detail::CastOffsets<T>();
    auto decide = [&](uint32_t slot) {  // true once decided
      if (slot >= componentsByType_.size()) return false;
      std::ptrdiff_t known = slot < casts.size() ? casts[slot] : detail::kCastUnknown;
      if (known == detail::kCastUnknown) {
        const TypeList& list = componentsByType_[slot];
        Component* probe = nullptr;
        for (Component* c : list.items)
          if (c) {
            probe = c;
            break;
          }
        if (!probe) return false;
        known = ComponentAs<T>(probe) ? 0 : detail::kCastNone;
      }
      if (known != detail::kCastNone) slots.matching.push_back(slot);
      return true;
    };
    if (!slots.undecided.empty() && slots.undecidedAt != lastRegistration_)
      std::erase_if(slots.undecided, [&](uint32_t slot) { return decide(slot); });
    slots.undecidedAt = lastRegistration_;
    for (; slots.seen < componentsByType_.size(); ++slots.seen) {
      const auto slot = static_cast<uint32_t>(slots.seen);
      if (!decide(slot)) slots.undecided.push_back(slot);
    }
  }
  // A number for each module class, the same in every engine.
  static size_t NextModuleSlot();
  template <class M>
  static size_t ModuleSlot() {
    static const size_t slot = NextModuleSlot();
    return slot;
  }
  int NewScene(int buildIndex, std::string name);
  void RunStarts();
  void RunUpdates(bool late);
  void ProcessDestroys();
  void SwitchScene();
  void DestroyNow(GameObject& object);
  void KillTree(GameObject& object);
  void SetSceneRecursive(GameObject& o, int scene);
  void CollectActivity(GameObject& o, bool parentActive, std::vector<GameObject*>& woke,
                       std::vector<GameObject*>& slept);
  void RunPhase(FramePhase phase);
  void CompactObjects();
  void TellModulesOfDestroyed();
  void FreeGraveyard(bool all);
  // Destroys running now (nested); the modules are told when the outermost ends.
  struct DestroyBatch {
    Engine& engine;
    explicit DestroyBatch(Engine& e) : engine(e) { ++engine.destroyDepth_; }
    ~DestroyBatch() {
      if (--engine.destroyDepth_ == 0) engine.TellModulesOfDestroyed();
    }
  };

  struct PendingScene {
    int buildIndex = -1;
    std::filesystem::path file;
    std::shared_ptr<const Json> doc;
    std::string origin;
    std::function<void(const std::string&)> failed;
  };
  struct Timed {
    Ref<GameObject> object;
    double due;
  };

  EngineConfig config_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<RandomSource> random_;
  Content content_;
  TimeState time_;
  MainThreadQueue mainThread_;
  detail::Scheduler scheduler_;
  std::unique_ptr<detail::BuildPlans> buildPlans_;

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null after destroy until compacted
  // Destroyed objects whose memory is still to be handed back: nothing reaches
  // them any more (handles read them as gone, no list of the engine or of a
  // module holds them), so a frame frees only a few of them (FreeGraveyard).
  std::deque<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Component*> components_;                 // creation order
  // The components of each dynamic type (by type slot), empty places where one went.
  struct TypeList {
    std::vector<Component*> items;
    size_t holes = 0;
  };
  std::vector<TypeList> componentsByType_;
  // The number of the last component registered here, drawn from one count
  // for all engines, so it names this engine's state among all of them.
  uint64_t lastRegistration_ = 0;
  std::vector<Component*> updaters_, lateUpdaters_;    // those whose class has the step, in creation order
  std::vector<Component*> startQueue_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<Timed> timedDestroys_;
  std::vector<SceneInfo> scenes_;
  int nextSceneHandle_ = 1;
  int persistentScene_ = 0;
  int activeScene_ = 0;
  int loadingScene_ = 0;
  std::optional<PendingScene> pendingScene_;

  std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;
  std::vector<EngineModule*> moduleOrder_;
  std::vector<EngineModule*> moduleSlots_;  // by ModuleSlot

  bool keysPending_[static_cast<int>(KeyCode::Count)] = {};
  bool keysDown_[static_cast<int>(KeyCode::Count)] = {};
  bool quitting_ = false;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  bool needsCompact_ = false;
  int destroyDepth_ = 0;
  // Buffers of RefreshTrees (objects woken, objects put to sleep), per depth
  // of nested calls (a deque: growing it leaves the outer ones where they are).
  std::deque<std::pair<std::vector<GameObject*>, std::vector<GameObject*>>> activityScratch_;
  size_t activityDepth_ = 0;
  void MarkLayoutRoot(GameObject& o, bool shape);
  bool layoutAll_ = true;
  std::vector<LayoutMark> layoutRoots_;
  bool modulesToTell_ = false;  // destroyed since the modules were last told
  // Dead since the end of the last frame: objects (their components go with
  // them) and single components of living objects.
  std::vector<GameObject*> deadObjects_;
  std::vector<Component*> deadComponents_;
  size_t toldObjects_ = 0, toldComponents_ = 0;  // how many of those the modules were told of
  bool switchedScene_ = false;  // a scene switch ran this frame
  size_t objectHoles_ = 0, componentHoles_ = 0, updaterHoles_ = 0, lateUpdaterHoles_ = 0;
};

// Frame time of the current engine.
class Time {
 public:
  static float deltaTime() { return Engine::Current().time().deltaTime; }
  static float unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
  static double time() { return Engine::Current().time().time; }
  static double unscaledTime() { return Engine::Current().time().unscaledTime; }
  static float timeScale() { return Engine::Current().time().timeScale; }
  static void timeScale(float s) { Engine::Current().time().timeScale = s < 0 ? 0 : s; }
  static int64_t frameCount() { return Engine::Current().time().frameCount; }
  static double realtimeSinceStartup() { return Engine::Current().time().unscaledTime; }
};

// Random draws of the current engine.
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive) { return Engine::Current().random().Range(minInclusive, maxExclusive); }
  static float Range(float minInclusive, float maxInclusive) {
    return Engine::Current().random().Range(minInclusive, maxInclusive);
  }
  static float value() { return Engine::Current().random().Value(); }
};

}  // namespace dw
