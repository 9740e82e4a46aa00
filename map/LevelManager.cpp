#include "map/LevelManager.hpp"

#include "core/Constant.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Registry.hpp"

void LevelManager::Awake() { instance = this; }

// The level lists come with the map screens themselves; there is nothing drawn to redo.
void LevelManager::Reset() {}

void LevelManager::checkRecommendation() {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  Constant::CurrentRecommendedMachine = upgrades->GetRecommendedMachine();
  Constant::CurrentRecommendedInGreDient = upgrades->GetRecommendedFood();
}

DISHWOLD_COMPONENT(LevelManager);
