#pragma once

// The kinds of flying reward.
enum class EFFECT_TYPE : int { COINS = 0, GEMS = 1, SUPPLY = 2, ENERGY = 3, DISH = 4, HEART = 5, LOLLIPOP = 6 };

// Told once when a flying reward icon reaches its target.
class IEffectListner {
 public:
  virtual ~IEffectListner() = default;
  virtual void EffectOver() = 0;
};
