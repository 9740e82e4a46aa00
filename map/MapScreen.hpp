#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The map hub: the area backgrounds behind the level list and the hub's
// buttons. A new one comes with every load of the map scene.
class MapScreen : public Singleton<MapScreen> {
 public:
  // Configured: one background per area 0 to 7.
  std::vector<dw::Ref<dw::GameObject>> BgList;

  // The first map entry after the splash leaves the logo state.
  void Start() override;

  // Shows an area's background and opens its level list; a downloaded area
  // that cannot be shown yet falls back to area 0.
  virtual void setBgImage(int areaIndex);
  // The same background choice, opening nothing.
  virtual void setAreaImage(int areaIndex);
  // Whether an area's background can be shown now.
  bool ResetImages(int areaIndex);

  // Hooks of the hub's buttons and promotions; the hub's own work fills them.
  virtual void CheckSettingPanelOpened();
  virtual void CheckPinkButton();
  virtual void updateCookingImage();
  virtual void RotateWheel();

 private:
  // The area the background choice lands on (area 0 for one that cannot be shown).
  int ShownArea(int areaIndex);
  void ShowBackground(int areaIndex);
};
