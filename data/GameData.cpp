#include "data/GameData.hpp"

// Without a loaded record the wallet is empty and only the first area is open.
bool GameData::IsEnergyFull() { return false; }
double GameData::EnergyMaxValue() { return 0; }
int GameData::EnergyToPlayLevel() { return 0; }
void GameData::SubEnergy(double) {}

int GameData::GetUnlockedAreaCardCount() { return 1; }
int GameData::GetAreaUnlockedLevel(int) { return 0; }
bool GameData::IsDecorRoomUnlocked() { return false; }
bool GameData::IsRoomAvailable() { return false; }

DISHWOLD_COMPONENT(GameData);
