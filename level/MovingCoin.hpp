#pragma once
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "level_ui/IEffectListner.hpp"

// A customer's reward icon (coins, a heart or a dish). Its value counts
// towards the level target the moment it starts flying; the shown target
// catches up when the flight lands.
class MovingCoin : public dw::Component, public IEffectListner {
 public:
  int money = 0;           // the value in flight
  bool moneyAdded = false;  // the shown value was credited
  bool AnimOver = false;    // landed
  bool coinMoved = false;   // the flight has started

  // Starts the flight to the display's target counter, with the coin sound.
  void AddMoney(int moneyValue, EFFECT_TYPE type);
  void AddMoneyWithoutSound(int moneyValue, EFFECT_TYPE type);
  // The flight has landed: the shown target grows once.
  void EffectOver() override;
  // Puts the icon on the display's target counter.
  void SetCoinPosition();
  bool CoinMoved() const { return coinMoved; }

  void Update() override;

 private:
  void Fly(int moneyValue, EFFECT_TYPE type, bool withSound);
  dw::Routine Land();
};
