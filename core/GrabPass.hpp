#pragma once
#include "engine/Object.hpp"
#include "engine/render/RenderTypes.hpp"

// The blurred background of a menu: gives its image a material of its own
// made from the menu blur shader, and keeps the blur's parameters on it.
class GrabPass : public dw::Component {
 public:
  // Configured fields.
  float Distortion = 1.25f;
  dw::Color color{1, 1, 1, 1};

  void Awake() override;
  void Update() override;

  // The material made for the image (empty without an image).
  const dw::MaterialRef& material() const { return material_; }

 private:
  dw::MaterialRef material_;
};
