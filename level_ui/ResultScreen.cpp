#include "level_ui/ResultScreen.hpp"

#include "data/GameData.hpp"
#include "engine/Registry.hpp"

void ResultScreen::Awake() { instance = dw::Ref<ResultScreen>(this); }

// The result's own fields come with the result panel.
void ResultScreen::Reset() {}

void ResultScreen::AddReward(int Value) {
  Singleton<GameData>::Instance()->AddCoins(Value);
  ComboCoinValue = Value;
}

DISHWOLD_COMPONENT(ResultScreen);
