/*
 * Shows an order as a bubble of dish pictures and names, sized to fit them. SetRecipeList stores
 * the dishes and starts Redraw, which passes the count to the animator, waits for the end of the
 * frame, fills the rows and, outside bonus levels, calls Arrange. Arrange takes text sizes from
 * PreferredSize, which keeps them per row in measured_; MeasureNamesAhead can fill that store
 * beforehand. A kept size is used only while the text, its settings, its width and the fonts'
 * version still match.
 */
#include "level/OrderIcon.hpp"

#include "core/VexelConstant.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/RectTransform.hpp"
#include "core/StringConstant.hpp"
#include "level/RecipeHandler.hpp"

#include <algorithm>

void OrderIcon::SetRecipeList(const std::vector<RECEIPE_ID>& list) {
  recipeList = list;
  // Redraw reads recipeList after its waits, so an earlier Redraw that is still waiting draws the
  // newer list as well.
  StartCoroutine(Redraw());
}

void OrderIcon::SetToIdol() { SetCount(0); }

void OrderIcon::SetCount(int count) {
  if (OrderIconAnimator) OrderIconAnimator->SetInteger("RecipeCount", count);
}

// Bonus levels are skipped because Redraw neither names nor arranges dishes there. Otherwise each
// different dish of the normal and VIP customers is measured once per name row: 3 rows and 10
// dishes make 30 measurements.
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
  for (size_t row = 0; row < recipeNameList.size(); ++row) {
    const dw::Text* name = recipeNameList[row].get();
    if (!name) continue;
    // What Arrange asks of each row, in the font Redraw gives the names.
    const float rectWidth = name->rectTransform().rect().width;
    for (RECEIPE_ID dish : dishes) {
      const std::string& title = recipes.RecipeTitle(dish);
      const float height = name->preferredHeightOf(title, font);
      const float width = name->preferredWidthOf(title, font);
      Keep(row, *name, title, font, rectWidth, height, width);
    }
  }
}

// Part of what a kept size is matched on: once the version changes, older entries stop matching
// and need no clearing.
uint64_t OrderIcon::FontsVersion() { return engine().Module<dw::RenderModule>().fonts().version(); }

// Floats are compared exactly: a needless mismatch only costs a new measurement, while a loose
// match could return a wrong size. The strings come last, so a differing number ends the test
// before they are read.
bool OrderIcon::Matches(const Measured& m, const dw::Text& name, const std::string& text, const dw::Font& font,
                        float rectWidth, uint64_t fonts) {
  // Everything the preferred sizes are worked out from.
  return m.fonts == fonts && m.rectWidth == rectWidth && m.fontSize == name.fontSize_ && m.style == name.fontStyle_ &&
         m.wrap == name.horizontalOverflow_ && m.overflow == name.verticalOverflow_ &&
         m.alignment == name.alignment_ && m.lineSpacing == name.lineSpacing_ && m.richText == name.supportRichText_ &&
         m.text == text && m.font == font.name;
}

void OrderIcon::Keep(size_t row, const dw::Text& name, const std::string& text, const dw::Font& font, float rectWidth,
                     float height, float width) {
  // A rich text may name pictures, which may come later: it is measured each time.
  if (name.supportRichText_ && text.find('<') != std::string::npos) return;
  if (measured_.size() <= row) measured_.resize(row + 1);
  std::vector<Measured>& kept = measured_[row];
  const uint64_t fonts = FontsVersion();
  // An entry with the same settings is refreshed in place, so duplicates do not use up the row's
  // slots.
  for (Measured& m : kept)
    if (Matches(m, name, text, font, rectWidth, fonts)) {
      m.height = height;
      m.width = width;
      return;
    }
  // Entries stand in the order they were added, so the front one is the oldest. Being used or
  // refreshed does not move an entry back.
  if (kept.size() >= kMeasuredPerRow) kept.erase(kept.begin());
  // The values are matched to Measured by position; note that height comes before width.
  kept.push_back({text, font.name, name.fontSize_, name.fontStyle_, name.horizontalOverflow_, name.verticalOverflow_,
                  name.alignment_, name.lineSpacing_, rectWidth, name.supportRichText_, fonts, height, width});
}

// A hit skips both text measurements; a miss makes them and keeps the result. Rich text containing
// '<' is never kept, so it is measured on each call.
void OrderIcon::PreferredSize(size_t row, const dw::Text& name, float rectWidth, float& height, float& width) {
  if (row < measured_.size()) {
    const uint64_t fonts = FontsVersion();
    for (const Measured& m : measured_[row])
      if (Matches(m, name, name.text(), name.font(), rectWidth, fonts)) {
        height = m.height;
        width = m.width;
        return;
      }
  }
  height = name.preferredHeight();
  width = name.preferredWidth();
  Keep(row, name, name.text(), name.font(), rectWidth, height, width);
}

