#include "data/LevelDesigner.hpp"

LEVEL_TARGET_TYPE LevelDesigner::LevelTargetType() { return LEVEL_TARGET_TYPE::NONE; }

DISHWOLD_COMPONENT(LevelDesigner);
