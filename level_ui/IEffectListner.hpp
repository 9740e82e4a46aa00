#pragma once

// The kinds of flying reward. SUPPLY (in a level) and ENERGY (outside) are
// the same wallet value.
enum class EFFECT_TYPE : int { COINS = 0, GEMS = 1, SUPPLY = 2, ENERGY = 3, DISH = 4, HEART = 5, LOLLIPOP = 6 };

// Which coordinate leads a flight: the other one bends into the arc.
enum class DIR_TYPE : int { X_DIR = 0, Y_DIR = 1 };

// Told once when a flying reward icon reaches its target, after its amount
// (if any) has been credited.
class IEffectListner {
 public:
  virtual ~IEffectListner() = default;
  virtual void EffectOver() = 0;
};
