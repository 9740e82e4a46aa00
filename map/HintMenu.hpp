#pragma once
#include "engine/Object.hpp"

// The replay hint after a result: kind 0 asks whether to play an earlier
// unfinished level, kind 1 is a notice about the daily tasks.
class HintMenu : public dw::Component {
 public:
  int PopUpId() const { return PopUpType; }
  virtual void PopUpId(int kind);

 protected:
  int PopUpType = 0;
};
