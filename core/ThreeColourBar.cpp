/*
 * Shows one of three coloured parts by hiding them all first, then switching on the chosen one;
 * unset parts are skipped.
 */
#include "core/ThreeColourBar.hpp"

#include "engine/Engine.hpp"

float ThreeColourBar::GetProgressBarReducer(float) { return dw::Time::deltaTime(); }

void ThreeColourBar::BarType(int value) {
  barType = value;
  // The order must follow GREEN 0, RED 1, YELLOW 2, as value is the index.
  dw::GameObject* parts[3] = {greenProgressBarObject.get(), redProgressBarObject.get(), yellowProgressBarObject.get()};
  for (dw::GameObject* part : parts)
    if (part) part->SetActive(false);
  if (value >= GREEN && value <= YELLOW && parts[value]) parts[value]->SetActive(true);
}
