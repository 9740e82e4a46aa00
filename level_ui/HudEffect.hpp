#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "level_ui/IEffectListner.hpp"
#include "level_ui/RewardFlightLayer.hpp"

// The gameplay layer of reward flights: a customer's coins, dish or heart
// flying to the heads-up display's target counter, a lollipop flying from
// its button to a customer. It credits nothing: on arrival it only tells
// the listener (which credits the display itself).
class HudEffect : public RewardFlightLayer {
 public:
  // The latest started layer.
  static inline dw::Ref<HudEffect> Insatnce;
  static void ResetStatics() { Insatnce.reset(); }

  void Awake() override;
  // Catches what a step throws and goes on at the next frame.
  void Update() override;

  // val: the amount shown after "+" (empty: a blank label). sp2 and
  // withCamera are accepted as every caller passes them; the kind's own
  // sprite is used.
  void AddEffect(dw::Transform* srcPosition, dw::Transform* targetPosition, IEffectListner* listener, EFFECT_TYPE type,
                 const std::string& val, const std::string& sp2 = "", bool withCamera = false);

 protected:
  bool Route(EFFECT_TYPE type, dw::Transform* targetPosition, dw::Sprite& sprite, dw::Vector3& destination) override;
  void Arrive(EffectDetails& d) override;
  // This layer always leads with y and bends the arc sideways.
  bool XLeads(const EffectDetails&) const override { return false; }
};
