#include "core/VerticalProgressBar.hpp"

#include "core/ProgressBarMath.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/RectTransform.hpp"

void VerticalProgressBar::Start() {
  if (greenProgressBar) maxRect = greenProgressBar->rect();
}

float VerticalProgressBar::GetProgressBarReducer(float) { return dw::Time::deltaTime(); }

void VerticalProgressBar::SetHeight(float height) {
  for (dw::RectTransform* r : {greenProgressBar.get(), redProgressBar.get(), yellowProgressBar.get()})
    if (r) r->SetSizeWithCurrentAnchors(dw::RectTransform::Axis::Vertical, height);
}

void VerticalProgressBar::setCurrentWidth(float current, float max) {
  SetHeight(progress::Scaled(maxRect.height, current, max));
}

void VerticalProgressBar::Reset() { SetHeight(maxRect.height); }

void VerticalProgressBar::BarType(int value) {
  barType = value;
  dw::GameObject* parts[3] = {greenProgressBarObject.get(), redProgressBarObject.get(), yellowProgressBarObject.get()};
  for (dw::GameObject* part : parts)
    if (part) part->SetActive(false);
  if (value >= GREEN && value <= YELLOW && parts[value]) parts[value]->SetActive(true);
}

DISHWOLD_COMPONENT(VerticalProgressBar)
    .field("greenProgressBar", &VerticalProgressBar::greenProgressBar)
    .field("redProgressBar", &VerticalProgressBar::redProgressBar)
    .field("yellowProgressBar", &VerticalProgressBar::yellowProgressBar)
    .field("greenProgressBarObject", &VerticalProgressBar::greenProgressBarObject)
    .field("redProgressBarObject", &VerticalProgressBar::redProgressBarObject)
    .field("yellowProgressBarObject", &VerticalProgressBar::yellowProgressBarObject)
    .field("barType", &VerticalProgressBar::barType);
