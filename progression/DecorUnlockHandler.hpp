#pragma once
#include "engine/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "progression/Decoration.hpp"

// One variant of an item's unlock panel (one per UI_POSTION): the item's
// name, icon and price, and the button that pays it.
class DecorUnlockHandler : public dw::Component {
 public:
  UI_POSTION postion = UI_POSTION::TOP;
  dw::Ref<dw::Text> priceText, titleText;
  dw::Ref<Decoration> decoration;
  dw::Ref<dw::Image> decorIcon, currencyIcon;

  // Fills the panel for an item and shows it.
  void setData(Decoration& d);
  // The panel's button: pays by the price's kind. A paid unlock flies its
  // currency from the display to the panel (the price is taken as it
  // starts) and the item is bought when it lands.
  void unlock();
  // The flight has landed: the item is bought, and its picker opens.
  void actualUnlock();
  // The rewarded video's outcome: true buys the item.
  void videoCompleted(bool completed);
  void disable();
};
