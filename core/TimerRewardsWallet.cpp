/*
 * Answers the countdowns' questions about energy and play state by passing each call to GameData.
 */
#include "core/TimerRewardsWallet.hpp"

#include "data/GameData.hpp"

bool TimerRewardsWallet::IsEnergyFull() { return Singleton<GameData>::Instance()->IsEnergyFull(); }

double TimerRewardsWallet::MissingEnergy() {
  GameData* gameData = Singleton<GameData>::Instance();
  // Not above zero when the energy has reached or passed its maximum.
  return gameData->EnergyMaxValue() - gameData->ENERGY();
}

void TimerRewardsWallet::AddEnergy(double amount) { Singleton<GameData>::Instance()->AddEnergy(amount); }

bool TimerRewardsWallet::IsInGame() { return GameData::IsInGame(); }
