#include "level_ui/ResultScreen.hpp"

#include "data/GameData.hpp"
#include "engine/Registry.hpp"

void ResultScreen::Awake() { instance = dw::Ref<ResultScreen>(this); }

void ResultScreen::AddReward(int Value) {
  Singleton<GameData>::Instance()->AddCoins(Value);
  ComboCoinValue = Value;
}

DISHWOLD_COMPONENT(ResultScreen);
