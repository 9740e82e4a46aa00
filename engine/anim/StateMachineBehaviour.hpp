#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace dw {

class Animator;

// What a state callback learns about the state being entered or left.
struct AnimatorStateInfo {
  std::string_view name;
  std::string_view clip;
  float length = 0;          // seconds
  float normalizedTime = 0;  // of the state, at the moment of the call
  bool loop = false;
};

// A callback object that a controller attaches to a state by class name
// ("behaviours": ["ChefBehaviour"]). Each animator gets its own instance per
// state; it is told when that state is entered and when it is left.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

// State behaviour classes by name; filled by static registrations only.
class StateBehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
  static void Add(std::string name, Factory factory);
  static const Factory* Find(std::string_view name);

 private:
  static std::map<std::string, Factory, std::less<>>& Table();
};

template <class T>
struct StateBehaviourRegistration {
  explicit StateBehaviourRegistration(const char* name) {
    StateBehaviourRegistry::Add(name, [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
  }
};

#define DW_SB_CONCAT_INNER(a, b) a##b
#define DW_SB_CONCAT(a, b) DW_SB_CONCAT_INNER(a, b)
// Registers a state behaviour class under its own name, in its .cpp:
//   DISHWOLD_STATE_BEHAVIOUR(ChefBehaviour);
#define DISHWOLD_STATE_BEHAVIOUR(T) \
  [[maybe_unused]] static ::dw::StateBehaviourRegistration<T> DW_SB_CONCAT(dw_state_behaviour_, __LINE__)(#T)

}  // namespace dw
