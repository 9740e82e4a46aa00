#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The upgrades screen.
class FoodUpgradeManager : public dw::Component {
 public:
  // The screen that exists now; empty while there is none.
  static inline dw::Ref<FoodUpgradeManager> instance;
  static void ResetStatics() { instance.reset(); }

  void Awake() override;

  // The effect of a bought upgrade.
  virtual void PlayUpgradeEffect();
};
