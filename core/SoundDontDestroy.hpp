#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// Keeps the sound object alive across scene loads (a later copy removes its
// own object at once) and keeps the screen awake while the game runs.
class SoundDontDestroy : public dw::Component {
 public:
  static inline dw::Ref<SoundDontDestroy> instance;
  static void ResetStatics() { instance.reset(); }
  void Awake() override;
  void Start() override;
};
