#include "level/GameLoader.hpp"

#include "engine/Registry.hpp"

void GameLoader::Awake() { instance = this; }

void GameLoader::ShowMap() {
  if (loadingMapPanel) loadingMapPanel->SetActive(true);
  if (loadingMapAnimator) loadingMapAnimator->SetTrigger("OpenGame");
}

DISHWOLD_COMPONENT(GameLoader)
    .field("OvenLocks", &GameLoader::OvenLocks)
    .field("loadingMapPanel", &GameLoader::loadingMapPanel)
    .field("loadingMapAnimator", &GameLoader::loadingMapAnimator)
    .method("ShowMap", &GameLoader::ShowMap);
