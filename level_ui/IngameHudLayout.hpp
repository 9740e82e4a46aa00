#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Graphic.hpp"

// The currency strip of a running level (coins, gems, supplies), shown with
// the in-level upgrade and energy panels.
class IngameHudLayout : public dw::Component {
 public:
  // Configured.
  dw::Ref<dw::Text> CurrentCoinText, CurrentGemText, SupplyText;

  void Update() override;
};
