#pragma once
#include "data/DesignIds.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/anim/Animator.hpp"

// The animated item on an ingredient or topping tray: which ingredient, at
// the player's upgrade level of it, and the tap animation.
class Ingredient : public dw::Component {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  int upgradeLevel = 0;
  // Configured: "IngredientId", "IngUpgradeLevel" and the trigger "Clicked".
  dw::Ref<dw::Animator> ingrdientAnimator;

  void Start() override;
  // The tray's ingredient, at its upgrade level in the current area.
  void Init(INGREDIENTS_IDS id);
  void setClicked();
  // The item is drawn on its tray and partly above it: a press on it is the tray's.
  void OnMouseDown() override;

 private:
  void SetParameters();
};
