#pragma once
#include "core/Singleton.hpp"

// What a level's target counts.
enum class LEVEL_TARGET_TYPE : int { NONE = -1, COIN = 0, HEART = 1, DISH = 2 };

// The design table of every sub-level.
class LevelDesigner : public Singleton<LevelDesigner> {
 public:
  // Target kind of the current row; NONE while there is no row for it.
  virtual LEVEL_TARGET_TYPE LevelTargetType();
};
