#pragma once
#include "engine/Object.hpp"
#include "level_ui/IHudLevelSource.hpp"

// The customers of a running level: waves, slots, the level clock and the
// combo window. The heads-up display reads it through IHudLevelSource.
class CustomerManager : public dw::Component, public IHudLevelSource {
 public:
  bool isTimeBaseLevel = false;  // ends by its clock (else by its customer count)
  float currentTime = 0;         // seconds left, lowered in GAMEPLAY
  int maxCustomer = 0;
  int spawnCount = 0;            // customers arrived so far
  int coinTarget = 0;            // the level's target value
  float comboResetTime = 0;      // seconds left of the combo
  bool startSpwaning = false;    // customers may arrive
  float CurrentComboCount = 0;
  float MaxComboResetTime = 0;   // the level's combo time

  bool IsTimeOver() const { return currentTime <= 0; }
  // An active customer stands at its place, is not leaving and has no sub-state.
  virtual bool IsRefillCustomerAvailable() { return false; }
  // Flies a lollipop to each such customer.
  virtual void RefillCustomerBar() {}

  // What the heads-up display reads and asks.
  HudLevelState HudState() const override {
    HudLevelState s;
    s.isTimeBaseLevel = isTimeBaseLevel;
    s.currentTime = currentTime;
    s.timeOver = IsTimeOver();
    s.maxCustomer = maxCustomer;
    s.spawnCount = spawnCount;
    s.coinTarget = coinTarget;
    s.comboResetTime = comboResetTime;
    s.CurrentComboCount = CurrentComboCount;
    s.MaxComboResetTime = MaxComboResetTime;
    return s;
  }
  void LetCustomersCome() override { startSpwaning = true; }
  bool CanTakeLollipop() override { return IsRefillCustomerAvailable(); }
  void GiveLollipops() override { RefillCustomerBar(); }
};
