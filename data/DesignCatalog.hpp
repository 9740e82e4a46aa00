#pragma once
#include <array>
#include <string>
#include <string_view>

#include "data/DesignIds.hpp"

// Fixed facts about the ids that the code, not the content, decides: how a
// dish is priced from its main food and toppings, and which machine kinds
// and foods have coin upgrades (with their content field names and the
// values a new table starts with).
namespace design_catalog {

// Where the base price of a dish comes from.
enum class PriceBase : int {
  MainFood = 0,  // receipePrice at the upgrade level of the main food
  FirstEntry,    // receipePrice[0], whatever the upgrades
  NoPrice,       // the dish is never paid for
};

struct Composition {
  PriceBase base = PriceBase::NoPrice;
  INGREDIENTS_IDS mainFood = INGREDIENTS_IDS::None;
  std::array<INGREDIENTS_IDS, 2> toppings{INGREDIENTS_IDS::None, INGREDIENTS_IDS::None};
};

// The composition of a recipe; NoPrice for an id outside 0 to 141.
const Composition& CompositionOf(RECEIPE_ID id);

// The area (0 to 7) whose dish a recipe id is, by fixed id ranges; 0 for a negative id.
int AreaOfRecipe(int recipeId);

// One upgradable machine kind.
struct UpgradableMachine {
  MACHINE_IDS id;
  int area;
  const char* maxField;
  const char* unlockField;
  int maxOnCreation;
  int unlockOnCreation;
  const char* rowList;
  bool stove;  // rows are STOVE_UPGRADE_DATA
};

// The 34 upgradable kinds, in id order.
const std::array<UpgradableMachine, 34>& UpgradableMachines();
// The entry of an upgradable kind; nullptr for every other id.
const UpgradableMachine* FindUpgradableMachine(MACHINE_IDS id);
// One of the 13 stove kinds, which the game treats apart.
bool IsStove(MACHINE_IDS id);

// Content field names of a food's maximum and unlock level; empty for an id outside 0 to 86.
std::string FoodMaxField(INGREDIENTS_IDS id);
std::string FoodUnlockField(INGREDIENTS_IDS id);
inline constexpr int kFoodMaxOnCreation = 2;
inline constexpr int kFoodUnlockOnCreation = 1;

}  // namespace design_catalog
