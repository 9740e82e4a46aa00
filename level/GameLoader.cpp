#include "level/GameLoader.hpp"

#include "engine/Registry.hpp"

void GameLoader::Start() { instance = this; }

void GameLoader::ShowMap() {
  if (loadingMapPanel) loadingMapPanel->SetActive(true);
  if (loadingMapAnimator) loadingMapAnimator->SetTrigger("OpenGame");
}

DISHWOLD_COMPONENT(GameLoader)
    .field("loadingMapPanel", &GameLoader::loadingMapPanel)
    .field("loadingMapAnimator", &GameLoader::loadingMapAnimator)
    .method("ShowMap", &GameLoader::ShowMap);
