#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The map's level lists.
class LevelManager : public dw::Component {
 public:
  // The level manager of the loaded map; empty outside the map scene.
  static inline dw::Ref<LevelManager> instance;
  static void ResetStatics() { instance.reset(); }

  void Awake() override;

  // Redraws the map for the current area.
  virtual void Reset();
  // Recomputes the machine and the food recommended for an upgrade in the
  // current area; it keeps no state, so it serves a level too.
  static void checkRecommendation();
};
