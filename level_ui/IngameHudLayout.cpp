#include "level_ui/IngameHudLayout.hpp"

#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "engine/Text.hpp"

void IngameHudLayout::Update() {
  const GameData& game = *GameData::Instance();
  if (CurrentCoinText) CurrentCoinText->text(dw::text::ToText(game.COIN()));
  if (CurrentGemText) CurrentGemText->text(dw::text::ToText(game.GEM()));
  if (SupplyText) SupplyText->text(dw::text::ToText(game.ENERGY()));
}

DISHWOLD_COMPONENT(IngameHudLayout)
    .field("CurrentCoinText", &IngameHudLayout::CurrentCoinText)
    .field("CurrentGemText", &IngameHudLayout::CurrentGemText)
    .field("SupplyText", &IngameHudLayout::SupplyText);
