/*
 * Copies the three GameData balances into their labels each frame, then sets its own object active
 * or inactive by the current game state. Labels that are not configured are skipped.
 */
#include "core/ShopHud.hpp"

#include "core/Constant.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "engine/Text.hpp"
#include "engine/ui/Graphic.hpp"

namespace {
void Show(const dw::Ref<dw::Text>& label, double value) {
  if (label) label->text(dw::text::Format("{0}", value));
}
}  // namespace

void ShopHud::Update() {
  // Used without a null check because Instance makes a GameData when the scenes hold none.
  GameData* data = Singleton<GameData>::Instance();
  Show(CoinText, data->COIN());
  Show(GemText, data->GEM());
  Show(TicketText, data->TICKET());
  gameObject().SetActive(Constant::CurrentState() == Constant::LIVING_DECOR_ROOM);
}

DISHWOLD_COMPONENT(ShopHud)
    .field("CoinText", &ShopHud::CoinText)
    .field("GemText", &ShopHud::GemText)
    .field("TicketText", &ShopHud::TicketText);
