#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "progression/POWERUP_ID.hpp"

// What the decoratives of one area can add at most: patience steps and tip steps.
struct AREA_DECORATIVE_DATA {
  int MaxCustomerPatienceLevel = 0;
  int MaxCustomerPatienceValue = 0;
  int MaxExtraTipLevel = 0;
  int MaxExtraTipValue = 0;
};

// The restaurant decoratives, the power-up stocks and the level's booster switches.
class DecorativeAndPowerUpManager : public Singleton<DecorativeAndPowerUpManager> {
 public:
  // Configured: one entry per area 0 to 7.
  std::vector<AREA_DECORATIVE_DATA> AreaDecoratives;

  // Whether the player switched that booster on for the level (a flag of the
  // save record); false for an id that is not a switchable booster.
  virtual bool IsPowerUpEnabled(POWERUP_ID powerId);

  // The current area's record; 0 for an area without one.
  int GetMaxCustomerPatienceLevel() const;
  int GetMaxCustomerPatienceValue() const;
  int GetMaxExtraTipLevel() const;
  int GetMaxExtraTipValue() const;

 private:
  const AREA_DECORATIVE_DATA* CurrentArea() const;
};
