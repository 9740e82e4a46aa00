#pragma once
#include "data/DesignIds.hpp"

// What the heads-up display reads of the running level, and the few things
// it asks of it. The level's customer manager (and the bonus level's)
// implements it; the display finds it among the scene's components, so this
// library needs nothing of the level's own (which links this one).
class IHudLevelSource {
 public:
  // The level's clock, customers and combo as they stand this frame.
  struct HudLevelState {
    bool isTimeBaseLevel = false;
    float currentTime = 0;  // seconds left
    bool timeOver = false;  // IsTimeOver()
    int maxCustomer = 0;
    int spawnCount = 0;  // customers arrived so far
    int coinTarget = 0;  // the level's target value
    float comboResetTime = 0;  // seconds left of the combo
    float CurrentComboCount = 0;
    float MaxComboResetTime = 0;
  };

  virtual ~IHudLevelSource() = default;

  virtual HudLevelState HudState() const = 0;
  // startSpwaning = true: customers may arrive.
  virtual void LetCustomersCome() = 0;
  // IsRefillCustomerAvailable(): a waiting customer can take a lollipop.
  virtual bool CanTakeLollipop() { return false; }
  // RefillCustomerBar(): every waiting customer gets one.
  virtual void GiveLollipops() {}

  // The bonus level's design row and start; a normal level has none.
  virtual LEVEL_TARGET_TYPE BonusTargetType() const { return LEVEL_TARGET_TYPE::NONE; }
  virtual int BonusMaxTarget() const { return 0; }
  virtual bool BonusIsPremium() const { return false; }
  // The free run's start screen.
  virtual void OpenBonusStartScreen() {}
  // The premium run starts at once.
  virtual void MarkBonusGameplayStarted() {}
};
