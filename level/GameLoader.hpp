#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"

// The start of a gameplay scene. Kitchen parts reach the scene's lock marks
// through the one loader of the scene; the level's panels show its curtain
// towards the map.
class GameLoader : public dw::Component {
 public:
  static inline dw::Ref<GameLoader> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured: the lock marks of the area's lockable stoves and trays, by
  // the index each kitchen part computes from its unit.
  std::vector<dw::Ref<dw::GameObject>> OvenLocks;
  // Configured: the curtain towards the map and its animation.
  dw::Ref<dw::GameObject> loadingMapPanel;
  dw::Ref<dw::Animator> loadingMapAnimator;

  void Awake() override;
  // Shows the map-loading curtain; works on an inactive loader too.
  void ShowMap();
};
