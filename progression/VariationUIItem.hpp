#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "progression/Decoration.hpp"

// One tile of a variation picker: the variation's icon and what it costs,
// with a marker on the tile of the variation the room shows.
class VariationUIItem : public dw::Component {
 public:
  dw::Ref<Decoration> decoration;
  dw::Ref<Variation> variation;
  dw::Ref<dw::Image> BgIamge;
  std::vector<dw::Color> ImageColors{dw::Color::white(), dw::Color::white()};  // 0 unselected, 1 selected
  dw::Ref<dw::Image> selectionImage;  // shown on the selected tile
  dw::Ref<dw::Image> iconImage;
  dw::Ref<dw::Text> availbaleText, watchVideoText, priceText;
  dw::Ref<dw::GameObject> availableObject, watchVideoObject, CurrencyObject;
  dw::Ref<dw::Image> curencyImage;

  Variation* VVariation() const { return variation.get(); }
  // The variation's place in its item's list.
  int Index() const;
  // Its marker is shown: the room shows its variation.
  bool IsSelected() const;
  void setData(Decoration& d, Variation& v);
  // A tap: previews the variation on the item and refills the picker.
  void selectThis();
  void disable();
};
