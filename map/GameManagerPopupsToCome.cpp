// The popup openers that the level list, its buttons and the key flight
// call, before the map's popup template is in the game. The card strip
// opens and closes plainly (shown and hidden at once, no pop); the others do
// nothing yet (the mittens help, the bonus and daily-task popups and the
// outfit shop fill them), so a press that reaches one leaves the map as it is.
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "map/AreaSelectionScreen.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"

void GameManager::OpenCardPanel() {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_CARD_OPEN)) return;
  PlayButtonSound();
  dw::GameObject* panel = CardPanel.get();
  if (!panel) return;
  GameData* game = GameData::Instance();
  if (!game->IsCardSelectionHelpCompleted()) game->setCardSelectionHelpCompleted(true);
  panel->SetActive(true);
  for (dw::Transform* child : panel->transform().children()) {
    child->localScale({1, 1, 1});
    child->gameObject().SetActive(true);
  }
  if (AreaSelectionScreen* strip = panel->GetComponentInChildren<AreaSelectionScreen>()) strip->SelectArea();
  CardPanelOpen = true;
}

void GameManager::CloseCardPanel() {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  PlayButtonSound();
  if (dw::GameObject* panel = CardPanel.get()) panel->SetActive(false);
  CardPanelOpen = false;
  MapScreen::Instance()->RotateWheel();
}
void GameManager::OpenGlovesHelpPopUpPanel(int) {}
void GameManager::OpenBonusPanel() {}
void GameManager::OpenDailyTaskPanel() {}
void GameManager::OpenCharcterShopPanel(bool) {}

// The buttons of the level list (the outfit button) and of the card strip
// (its close button) reach these by name, as GameManagerButton does.
DISHWOLD_COMPONENT(GameManager)
    .method("OpenCharcterShopPanel", &GameManager::OpenCharcterShopPanel)
    .method("CloseCardPanel", &GameManager::CloseCardPanel);
