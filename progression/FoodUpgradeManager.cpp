#include "progression/FoodUpgradeManager.hpp"

#include "core/Constant.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"

void FoodUpgradeManager::Awake() { instance = this; }

// The screen's effect and animator come with the upgrades screen itself.
void FoodUpgradeManager::PlayUpgradeEffect() {}

// The lists and their pictures come with the upgrades screen itself.
void FoodUpgradeManager::Reset() {}

void FoodUpgradeManager::SetUpgradeScreen(UpGradeScreenId screenId) {
  const int area = LevelDesigner::Instance()->AreaIndex();
  if (area >= 0 && area < static_cast<int>(Constant::CurrentSelectedUpgradeSreen.size()))
    Constant::CurrentSelectedUpgradeSreen[static_cast<size_t>(area)] = screenId;
}

DISHWOLD_COMPONENT(FoodUpgradeManager)
    .field("ScrollData", &FoodUpgradeManager::ScrollData)
    .method("PlayUpgradeEffect", &FoodUpgradeManager::PlayUpgradeEffect);
