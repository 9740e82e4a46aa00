#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/StateMachineBehaviour.hpp"

namespace dw {

// The alive children of one object by name hash (the first of each hash), for
// states that name many children: one pass over them instead of one per name.
// Only valid until game code runs again (a child's OnEnable or OnDisable).
class AnimatorChildTable {
 public:
  void Build(const Transform& parent);
  // The first alive child with a name of that hash; nullptr when there is none.
  Transform* First(uint64_t hash) const;

 private:
  struct Slot {
    uint64_t hash;
    Transform* child;
    uint32_t stamp;  // slots of an older build read as empty
  };
  std::vector<Slot> slots_;
  uint32_t stamp_ = 0;
};

// A transform whose children were searched, with its childrenVersion() then.
struct AnimatorSearched {
  const Transform* transform;
  uint32_t version;
};

// Plays a controller (content/anim/<Controller>.json) on its object: holds the
// parameters the game sets, runs the state machine in the animators step of
// the frame (after LateUpdate and the tweens), calls state callbacks and
// animation events, and lets the current state show or hide children and
// choose a sprite. Without a controller it is a plain parameter store.
//
// Frame step: the state's time advances (scaled time unless UnscaledTime,
// times Speed and the state's speed) and the events it passes are sent; then
// the first transition that holds (any-state transitions first, then the
// state's own, in file order) is taken: the old state's exit callbacks, the
// new state's display, its enter callbacks and its events at time 0. At most
// one transition per frame. A state is kept while the object is inactive.
class Animator : public Component {
 public:
  // Configured fields.
  std::string Controller;     // controller name; empty: parameters only
  bool UnscaledTime = false;  // advance on unscaled time (a time scale of 0 does not hold it)
  float Speed = 1;

  using StateCallback = std::function<void(Animator&, const AnimatorStateInfo&)>;

  // Parameters. Names the controller does not declare are accepted and kept
  // (with the type of the first write); reading an unknown name gives 0 or false.
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  // A trigger stays set until a transition that tests it is taken (or it is reset).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const;  // also whether a trigger is set
  bool HasParameter(std::string_view name) const;

  // The controller.
  const AnimatorController* controller() const { return controller_.get(); }
  // Swaps the controller by name; the new one starts in its entry state at the
  // next step, keeping the values of parameters of the same names. False (and
  // a logged error) when it cannot be loaded; the old one then stays.
  bool SetController(std::string_view name);

  // The current state ("" without a controller).
  const std::string& currentStateName() const;
  bool IsInState(std::string_view state) const;
  // Time in the state over its clip length; grows past 1 (loops count whole).
  float normalizedTime() const;
  float currentClipLength() const;
  AnimatorStateInfo currentStateInfo() const;
  // Length in seconds of a clip (or state) of the controller; 0 and a warning when unknown.
  float GetClipLength(std::string_view clip) const;
  // Moves to a state at the next step, as a transition would.
  void Play(std::string_view state, float normalizedTime = 0);

  // Callbacks when the named state is entered or left. With an owner the
  // callback ends with that component. The id removes it again.
  int OnStateEnter(std::string state, StateCallback callback, const Component* owner = nullptr);
  int OnStateExit(std::string state, StateCallback callback, const Component* owner = nullptr);
  void RemoveStateCallback(int id);

  // One step of dt seconds (the animators module calls it every frame).
  void Advance(float dt);
  // Looks up now the children the controller names (when it is loaded
  // already), for an animator made asleep: its first state change, when it
  // wakes, finds them at hand. Changes nothing; what it finds is checked at
  // the state change as any earlier find is.
  void PrepareChildren();

  void Awake() override;
  void OnDestroy() override;

  // The forms content calls by name ("SetTrigger", "ResetTrigger", "Play").
  void SetTriggerByName(std::string name) { SetTrigger(name); }
  void ResetTriggerByName(std::string name) { ResetTrigger(name); }
  void PlayByName(std::string name) { Play(name); }

 private:
  friend class Animators;
  struct Callback {
    int id;
    std::string state;
    bool exit;
    StateCallback fn;
    LifePtr owner;
    bool owned;
  };
  struct Extra {
    std::string name;
    AnimatorParamValue value;
  };

