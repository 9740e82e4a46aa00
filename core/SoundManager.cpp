#include "core/SoundManager.hpp"

// No sound is configured yet, so there is no music to switch.
void SoundManager::UpdateSound(int) {}

DISHWOLD_COMPONENT(SoundManager);
