#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The chef-outfit shop of the map.
class CharcterShopManager : public dw::Component {
 public:
  // The shop's own supplies button, shown again as the shop closes.
  dw::Ref<dw::GameObject> EnergyHudButton;

  // Puts the shop back on its first page as it opens.
  virtual void ResetPopUp();
  // Opens the outfit page without the button sound (the opening has played it).
  virtual void OpenCharcterPanelWithoutSound();
};
