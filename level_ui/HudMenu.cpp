#include "level_ui/HudMenu.hpp"

#include "engine/Registry.hpp"
#include "level_ui/PlayAnimationManager.hpp"

// The display itself comes with the level's interface.
void HudMenu::ResetHud() {}
void HudMenu::ShowObjective() {}
void HudMenu::ShowClosedBaner(bool) {}
void HudMenu::ChangeColor() {}
void HudMenu::playCoinEffct() {}
void HudMenu::HideDetails() {}
void HudMenu::HideButtons() {}
void HudMenu::ShowButtons() {}

void HudMenu::InitPausePanel() { StartCoroutine(OpenPausePanel()); }

dw::Routine HudMenu::OpenPausePanel() {
  if (PauseListPanel) PauseListPanel->SetActive(true);
  co_await dw::EndOfFrame();
  // The menu's controller may not have started yet: take it from the menu itself.
  PlayAnimationManager* pause = PlayAnimationManager::instance.get();
  if (!pause && PauseListPanel) pause = PauseListPanel->GetComponentInParent<PlayAnimationManager>();
  if (pause) pause->PauseButtonPressed(false);
}

DISHWOLD_COMPONENT(HudMenu)
    .field("CoinTarget", &HudMenu::CoinTarget)
    .field("LolliPopTarget", &HudMenu::LolliPopTarget)
    .field("ReciepeBookButtonPosition", &HudMenu::ReciepeBookButtonPosition)
    .field("PauseListPanel", &HudMenu::PauseListPanel)
    .method("InitPausePanel", &HudMenu::InitPausePanel);
