#include "level/OrderIcon.hpp"

#include "core/VexelConstant.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/RectTransform.hpp"
#include "core/StringConstant.hpp"
#include "level/RecipeHandler.hpp"

#include <algorithm>

void OrderIcon::SetRecipeList(const std::vector<RECEIPE_ID>& list) {
  recipeList = list;
  StartCoroutine(Redraw());
}

void OrderIcon::SetToIdol() { SetCount(0); }

void OrderIcon::SetCount(int count) {
  if (OrderIconAnimator) OrderIconAnimator->SetInteger("RecipeCount", count);
}

void OrderIcon::MeasureNamesAhead() {
  if (VexelConstant::IsBonusLevel) return;
  std::vector<RECEIPE_ID> dishes;
  LevelDesigner& design = *LevelDesigner::Instance();
  for (const auto* rows : {&design.GetCustomerData(), &design.GetVipCustomerData()})
    for (const CUSTOMER_DATA& row : *rows)
      for (RECEIPE_ID dish : row.recipeList)
        if (std::find(dishes.begin(), dishes.end(), dish) == dishes.end()) dishes.push_back(dish);
  ReceipeDeseigner& recipes = *ReceipeDeseigner::Instance();
  const dw::Font font(StringConstant::getFont());
  for (const dw::Ref<dw::Text>& name : recipeNameList) {
    if (!name) continue;
    // What Arrange asks of each row, in the font Redraw gives the names.
    for (RECEIPE_ID dish : dishes) {
      const std::string& title = recipes.RecipeTitle(dish);
      name->preferredHeightOf(title, font);
      name->preferredWidthOf(title, font);
    }
  }
}

dw::Routine OrderIcon::Redraw() {
  // On heart levels the emptied bubble stays a moment, while the heart shows.
  if (recipeList.empty() && LevelDesigner::Instance()->LevelTargetType() == LEVEL_TARGET_TYPE::HEART)
    co_await dw::Seconds(0.3f);
  SetCount(static_cast<int>(recipeList.size()));
  co_await dw::EndOfFrame();
  // The names are read in place and the font made once: a row that keeps its
  // dish keeps its text and font, and copies neither.
  ReceipeDeseigner* recipes = nullptr;
  dw::Font font;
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
    } else {
      if (i < recipeHandlerList.size() && recipeHandlerList[i]) recipeHandlerList[i]->SetRecObject(dish);
      if (i < recipeNameList.size() && recipeNameList[i]) {
        if (!recipes) {
          recipes = ReceipeDeseigner::Instance();
          font = dw::Font(StringConstant::getFont());
        }
        dw::Text& name = *recipeNameList[i];
        if (const std::string& title = recipes->RecipeTitle(dish); name.text() != title) name.text(title);
        if (!(name.font() == font)) name.font(font);
      }
    }
  }
  if (!VexelConstant::IsBonusLevel) Arrange(recipeList.size());
}

void OrderIcon::Arrange(size_t count) {
  if (!BubbleBack || recipeNameList.empty()) return;
  // Each row's height: its wrapped name, or the picture when the name is short.
  // Sizes in this object's units: a name's canvas units times its scale here.
  const float own = transform().lossyScale().y;
  auto unit = [own](const dw::Transform& t) { return own > 0 ? t.lossyScale().y / own : 0.0f; };
  std::vector<float> heights;
  float width = 0;
  for (size_t i = 0; i < count && i < recipeNameList.size(); ++i) {
    dw::Text* name = recipeNameList[i].get();
    float h = RowMinHeight;
    if (name) {
      const float u = unit(name->transform());
      h = std::max(h, name->preferredHeight() * u);
      // As wide as the longest name, up to the wrapping width.
      width = std::max(width, std::min(name->preferredWidth(), name->rectTransform().rect().width) * u);
    }
    heights.push_back(h);
  }
  if (heights.empty()) return;
  float total = 2 * Padding;
  for (float h : heights) total += h;
  total += RowGap * static_cast<float>(heights.size() - 1);
  const float bubbleWidth = 2 * Padding + RowPictureWidth + width;
  // The tail stands at this object; the bubble sits on it, centred.
  const float left = -bubbleWidth / 2;
  BubbleBack->size_ = {bubbleWidth, total};
  BubbleBack->transform().localPosition({0, total / 2, 0});
  float top = total - Padding;
  for (size_t i = 0; i < heights.size(); ++i) {
    const float mid = top - heights[i] / 2;
    if (i < recipeHandlerList.size() && recipeHandlerList[i])
      recipeHandlerList[i]->transform().localPosition({left + Padding + RowPictureWidth / 2, mid, 0});
    if (dw::Text* name = recipeNameList[i].get()) {
      dw::Transform* row = name->transform().parent();
      if (row) row->localPosition({left + Padding + RowPictureWidth, mid, 0});
      if (auto* rect = row ? row->gameObject().GetComponent<dw::RectTransform>() : nullptr) {
        const float scale = unit(*row);
        if (scale > 0) rect->sizeDelta({rect->sizeDelta().x, heights[i] / scale});
      }
    }
    top -= heights[i] + RowGap;
  }
}

DISHWOLD_COMPONENT(OrderIcon)
    .field("OrderIconAnimator", &OrderIcon::OrderIconAnimator)
    .field("recipeHandlerList", &OrderIcon::recipeHandlerList)
    .field("recipeNameList", &OrderIcon::recipeNameList)
    .field("BubbleBack", &OrderIcon::BubbleBack)
    .field("RowPictureWidth", &OrderIcon::RowPictureWidth)
    .field("RowMinHeight", &OrderIcon::RowMinHeight)
    .field("Padding", &OrderIcon::Padding)
    .field("RowGap", &OrderIcon::RowGap)
    .field("BonusRecipeHolders", &OrderIcon::BonusRecipeHolders);
