#pragma once

// What the countdowns read and change of the save facade, in one place.
class TimerRewardsWallet {
 public:
  static bool IsEnergyFull();
  // Energy cap minus energy.
  static double MissingEnergy();
  static void AddEnergy(double amount);
  // A level is running.
  static bool IsInGame();
};
