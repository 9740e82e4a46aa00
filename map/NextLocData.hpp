#pragma once
#include "engine/Object.hpp"

// The level list's next-location button: the next area once this area's
// mittens are all won, otherwise the level with the next mitten to win.
class NextLocData : public dw::Component {
 public:
  void OnclickButtton();
};
