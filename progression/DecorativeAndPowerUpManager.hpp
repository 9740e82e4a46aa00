#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "progression/BOOSTER_PACK_ID.hpp"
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
  // Never while only one area card is open; then by area 1's open levels:
  // no burn above 4, extra tip above 5, instant cook above 6. Other packs: false.
  virtual bool IsBoosterUnlocked(BOOSTER_PACK_ID packId);
  // The stock of a switchable booster; 0 for any other id.
  virtual int GetPowerUpCount(POWERUP_ID powerId);
  // Takes one from a booster's stock (never below 0).
  virtual void DecrementPowerUpCount(POWERUP_ID powerId);
  // Adds to the stock of NO_BURN, TIP or INSTANT_COOK; other ids do nothing. Does not save.
  virtual void AddPowerUpCount(POWERUP_ID powerId, int count);
  // At the start of a level: each booster switched on and in stock uses one.
  virtual void CheckPowerUps();
  // The map's background decoratives check their look again when next shown.
  virtual void ResetStatusChecked();
  // All three switches off.
  virtual void DisablePowerUps();
  // That switch off when its stock is 0 or less.
  virtual void ResetDontBurnPowerUps();
  virtual void ResetDoubleMoneyPowerUps();
  virtual void ResetInstantCookPowerUps();
  // The kind of bars the purchase popup shows for a decorative of the
  // current area; -1 for an id that is not among them.
  virtual int GetBarType(int decorativeId);

  // The current area's record; 0 for an area without one.
  int GetMaxCustomerPatienceLevel() const;
  int GetMaxCustomerPatienceValue() const;
  int GetMaxExtraTipLevel() const;
  int GetMaxExtraTipValue() const;

 private:
  const AREA_DECORATIVE_DATA* CurrentArea() const;
};
