#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

// The fortune-wheel screen of the map.
class FortuneWheel : public dw::Component {
 public:
  // Empty while no wheel screen exists.
  static inline dw::Ref<FortuneWheel> Instance;
  static void ResetStatics() { Instance.reset(); }

  void Awake() override;

  // Draws attention to a spin that has become available; runs on this wheel,
  // so it ends with it.
  virtual dw::Routine AnimateSpinWheel(bool Ispremium);
  // A reward of the wheel, shown by the reward popup, has been received.
  virtual void AfterReceivingReward(bool ispremium);
  // The back key or the close button on the wheel.
  virtual void CloseWheel();
  // The popup has shown its content: the wheel takes its look and its spins.
  virtual void OpenSpinWheel();
  // The popup has gone: the map's currency bar comes back.
  virtual void ActivateHud();
};
