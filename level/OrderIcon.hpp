#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/RECEIPE_ID.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"

class RecipeHandler;

// The order bubble above a customer: "RecipeCount" opens it for one to three
// dishes (0 closes it). Each awaited dish is a row: its picture and its name
// from the text table (the recipe book's name), wrapped when long; the
// bubble grows upwards from its tail to hold the rows.
class OrderIcon : public dw::Component {
 public:
  // Configured.
  dw::Ref<dw::Animator> OrderIconAnimator;
  std::vector<dw::Ref<RecipeHandler>> recipeHandlerList;  // one per order slot
  std::vector<dw::Ref<dw::Text>> recipeNameList;           // one per order slot, on a world canvas of its own
  dw::Ref<dw::SpriteRenderer> BubbleBack;                  // sized to the rows
  float RowPictureWidth = 0.42f;  // world units: the picture column
  float RowMinHeight = 0.32f;
  float Padding = 0.08f;
  float RowGap = 0.04f;
  // The bonus level's holders: per order slot one dish view per area (child i for area i).
  std::vector<dw::Ref<dw::GameObject>> BonusRecipeHolders;

  std::vector<RECEIPE_ID> recipeList;  // the dishes shown

  // Shows these dishes (a copy is kept).
  void SetRecipeList(const std::vector<RECEIPE_ID>& list);
  // Closes the bubble.
  void SetToIdol();
  // Measures the name of every dish the current sub-level can order, as the
  // rows will show them, so that no name is first measured (and its glyphs
  // first shaped) in play. For while the objective shows; the bubble itself
  // is left as it is.
  void MeasureNamesAhead();

 private:
  dw::Routine Redraw();
  void SetCount(int count);
  // Places the rows of the shown dishes and sizes the bubble around them.
  void Arrange(size_t count);

  // A row's name as it was measured: the same dish's name shown again in that
  // row, in the same font, settings and width, has the same preferred sizes,
  // and reading them back spares the measuring (and the name's notes of it).
  struct Measured {
    std::string text, font;
    int fontSize = 0;
    dw::Text::FontStyleKind style{};
    dw::Text::HorizontalOverflow wrap{};
    dw::Text::VerticalOverflow overflow{};
    dw::TextAnchor alignment{};
    float lineSpacing = 0, rectWidth = 0;
    bool richText = false;
    uint64_t fonts = 0;  // the font library's version
    float height = 0, width = 0;
  };
  // The name's preferred height and width, in its rectangle's width.
  void PreferredSize(size_t row, const dw::Text& name, float rectWidth, float& height, float& width);
  // Notes a measurement of the name showing `text` in `font`.
  void Keep(size_t row, const dw::Text& name, const std::string& text, const dw::Font& font, float rectWidth,
            float height, float width);
  static bool Matches(const Measured& m, const dw::Text& name, const std::string& text, const dw::Font& font,
                      float rectWidth, uint64_t fonts);
  uint64_t FontsVersion();
  std::vector<std::vector<Measured>> measured_;  // by row

 public:
  // The rows' kept measurements: how many for a row, and none (for tests).
  size_t MeasuredCount(size_t row) const { return row < measured_.size() ? measured_[row].size() : 0; }
  void ForgetMeasured() { measured_.clear(); }
  static constexpr size_t kMeasuredPerRow = 48;
};
