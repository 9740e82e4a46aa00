/*
 * Lays the run's offer over the configured buttons by index and keeps it in recipeList, which
 * ReceipeButtonHandler compares presses with during the intro help. A button with a handler draws
 * the dish itself; one without gets its name text filled in here.
 */
#include "bonus/ReciepeUiManager.hpp"

#include "bonus/ReceipeButtonHandler.hpp"
#include "bonus/TrayHandler.hpp"
#include "core/StringConstant.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"

void ReciepeUiManager::setRecipes(const std::vector<RECEIPE_ID>& recipes) {
  recipeList = recipes;
  // With 12 recipes and 10 buttons, the last 2 are reported and get no button, but they stay in
  // recipeList. A panel without buttons logs nothing.
  if (recipes.size() > RecipeButtons.size() && !RecipeButtons.empty())
    dw::Log::Warning("The bonus recipe panel has " + std::to_string(RecipeButtons.size()) + " buttons for " +
                     std::to_string(recipes.size()) + " recipes; the rest are not shown");
  for (size_t i = 0; i < RecipeButtons.size(); ++i) {
    dw::GameObject* button = RecipeButtons[i].get();
    if (!button) continue;
    const bool used = i < recipes.size();
    button->SetActive(used);
    if (!used) continue;
    if (ReceipeButtonHandler* handler = button->GetComponent<ReceipeButtonHandler>()) {
      handler->setRecipeID(recipes[i]);
      continue;
    }
    if (dw::Transform* name = button->transform().Find("Name"))
      if (dw::Text* t = name->gameObject().GetComponent<dw::Text>()) {
        t->text(ReceipeDeseigner::Instance()->GetReceipeTittle(recipes[i]));
        t->font(dw::Font(StringConstant::getFont()));
      }
  }
}

DISHWOLD_COMPONENT(ReciepeUiManager)
    .field("RecipeButtons", &ReciepeUiManager::RecipeButtons)
    .field("tray", &ReciepeUiManager::tray);
