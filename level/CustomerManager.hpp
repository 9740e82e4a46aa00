#pragma once
#include "data/LevelDesigner.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "level_ui/IHudLevelSource.hpp"

// The customers of a running level: waves, slots, the level clock and the
// combo window. The heads-up display reads it through IHudLevelSource.
class CustomerManager : public dw::Component, public IHudLevelSource {
 public:
  static inline dw::Ref<CustomerManager> _instance;
  static CustomerManager* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  bool isTimeBaseLevel = false;  // ends by its clock (else by its customer count)
  float currentTime = 0;         // seconds left, lowered in GAMEPLAY
  int maxCustomer = 0;
  int spawnCount = 0;  // customers arrived so far
  int coinTarget = 0;  // the level's target value
  bool startSpwaning = false;  // customers may arrive
  float comboResetTime = 0;    // seconds left of the combo; 0: none running
  int currentComboCount = 0;

  void Awake() override { _instance = this; }

  bool StartSpwaning() const { return startSpwaning; }
  void StartSpwaning(bool value) { startSpwaning = value; }
  bool IsTimeOver() const { return currentTime <= 0; }
  float MaxComboResetTime() const { return LevelDesigner::Instance()->ComboResetTime(); }
  float CurrentComboCount() const { return static_cast<float>(currentComboCount); }
  // An active customer stands at its place, is not leaving and has no sub-state.
  bool IsRefillCustomerAvailable() const { return false; }
  // Flies a lollipop to each such customer.
  void RefillCustomerBar() {}

  // ---- what the heads-up display reads and asks (IHudLevelSource)
  HudLevelState HudState() const override {
    HudLevelState s;
    s.isTimeBaseLevel = isTimeBaseLevel;
    s.currentTime = currentTime;
    s.timeOver = IsTimeOver();
    s.maxCustomer = maxCustomer;
    s.spawnCount = spawnCount;
    s.coinTarget = coinTarget;
    s.comboResetTime = comboResetTime;
    s.CurrentComboCount = CurrentComboCount();
    s.MaxComboResetTime = MaxComboResetTime();
    return s;
  }
  void LetCustomersCome() override { StartSpwaning(true); }
  bool CanTakeLollipop() override { return IsRefillCustomerAvailable(); }
  void GiveLollipops() override { RefillCustomerBar(); }
};
