#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "data/GAME_DATA.hpp"

// The save-data facade: the one owner of the player's saved state.
class GameData : public Singleton<GameData> {
 public:
  // Configured per area, in area order; the length of maxLevels is the number
  // of areas a new game creates.
  std::vector<int> maxLevels;
  std::vector<int> maxUnlockedLevels;     // levels open in a new game
  std::vector<int> maxUnlockedSubLevels;  // sub-levels open in the last open level
  GAME_DATA gameData;

  // Appends area areaId's record for a new game: maxLevels locked levels, the
  // first maxUnlockedLevels of them open, all three sub-levels open in each
  // but the last open level, which opens maxUnlockedSubLevels of them.
  // Areas are added in order 0, 1, 2, ...; any other call changes nothing.
  void AddArea(int areaId, int maxLevels, int maxUnlockedLevels, int maxUnlockedSubLevels);

  // Wallet.
  virtual bool IsEnergyFull();
  virtual double EnergyMaxValue();
  virtual int EnergyToPlayLevel();
  virtual void SubEnergy(double amount);

  // Progress and unlock rules.
  virtual int GetUnlockedAreaCardCount();
  virtual int GetAreaUnlockedLevel(int areaIndex);
  virtual bool IsDecorRoomUnlocked();
  virtual bool IsRoomAvailable();
};
