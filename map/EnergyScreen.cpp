#include "map/EnergyScreen.hpp"

#include "engine/Registry.hpp"

void EnergyScreen::Awake() { Instance = this; }

// The panel's texts, prices and countdown come with the supplies panel itself.
void EnergyScreen::Reset() {}

DISHWOLD_COMPONENT(EnergyScreen).method("Reset", &EnergyScreen::Reset);
