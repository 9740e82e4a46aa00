/*
 * Shows one dish by switching on the child at its area index and handing that child the id.
 */
#include "bonus/ReceipeMover.hpp"

#include "data/ReceipeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "level/RecipeHandler.hpp"

void ReceipeMover::setRecipe() {
  // No child has index -1, so NONE hides them all.
  const int area = RecId == RECEIPE_ID::NONE ? -1 : ReceipeDeseigner::getAreaIndexOfRecipe(RecId);
  int i = 0;
  for (dw::Transform* child : transform().children()) {
    const bool shown = i++ == area;
    child->gameObject().SetActive(shown);
    if (shown)
      if (RecipeHandler* view = child->gameObject().GetComponent<RecipeHandler>()) view->SetRecObject(RecId);
  }
}

DISHWOLD_COMPONENT(ReceipeMover);
