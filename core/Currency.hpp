#pragma once

// The value mask through which balances and booster counts are held in
// memory and in the save: stored = ((amount x a) + b) x c + d. Reading a value
// back inverts it and gives 0 for anything standing for a negative amount.
// The factors are part of the save format: changing them breaks every save.
class Currency {
 public:
  static constexpr double kFirstFactor = 7;
  static constexpr double kSecondFactor = 13;
  static constexpr double kThirdFactor = 3;
  static constexpr double kFourthFactor = 29;
  // The highest amount a balance or stock holds: far beyond play, and small
  // enough that its masked value is still an exact whole number (a file with
  // more is brought down to it; adding beyond it stops there).
  static constexpr double kMaxAmount = 1e12;

  // The masked value of an amount (of any balance, despite the name).
  double setAtStart(double gems) const { return add(gems); }
  // The amount a masked value stands for.
  double getOriginal(double gemsOrCoins) const { return get(gemsOrCoins); }

  // Unmask, change, mask again in one step; the result is kept as well.
  double getGoldCoinsByAdd(double actual, double addgoldcCoins);
  double getGoldCoinsBySub(double actual, double addgoldcCoins);
  double getGemsByAdd(double actual, double addgems);
  double getGemsBySub(double actual, double addgems);

  double get(double gemsOrCoins) const;
  double add(double gemsOrCoins) const;

  double gemsActual = 0;
  double goldCoinsAtLevel = 0;
  double firstOperationFactor = kFirstFactor;
  double secondOperationFactor = kSecondFactor;
  double thirdOperationFactor = kThirdFactor;
  double fourthOperationFactor = kFourthFactor;
};
