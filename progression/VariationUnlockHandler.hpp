#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "progression/Decoration.hpp"
#include "progression/VariationUIItem.hpp"

// One variant of an item's variation picker (one per UI_POSTION): a tile per
// variation and the tick button.
class VariationUnlockHandler : public dw::Component {
 public:
  UI_POSTION postion = UI_POSTION::TOP;
  dw::Ref<dw::Image> actionImage;        // the tick button's picture
  dw::Ref<dw::GameObject> greenImage;    // its green background, shown for an owned variation
  dw::Ref<Decoration> decoration;
  std::vector<dw::Ref<VariationUIItem>> variations;  // the tiles

  // Fills a tile per variation, shows the picker and sets the tick button.
  void setData(Decoration& d);
  // The tick: green for an owned variation, the video icon for a locked video one.
  void handleImageForActionButton();
  // The world point of the selected tile; the origin when none is selected.
  dw::Vector3 getSelectedVariationPostion() const;
  void disableAllVariations();
  // Hides the tiles; a shown picker hides and, with show-next, the room may
  // offer its next item.
  void disable(bool cancel, bool isShowNextDecor);

 private:
  VariationUIItem* SelectedTile() const;
};
