#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "data/RECEIPE_ID.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Graphic.hpp"

// One page of the recipe book: the dish and its page object.
struct RECIPE_SPRITE_DATA {
  RECEIPE_ID recId = RECEIPE_ID::NONE;
  dw::Ref<dw::GameObject> recObject;
};

namespace dw {
template <>
struct FieldTraits<RECIPE_SPRITE_DATA> {
  static void Read(RECIPE_SPRITE_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader(v, ctx)("recId", out.recId)("recObject", out.recObject).Finish();
  }
};
}  // namespace dw

// The recipe book of a running level: the list of the dishes the level's
// customers order, and for the chosen dish a page with its name, picture,
// machines and foods. The chosen dish of each area is kept for the run.
class RecBookManager : public Singleton<RecBookManager> {
 public:
  // Configured.
  dw::Ref<dw::Text> Tittle;   // the page's heading
  dw::Ref<dw::Text> recText;  // the chosen dish's name
  std::vector<RECIPE_SPRITE_DATA> recList;
  dw::Ref<dw::GameObject> leftSideRecPanel;  // one list item per child

  RECEIPE_ID RecId = RECEIPE_ID::NONE;  // the dish whose page is shown
  std::vector<RECEIPE_ID> LevelRecipeIds;  // the level's dishes, first seen first, once each

  // At level load, in this order: reset, one add per ordered dish, set the list.
  void Reset();
  void AddReceipeToList(RECEIPE_ID recId);
  // Shows the list items of the level's dishes only, makes the first of them
  // the area's chosen dish and hides the book.
  virtual void setList();
  bool IsPresentItemInList(RECEIPE_ID recId) const;
  // Shows the page of a dish; with addDelay the frozen level runs for 0.1 s
  // so that the page's own animations start.
  void SetRecipeId(RECEIPE_ID recId, bool addDelay);
  // The book's close button, and the back key while the book is open.
  void CloseRecipeBook();
  // Position of the first page of that dish in recList; -1 when none.
  int getRecIndex(RECEIPE_ID recId) const;

  // The current area's chosen dish (NONE outside the eight areas).
  static RECEIPE_ID SelectedRecipe();
  static void SelectedRecipe(RECEIPE_ID recId);

 private:
  dw::Routine AddDelay();
  void ShowPage(RECEIPE_ID recId);
};
