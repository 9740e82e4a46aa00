#pragma once
#include "engine/Object.hpp"

// The grand offer's popup.
class GrandPack : public dw::Component {
 public:
  // Fills the offer's texts and prices as it opens.
  virtual void OpenGrandPanel();
};
