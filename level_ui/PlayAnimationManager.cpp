#include "level_ui/PlayAnimationManager.hpp"

#include "engine/Registry.hpp"

void PlayAnimationManager::Start() { instance = dw::Ref<PlayAnimationManager>(this); }

// The menu's opening and the recipe book come with the in-level panels.
void PlayAnimationManager::PauseButtonPressed(bool) {}
void PlayAnimationManager::RecipeBookPressed() {}

DISHWOLD_COMPONENT(PlayAnimationManager)
    .method("PauseButtonPressed", &PlayAnimationManager::PauseButtonPressed)
    .method("RecipeBookPressed", &PlayAnimationManager::RecipeBookPressed);
