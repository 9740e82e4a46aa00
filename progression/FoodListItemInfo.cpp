/*
 * Supplies the food-specific answers of an upgrade list tile: lock state, level, maximum,
 * selection and picture, each looked up by ingId. The area's selection lives in
 * Constant::CurrentSelectedInGreDient, so a tile that stores itself there is the one whose
 * IsAreaSelection turns true and the one the detail panel reads.
 */
#include "progression/FoodListItemInfo.hpp"

#include "core/Constant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "progression/FoodUpgradeManager.hpp"

namespace {
int Area() { return LevelDesigner::Instance()->AreaIndex(); }
// Guards the per-area selection list: outside it nothing counts as selected and StoreSelection
// does nothing.
bool Known(int area) { return area >= 0 && area < static_cast<int>(Constant::CurrentSelectedInGreDient.size()); }
}  // namespace

bool FoodListItemInfo::Unlocked() const { return UpgradeDeseigner::Instance()->IsFoodUnlocked(ingId); }
int FoodListItemInfo::Level() const { return GameData::Instance()->GetIngredientUpgradeLevel(ingId); }
int FoodListItemInfo::MaxLevel() const { return UpgradeDeseigner::Instance()->GetIngredientMaxUpgradeLevel(ingId); }

bool FoodListItemInfo::IsAreaSelection() const {
  const int area = Area();
  return Known(area) && Constant::CurrentSelectedInGreDient[static_cast<size_t>(area)] == ingId;
}

void FoodListItemInfo::StoreSelection() const {
  const int area = Area();
  if (Known(area)) Constant::CurrentSelectedInGreDient[static_cast<size_t>(area)] = ingId;
}

bool FoodListItemInfo::IsRecommended() const { return Constant::CurrentRecommendedInGreDient == ingId; }

void FoodListItemInfo::ApplyPicture(int upgradeLevel) {
  if (!FoodImageObject) return;
  FoodUpgradeManager::ApplyFoodPicture(ingId, FoodImageObject->transform(), upgradeLevel);
}

DISHWOLD_COMPONENT(FoodListItemInfo)
    .base<UpgradeListTile>()
    .field("ingId", &FoodListItemInfo::ingId)
    .field("FoodImageObject", &FoodListItemInfo::FoodImageObject);
