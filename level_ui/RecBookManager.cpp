#include "level_ui/RecBookManager.hpp"

#include <algorithm>

#include "engine/Registry.hpp"

void RecBookManager::Reset() { recipeList.clear(); }

void RecBookManager::AddReceipeToList(RECEIPE_ID recId) {
  if (std::find(recipeList.begin(), recipeList.end(), recId) == recipeList.end()) recipeList.push_back(recId);
}

// The book's pages come with the level's interface.
void RecBookManager::setList() {}

DISHWOLD_COMPONENT(RecBookManager);
