#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/render/Camera.hpp"

// Fits a room's camera to the screen: a 4:3 screen sees more of the room
// height with black bars above and below it; wider screens see the room alone.
class DecoreCameraScript : public dw::Component {
 public:
  static constexpr float kFourThreeSize = 4.7f;
  static constexpr float kDefaultSize = 3.98f;

  dw::Ref<dw::Camera> camera;
  dw::Ref<dw::GameObject> topBlackObject, bottonBalckObject;
  float targetAspect = 0, windowAspect = 0;  // not used

  void OnEnable() override;
  // "4:3" when the main camera's aspect (this script's camera while none is
  // main yet), rounded to 2 decimals, is 1.33; else "Default".
  std::string GetAspectRatio() const;
  // The same class for a given width over height.
  static std::string ClassOf(float aspect);
  // The aspect rounded to 2 decimals, ties to even.
  static double Rounded(float aspect);
};
