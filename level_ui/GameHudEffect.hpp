#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "level_ui/IEffectListner.hpp"
#include "level_ui/CounterFlightLayer.hpp"

// The map's energy panel as an energy arrival refreshes it: the map scene's
// controller answers whether the panel is open and redraws it. This layer
// finds it among the scene's components, so it needs no map code.
class IEnergyPanelView {
 public:
  virtual ~IEnergyPanelView() = default;
  virtual bool IsEnergyPanelOpen() const = 0;
  virtual void RefreshEnergyPanel() = 0;
};

// The out-of-level layer of reward flights (the map and its panels): coins,
// gems and energy fly to the currency bar and are credited when they land;
// coins and gems are saved at once.
class GameHudEffect : public CounterFlightLayer {
 public:
  // The latest started layer.
  static inline dw::Ref<GameHudEffect> Insatnce;
  static void ResetStatics() { Insatnce.reset(); }

  // Configured.
  dw::Ref<dw::GameObject> CoinTarget, GemTarget, EnergyTarget;
  dw::Ref<dw::ParticleSystem> CoinEffect, GemEffect, EnergyEffect;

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
