#include "economy/SpinRewardScreen.hpp"

#include "engine/Registry.hpp"

void SpinRewardScreen::Awake() { Instance = this; }

// The wheel's rewards are not part of the game yet: there is nothing to grant.
void SpinRewardScreen::OkPressed() {}

DISHWOLD_COMPONENT(SpinRewardScreen).method("OkPressed", &SpinRewardScreen::OkPressed);
