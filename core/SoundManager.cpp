#include "core/SoundManager.hpp"

#include <string>

#include "engine/Log.hpp"

// No sound is configured yet, so there is no music to switch.
void SoundManager::UpdateSound(int) {}

// No sound is configured yet, so every id is one without an entry.
void SoundManager::PlaySound(SoundId soundId) {
  dw::Log::Warning("Sound Not Found ID = " + std::string(sound_ids::Name(soundId)));
}

DISHWOLD_COMPONENT(SoundManager);
