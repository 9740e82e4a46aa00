#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.hpp"
#include "engine/Object.hpp"

namespace dw {

enum class AnimatorParamType : uint8_t { Int, Float, Bool, Trigger };

// One parameter value; only the member of its type is meaningful.
struct AnimatorParamValue {
  AnimatorParamType type = AnimatorParamType::Int;
  int i = 0;
  float f = 0;
  bool b = false;  // bools and triggers
};

struct AnimatorParamDecl {
  std::string name;
  AnimatorParamValue value;  // the default
};

enum class AnimatorConditionOp : uint8_t { If, IfNot, Equals, NotEqual, Greater, Less, GreaterEqual, LessEqual };

struct AnimatorCondition {
  int param = -1;  // index into the controller's parameters
  AnimatorConditionOp op = AnimatorConditionOp::If;
  double value = 0;
};

struct AnimatorTransition {
  int to = -1;  // state index
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;      // normalised time of the state (may exceed 1 for looping states)
  bool toSelf = false;     // any-state transitions only: may re-enter the current state
  std::vector<int> triggers;  // trigger parameters this transition consumes
};

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string method;
  MethodArg arg;
};

// A child path split the way Transform::Find walks it ("a/b": "a", then "b"),
// with each name's hash worked out once instead of on every state change.
struct AnimatorChildPath {
  struct Part {
    uint32_t begin = 0, size = 0;  // within path
    uint64_t hash = 0;             // GameObject::NameHash of the name
  };
  std::string path;
  std::vector<Part> parts;
  std::string_view part(size_t i) const { return std::string_view(path).substr(parts[i].begin, parts[i].size); }
  static AnimatorChildPath Split(std::string path);
};

// One child a state sets active or inactive.
struct AnimatorDisplayStep {
  AnimatorChildPath child;
  bool active = false;
  int path = -1;  // index into the controller's childPaths()
};

struct AnimatorStateDef {
  std::string name;
  std::string clip;  // clip name (the state's name unless given)
  float length = 1;  // seconds
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events;  // sorted by time
  std::vector<AnimatorTransition> transitions;
  // What the state shows: children to activate and deactivate (paths below
  // the animator's object) and a sprite handed to "SetSprite".
  std::vector<std::string> show;
  std::vector<std::string> hide;
  std::optional<std::string> sprite;
  std::vector<std::string> behaviours;  // registered state behaviour classes
  std::vector<int> timedTransitions;    // those of `transitions` with an exit time, in order
  // hide then show, in the order they are applied; the sprite as the argument handed over.
  std::vector<AnimatorDisplayStep> display;
  MethodArg spriteArg;
};

// A state machine read from content/anim/<Name>.json:
//   {"parameters": {"MachineState": "int", "Speed": {"type": "float", "default": 1}, "Clicked": "trigger"},
//    "entry": "Idle",
//    "states": {"Idle": {"length": 1, "loop": true,
//                        "transitions": [{"to": "Cook", "when": ["MachineState == 1"]}]},
//               "Cook": {"clip": "StoveCook", "length": 0.5, "speed": 1, "show": ["Flame"], "hide": ["Lid"],
//                        "sprite": "stove_cook", "behaviours": ["StoveBehaviour"],
//                        "events": [{"time": 0.25, "method": "OnHalf", "arg": 1}],
//                        "transitions": [{"to": "Idle", "exitTime": 1, "when": ["!Busy"]}]}},
//    "anyState": [{"to": "Angry", "when": ["Angry"], "toSelf": false}]}
// A condition is "Name" (bool true or trigger set), "!Name" (bool false) or
// "Name op value" with op one of == != > < >= <= (bools compare with true/false).
// Every fault is a ContentError naming the file and the entry.
class AnimatorController {
 public:
  static std::shared_ptr<const AnimatorController> Parse(const Json& doc, std::string name, const std::string& file);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParamDecl>& parameters() const { return params_; }
  const std::vector<AnimatorStateDef>& states() const { return states_; }
  const std::vector<AnimatorTransition>& anyState() const { return anyState_; }
  // The indices of the any-state transitions with an exit time, in order.
  const std::vector<int>& anyStateTimed() const { return anyStateTimed_; }
  // Every child path the states name, once each (a display step's `path`).
  const std::vector<AnimatorChildPath>& childPaths() const { return childPaths_; }
  int entry() const { return entry_; }

  int FindState(std::string_view name) const;
  int FindParam(std::string_view name) const;
  // Length in seconds of a clip, looked up by clip name then state name; nothing when unknown.
  std::optional<float> ClipLength(std::string_view name) const;

 private:
  std::string name_;
  std::vector<AnimatorParamDecl> params_;
  std::map<std::string, int, std::less<>> paramIndex_;
  std::vector<AnimatorStateDef> states_;
  std::map<std::string, int, std::less<>> stateIndex_;
  std::vector<AnimatorTransition> anyState_;
  std::vector<int> anyStateTimed_;
  std::vector<AnimatorChildPath> childPaths_;
  int entry_ = 0;

  friend class AnimatorControllerReader;
};

// True when a name can name a content file: no folders, no "..", not empty.
bool IsPlainContentName(std::string_view name);

}  // namespace dw
