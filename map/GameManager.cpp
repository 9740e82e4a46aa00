#include "map/GameManager.hpp"

#include "engine/Registry.hpp"

void GameManager::Awake() { Instance = this; }

DISHWOLD_COMPONENT(GameManager).field("SpinWheelPanel", &GameManager::SpinWheelPanel);
