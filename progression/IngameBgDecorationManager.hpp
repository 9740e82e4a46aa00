#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "progression/DecorativeId.hpp"

// One restaurant decorative in a level's background: drawn only once it is
// unlocked and bought in the current area.
class IngameBgDecorationManager : public dw::Component {
 public:
  // Configured.
  DecorativeId decorId = DecorativeId::None;
  std::vector<dw::Ref<dw::GameObject>> decorImage;

  void OnEnable() override;
};
