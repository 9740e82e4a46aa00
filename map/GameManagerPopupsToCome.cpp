// The popup openers and hub hooks that the level list, its buttons and the
// key flight call, before their popups are in the game: each does nothing
// yet (the card strip, the mittens help, the bonus and daily-task popups, the
// outfit shop and the starter offer fill them), so a press that reaches one
// leaves the map as it is. The hub's redraw shows the area as setBgImage
// does until the hub has decorations to redraw.
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"

#include "engine/Registry.hpp"

void GameManager::OpenCardPanel() {}
void GameManager::OpenGlovesHelpPopUpPanel(int) {}
void GameManager::OpenBonusPanel() {}
void GameManager::OpenDailyTaskPanel() {}
void GameManager::OpenCharcterShopPanel(bool) {}

void MapScreen::ResetGame(int areaIndex) { setBgImage(areaIndex); }
void MapScreen::OpenNewStarterPack() {}

// The buttons of the level list (the outfit button) and of the card strip
// (its close button) reach these by name, as GameManagerButton does.
DISHWOLD_COMPONENT(GameManager)
    .method("OpenCharcterShopPanel", &GameManager::OpenCharcterShopPanel)
    .method("CloseCardPanel", &GameManager::CloseCardPanel);
