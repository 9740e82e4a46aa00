/*
 * Fits cameras to the shape of the screen. RoundedAspectRatio reduces the main camera's aspect to
 * two decimals, GetAspectRatio maps that to a name, and OnEnable turns the name into sizes.
 * CameraScript takes its sizes from OrthographicSizes, which the variants override, and publishes
 * the class in Constant; LogoCameraScript scales two rectangles instead. Without a main camera the
 * ratio is 0, which matches no class and so gets the default size.
 */
#include "core/CameraScript.hpp"

#include <cfenv>
#include <cmath>

#include "core/Constant.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/Text.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

float RoundedAspectRatio() {
  dw::Camera* main = dw::Camera::main();
  if (!main) return 0;
  // A 2048 by 1536 view has an aspect of 1.3333, which scales to 133.33, rounds to 133 and comes
  // back as 1.33.
  double scaled = static_cast<double>(main->aspect()) * 100.0;
  // nearbyint follows the current rounding mode: make sure it is to nearest, ties to even.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  scaled = std::nearbyint(scaled);
  // The rounding mode is shared by the whole thread, so the previous one is put back for other
  // arithmetic.
  std::fesetround(mode);
  return static_cast<float>(scaled / 100.0);
}

namespace {
std::string RatioText(float r) { return dw::text::Format("{0}", r); }

void SetSize(const dw::Ref<dw::Camera>& camera, float size, const dw::Component& owner) {
  if (camera) camera->orthographicSize(size);
  else dw::Log::Warning(owner.gameObject().path() + ": camera fitting without a camera");
}

void SetScaleX(const dw::Ref<dw::RectTransform>& rect, float x) {
  if (!rect) return;
  dw::Vector3 s = rect->transform().localScale();
  rect->transform().localScale({x, s.y, s.z});
}
}  // namespace

std::string CameraScript::GetAspectRatio() {
  float r = RoundedAspectRatio();
  dw::Log::Info("GamePlay ASpect Ratio = " + RatioText(r));
  // Exact comparison works because the ratio was rounded first: 133 / 100.0 as a float is the same
  // value as 1.33f. A ratio of 1.34 is already "Default".
  if (r == 1.33f) return "4:3";
  if (r == 1.5f) return "3:2";
  return "Default";
}

void CameraScript::OnEnable() {
  const std::string kind = GetAspectRatio();
  const Sizes sizes = OrthographicSizes();
  if (kind == "4:3") {
    SetSize(camera, sizes.fourThree, *this);
    Constant::CameraSizeChanged = true;
    Constant::CameraRatio = CameraType::Type_4_3;
  } else if (kind == "3:2") {
    SetSize(camera, sizes.threeTwo, *this);
    Constant::CameraSizeChanged = true;
    Constant::CameraRatio = CameraType::Type_3_2;
  } else {
    SetSize(camera, sizes.standard, *this);
    // Needed in this branch too: the fields are static and would otherwise keep the class set by
    // an earlier scene.
    Constant::CameraSizeChanged = false;
    Constant::CameraRatio = CameraType::Default;
  }
}

std::string LogoCameraScript::GetAspectRatio() {
  float r = RoundedAspectRatio();
  dw::Log::Info("Logo ASpect Ratio = " + RatioText(r));
  if (r == 1.33f) return "2732x2048";
  if (r == 2.22f) return "2400x1080";
  return "Default";
}

void LogoCameraScript::OnEnable() {
  const std::string kind = GetAspectRatio();
  // Two separate choices: 1.33 changes the scales and keeps the size at 4.7, while 2.22 changes
  // the size to 4.6 and keeps the original scales.
  const std::array<float, 2>& scales = kind == "2732x2048" ? scaleArrayChange : scaleArrayOriginal;
  SetSize(camera, kind == "2400x1080" ? 4.6f : 4.7f, *this);
  SetScaleX(transform1, scales[0]);
  SetScaleX(transform2, scales[1]);
}

DISHWOLD_COMPONENT(CameraScript).field("camera", &CameraScript::camera);
DISHWOLD_COMPONENT(Resort3CameraScript).base<CameraScript>();
DISHWOLD_COMPONENT(CameraScript3).base<CameraScript>();
DISHWOLD_COMPONENT(CameraScript7).base<CameraScript>();
DISHWOLD_COMPONENT(CameraScript8).base<CameraScript>();
DISHWOLD_COMPONENT(LogoCameraScript)
    .field("camera", &LogoCameraScript::camera)
    .field("transform1", &LogoCameraScript::transform1)
    .field("transform2", &LogoCameraScript::transform2);
