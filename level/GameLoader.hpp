#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

// The start of a gameplay scene. Kitchen parts reach the scene's lock marks
// through the one loader of the scene.
class GameLoader : public dw::Component {
 public:
  static inline dw::Ref<GameLoader> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured: the lock marks of the area's lockable stoves and trays, by
  // the index each kitchen part computes from its unit.
  std::vector<dw::Ref<dw::GameObject>> OvenLocks;

  void Awake() override;
};
