#include "progression/FoodUpgradeManager.hpp"

#include "engine/Registry.hpp"

void FoodUpgradeManager::Awake() { instance = this; }

// The screen's effect and animator come with the upgrades screen itself.
void FoodUpgradeManager::PlayUpgradeEffect() {}

DISHWOLD_COMPONENT(FoodUpgradeManager).method("PlayUpgradeEffect", &FoodUpgradeManager::PlayUpgradeEffect);
