#pragma once
#include <vector>

#include "data/DesignIds.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Image;
class Text;
}  // namespace dw

// The tile of a purchasable machine (a super machine or an extra storage):
// its title on a plain or a selected background; a press selects it for
// the detail panel.
class SuperStoveItemInfo : public dw::Component {
 public:
  // Configured fields.
  std::vector<dw::Sprite> BgSprites;  // 0 plain, 1 selected
  dw::Ref<dw::Image> BgImage;
  MACHINE_IDS machineId = MACHINE_IDS::NONE;
  dw::Ref<dw::Text> Tittle;
  // Run time.
  bool isSelected = false;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void OnSelection();
  void ShowSuperStove();
  void CheckItemVisibility();

 private:
  void Select(bool on);
  bool IsAreaSelection() const;
  void Choose();
};
