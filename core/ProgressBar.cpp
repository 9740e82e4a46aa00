/*
 * Turns a countdown into one shared width for the green, red and yellow bars. Start must measure
 * the green bar before any width is set, because later widths are worked out from that stored full
 * width.
 */
#include "core/ProgressBar.hpp"

#include "core/ProgressBarMath.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/RectTransform.hpp"

void ProgressBar::Start() {
  if (greenProgressBar) maxRect = greenProgressBar->rect();
}

void ProgressBar::SetWidth(float width) {
  for (dw::RectTransform* r : {greenProgressBar.get(), redProgressBar.get(), yellowProgressBar.get()})
    if (r) r->SetSizeWithCurrentAnchors(dw::RectTransform::Axis::Horizontal, width);
}

// With a full width of 200, 15 of 60 remaining gives 200 - 50 = 150; a max of 0 gives the full
// 200.
void ProgressBar::setCurrentWidth(float current, float max) {
  SetWidth(maxRect.width - progress::Scaled(maxRect.width, current, max));
}

void ProgressBar::Reset() { SetWidth(maxRect.width); }

DISHWOLD_COMPONENT(ProgressBar)
    .field("greenProgressBar", &ProgressBar::greenProgressBar)
    .field("redProgressBar", &ProgressBar::redProgressBar)
    .field("yellowProgressBar", &ProgressBar::yellowProgressBar)
    .field("greenProgressBarObject", &ProgressBar::greenProgressBarObject)
    .field("redProgressBarObject", &ProgressBar::redProgressBarObject)
    .field("yellowProgressBarObject", &ProgressBar::yellowProgressBarObject)
    .field("barType", &ProgressBar::barType);
