/*
 * Sizes one rectangle horizontally in proportion to a value. The two-argument setCurrentWidth and
 * Reset work from the width that OnEnable stored, so the component must have been enabled before
 * them; the three-argument form does not read it.
 */
#include "core/HorizontalProgressBar.hpp"

#include "core/ProgressBarMath.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/RectTransform.hpp"

void HorizontalProgressBar::OnEnable() {
  if (greenProgressBar) maxRect = greenProgressBar->rect();
}

float HorizontalProgressBar::GetProgressBarReducer(float) { return dw::Time::deltaTime(); }

void HorizontalProgressBar::SetWidth(float width) {
  // Without a configured bar every width change ends here without effect.
  if (greenProgressBar) greenProgressBar->SetSizeWithCurrentAnchors(dw::RectTransform::Axis::Horizontal, width);
}

void HorizontalProgressBar::setCurrentWidth(float current, float max) {
  SetWidth(progress::Scaled(maxRect.width, current, max));
}

void HorizontalProgressBar::setCurrentWidth(float currentValue, float maxValue, float maxWidth) {
  SetWidth(progress::Scaled(maxWidth, currentValue, maxValue));
}

void HorizontalProgressBar::Reset() { SetWidth(maxRect.width); }

DISHWOLD_COMPONENT(HorizontalProgressBar).field("greenProgressBar", &HorizontalProgressBar::greenProgressBar);
