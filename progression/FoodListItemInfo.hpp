#pragma once
#include "data/DesignIds.hpp"
#include "progression/UpgradeListTile.hpp"

// A food tile of the upgrade list.
class FoodListItemInfo : public UpgradeListTile {
 public:
  // Configured fields.
  INGREDIENTS_IDS ingId = INGREDIENTS_IDS::None;
  dw::Ref<dw::GameObject> FoodImageObject;

  // The lock switch and the picture at a level.
  void setFoodImage(int upgradeLevel) { SetPictureLevel(upgradeLevel); }

  UpGradeScreenId Kind() const override { return UpGradeScreenId::FoodScreen; }
  bool Unlocked() const override;
  int Level() const override;
  int MaxLevel() const override;
  bool IsAreaSelection() const override;
  void StoreSelection() const override;
  bool IsRecommended() const override;
  void ApplyPicture(int upgradeLevel) override;
};
