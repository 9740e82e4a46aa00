#include "economy/CharcterShopManager.hpp"

#include "engine/Registry.hpp"

// The pages, cards and previews come with the outfit shop itself.
void CharcterShopManager::ResetPopUp() {}
void CharcterShopManager::OpenCharcterPanelWithoutSound() {}

DISHWOLD_COMPONENT(CharcterShopManager).field("EnergyHudButton", &CharcterShopManager::EnergyHudButton);
