#include "bonus/TrayHandler.hpp"

#include <algorithm>

#include "engine/Registry.hpp"

void TrayHandler::RemoveFromlist(RECEIPE_ID RecID) {
  if (auto it = std::find(RecipeList.begin(), RecipeList.end(), RecID); it != RecipeList.end()) RecipeList.erase(it);
}

void TrayHandler::DeleteAll() { RecipeList.clear(); }

DISHWOLD_COMPONENT(TrayHandler);
