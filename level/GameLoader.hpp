#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"

// The loader of a gameplay scene; it also owns the closing curtain shown
// when the player leaves the level for the map.
class GameLoader : public dw::Component {
 public:
  // The scene's loader, set when the scene starts.
  static inline dw::Ref<GameLoader> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured: the curtain towards the map and its animation.
  dw::Ref<dw::GameObject> loadingMapPanel;
  dw::Ref<dw::Animator> loadingMapAnimator;

  void Start() override;
  // Shows the map-loading curtain; works on an inactive loader too.
  void ShowMap();
};
