#pragma once
#include "core/Singleton.hpp"

// The facade of the player's saved state.
class GameData : public Singleton<GameData> {
 public:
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
