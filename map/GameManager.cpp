#include "map/GameManager.hpp"

#include "engine/Registry.hpp"

void GameManager::Awake() { Instance = this; }

// The map's popups come with the map screens themselves.
void GameManager::OnBackPressed() {}
void GameManager::OpenShopPanel(int) {}
void GameManager::OpenGetEnergyPanel() {}
void GameManager::OpenAlertPanel(const std::string&, const std::string&, const std::string&, bool) {}

DISHWOLD_COMPONENT(GameManager)
    .field("SpinRewardPanel", &GameManager::SpinRewardPanel)
    .field("GameRewardPanel", &GameManager::GameRewardPanel)
    .field("SpinWheelPanel", &GameManager::SpinWheelPanel);
