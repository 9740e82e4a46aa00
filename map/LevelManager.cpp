#include "map/LevelManager.hpp"

#include "engine/Registry.hpp"

void LevelManager::Awake() { instance = this; }

// The level lists come with the map screens themselves; there is nothing drawn to redo.
void LevelManager::Reset() {}

DISHWOLD_COMPONENT(LevelManager);
