#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The map's popup that shows a won wheel reward.
class SpinRewardScreen : public dw::Component {
 public:
  // The popup of the loaded map; empty once it is destroyed.
  static inline dw::Ref<SpinRewardScreen> Instance;
  static void ResetStatics() { Instance.reset(); }

  void Awake() override;

  // Accepts the shown reward and closes the popup.
  virtual void OkPressed();
};
