#include "economy/CharcterShopManager.hpp"

#include "engine/Registry.hpp"

// The pages, cards and previews come with the outfit shop itself.
void CharcterShopManager::ResetPopUp() {}
void CharcterShopManager::OpenCharcterPanelWithoutSound() {}
void CharcterShopManager::OnDressVideoWatch(int) {}
void CharcterShopManager::OnHairVideoWatch(int) {}
void CharcterShopManager::OnHatVideoWatch(int) {}
void CharcterShopManager::OnGoggleVideoWatch(int) {}

DISHWOLD_COMPONENT(CharcterShopManager).field("EnergyHudButton", &CharcterShopManager::EnergyHudButton);
