#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The popup that tells of the first area's one-time free refill (the
// energy itself was added when the gift was given).
class SupplyGift : public dw::Component {
 public:
  static inline dw::Ref<SupplyGift> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured fields.
  dw::Ref<dw::Text> Tittle, Message1, Message2, Sure;

  void OnEnable() override;
  void OnDestroy() override;
  void OnOkPressed();
};
