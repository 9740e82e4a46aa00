#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "level_ui/IEffectListner.hpp"

// Flies reward icons over the level, from a source to a target transform.
class HudEffect : public dw::Component {
 public:
  static inline dw::Ref<HudEffect> Insatnce;
  static void ResetStatics() { Insatnce.reset(); }

  void Awake() override;
  // val: the amount shown after "+", or empty for none. sp2: an icon to use
  // instead of the kind's own (may be empty).
  void AddEffect(dw::Transform* srcPosition, dw::Transform* targetPosition, IEffectListner* listener, EFFECT_TYPE type,
                 const std::string& val, const std::string& sp2 = "", bool withCamera = false);
};
