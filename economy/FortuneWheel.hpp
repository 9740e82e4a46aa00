#pragma once
#include "engine/Object.hpp"

// The map's fortune wheel.
class FortuneWheel : public dw::Component {
 public:
  // A reward of the wheel, shown by the reward popup, has been received.
  virtual void AfterReceivingReward(bool ispremium);
};
