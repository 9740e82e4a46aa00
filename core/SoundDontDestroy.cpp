#include "core/SoundDontDestroy.hpp"

#include "engine/Engine.hpp"
#include "engine/Registry.hpp"

void SoundDontDestroy::Awake() {
  if (instance && instance.get() != this) {
    engine().DestroyImmediate(&gameObject());
    return;
  }
  instance = this;
  engine().DontDestroyOnLoad(&gameObject());
}

DISHWOLD_COMPONENT(SoundDontDestroy);
