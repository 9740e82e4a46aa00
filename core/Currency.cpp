/*
 * Masks amounts with a linear formula and inverts it; balance changes unmask, adjust and mask
 * again.
 */
#include "core/Currency.hpp"

// Amount 10 is held as (10 x 7 + 13) x 3 + 29 = 278, and 278 leads back to 249, 70 and 10.
double Currency::get(double gemsOrCoins) const {
  double shifted = gemsOrCoins - fourthOperationFactor;
  if (shifted < 0) return 0;
  double v = shifted / thirdOperationFactor - secondOperationFactor;
  // Amount -1 is held as 47, which passes the first check and is caught here as -7.
  if (v < 0) return 0;
  return v / firstOperationFactor;
}

double Currency::add(double gemsOrCoins) const {
  return (gemsOrCoins * firstOperationFactor + secondOperationFactor) * thirdOperationFactor + fourthOperationFactor;
}

double Currency::getGoldCoinsByAdd(double actual, double addgoldcCoins) {
  goldCoinsAtLevel = add(get(actual) + addgoldcCoins);
  return goldCoinsAtLevel;
}

double Currency::getGoldCoinsBySub(double actual, double addgoldcCoins) {
  goldCoinsAtLevel = add(get(actual) - addgoldcCoins);
  return goldCoinsAtLevel;
}

double Currency::getGemsByAdd(double actual, double addgems) {
  gemsActual = add(get(actual) + addgems);
  return gemsActual;
}

double Currency::getGemsBySub(double actual, double addgems) {
  gemsActual = add(get(actual) - addgems);
  return gemsActual;
}
