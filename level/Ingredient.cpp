#include "level/Ingredient.hpp"

#include "data/GameData.hpp"
#include "engine/Registry.hpp"

void Ingredient::SetParameters() {
  if (!ingrdientAnimator) return;
  ingrdientAnimator->SetInteger("IngredientId", static_cast<int>(ingredientId));
  ingrdientAnimator->SetInteger("IngUpgradeLevel", upgradeLevel);
}

void Ingredient::Start() { SetParameters(); }

void Ingredient::Init(INGREDIENTS_IDS id) {
  ingredientId = id;
  upgradeLevel = GameData::Instance()->GetIngredientUpgradeLevel(id);
  SetParameters();
}

void Ingredient::setClicked() {
  SetParameters();
  if (ingrdientAnimator) ingrdientAnimator->SetTrigger("Clicked");
}

DISHWOLD_COMPONENT(Ingredient)
    .field("ingredientId", &Ingredient::ingredientId)
    .field("ingrdientAnimator", &Ingredient::ingrdientAnimator)
    .method("setClicked", &Ingredient::setClicked);
