#pragma once
#include "engine/Object.hpp"

// The mega offer's popup.
class MegaPack : public dw::Component {
 public:
  // Fills the offer's texts and prices as it opens.
  virtual void OpenMegaPanel();
};
