#pragma once
#include "core/Singleton.hpp"
#include "progression/POWERUP_ID.hpp"

// The restaurant decoratives of every area and the in-level boosters'
// stocks and switches.
class DecorativeAndPowerUpManager : public Singleton<DecorativeAndPowerUpManager> {
 public:
  // NO_BURN, TIP, INSTANT_COOK: the player switched that booster on for the
  // level (a flag of the save record); false for any other id.
  virtual bool IsPowerUpEnabled(POWERUP_ID powerId);
};
