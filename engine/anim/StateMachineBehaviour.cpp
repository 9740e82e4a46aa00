/*
 * Maps class names to factories; adding a name twice keeps the later factory.
 */
#include "engine/anim/StateMachineBehaviour.hpp"

namespace dw {

// Built on first use, so static registrations in other files can run in any order.
std::map<std::string, StateBehaviourRegistry::Factory, std::less<>>& StateBehaviourRegistry::Table() {
  static std::map<std::string, Factory, std::less<>> table;
  return table;
}

void StateBehaviourRegistry::Add(std::string name, Factory factory) { Table()[std::move(name)] = std::move(factory); }

const StateBehaviourRegistry::Factory* StateBehaviourRegistry::Find(std::string_view name) {
  auto& t = Table();
  auto it = t.find(name);
  return it == t.end() ? nullptr : &it->second;
}

}  // namespace dw
