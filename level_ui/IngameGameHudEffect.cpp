/*
 * Serves the three wallet kinds of reward flight inside a level. Route gives a flight its icon and
 * end point, and Arrive credits the amount and then answers with sound, particles and a word to
 * the listener. CreditPending adds the same amounts silently. The switches have to agree on the
 * kinds they serve, or an icon could fly whose amount is not added.
 */
#include "level_ui/IngameGameHudEffect.hpp"

#include "data/GameData.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"

void IngameGameHudEffect::Awake() {
  RewardFlightLayer::Awake();
  // From here on the static ShownInAirOf asks this layer; a layer that woke earlier is no longer
  // counted there.
  Insatnce = dw::Ref<IngameGameHudEffect>(this);
}

void IngameGameHudEffect::PlayEffect(EFFECT_TYPE type) {
  switch (type) {
    case EFFECT_TYPE::COINS: Play(CoinEffect); Chime(); break;
    case EFFECT_TYPE::GEMS: Play(GemEffect); Chime(); break;
    case EFFECT_TYPE::SUPPLY: Play(SupplyEffect); Chime(); break;
    default: dw::Log::Warning(kKindNotServed); break;
  }
}

// For other kinds the result is false, and sprite and destination stay as they came in.
bool IngameGameHudEffect::Route(EFFECT_TYPE type, dw::Transform*, dw::Sprite& sprite, dw::Vector3& destination) {
  switch (type) {
    case EFFECT_TYPE::COINS: sprite = SpriteOf(iconSprites, type); destination = At(CoinTarget); return true;
    case EFFECT_TYPE::GEMS: sprite = SpriteOf(iconSprites, type); destination = At(GemTarget); return true;
    case EFFECT_TYPE::SUPPLY: sprite = SpriteOf(iconSprites, type); destination = At(SupplyTarget); return true;
    default: return false;
  }
}

// The credit comes before TellListener because the listener may save: told first, it would store a
// balance that lacks d.money.
void IngameGameHudEffect::Arrive(EffectDetails& d) {
  GameData& game = *GameData::Instance();
  switch (d.type) {
    case EFFECT_TYPE::COINS:
      game.AddCoins(d.money);
      Chime();
      Play(CoinEffect);
      Play(CoinEffect2);
      TellListener(d);
      break;
    case EFFECT_TYPE::GEMS:
      game.AddGems(d.money);
      Chime();
      Play(GemEffect);
      TellListener(d);
      break;
    case EFFECT_TYPE::SUPPLY:
      game.AddEnergy(d.money);
      Chime();
      Play(SupplyEffect);
      TellListener(d);
      break;
    default: dw::Log::Warning(kKindNotServed); break;
  }
}

// True means the amount was added: 50 coins raise the wallet by 50, while a DISH flight changes
// nothing and gives false.
bool IngameGameHudEffect::CreditPending(const EffectDetails& d, GameData& game) {
  switch (d.type) {
    case EFFECT_TYPE::COINS: game.AddCoins(d.money); return true;
    case EFFECT_TYPE::GEMS: game.AddGems(d.money); return true;
    case EFFECT_TYPE::SUPPLY: game.AddEnergy(d.money); return true;
    default: return false;
  }
}

DISHWOLD_COMPONENT(IngameGameHudEffect)
    .base<RewardFlightLayer>()
    .field("CoinTarget", &IngameGameHudEffect::CoinTarget)
    .field("GemTarget", &IngameGameHudEffect::GemTarget)
    .field("SupplyTarget", &IngameGameHudEffect::SupplyTarget)
    .field("CoinEffect", &IngameGameHudEffect::CoinEffect)
    .field("GemEffect", &IngameGameHudEffect::GemEffect)
    .field("SupplyEffect", &IngameGameHudEffect::SupplyEffect)
    .field("CoinEffect2", &IngameGameHudEffect::CoinEffect2);
