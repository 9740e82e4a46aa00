#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The wallet header of the decoration rooms: coins, gems and tickets,
// redrawn every frame; it switches itself off outside the rooms.
class ShopHud : public dw::Component {
 public:
  // Configured fields.
  dw::Ref<dw::Text> CoinText, GemText, TicketText;

  void Update() override;
};
