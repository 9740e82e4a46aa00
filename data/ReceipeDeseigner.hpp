#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.hpp"
#include "data/DesignIds.hpp"
#include "data/DesignTables.hpp"

// The read-only table of the dishes and foods of all eight areas: times,
// waiting times, prices, upgrade prices and experience per upgrade level,
// unlock levels and kinds; the pricing of a served dish from its main food
// and toppings, the titles of dishes, foods and machines, and the area of a
// recipe id. Ids without a row answer 0, -1 (kind) or the empty text.
class ReceipeDeseigner : public Singleton<ReceipeDeseigner> {
 public:
  std::vector<RECEIPE_DATA> receipedata;
  std::vector<INGREDIENT_DATA> ingdata;

  // Takes the rows of the content's tables.
  void Awake() override;

  // Index of the first row of that id; -1 when none.
  int getReceipeDataObjectIndex(RECEIPE_ID _receipeId) const;
  int getIngredientDataObjectIndex(INGREDIENTS_IDS _ingId) const;

  float GetReceipeCookingTime(RECEIPE_ID _receipeId) const;
  float GetReceipeBurningTime(RECEIPE_ID _receipeId) const;
  // Waiting time at the current level and sub-level.
  float GetReceipeWaitTime(RECEIPE_ID _receipeId) const;
  // Sale price of a served dish: base by its main food's upgrade level, plus its toppings.
  int GetReceipePrice(RECEIPE_ID _receipeId) const;
  int GetReceipePrice(RECEIPE_ID _receipeId, int upgradeLevel) const;
  int GetReceipeMaxPrice(RECEIPE_ID _receipeId) const;
  int GetReceipeUpgradePrice(RECEIPE_ID _receipeId, int upgradeLevel) const;
  int GetReceipeXpOnUpgrade(RECEIPE_ID _receipeId, int upgradeLevel) const;
  float getRecipeUnlockedLevel(RECEIPE_ID _receipeId) const;
  RECEIPE_TYPE getRecipeType(RECEIPE_ID _receipeId) const;

  // Price at the food's upgrade level in the current area.
  int GetIngredientPrice(INGREDIENTS_IDS _ingId) const;
  int GetIngredientPrice(INGREDIENTS_IDS _ingId, int upgradeLevel) const;
  int GetIngredientMaxPrice(INGREDIENTS_IDS _ingId) const;
  int GetIngredientUpgradePrice(INGREDIENTS_IDS _ingId, int upgradeLevel) const;
  int GetIngredientXpOnUpgrade(INGREDIENTS_IDS _ingId, int upgradeLevel) const;

  // Prices shown on the upgrades screen (the juice's live in its recipe row).
  int GetFoodPrice(INGREDIENTS_IDS ingId, int upgradeLevel) const;
  int GetFoodMaxPrice(INGREDIENTS_IDS ingId) const;

  // Titles in the current language. RecipeTitle reads a dish's in place (valid
  // as long as the tables; the field it names is found once per dish);
  // GetReceipeTittle is a copy of it.
  std::string GetReceipeTittle(RECEIPE_ID ingId) const;
  const std::string& RecipeTitle(RECEIPE_ID id) const;
  std::string GetIngreDientTittle(INGREDIENTS_IDS ingId) const;
  std::string GetReceipeTittleFromIngId(INGREDIENTS_IDS ingId) const;
  std::string GetMachineTittle(MACHINE_IDS machineId) const;

  // Served from the current level on (UnlockedAtLevel is 1-based); a recipe without a row is.
  bool IsRecipeUnlocked(RECEIPE_ID RecId) const;
  // Area 0 to 7 of a recipe id, by fixed id ranges; 0 for a negative id.
  static int getAreaIndexOfRecipe(RECEIPE_ID recId);

 private:
  const RECEIPE_DATA* Row(RECEIPE_ID id) const;
  const INGREDIENT_DATA* Row(INGREDIENTS_IDS id) const;

 public:
  // Where each id's row stands, so that a look-up in play is not a walk of
  // every row. Made from the rows on first use and again whenever the rows
  // are no longer the ones it was made from (another array or count); an
  // entry is used only when that row still has the id, else the rows are
  // walked. Rows with one id twice are always walked; an id is one to a row
  // (the loader refuses a second), also for a row changed in place.
  struct RowIndex {
    const void* rows = nullptr;
    size_t count = 0;
    bool made = false;
    std::vector<int> at;  // by id value; -1: no row
  };

 private:
  mutable RowIndex recipeIndex_, ingredientIndex_;
  // By recipe id: the title's text-table field; unset until first asked.
  mutable std::vector<const std::string*> titleFields_;
  mutable std::vector<bool> titleLooked_;
};

// The text-table fields the titles read; empty where there is no title.
namespace receipe_titles {
std::string RecipeField(RECEIPE_ID id);
std::string_view IngredientField(INGREDIENTS_IDS id);
std::string_view DishFieldOfFood(INGREDIENTS_IDS id);
std::string_view MachineField(MACHINE_IDS id);
}  // namespace receipe_titles
