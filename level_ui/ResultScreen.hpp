#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The result panel of a level.
class ResultScreen : public dw::Component {
 public:
  static inline dw::Ref<ResultScreen> instance;
  static void ResetStatics() { instance.reset(); }

  int ComboCoinValue = 0;

  void Awake() override;
  // Made ready for a new level (with the heads-up display's reset).
  virtual void Reset();
  // Credits coins won on this screen.
  virtual void AddReward(int Value);
};
