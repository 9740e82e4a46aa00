#pragma once
#include "engine/Object.hpp"

// The purchase popup of one restaurant decorative.
class DecorativeMenu : public dw::Component {
 public:
  // Shows a decorative of the current area with its bars of the given type.
  virtual void setItemId(int decorativeId, int barType);
};
