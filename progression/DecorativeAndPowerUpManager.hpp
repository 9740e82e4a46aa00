#pragma once
#include "core/Singleton.hpp"
#include "progression/POWERUP_ID.hpp"

// The restaurant decoratives, the power-up stocks and the level's booster switches.
class DecorativeAndPowerUpManager : public Singleton<DecorativeAndPowerUpManager> {
 public:
  // Whether the player switched that booster on for the level (a flag of the
  // save record); false for an id that is not a switchable booster.
  virtual bool IsPowerUpEnabled(POWERUP_ID powerId);
};
