#pragma once
#include "core/Singleton.hpp"
#include "progression/BOOSTER_PACK_ID.hpp"
#include "progression/POWERUP_ID.hpp"

// The restaurant decoratives, the power-up stocks and the level's booster switches.
class DecorativeAndPowerUpManager : public Singleton<DecorativeAndPowerUpManager> {
 public:
  // Whether the player switched that booster on for the level (a flag of the
  // save record); false for an id that is not a switchable booster.
  virtual bool IsPowerUpEnabled(POWERUP_ID powerId);
  // Never while only one area card is open; then by area 1's open levels:
  // no burn above 4, extra tip above 5, instant cook above 6. Other packs: false.
  virtual bool IsBoosterUnlocked(BOOSTER_PACK_ID packId);
  // The stock of a switchable booster; 0 for any other id.
  virtual int GetPowerUpCount(POWERUP_ID powerId);
  // Takes one from a booster's stock (never below 0).
  virtual void DecrementPowerUpCount(POWERUP_ID powerId);
  // At the start of a level: each booster switched on and in stock uses one.
  virtual void CheckPowerUps();
  // All three switches off.
  virtual void DisablePowerUps();
  // That switch off when its stock is 0 or less.
  virtual void ResetDontBurnPowerUps();
  virtual void ResetDoubleMoneyPowerUps();
  virtual void ResetInstantCookPowerUps();
};
