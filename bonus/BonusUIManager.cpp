#include "bonus/BonusUIManager.hpp"

// The bonus level's panels come with the bonus level itself.
void BonusUIManager::OnBackPressed() {}
void BonusUIManager::CheckGameFocus() {}

DISHWOLD_COMPONENT(BonusUIManager);
