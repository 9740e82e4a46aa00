#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The strip of area cards in the card popup.
class AreaSelectionScreen : public dw::Component {
 public:
  static inline dw::Ref<AreaSelectionScreen> Instance;
  static void ResetStatics() { Instance.reset(); }

  void Awake() override { Instance = this; }
  // Brings the card of the newest unlocked area into view.
  virtual void SelectArea();
};
