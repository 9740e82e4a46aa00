#pragma once
#include "data/RECEIPE_ID.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

class RecipeHandler;

// A recipe button of the bonus panel, or a slot of the tray: shows one
// recipe (RECEIPE_ID::NONE hides it); a recipe button's press puts its
// recipe on the tray.
class ReceipeButtonHandler : public dw::Component {
 public:
  RECEIPE_ID RecId = RECEIPE_ID::NONE;
  // Optional holder with one picture child per area, in area order.
  dw::Ref<dw::GameObject> RecipeObject;
  // Optional picture of the dish (a dish view in the interface).
  dw::Ref<RecipeHandler> RecipeView;

  void OnEnable() override { setRecipe(); }
  void setRecipe();
  void setRecipeID(RECEIPE_ID value) {
    RecId = value;
    setRecipe();
  }
  RECEIPE_ID getRecipeID() const { return RecId; }
  void AddToTray();
};
