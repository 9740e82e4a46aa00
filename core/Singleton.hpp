#pragma once
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/Engine.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The instances every Singleton<T> in use has handed out, so a test can
// forget them all at once.
class SingletonRegistry {
 public:
  static void Register(void (*reset)());
  static void ResetStatics();
  // The readable name of a type ("GameData").
  static std::string TypeName(const std::type_info& type);
};

// Base of the long-lived managers. Instance finds the one T of the loaded
// scenes (with its scene-set values) or, when there is none, makes a bare one
// on an object of its own that survives scene loads. A destroyed T counts as
// absent, so after its scene is unloaded the next scene's T is found.
template <class T>
class Singleton : public dw::Component {
 public:
  // Never empty while an engine runs.
  static T* Instance() {
    // Asked for many times a frame: once there is one, it is handed out
    // without the lock (every caller runs on the main thread; the lock
    // guards the making of one).
    if (T* found = _instance.get()) return found;
    std::lock_guard<std::recursive_mutex> hold(_lock);
    Track();
    if (!_instance) {
      dw::Engine& engine = dw::Engine::Current();
      _instance = engine.FindObjectOfType<T>();
      // With two or more in the scenes the first found serves; only with none is one made.
      if (!_instance && engine.FindObjectsOfType<T>().size() < 2) {
        dw::GameObject* object = engine.CreateGameObject("(singleton) " + SingletonRegistry::TypeName(typeid(T)));
        _instance = object->AddComponent<T>();
        engine.DontDestroyOnLoad(object);
      }
    }
    return _instance.get();
  }
  static void Instance(T* value) {
    std::lock_guard<std::recursive_mutex> hold(_lock);
    Track();
    _instance = value;
  }
  static void ResetStatics() {
    std::lock_guard<std::recursive_mutex> hold(_lock);
    _instance.reset();
  }

 private:
  static void Track() {
    [[maybe_unused]] static const bool tracked = (SingletonRegistry::Register(&Singleton::ResetStatics), true);
  }
  // Re-entrant: making a T may look the same T up again from its Awake.
  static inline std::recursive_mutex _lock;
  static inline dw::Ref<T> _instance;
};

// Keeps the object it sits on alive across scene loads; a later copy (from a
// reloaded scene) removes its own object at once.
class DontDestroy : public dw::Component {
 public:
  static inline dw::Ref<DontDestroy> instance;
  static void ResetStatics() { instance.reset(); }
  void Awake() override;
};
