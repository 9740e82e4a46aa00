#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/render/RenderTypes.hpp"

// Gives each configured material its shader afresh (looked up by name) and
// its render queue, on the first frame.
class ReApplyShaders : public dw::Component {
 public:
  std::vector<dw::MaterialRef> materials;
  std::vector<int> renderQueue;  // one per material, same index

  void Start() override;
};
