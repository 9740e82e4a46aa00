#pragma once
#include "engine/Object.hpp"

// Sits beside the upgrade effect's animator: the animation's last event
// hands the end of the effect to the upgrades screen.
class UpgradeEffectOver : public dw::Component {
 public:
  void OnAnimGoingToOver();
};
