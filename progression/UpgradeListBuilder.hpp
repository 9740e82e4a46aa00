#pragma once
#include <string>
#include <vector>

#include "data/DesignIds.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"
#include "progression/UpgradePictures.hpp"

class FoodUpgradeManager;

// Fills the upgrades screen from the design tables when it first wakes: one
// list per area with its machine tiles, then its food tiles (rows of
// TilesPerRow), the area's purchasable-machine tiles, and one preview per
// machine, extra storage and food. The pictures of tiles and previews are
// built part by part from what their rules name, each part a labelled shape
// until art is drawn for it. Sits before FoodUpgradeManager on its object,
// so that the screen finds everything in place when it wakes.
class UpgradeListBuilder : public dw::Component {
 public:
  // Configured fields.
  dw::Template MachineTile;  // with MachineListItemInfo
  dw::Template FoodTile;     // with FoodListItemInfo
  dw::Template SuperTile;    // with SuperStoveItemInfo
  int TilesPerRow = 4;
  float Spacing = 8;
  // By area: where the purchasable-machine tiles and the previews go.
  std::vector<dw::Ref<dw::GameObject>> SuperStoveHolders;
  std::vector<dw::Ref<dw::GameObject>> MachinePreviewHolders;
  std::vector<dw::Ref<dw::GameObject>> FoodPreviewHolders;

  void Awake() override;

  // The purchasable machines an area's list offers.
  static std::vector<MACHINE_IDS> PurchasableMachines(int area);
  // Every state a machine's picture can be asked to show.
  static std::vector<upgrade_pictures::MachineState> MachineStates(MACHINE_IDS machineId);

 private:
  void BuildArea(FoodUpgradeManager& screen, int area);
  // Shapes and labels one picture: parts named 0, 1, ... under it.
  void BuildParts(dw::Transform& parent, const upgrade_pictures::Shape& shape, float width, float height,
                  const std::string& label);
  dw::GameObject* NewPart(dw::Transform& parent, const std::string& name, float x, float y, float width, float height,
                          const std::string& sprite);
};
