/*
 * Picks the counter a flight goes to and credits its amount on arrival. Route gives the icon and
 * destination of a kind, and Arrive adds the amount to the game data, plays the feedback and tells
 * the listener. CreditPending does the crediting alone, while PlayEffect does the feedback alone.
 */
#include "level_ui/GameHudEffect.hpp"

#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"

void GameHudEffect::Awake() {
  RewardFlightLayer::Awake();
  Insatnce = dw::Ref<GameHudEffect>(this);
}

void GameHudEffect::PlayEffect(EFFECT_TYPE type) {
  switch (type) {
    case EFFECT_TYPE::COINS: Play(CoinEffect); Chime(); break;
    case EFFECT_TYPE::GEMS: Play(GemEffect); Chime(); break;
    case EFFECT_TYPE::ENERGY: Play(EnergyEffect); Chime(); break;
    case EFFECT_TYPE::SUPPLY: Chime(); break;
    default: dw::Log::Warning(kKindNotServed); break;
  }
}

// The passed target is ignored, since each kind has its own fixed destination. False refuses the
// kind.
bool GameHudEffect::Route(EFFECT_TYPE type, dw::Transform*, dw::Sprite& sprite, dw::Vector3& destination) {
  switch (type) {
    case EFFECT_TYPE::COINS: sprite = SpriteOf(iconSprites, type); destination = At(CoinTarget); return true;
    case EFFECT_TYPE::GEMS: sprite = SpriteOf(iconSprites, type); destination = At(GemTarget); return true;
    case EFFECT_TYPE::ENERGY: sprite = SpriteOf(iconSprites, type); destination = At(EnergyTarget); return true;
    // This layer has no supply counter.
    case EFFECT_TYPE::SUPPLY: sprite = SpriteOf(iconSprites, type); destination = {0, 0, 0}; return true;
    default: return false;
  }
}

void GameHudEffect::Arrive(EffectDetails& d) {
  GameData& game = *GameData::Instance();
  switch (d.type) {
    case EFFECT_TYPE::COINS:
      game.AddCoins(d.money);
      Chime();
      Play(CoinEffect);
      // The listener is told after the credit, so it can read the new total, and before saveData,
      // so a change it makes to the game data is in place by then.
      TellListener(d);
      game.saveData();
      break;
    case EFFECT_TYPE::GEMS:
      game.AddGems(d.money);
      Chime();
      Play(GemEffect);
      TellListener(d);
      game.saveData();
      break;
    case EFFECT_TYPE::ENERGY:
      game.AddEnergy(d.money);
      Chime();
      Play(EnergyEffect);
      // Redrawn after AddEnergy so that an open panel shows the new amount; a closed or absent
      // panel is skipped.
      if (auto* panel = engine().FindObjectOfType<IEnergyPanelView>(); panel && panel->IsEnergyPanelOpen())
        panel->RefreshEnergyPanel();
      TellListener(d);
      break;
    case EFFECT_TYPE::SUPPLY:
      Chime();
      TellListener(d);
      break;
    default: dw::Log::Warning(kKindNotServed); break;
  }
}

// Adds the amount without sound, particles, listener or save. False means that nothing was
// credited, as for SUPPLY.
bool GameHudEffect::CreditPending(const EffectDetails& d, GameData& game) {
  switch (d.type) {
    case EFFECT_TYPE::COINS: game.AddCoins(d.money); return true;
    case EFFECT_TYPE::GEMS: game.AddGems(d.money); return true;
    case EFFECT_TYPE::ENERGY: game.AddEnergy(d.money); return true;
    default: return false;
  }
}

DISHWOLD_COMPONENT(GameHudEffect)
    .base<RewardFlightLayer>()
    .field("CoinTarget", &GameHudEffect::CoinTarget)
    .field("GemTarget", &GameHudEffect::GemTarget)
    .field("EnergyTarget", &GameHudEffect::EnergyTarget)
    .field("CoinEffect", &GameHudEffect::CoinEffect)
    .field("GemEffect", &GameHudEffect::GemEffect)
    .field("EnergyEffect", &GameHudEffect::EnergyEffect);