  AnimatorParamValue* FindValue(std::string_view name);
  const AnimatorParamValue* FindValue(std::string_view name) const;
  AnimatorParamValue& ValueForWrite(std::string_view name, AnimatorParamType type);
  void Install(std::shared_ptr<const AnimatorController> c);
  bool Holds(const AnimatorTransition& t) const;
  bool ChangeState(int to, float normalizedStart, bool leaveCurrent);
  bool NotifyState(int state, bool exit);
  void ApplyDisplay(int state);
  void CheckChildren();
  Transform* DisplayChild(const AnimatorChildPath& child, int path, AnimatorChildTable* table, bool& tableBuilt);
  void SendSprite(const MethodArg& sprite);
  bool FireEvents(double from, double to);
  bool SendEvent(const AnimationEvent& e);
  AnimatorStateInfo InfoOf(int state) const;
  int AddCallback(std::string state, StateCallback callback, const Component* owner, bool exit);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<AnimatorParamValue> values_;  // aligned with the controller's parameters
  std::vector<Extra> extra_;                // names it does not declare
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state
  std::vector<Callback> callbacks_;
  int nextCallbackId_ = 1;
  int state_ = -1;
  double time_ = 0;     // seconds in the state; within one cycle for looping states
  int64_t cycles_ = 0;  // whole loops completed in the state
  bool entered_ = false;
  int pendingState_ = -1;
  float pendingTime_ = 0;
  uint64_t generation_ = 0;  // moves on every state change and controller swap
  uint64_t writes_ = 0;      // moves on every parameter write
  // generation_ and writes_ when the transitions were last found not to hold.
  uint64_t settledGeneration_ = UINT64_MAX;
  uint64_t settledWrites_ = 0;
  int slot_ = -1;            // index in the animators module
  // Per child path of the controller (by childPaths() index): the child it
  // leads to, found at a round (foundAt equal to round_) and kept while none
  // of the transforms searched for them (searched_, parents before their
  // children) has changed its children since: then a look-up would find it
  // again. And for a child of the object itself, its activeSelf as last set
  // or seen here (seenAt equal to seenRound_), good while no child of the
  // object was switched since but by this animator (seenActivity_ is its
  // childActivityVersion() as it should be) and the children found hold.
  struct ChildLink {
    Transform* found = nullptr;
    uint32_t foundAt = 0;
    uint32_t seenAt = 0;
    bool seen = false;
  };
  std::vector<ChildLink> links_;
  std::vector<AnimatorSearched> searched_;
  uint32_t round_ = 0;
  uint32_t seenRound_ = 0;
  uint32_t seenActivity_ = 0;
  // The controller links_ were made for before it was installed (PrepareChildren).
  std::shared_ptr<const AnimatorController> prepared_;
  // "SetSprite" of each component class met on this object (nullptr: it has
  // none). Classes are registered before any engine runs and never change.
  std::vector<std::pair<const ComponentClass*, const std::function<void(Component&, const MethodArg&)>*>> spriteMethods_;
};

// The engine module that advances every animator and keeps the parsed controllers.
class Animators : public EngineModule {
 public:
  explicit Animators(Engine& engine) : engine_(engine) {}
  static Animators& Get() { return Engine::Current().Module<Animators>(); }

  // A controller by name, parsed once per engine; throws ContentError naming the file and entry.
  std::shared_ptr<const AnimatorController> Load(std::string_view name);
  void ClearCache() { cache_.clear(); }
  // Makes a controller read elsewhere (a downloaded area's archive) known by
  // its name, in place of a content file of that name.
  void Provide(std::string name, std::shared_ptr<const AnimatorController> controller) {
    cache_[std::move(name)] = std::move(controller);
  }
  size_t animatorCount() const;

  void OnPhase(FramePhase phase) override;
  // A tree made asleep (parked until it is wanted) has its animators look up
  // their children now, so that the frame it wakes in does not.
  void OnInstantiated(GameObject& root) override;

  void Add(Animator& a);
  void Remove(Animator& a);

 private:
  friend class Animator;
  AnimatorChildTable childTable_;  // shared scratch of state changes
  struct Entry {
    Animator* animator;
    LifePtr life;
  };
  Engine& engine_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache_;
  std::vector<Entry> entries_;
  bool holes_ = false;
};

}  // namespace dw
