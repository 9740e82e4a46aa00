/*
 * Sorts the screen into 4:3 or anything else by its rounded aspect, and on enabling sets the
 * camera size, the two black bars and the shared DecorConstants::cameraSizeChanged flag from that
 * one answer.
 */
#include "progression/DecoreCameraScript.hpp"

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "progression/DecorConstants.hpp"

double DecoreCameraScript::Rounded(float aspect) {
  // nearbyint follows the current rounding mode, so ties-to-even is set for this one call and the
  // caller's mode is put back after it.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(static_cast<double>(aspect) * 100.0) / 100.0;
  std::fesetround(mode);
  return r;
}

std::string DecoreCameraScript::ClassOf(float aspect) {
  // A 1024 by 768 screen gives 1.3333, rounded to 1.33, so 4:3; 1.34 is already Default. The small
  // tolerance spares an exact comparison of doubles.
  return std::fabs(Rounded(aspect) - 1.33) < 1e-9 ? "4:3" : "Default";
}

std::string DecoreCameraScript::GetAspectRatio() const {
  const dw::Camera* main = dw::Camera::main();
  if (!main) main = camera ? camera.get() : gameObject().GetComponent<dw::Camera>();
  // With no camera at all the aspect is 0, which classes as Default.
  const float aspect = main ? main->aspect() : 0.0f;
  char value[32];
  std::snprintf(value, sizeof value, "%g", Rounded(aspect));
  dw::Log::Info(std::string("GamePlay ASpect Ratio = ") + value);
  return ClassOf(aspect);
}

void DecoreCameraScript::OnEnable() {
  const bool fourThree = GetAspectRatio() == "4:3";
  dw::Camera* target = camera ? camera.get() : gameObject().GetComponent<dw::Camera>();
  if (target) target->orthographicSize(fourThree ? kFourThreeSize : kDefaultSize);
  if (topBlackObject) topBlackObject->SetActive(fourThree);
  if (bottonBalckObject) bottonBalckObject->SetActive(fourThree);
  DecorConstants::cameraSizeChanged = fourThree;
}

DISHWOLD_COMPONENT(DecoreCameraScript)
    .field("camera", &DecoreCameraScript::camera)
    .field("topBlackObject", &DecoreCameraScript::topBlackObject)
    .field("bottonBalckObject", &DecoreCameraScript::bottonBalckObject)
    .field("targetAspect", &DecoreCameraScript::targetAspect)
    .field("windowAspect", &DecoreCameraScript::windowAspect);
