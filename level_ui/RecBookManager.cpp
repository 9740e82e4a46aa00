/*
 * Gathers the level's recipes without duplicates and closes the book by restarting time, playing
 * the click, hiding the screen and returning the state to gameplay.
 */
#include "level_ui/RecBookManager.hpp"

#include <algorithm>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "level_ui/UIManager.hpp"

void RecBookManager::Reset() { recipeList.clear(); }

void RecBookManager::AddReceipeToList(RECEIPE_ID recId) {
  if (std::find(recipeList.begin(), recipeList.end(), recId) == recipeList.end()) recipeList.push_back(recId);
}

// The book's pages come with the level's interface.
void RecBookManager::setList() {}

void RecBookManager::CloseRecipeBook() {
  // A second call finds the state already at GAMEPLAY and returns, so the sound and the closing
  // don't run twice.
  if (Constant::CurrentState() != Constant::RECBOOK_SCREEN) return;
  dw::Time::timeScale(1);
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  UIManager::Instance()->OncloseRecipeBookScreen();
  Constant::CurrentState(Constant::GAMEPLAY);
}

DISHWOLD_COMPONENT(RecBookManager).method("CloseRecipeBook", &RecBookManager::CloseRecipeBook);
