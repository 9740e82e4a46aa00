#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The map scene's controller.
class GameManager : public dw::Component {
 public:
  // Empty outside the map scene.
  static inline dw::Ref<GameManager> Instance;
  static void ResetStatics() { Instance.reset(); }

  // The map's fortune-wheel panel; shown while the object is active.
  dw::Ref<dw::GameObject> SpinWheelPanel;

  void Awake() override;
};
