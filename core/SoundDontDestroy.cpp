/*
 * Lets the first copy to wake claim the static reference and survive scene loads, while Start asks
 * the device to keep the screen on.
 */
#include "core/SoundDontDestroy.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/Registry.hpp"

void SoundDontDestroy::Awake() {
  if (instance && instance.get() != this) {
    engine().DestroyImmediate(&gameObject());
    return;
  }
  instance = this;
  engine().DontDestroyOnLoad(&gameObject());
}

void SoundDontDestroy::Start() { engine().Module<dw::PlatformModule>().device().KeepScreenOn(true); }

DISHWOLD_COMPONENT(SoundDontDestroy);
