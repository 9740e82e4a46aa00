#include "progression/DecorativeAndPowerUpManager.hpp"

#include "data/GameData.hpp"
#include "engine/Registry.hpp"

bool DecorativeAndPowerUpManager::IsPowerUpEnabled(POWERUP_ID powerId) {
  const GAME_DATA& save = GameData::Instance()->gameData;
  switch (powerId) {
    case POWERUP_ID::NO_BURN:
      return save.IsDontBurnActive();
    case POWERUP_ID::TIP:
      return save.IsDoubleMoneyActive();
    case POWERUP_ID::INSTANT_COOK:
      return save.IsInstantCookActive();
    default:
      return false;
  }
}

DISHWOLD_COMPONENT(DecorativeAndPowerUpManager);
