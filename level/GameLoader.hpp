#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/Animator.hpp"

// Starts the sub-level chosen on the map in every gameplay scene: the opening
// curtain, the kitchen, the customers, the display and panels, then the
// objective panel, after which play begins. It also owns the closing curtain
// towards the map and the lock markers of the scene's stoves.
class GameLoader : public dw::Component {
 public:
  // Configured: the lock marks of the area's lockable stoves and trays, by
  // the index each kitchen part computes from its unit; the curtains.
  std::vector<dw::Ref<dw::GameObject>> OvenLocks;
  dw::Ref<dw::GameObject> loadingGamePanel;
  dw::Ref<dw::Animator> loadingGameAnimator;
  dw::Ref<dw::GameObject> loadingMapPanel;
  dw::Ref<dw::Animator> loadingMapAnimator;

  static inline dw::Ref<GameLoader> instance;
  static void ResetStatics() { instance.reset(); }

  // Kitchen parts reach the scene's lock marks while the scene wakes.
  void Awake() override;
  void Start() override;
  // The start sequence, all in one frame.
  void loadGame();
  void ShowObjective();
  // The closing curtain; works while the loader's own object is inactive.
  void ShowMap();

 private:
  dw::Routine HideOpeningCurtain();
};
