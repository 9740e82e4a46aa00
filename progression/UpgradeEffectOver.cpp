/*
 * Passes the animation event on to the current upgrades screen, and does nothing when there is no
 * screen.
 */
#include "progression/UpgradeEffectOver.hpp"

#include "engine/Registry.hpp"
#include "progression/FoodUpgradeManager.hpp"

void UpgradeEffectOver::OnAnimGoingToOver() {
  if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get()) screen->OnUpgradeOver();
}

DISHWOLD_COMPONENT(UpgradeEffectOver).method("OnAnimGoingToOver", &UpgradeEffectOver::OnAnimGoingToOver);
