#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The content of the supplies panel, on the map and in a level.
class EnergyScreen : public dw::Component {
 public:
  static inline dw::Ref<EnergyScreen> Instance;
  static void ResetStatics() { Instance.reset(); }

  void Awake() override;
  // Redraws the panel; called whenever it opens.
  virtual void Reset();
};
