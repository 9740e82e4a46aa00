#pragma once
#include "engine/Object.hpp"

namespace dw {

// An orthographic camera: it shows 2 x orthographicSize world units from the
// bottom to the top of the screen, and as much sideways as the screen's
// aspect gives. Screen points are pixels of the game area from its bottom
// left corner.
//
// Letterboxing: a window whose aspect (width / height) lies outside
// [minAspect, maxAspect] keeps black bars so the game area has the nearest
// allowed aspect; phones (16:9 to 20:9) and tablets (4:3, 3:2) fill the
// window, and the game's own camera fitting shows taller screens more height.
class Camera : public Component {
 public:
  // The first enabled camera marked main (else the first enabled one); nullptr when none.
  static Camera* main();

  float orthographicSize() const { return orthographicSize_; }
  void orthographicSize(float s) { orthographicSize_ = s; }
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  Color backgroundColor() const { return backgroundColor_; }
  void backgroundColor(Color c) { backgroundColor_ = c; }

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // World units per pixel of the game area.
  float unitsPerPixel() const;

  void OnEnable() override;
  void OnDisable() override;

  // Configured fields (content names without the trailing underscore).
  float orthographicSize_ = 5;
  Color backgroundColor_{0.16f, 0.17f, 0.2f, 1};
  bool main_ = true;
  float minAspect_ = 1.2f;
  float maxAspect_ = 2.4f;

  int registrySlot_ = -1;  // the renderer's bookkeeping
};

}  // namespace dw
