/*
 * Draws a countdown as a radial fill, set on the green, red and yellow images together so that a
 * change of colour keeps the fill. BarType lets ThreeColourBar pick the visible part, then tints
 * the background to match. A colour list that is too short is reported in Start, and the
 * background keeps its colour for the missing entries.
 */
#include "core/CircularProgressBar.hpp"

#include "core/ProgressBarMath.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"

// Checked on the first frame, once code or content has configured it.
void CircularProgressBar::Start() {
  if (progressBarBgColors.size() < 3)
    dw::Log::Error(gameObject().path() + ": CircularProgressBar needs three progressBarBgColors (green, red, yellow)");
}

void CircularProgressBar::SetFill(float fill) {
  fill_ = fill;
  for (dw::Image* image : {greenProgressBar.get(), redProgressBar.get(), yellowProgressBar.get()})
    if (image) image->fillAmount(fill);
}

// A share of 0.25 left gives a fill of 0.75.
void CircularProgressBar::setCurrentWidth(float current, float max) { SetFill(1 - progress::Share(current, max)); }

void CircularProgressBar::Reset() { SetFill(0); }

void CircularProgressBar::BarType(int value) {
  ThreeColourBar::BarType(value);
  // Types outside the three colours leave the background alone, and a negative one never reaches
  // the cast to an index below.
  if (value < GREEN || value > YELLOW) return;
  if (progressBarBgImge && static_cast<size_t>(value) < progressBarBgColors.size())
    progressBarBgImge->color(progressBarBgColors[static_cast<size_t>(value)]);
}

DISHWOLD_COMPONENT(CircularProgressBar)
    .field("greenProgressBar", &CircularProgressBar::greenProgressBar)
    .field("redProgressBar", &CircularProgressBar::redProgressBar)
    .field("yellowProgressBar", &CircularProgressBar::yellowProgressBar)
    .field("greenProgressBarObject", &CircularProgressBar::greenProgressBarObject)
    .field("redProgressBarObject", &CircularProgressBar::redProgressBarObject)
    .field("yellowProgressBarObject", &CircularProgressBar::yellowProgressBarObject)
    .field("barType", &CircularProgressBar::barType)
    .field("progressBarBgImge", &CircularProgressBar::progressBarBgImge)
    .field("progressBarBgColors", &CircularProgressBar::progressBarBgColors);
