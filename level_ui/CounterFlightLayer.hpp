#pragma once
#include <string>

#include "engine/Object.hpp"
#include "level_ui/IEffectListner.hpp"
#include "level_ui/RewardFlightLayer.hpp"

// What the map's and the level's flight layers share: their flights go to
// the fixed counters of the kind, so a flight is asked for by kind and
// amount alone.
class CounterFlightLayer : public RewardFlightLayer {
 public:
  // val: the amount (label and credit); sp is accepted as callers pass it,
  // the kind's own sprite is used.
  void AddEffect(dw::Transform* srcPosition, IEffectListner* listener, EFFECT_TYPE type, int val,
                 DIR_TYPE direction = DIR_TYPE::Y_DIR, const std::string& sp = "", bool withCamera = false);
  // A flight that only shows an amount already credited: it lands with its
  // feedback and credits nothing.
  void ShowEffect(dw::Transform* srcPosition, EFFECT_TYPE type, int val, DIR_TYPE direction = DIR_TYPE::Y_DIR);
  // The same, telling the listener when it lands.
  void ShowEffect(dw::Transform* srcPosition, IEffectListner* listener, EFFECT_TYPE type, int val,
                  DIR_TYPE direction = DIR_TYPE::Y_DIR);
};
