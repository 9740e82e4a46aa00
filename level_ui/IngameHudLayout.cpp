/*
 * Rewrites the currency texts each frame from the wallet, so no one has to report a change.
 */
#include "level_ui/IngameHudLayout.hpp"

#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "engine/Text.hpp"
#include "level_ui/IngameGameHudEffect.hpp"

void IngameHudLayout::Update() {
  const GameData& game = *GameData::Instance();
  // Icons still flying to a counter carry amounts already credited.
  if (CurrentCoinText)
    CurrentCoinText->text(dw::text::ToText(game.COIN() - IngameGameHudEffect::ShownInAirOf(EFFECT_TYPE::COINS)));
  // With 30 gems in the wallet and 5 of them still in the air this shows 25, then 30 after they
  // land.
  if (CurrentGemText)
    CurrentGemText->text(dw::text::ToText(game.GEM() - IngameGameHudEffect::ShownInAirOf(EFFECT_TYPE::GEMS)));
  // The full balance, with nothing held back for flights.
  if (SupplyText) SupplyText->text(dw::text::ToText(game.ENERGY()));
}

DISHWOLD_COMPONENT(IngameHudLayout)
    .field("CurrentCoinText", &IngameHudLayout::CurrentCoinText)
    .field("CurrentGemText", &IngameHudLayout::CurrentGemText)
    .field("SupplyText", &IngameHudLayout::SupplyText);
