#include "level_ui/UIManager.hpp"

// The in-level panels come with the level's interface itself.
void UIManager::OnGameStart() {}
void UIManager::OnGameOver(bool) {}
void UIManager::OnSoCloseOpen() {}
void UIManager::OnBackPressed() {}
void UIManager::CheckGameFocus() {}
void UIManager::OpenShopPanel(int) {}
void UIManager::OpenGetEnergyPanel() {}
void UIManager::CloseResultScreen() {}
void UIManager::CheckRateUs(float) {}
void UIManager::CheckWinnerSet(float) {}
void UIManager::OpenFoodUpgradePanel() {}
void UIManager::CloseSoCloseScreen() {}
void UIManager::CloseSocloseUpgradeHelp() {}
void UIManager::OncloseRecipeBookScreen() {}

DISHWOLD_COMPONENT(UIManager);
