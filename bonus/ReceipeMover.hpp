#pragma once
#include "data/RECEIPE_ID.hpp"
#include "engine/Object.hpp"

// A recipe's picture flying from the tray to a customer's order bubble.
class ReceipeMover : public dw::Component {
 public:
  RECEIPE_ID RecId = RECEIPE_ID::NONE;

  void setRecipeID(RECEIPE_ID value) {
    RecId = value;
    setRecipe();
  }
  // Shows the recipe's dish view (the child of its area).
  virtual void setRecipe();
};
