#include "level_ui/PlayAnimationManager.hpp"

#include "core/Constant.hpp"
#include "engine/Registry.hpp"

void PlayAnimationManager::Start() { instance = this; }

// The menu itself, its opening and the level's freeze come with the in-level panels.
void PlayAnimationManager::PauseButtonPressed(bool) {
  if (Constant::CurrentState() == Constant::GAMEPLAY) pausebuttonPress = true;
}

void PlayAnimationManager::RecipeBookPressed() {}

DISHWOLD_COMPONENT(PlayAnimationManager)
    .method("PauseButtonPressed", &PlayAnimationManager::PauseButtonPressed)
    .method("RecipeBookPressed", &PlayAnimationManager::RecipeBookPressed);
