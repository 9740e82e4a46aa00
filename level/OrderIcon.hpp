#pragma once
#include <vector>

#include "data/RECEIPE_ID.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/Animator.hpp"

class RecipeHandler;

// The order bubble above a customer: "RecipeCount" opens it for one to three
// dishes (0 closes it) and each dish view shows one awaited dish.
class OrderIcon : public dw::Component {
 public:
  // Configured.
  dw::Ref<dw::Animator> OrderIconAnimator;
  std::vector<dw::Ref<RecipeHandler>> recipeHandlerList;  // one per order slot
  // The bonus level's holders: per order slot one dish view per area (child i for area i).
  std::vector<dw::Ref<dw::GameObject>> BonusRecipeHolders;

  std::vector<RECEIPE_ID> recipeList;  // the dishes shown

  // Shows these dishes (a copy is kept).
  void SetRecipeList(const std::vector<RECEIPE_ID>& list);
  // Closes the bubble.
  void SetToIdol();

 private:
  dw::Routine Redraw();
  void SetCount(int count);
};
