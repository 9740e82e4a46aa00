#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The result panel of a level.
class ResultScreen : public dw::Component {
 public:
  static inline dw::Ref<ResultScreen> instance;
  static void ResetStatics() { instance.reset(); }

  int ComboCoinValue = 0;
  // The buttons act: false from level start until the result is set.
  bool ComboAnimOver = false;

  void Awake() override;
  // Credits coins won on this screen.
  virtual void AddReward(int Value);
  // The close button, and the back key while the result is shown: to the map.
  virtual void OnClosePressed();
  // Recomputes the upgrade recommendations.
  virtual void checkRecommendation();
};