dw::Routine OrderIcon::Redraw() {
  // On heart levels the emptied bubble stays a moment, while the heart shows.
  if (recipeList.empty() && LevelDesigner::Instance()->LevelTargetType() == LEVEL_TARGET_TYPE::HEART)
    co_await dw::Seconds(0.3f);
  SetCount(static_cast<int>(recipeList.size()));
  // The rows are filled and measured only after the animator has the new count and the frame has
  // ended.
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
      // A holder's children are indexed by area. All are hidden first, so a view left from another
      // area's dish does not stay visible beside the new one.
      for (dw::Transform* child : holder.children()) child->gameObject().SetActive(false);
      dw::Transform* areaView = holder.GetChild(ReceipeDeseigner::getAreaIndexOfRecipe(dish));
      if (!areaView) continue;
      areaView->gameObject().SetActive(true);
      if (RecipeHandler* view = areaView->gameObject().GetComponent<RecipeHandler>()) view->SetRecObject(dish);
    } else {
      if (i < recipeHandlerList.size() && recipeHandlerList[i]) recipeHandlerList[i]->SetRecObject(dish);
      if (i < recipeNameList.size() && recipeNameList[i]) {
        // Fetched at the first name to be written, so an empty list or a bonus level asks for
        // neither.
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
  // Must follow the loop, since the sizes depend on the text and font just set.
  if (!VexelConstant::IsBonusLevel) Arrange(recipeList.size());
}

void OrderIcon::Arrange(size_t count) {
  if (!BubbleBack || recipeNameList.empty()) return;
  // Each row's height: its wrapped name, or the picture when the name is short.
  // Sizes in this object's units: a name's canvas units times its scale here.
  const float own = transform().lossyScale().y;
  // Turns a transform's own units into this object's: a scale of 0.02 under an own scale of 2
  // gives 0.01. An own scale of 0 or less gives 0 instead of dividing, and the rows then fall back
  // to RowMinHeight.
  auto unit = [own](const dw::Transform& t) { return own > 0 ? t.lossyScale().y / own : 0.0f; };
  std::vector<float> heights;
  float width = 0;
  for (size_t i = 0; i < count && i < recipeNameList.size(); ++i) {
    dw::Text* name = recipeNameList[i].get();
    float h = RowMinHeight;
    if (name) {
      const float u = unit(name->transform());
      const float rectWidth = name->rectTransform().rect().width;
      float preferredHeight = 0, preferredWidth = 0;
      PreferredSize(i, *name, rectWidth, preferredHeight, preferredWidth);
      h = std::max(h, preferredHeight * u);
      // As wide as the longest name, up to the wrapping width.
      width = std::max(width, std::min(preferredWidth, rectWidth) * u);
    }
    heights.push_back(h);
  }
  // With no rows the bubble keeps its last size. This also protects the size() - 1 below, which
  // would wrap round at zero.
  if (heights.empty()) return;
  float total = 2 * Padding;
  for (float h : heights) total += h;
  total += RowGap * static_cast<float>(heights.size() - 1);
  const float bubbleWidth = 2 * Padding + RowPictureWidth + width;
  // The tail stands at this object; the bubble sits on it, centred.
  const float left = -bubbleWidth / 2;
  BubbleBack->size_ = {bubbleWidth, total};
  BubbleBack->transform().localPosition({0, total / 2, 0});
  // Rows go from the top down. With Padding 10, RowGap 5 and heights 20 and 30 the total is 75:
  // the first row is centred at 55, top drops from 65 to 40, and the second is centred at 25,
  // leaving 10 below it.
  float top = total - Padding;
  for (size_t i = 0; i < heights.size(); ++i) {
    const float mid = top - heights[i] / 2;
    if (i < recipeHandlerList.size() && recipeHandlerList[i])
      recipeHandlerList[i]->transform().localPosition({left + Padding + RowPictureWidth / 2, mid, 0});
    // Indexing needs no check, as heights never has more entries than recipeNameList. The name's
    // parent is moved, not the name itself.
    if (dw::Text* name = recipeNameList[i].get()) {
      dw::Transform* row = name->transform().parent();
      if (row) row->localPosition({left + Padding + RowPictureWidth, mid, 0});
      if (auto* rect = row ? row->gameObject().GetComponent<dw::RectTransform>() : nullptr) {
        const float scale = unit(*row);
        // Divided by the scale to return to the rect's own units: a height of 30 at scale 0.01
        // becomes 3000. The width is left alone.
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
