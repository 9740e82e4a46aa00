#pragma once
#include "data/DesignIds.hpp"
#include "progression/UpgradeListTile.hpp"

// A machine tile of the upgrade list.
class MachineListItemInfo : public UpgradeListTile {
 public:
  // Configured fields.
  MACHINE_IDS machineId = MACHINE_IDS::NONE;
  dw::Ref<dw::GameObject> MachineImageObject;

  // The lock switch and the picture at a level.
  void setMachineImage(int upgradeLevel) { SetPictureLevel(upgradeLevel); }

  UpGradeScreenId Kind() const override { return UpGradeScreenId::MachineScreen; }
  bool Unlocked() const override;
  int Level() const override;
  int MaxLevel() const override;
  bool IsAreaSelection() const override;
  void StoreSelection() const override;
  bool IsRecommended() const override;
  void ApplyPicture(int upgradeLevel) override;
};
