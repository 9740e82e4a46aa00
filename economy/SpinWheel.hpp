#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/tween/Ease.hpp"

class FortuneWheel;

// The wheel's turning disc: draws an allowed slot and turns three full turns
// plus the slot's angle over 9 seconds.
class SpinWheel : public dw::Component {
 public:
  // Configured field.
  dw::Ref<FortuneWheel> fortuneWheel;
  // Design data (from the wheel's table): easings of the turn, the slot count.
  std::vector<dw::AnimationCurve> animationCurves;
  int SlotCount = 8;

  bool spinning = false;
  float anglePerItem = 45;
  int randomTime = 0;
  int itemNumber = 0;

  void Awake() override;
  bool IsSpinning() const { return spinning; }
  void IsSpinning(bool value) { spinning = value; }
  void StartSpin(bool Ispremium);

 private:
  dw::Routine SpinTheWheel(float time, float maxAngle, bool Ispremium);
};
