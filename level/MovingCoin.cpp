/*
 * Counts a reward towards the level target at once, sends its icon to the HUD's coin counter and
 * raises the shown target on landing. Fly hands the flight to HudEffect with this object as
 * listener, and EffectOver starts Land; if the HUD or its counter is absent, Fly calls EffectOver
 * itself.
 */
#include "level/MovingCoin.hpp"

#include <string>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "engine/Registry.hpp"
#include "level_ui/HudEffect.hpp"
#include "level_ui/HudMenu.hpp"

namespace {
dw::GameObject* CoinTargetObject() {
  HudMenu* hud = HudMenu::Instance();
  return hud && hud->CoinTarget ? hud->CoinTarget.get() : nullptr;
}
}  // namespace

void MovingCoin::AddMoney(int moneyValue, EFFECT_TYPE type) { Fly(moneyValue, type, true); }

void MovingCoin::AddMoneyWithoutSound(int moneyValue, EFFECT_TYPE type) { Fly(moneyValue, type, false); }

void MovingCoin::Fly(int moneyValue, EFFECT_TYPE type, bool withSound) {
  money = moneyValue;
  // The end of the level is decided on this value, so it counts at once.
  Constant::AddLevelTarget(moneyValue);
  if (withSound) SoundManager::Instance()->PlaySound(SoundId::COIN_COLLECT_SOUND);
  dw::GameObject* target = CoinTargetObject();
  HudEffect* flights = HudEffect::Insatnce.get();
  if (flights && target) {
    flights->AddEffect(&transform(), &target->transform(), this, type, std::to_string(moneyValue));
  }
  // Comes after AddEffect, which is thus handed the transform while it still stands at its
  // starting place. From here on coinMoved makes Update keep the object on the counter.
  SetCoinPosition();
  coinMoved = true;
  // With nothing to fly the icon, it has arrived.
  if (!flights || !target) EffectOver();
}

void MovingCoin::SetCoinPosition() {
  if (dw::GameObject* target = CoinTargetObject()) transform().position(target->transform().position());
}

void MovingCoin::Update() {
  if (coinMoved) SetCoinPosition();
}

void MovingCoin::EffectOver() {
  // Switched on first so that the coroutine starts on an active object; Land switches it off
  // again.
  gameObject().SetActive(true);
  StartCoroutine(Land());
}

dw::Routine MovingCoin::Land() {
  // A second landing replays the sound but credits nothing.
  if (!moneyAdded) {
    Constant::AddDisplayLevelTarget(money);
    HudMenu::Instance()->playCoinEffct();
    moneyAdded = true;
  }
  SoundManager::Instance()->PlaySound(SoundId::COIN_ADD_SOUND);
  AnimOver = true;
  gameObject().SetActive(false);
  co_return;
}

DISHWOLD_COMPONENT(MovingCoin).method("EffectOver", &MovingCoin::EffectOver);
