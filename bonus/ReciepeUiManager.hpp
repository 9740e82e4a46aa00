#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "data/RECEIPE_ID.hpp"
#include "engine/Ref.hpp"

class TrayHandler;

// The bonus level's recipe panel: one button per recipe the run offers.
class ReciepeUiManager : public Singleton<ReciepeUiManager> {
 public:
  // Configured: the panel's buttons, in order; each may have a "Name" child text.
  std::vector<dw::Ref<dw::GameObject>> RecipeButtons;
  dw::Ref<TrayHandler> tray;              // receives the pressed recipes
  std::vector<RECEIPE_ID> recipeList;  // the run's offer, as last shown

  // Shows the run's offer on the first buttons and hides the others.
  virtual void setRecipes(const std::vector<RECEIPE_ID>& recipes);
};
