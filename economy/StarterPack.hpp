#pragma once
#include "engine/Object.hpp"

// The starter offer's popup.
class StarterPack : public dw::Component {
 public:
  // Fills the offer's texts and prices as it opens.
  virtual void OpenStarterPanel();
};
