#pragma once

// The bridge through which the decoration rooms reach the wallet; the save
// facade makes one at start-up.
class DecorCurrencyManager {
 public:
  DecorCurrencyManager() = default;
  virtual ~DecorCurrencyManager() = default;
};
