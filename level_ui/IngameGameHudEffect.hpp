#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "level_ui/IEffectListner.hpp"
#include "level_ui/CounterFlightLayer.hpp"

// The in-level layer of reward flights (panels over a running level, the
// bonus level's result): coins, gems and supplies fly to the in-level
// counters and are credited when they land. It never saves: the listener or
// the level's next save does.
class IngameGameHudEffect : public CounterFlightLayer {
 public:
  // The latest started layer.
  static inline dw::Ref<IngameGameHudEffect> Insatnce;
  static void ResetStatics() { Insatnce.reset(); }

  // Configured.
  dw::Ref<dw::GameObject> CoinTarget, GemTarget, SupplyTarget;
  dw::Ref<dw::ParticleSystem> CoinEffect, GemEffect, SupplyEffect;
  dw::Ref<dw::ParticleSystem> CoinEffect2;  // optional

  void Awake() override;

  // What this scene's display-only flights of a kind still carry (0 without a layer).
  static int ShownInAirOf(EFFECT_TYPE type) { return Insatnce ? Insatnce->ShownInAir(type) : 0; }
  // The arrival feedback of an amount credited without a flight.
  void PlayEffect(EFFECT_TYPE type);

 protected:
  bool Route(EFFECT_TYPE type, dw::Transform* targetPosition, dw::Sprite& sprite, dw::Vector3& destination) override;
  void Arrive(EffectDetails& d) override;
  bool CreditPending(const EffectDetails& d, GameData& game) override;
};
