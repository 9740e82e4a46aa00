#include "level/GameLoader.hpp"

#include "engine/Registry.hpp"

void GameLoader::Awake() { instance = this; }

DISHWOLD_COMPONENT(GameLoader).field("OvenLocks", &GameLoader::OvenLocks);
