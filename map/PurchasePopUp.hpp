#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The purchase offer of an area with its new dishes. The game never offers
// it (nothing sets its area); the popup is kept as the map's content has it.
class PurchasePopUp : public dw::Component {
 public:
  // Configured fields.
  std::vector<dw::Ref<dw::GameObject>> bg;  // the backgrounds of areas 1 and 2
  double UnlockAreaPurchaseCost = 0;
  dw::Ref<dw::Text> Tittle, NewDishesText, PriceText;

  int AreaIndex() const { return areaIndex; }
  // Shows the area's title, its background (areas 1 and 2 have one) and the price.
  void AreaIndex(int area);

  void OnEnable() override;
  // Its close and purchase buttons only play the button sound.
  void OnClosePressed();
  void OnPurchasePressed();

 private:
  int areaIndex = 0;
};
