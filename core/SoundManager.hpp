#pragma once
#include "core/Singleton.hpp"

// Sound effects and music.
class SoundManager : public Singleton<SoundManager> {
 public:
  // Switches the music to the one of a screen state.
  virtual void UpdateSound(int state);
};
