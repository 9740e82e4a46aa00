#include "level_ui/SoCloseMenu.hpp"

#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "level_ui/UIManager.hpp"

// The offer's texts, stock and prices come with the continue offer itself.
void SoCloseMenu::ResetHud() {}

void SoCloseMenu::OnClosePressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  UIManager* ui = UIManager::Instance();
  ui->OnSoCloseClose();
  ui->OnGameOver(false);
}

void SoCloseupgradeHelpScreen::OnEnable() {
  if (touchToContinue) touchToContinue->SetActive(false);
  CancelInvoke("SetOnTouchToContinue");
  Invoke("SetOnTouchToContinue", 0.3f);
}

void SoCloseupgradeHelpScreen::SetOnTouchToContinue() {
  GameData::Instance()->SocloseHelpShown(true);
  if (touchToContinue) touchToContinue->SetActive(true);
}

void SoCloseupgradeHelpScreen::TouchToContinue() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  UIManager::Instance()->CloseSocloseUpgradeHelp();
}

DISHWOLD_COMPONENT(SoCloseMenu).method("OnClosePressed", &SoCloseMenu::OnClosePressed);
DISHWOLD_COMPONENT(SoCloseupgradeHelpScreen)
    .field("touchToContinue", &SoCloseupgradeHelpScreen::touchToContinue)
    .method("SetOnTouchToContinue", &SoCloseupgradeHelpScreen::SetOnTouchToContinue)
    .method("TouchToContinue", &SoCloseupgradeHelpScreen::TouchToContinue);
