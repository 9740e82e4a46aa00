#include "progression/DecorativeAndPowerUpManager.hpp"

#include "data/GameData.hpp"
#include "engine/Registry.hpp"

bool DecorativeAndPowerUpManager::IsPowerUpEnabled(POWERUP_ID powerId) {
  const GAME_DATA& data = GameData::Instance()->gameData;
  switch (powerId) {
    case POWERUP_ID::NO_BURN: return data.IsDontBurnActive();
    case POWERUP_ID::TIP: return data.IsDoubleMoneyActive();
    case POWERUP_ID::INSTANT_COOK: return data.IsInstantCookActive();
    default: return false;
  }
}

DISHWOLD_COMPONENT(DecorativeAndPowerUpManager);
