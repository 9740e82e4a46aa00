#include "core/TimerRewardsWallet.hpp"

#include "core/Constant.hpp"
#include "data/GameData.hpp"

bool TimerRewardsWallet::IsEnergyFull() { return Singleton<GameData>::Instance()->IsEnergyFull(); }

double TimerRewardsWallet::MissingEnergy() { return 0; }

void TimerRewardsWallet::AddEnergy(double) {}

bool TimerRewardsWallet::IsInGame() {
  switch (Constant::CurrentState()) {
    case Constant::GAMEPLAY:
    case Constant::OBJECTIVE_SCREEN:
    case Constant::PAUSE_SCREEN:
    case Constant::RESULT_SCREEN:
    case Constant::SO_CLOSE_SCREEN:
    case Constant::INGAME_UPGRADE_SCREEN:
    case Constant::RATE_US_SCREEN:
    case Constant::LEAVE_LEVEL_POPUP_SCREEN:
    case Constant::INGAME_ENERGY_SCREEN:
    case Constant::RECBOOK_SCREEN:
      return true;
    default:
      return false;
  }
}
