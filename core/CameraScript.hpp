#pragma once
#include <array>
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Camera;
class RectTransform;
}  // namespace dw

// The main camera's aspect ratio (width / height) brought to two decimals,
// halves to the even digit, as the fitting compares it; 0 without a camera.
float RoundedAspectRatio();

// Camera fitting of the gameplay scenes: when enabled, sizes the camera for
// the class of the screen's shape ("4:3", "3:2" or "Default") and publishes
// the class in Constant. Each variant serves a group of kitchen layouts.
class CameraScript : public dw::Component {
 public:
  // Configured field: the orthographic camera to size.
  dw::Ref<dw::Camera> camera;

  void OnEnable() override;
  // "4:3" for a two-decimal ratio of exactly 1.33, "3:2" for 1.5, else "Default".
  std::string GetAspectRatio();

  struct Sizes {
    float fourThree, threeTwo, standard;
  };
  virtual Sizes OrthographicSizes() const { return {4.7f, 4.3f, 3.7f}; }
};

class Resort3CameraScript : public CameraScript {
 public:
  Sizes OrthographicSizes() const override { return {4.7f, 4.3f, 3.8f}; }
};

class CameraScript3 : public CameraScript {
 public:
  Sizes OrthographicSizes() const override { return {4.3f, 4.0f, 3.5f}; }
};

class CameraScript7 : public CameraScript {
 public:
  Sizes OrthographicSizes() const override { return {5.1f, 4.5f, 4.1f}; }
};

class CameraScript8 : public CameraScript {
 public:
  Sizes OrthographicSizes() const override { return {4.9f, 4.5f, 4.2f}; }
};

// The splash logo's camera: sizes the camera and narrows the two logo
// rectangles on 4:3 tablets. It leaves Constant alone.
class LogoCameraScript : public dw::Component {
 public:
  // Configured fields.
  dw::Ref<dw::Camera> camera;
  dw::Ref<dw::RectTransform> transform1, transform2;

  std::array<float, 2> scaleArrayOriginal = {1.0f, 87.65958f};
  std::array<float, 2> scaleArrayChange = {0.85f, 72.34044f};

  void OnEnable() override;
  // "2732x2048" for a two-decimal ratio of 1.33, "2400x1080" for 2.22, else "Default".
  std::string GetAspectRatio();
};
