/*
 * Shrinks and restores three coloured bars as one, with the green bar's starting rectangle as the
 * full size. Start has to run before the other calls, since both heights derive from maxRect.
 */
#include "core/VerticalProgressBar.hpp"

#include "core/ProgressBarMath.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/RectTransform.hpp"

void VerticalProgressBar::Start() {
  if (greenProgressBar) maxRect = greenProgressBar->rect();
}

void VerticalProgressBar::SetHeight(float height) {
  for (dw::RectTransform* r : {greenProgressBar.get(), redProgressBar.get(), yellowProgressBar.get()})
    if (r) r->SetSizeWithCurrentAnchors(dw::RectTransform::Axis::Vertical, height);
}

// Despite its name this changes the height, scaled from the stored full height and not from the
// present one, so repeated calls don't compound.
void VerticalProgressBar::setCurrentWidth(float current, float max) {
  SetHeight(progress::Scaled(maxRect.height, current, max));
}

void VerticalProgressBar::Reset() { SetHeight(maxRect.height); }

DISHWOLD_COMPONENT(VerticalProgressBar)
    .field("greenProgressBar", &VerticalProgressBar::greenProgressBar)
    .field("redProgressBar", &VerticalProgressBar::redProgressBar)
    .field("yellowProgressBar", &VerticalProgressBar::yellowProgressBar)
    .field("greenProgressBarObject", &VerticalProgressBar::greenProgressBarObject)
    .field("redProgressBarObject", &VerticalProgressBar::redProgressBarObject)
    .field("yellowProgressBarObject", &VerticalProgressBar::yellowProgressBarObject)
    .field("barType", &VerticalProgressBar::barType);
