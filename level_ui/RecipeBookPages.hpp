#pragma once
#include <vector>

#include "data/DesignIds.hpp"
#include "data/SpriteLists.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Graphic.hpp"
#include "level/RecipeHandler.hpp"

// The parts of the recipe book: its list items and the pictures on its pages.

// A dish of the book's list: its name, its picture and whether it is the
// area's chosen dish. A tap chooses it.
class RecipeListItemInfo : public dw::Component {
 public:
  // Configured.
  RECEIPE_ID RecId = RECEIPE_ID::NONE;
  dw::Ref<dw::Text> Tittle;
  dw::Ref<dw::Image> BgImage;
  std::vector<dw::Color> BgSprites;  // [0] normal, [1] selected
  dw::Ref<RecipeHandler> RecHandler;

  bool isSelected = false;

  // Each time the book opens: title, colour, the chosen dish's page, the picture.
  void OnEnable() override;
  // Unselects itself once another dish has been chosen.
  void Update() override;
  void OnSelection();

 private:
  dw::Routine Shown();
  void Colour(size_t index);
};

// A machine drawn on a page at the player's upgrade level of it.
class BookMachine : public dw::Component {
 public:
  // Configured.
  MACHINE_IDS MachineId = MACHINE_IDS::NONE;
  std::vector<MACHINE_SPRITE_DATA> machineList;

  void OnEnable() override;
  void setMachineImage(MACHINE_IDS machineId, int level);
  int getMachineIndex(MACHINE_IDS machineId) const;
};

// A food drawn on a page at the player's upgrade level of it.
class IngredientDish : public dw::Component {
 public:
  // Configured.
  INGREDIENTS_IDS IngId = INGREDIENTS_IDS::None;
  std::vector<ING_SPRITE_DATA> ingList;
  dw::Ref<dw::GameObject> IceCreamContainer;  // under the three ice-cream flavours

  void OnEnable() override;
  void setIngImage(INGREDIENTS_IDS ingId, int level);
  int getIngIndex(INGREDIENTS_IDS ingId) const;
};

// The dish itself on its page.
class RecbookDish : public dw::Component {
 public:
  // Configured.
  RECEIPE_ID RecId = RECEIPE_ID::NONE;
  dw::Ref<RecipeHandler> handler;

  void OnEnable() override;
};

namespace recipe_book {
// Shows only child `variant` of a picture object; false when it has no such child.
bool ShowVariant(dw::GameObject& picture, int variant);
}  // namespace recipe_book
