/*
 * Opens the gameplay scene: Start switches the game to the objective state, sets up machines,
 * customers and display in that order, and schedules two delayed steps, hiding the opening curtain
 * and showing the objective. ShowMap separately brings up the map panel and triggers its
 * animation.
 */
#include "level/GameLoader.hpp"

#include "core/Constant.hpp"
#include "data/GameData.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "level/CustomerManager.hpp"
#include "level/MachineDeseigner.hpp"
#include "level_ui/HudMenu.hpp"
#include "level_ui/UIManager.hpp"

void GameLoader::Awake() { instance = this; }

void GameLoader::Start() {
  instance = this;
  loadGame();
}

void GameLoader::loadGame() {
  if (loadingGamePanel) loadingGamePanel->SetActive(true);
  if (loadingGameAnimator) loadingGameAnimator->SetTrigger("OpenGame");
  // From here no per-frame step of the level runs until the objective has played.
  Constant::CurrentState(Constant::OBJECTIVE_SCREEN);
  // The machine designer, the display and the UI manager must exist by now; only a missing
  // customer manager is tolerated, with an error logged and loading carried on.
  MachineDeseigner::Instance()->StartLevel();
  // The display reads the customer count and the clock, so the customers come first.
  if (CustomerManager* customers = CustomerManager::Instance())
    customers->loadCustomers();
  else
    dw::Log::Error("No customer manager in the gameplay scene");
  HudMenu::Instance()->ResetHud();
  UIManager::Instance()->OnGameStart();
  StartCoroutine(HideOpeningCurtain());
  Constant::OnPauseReplayPressed = false;
  // The method is given by name, matching its registration at the bottom, so a rename has to
  // change both.
  Invoke("ShowObjective", GameData::ClosingTime);
}

dw::Routine GameLoader::HideOpeningCurtain() {
  co_await dw::Seconds(1.5f);
  if (loadingGamePanel) loadingGamePanel->SetActive(false);
  // Kept last because it switches off the object this coroutine was started on.
  gameObject().SetActive(false);
}

void GameLoader::ShowObjective() { HudMenu::Instance()->ShowObjective(); }

void GameLoader::ShowMap() {
  if (loadingMapPanel) loadingMapPanel->SetActive(true);
  if (loadingMapAnimator) loadingMapAnimator->SetTrigger("OpenGame");
}

DISHWOLD_COMPONENT(GameLoader)
    .field("OvenLocks", &GameLoader::OvenLocks)
    .field("loadingGamePanel", &GameLoader::loadingGamePanel)
    .field("loadingGameAnimator", &GameLoader::loadingGameAnimator)
    .field("loadingMapPanel", &GameLoader::loadingMapPanel)
    .field("loadingMapAnimator", &GameLoader::loadingMapAnimator)
    .method("ShowObjective", &GameLoader::ShowObjective)
    .method("ShowMap", &GameLoader::ShowMap);
