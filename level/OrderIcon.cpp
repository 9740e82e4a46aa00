#include "level/OrderIcon.hpp"

#include "core/VexelConstant.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "level/RecipeHandler.hpp"

void OrderIcon::SetRecipeList(const std::vector<RECEIPE_ID>& list) {
  recipeList = list;
  StartCoroutine(Redraw());
}

void OrderIcon::SetToIdol() { SetCount(0); }

void OrderIcon::SetCount(int count) {
  if (OrderIconAnimator) OrderIconAnimator->SetInteger("RecipeCount", count);
}

dw::Routine OrderIcon::Redraw() {
  // On heart levels the emptied bubble stays a moment, while the heart shows.
  if (recipeList.empty() && LevelDesigner::Instance()->LevelTargetType() == LEVEL_TARGET_TYPE::HEART)
    co_await dw::Seconds(0.3f);
  SetCount(static_cast<int>(recipeList.size()));
  co_await dw::EndOfFrame();
  for (size_t i = 0; i < recipeList.size(); ++i) {
    const RECEIPE_ID dish = recipeList[i];
    if (VexelConstant::IsBonusLevel) {
      if (i >= BonusRecipeHolders.size() || !BonusRecipeHolders[i]) continue;
      dw::Transform& holder = BonusRecipeHolders[i]->transform();
      for (dw::Transform* child : holder.children()) child->gameObject().SetActive(false);
      dw::Transform* areaView = holder.GetChild(ReceipeDeseigner::getAreaIndexOfRecipe(dish));
      if (!areaView) continue;
      areaView->gameObject().SetActive(true);
      if (RecipeHandler* view = areaView->gameObject().GetComponent<RecipeHandler>()) view->SetRecObject(dish);
    } else if (i < recipeHandlerList.size() && recipeHandlerList[i]) {
      recipeHandlerList[i]->SetRecObject(dish);
    }
  }
}

DISHWOLD_COMPONENT(OrderIcon)
    .field("OrderIconAnimator", &OrderIcon::OrderIconAnimator)
    .field("recipeHandlerList", &OrderIcon::recipeHandlerList)
    .field("BonusRecipeHolders", &OrderIcon::BonusRecipeHolders);
