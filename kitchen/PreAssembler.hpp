#pragma once
#include "kitchen/KitchenPart.hpp"

class Chef;

// The samosa and wada shaper of area 3: the raw tray delivers a single
// portion (a second delivery makes it double); it shapes the portion on a
// short timer, never burns it, and on the chef's visit moves a ready
// portion into the first free deep fryer, which fries that portion size.
// It has no circular timer: the countdown shows through its animation.
class R3_DeepFryerUnfriedIngrdientScript : public KitchenPart {
 public:
  // Under the instant-cook power-up a portion still takes this much play time.
  float MaxDelayCounter = 1.5f;
  float DelayCounter = 1.5f;

  void Init(bool _isLocked, int _upgradeLevel) override;
  // Moves a ready portion into a free deep fryer; the hands are not looked at.
  void StartWorking(Chef& chef) override;
  void StartCooking(MACHINE_STATE _machineState, MACHINE_RECEIPE_TYPE _recipeType) override;
  using KitchenPart::StartCooking;
  void Update() override;

  // The first unlocked idle deep fryer, or nullptr.
  Machine* GetAvailableMAchine() const;

 protected:
  RECEIPE_ID RecipeFor(MACHINE_RECEIPE_TYPE type) const override;
  const KitchenHelps& Helps() const override;

 private:
  void Shape();
  void PortionReady();
};
