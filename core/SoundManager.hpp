#pragma once
#include "core/Singleton.hpp"
#include "core/SoundId.hpp"

// Sound effects and music.
class SoundManager : public Singleton<SoundManager> {
 public:
  // Switches the music to the one of a screen state.
  virtual void UpdateSound(int state);
  // Plays a configured sound from its start; an id without an entry is logged.
  virtual void PlaySound(SoundId soundId);
};
