/*
 * Holds the shared list of reset functions that singletons register on first use, plus the type
 * naming and the keep-alive component that need no template.
 */
#include "core/Singleton.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Registry.hpp"

namespace {
// Built on first call, so registering works whatever the order of static initialisation.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}
std::mutex& ResetsLock() {
  static std::mutex lock;
  return lock;
}
}  // namespace

void SingletonRegistry::Register(void (*reset)()) {
  std::lock_guard<std::mutex> hold(ResetsLock());
  Resets().push_back(reset);
}

void SingletonRegistry::ResetStatics() {
  // The resets run on a copy, outside the lock, so one that registers again cannot deadlock.
  std::vector<void (*)()> resets;
  {
    std::lock_guard<std::mutex> hold(ResetsLock());
    resets = Resets();
  }
  for (auto reset : resets) reset();
}

std::string SingletonRegistry::TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void DontDestroy::Awake() {
  if (instance && instance.get() != this) {
    engine().DestroyImmediate(&gameObject());
    return;
  }
  instance = this;
  engine().DontDestroyOnLoad(&gameObject());
}

DISHWOLD_COMPONENT(DontDestroy);
