#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Graphic.hpp"

// The tutorial's dark layer over the level: its rectangle filled in its
// colour, with a round hole where the first shown of its lenses stands, so
// the part the lens points at shows through.
class HelpOverlay : public dw::Graphic {
 public:
  std::vector<dw::Ref<dw::GameObject>> Lences;
  int segments = 12;  // per quarter of the hole's rim
  // Presses inside the hole reach the control under it (the screen helps,
  // whose targets are buttons); otherwise the whole layer takes them.
  bool passThroughHole = false;

  void PopulateMesh(dw::Mesh& out, float pixelsPerUnit) override;
  bool HitTest(dw::Vector2 local) const override;
  // The hole in the layer's own units: false when no lens is shown.
  bool Hole(dw::Vector2& centre, float& radius) const;
};
