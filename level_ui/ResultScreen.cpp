#include "level_ui/ResultScreen.hpp"

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "level_ui/UIManager.hpp"

void ResultScreen::Awake() { instance = dw::Ref<ResultScreen>(this); }

void ResultScreen::AddReward(int Value) {
  Singleton<GameData>::Instance()->AddCoins(Value);
  ComboCoinValue = Value;
}

void ResultScreen::OnClosePressed() {
  if (!ComboAnimOver || Constant::CurrentState() != Constant::RESULT_SCREEN) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  Constant::OnResultClosePressed = true;
  UIManager::Instance()->CloseResultScreen();
}

void ResultScreen::checkRecommendation() {
  UpgradeDeseigner* upgrades = UpgradeDeseigner::Instance();
  Constant::CurrentRecommendedMachine = upgrades->GetRecommendedMachine();
  Constant::CurrentRecommendedInGreDient = upgrades->GetRecommendedFood();
}

DISHWOLD_COMPONENT(ResultScreen).method("OnClosePressed", &ResultScreen::OnClosePressed);
