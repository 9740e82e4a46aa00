/*
 * Fills the recipe book when it is shown: each part redraws itself in OnEnable() from its
 * configured id. List items share one chosen dish through RecBookManager: a tap writes it there,
 * and the other items notice the change in their own Update(). Machines and foods first hide their
 * whole picture list, then find the entry for their id and turn the player's upgrade level into a
 * child number for ShowVariant(). The level at which a picture changes differs between groups of
 * ids, so a new id has to go into the right group.
 */
#include "level_ui/RecipeBookPages.hpp"

#include <string>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Log.hpp"
#include "level_ui/RecBookManager.hpp"

namespace recipe_book {

bool ShowVariant(dw::GameObject& picture, int variant) {
  const auto& children = picture.transform().children();
  for (dw::Transform* child : children) child->gameObject().SetActive(false);
  // With two children the valid variants are 0 and 1. Variant 2 ends here with every child already
  // hidden, so the picture stays blank rather than showing a wrong level.
  if (variant < 0 || variant >= static_cast<int>(children.size())) {
    // The key joins path and variant, so two different gaps in the pictures are told apart in the
    // log.
    dw::Log::Once(dw::LogLevel::Warning, "recbook-variant:" + picture.path() + ":" + std::to_string(variant),
                  "Recipe book picture '" + picture.path() + "' has no variant " + std::to_string(variant));
    return false;
  }
  children[static_cast<size_t>(variant)]->gameObject().SetActive(true);
  return true;
}

}  // namespace recipe_book

// ------------------------------------------------------------------ list items

void RecipeListItemInfo::Colour(size_t index) {
  // A colour list shorter than the index leaves the present colour as it is.
  if (BgImage && index < BgSprites.size()) BgImage->color(BgSprites[index]);
}

void RecipeListItemInfo::OnEnable() {
  if (Tittle) {
    Tittle->text(ReceipeDeseigner::Instance()->GetReceipeTittle(RecId));
    Tittle->font(dw::Font(StringConstant::getFont()));
  }
  // Starts from the normal colour; Shown() puts the selected one over it if this is the chosen
  // dish.
  Colour(0);
  StartCoroutine(Shown());
}

dw::Routine RecipeListItemInfo::Shown() {
  // Reopening the book restores the chosen dish's page. The false passed here marks a restore,
  // where OnSelection() passes true for a tap.
  if (RecId == RecBookManager::SelectedRecipe()) {
    isSelected = true;
    Colour(1);
    RecBookManager::Instance()->SetRecipeId(RecId, false);
  }
  co_await dw::EndOfFrame();
  if (RecHandler) RecHandler->SetRecObject(RecId);
}

void RecipeListItemInfo::Update() {
  // No item is told that it lost the choice. When B is tapped, A still has isSelected set, sees
  // another id here and takes its own colour back.
  if (isSelected && RecId != RecBookManager::SelectedRecipe()) {
    isSelected = false;
    Colour(0);
  }
}

void RecipeListItemInfo::OnSelection() {
  isSelected = true;
  Colour(1);
  // The shared choice must change along with isSelected, or the next Update() would find a
  // different id and unselect this item again.
  RecBookManager::SelectedRecipe(RecId);
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  RecBookManager::Instance()->SetRecipeId(RecId, true);
}

// ------------------------------------------------------------------ machines

namespace {

using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

bool OneOf(int id, std::initializer_list<int> ids) {
  for (int i : ids)
    if (i == id) return true;
  return false;
}

}  // namespace

void BookMachine::OnEnable() { setMachineImage(MachineId, GameData::Instance()->GetMachineUpgradeLevel(MachineId)); }

// The first entry with the id wins; -1 means the list has none, and setMachineImage() then leaves
// every picture hidden.
int BookMachine::getMachineIndex(MACHINE_IDS machineId) const {
  for (size_t i = 0; i < machineList.size(); ++i)
    if (machineList[i].machineId == machineId) return static_cast<int>(i);
  return -1;
}

void BookMachine::setMachineImage(MACHINE_IDS machineId, int level) {
  for (MACHINE_SPRITE_DATA& entry : machineList)
    if (entry.machineObject) entry.machineObject->SetActive(false);
  const int index = getMachineIndex(machineId);
  if (index < 0 || !machineList[static_cast<size_t>(index)].machineObject) return;
  dw::GameObject& picture = *machineList[static_cast<size_t>(index)].machineObject;
  const int kind = static_cast<int>(machineId);

  // This group changes its look at level 1, while the long list of ids further down changes only
  // at level 2.
  if (OneOf(kind, {0, 2, 13, 15})) {
    picture.SetActive(true);
    recipe_book::ShowVariant(picture, level > 0 ? 1 : 0);
  } else if (OneOf(kind, {1, 28})) {
    picture.SetActive(true);
  } else if (machineId == K::Oven) {
    picture.SetActive(true);
    const auto& children = picture.transform().children();
    if (children.empty()) return;
    // The slot covers: all shown, then those of the open slots taken away.
    const auto& covers = children.front()->children();
    for (dw::Transform* cover : covers) cover->gameObject().SetActive(true);
    // Without an upgrade row no slot counts as open and all covers stay. With a StoveQuantity of 2
    // and three covers, the first two are hidden and the third remains.
    const STOVE_UPGRADE_DATA* row = UpgradeDeseigner::Instance()->GetSpecialUpgradeRow(K::Oven, level);
    const int open = row ? row->StoveQuantity : 0;
    for (int i = 0; i < open && i < static_cast<int>(covers.size()); ++i)
      covers[static_cast<size_t>(i)]->gameObject().SetActive(false);
  } else if (machineId == K::Soda_Freezer) {
    picture.SetActive(true);
    const int soda = GameData::Instance()->GetIngredientUpgradeLevel(I::Soda);
    // Two upgrades share one picture of four children: the freezer counts 2 and the soda 1.
    // Freezer level 2 with soda level 1 gives variant 2, and both at level 2 give 3.
    recipe_book::ShowVariant(picture, 2 * (level > 1 ? 1 : 0) + (soda > 1 ? 1 : 0));
  } else if (OneOf(kind, {26, 27, 29, 40, 43, 45, 48, 50, 55, 56, 57, 58, 62, 63, 67, 73, 76, 85, 105})) {
    picture.SetActive(true);
    recipe_book::ShowVariant(picture, level > 1 ? 1 : 0);
  } else if (OneOf(kind, {41, 74, 75, 88, 91, 101, 102})) {
    // One look for every level, so the level is not read.
    picture.SetActive(true);
    recipe_book::ShowVariant(picture, 0);
  }
  // Any other kind has no picture in the book.
}

// ------------------------------------------------------------------ foods

void IngredientDish::OnEnable() { setIngImage(IngId, GameData::Instance()->GetIngredientUpgradeLevel(IngId)); }

int IngredientDish::getIngIndex(INGREDIENTS_IDS ingId) const {
  for (size_t i = 0; i < ingList.size(); ++i)
    if (ingList[i].ingId == ingId) return static_cast<int>(i);
  return -1;
}

void IngredientDish::setIngImage(INGREDIENTS_IDS ingId, int level) {
  for (ING_SPRITE_DATA& entry : ingList)
    if (entry.ingObject) entry.ingObject->SetActive(false);
  const int index = getIngIndex(ingId);
  if (index < 0 || !ingList[static_cast<size_t>(index)].ingObject) return;
  dw::GameObject& picture = *ingList[static_cast<size_t>(index)].ingObject;
  const int id = static_cast<int>(ingId);
  // Only ids 7 to 15 touch the container. Ids 12 to 14 show it, the others in that range hide it,
  // and the remaining foods leave it as it was.
  auto container = [this](bool shown) {
    if (IceCreamContainer) IceCreamContainer->SetActive(shown);
  };

  if (id >= 2 && id <= 6) {
    picture.SetActive(true);
    recipe_book::ShowVariant(picture, level > 0 ? 1 : 0);
  } else if ((id >= 7 && id <= 11) || id == 15) {
    picture.SetActive(true);
    recipe_book::ShowVariant(picture, level > 0 ? 1 : 0);
    container(false);
  } else if (id >= 12 && id <= 14) {
    picture.SetActive(true);
    recipe_book::ShowVariant(picture, level > 0 ? 1 : 0);
    container(true);
  } else if (ingId == I::Bread_Ham) {
    picture.SetActive(true);
    // The only food here with three looks: level 0 or below gives 0, level 1 gives 1, and level 2
    // or more gives 2.
    recipe_book::ShowVariant(picture, level <= 0 ? 0 : (level == 1 ? 1 : 2));
  } else if ((id >= 16 && id <= 18) || (id >= 20 && id <= 33) || (id >= 36 && id <= 86)) {
    picture.SetActive(true);
    // These foods look the same at levels 0 and 1 and change at level 2.
    recipe_book::ShowVariant(picture, level > 1 ? 1 : 0);
  }
  // Coconut, potato, the juice and the bhaji have no picture in the book.
}

// ------------------------------------------------------------------ dish

void RecbookDish::OnEnable() {
  // Hands the dish over again at each enabling, so the handler redraws whenever the page is shown.
  if (handler) handler->SetRecObject(RecId);
}

DISHWOLD_COMPONENT(RecipeListItemInfo)
    .field("RecId", &RecipeListItemInfo::RecId)
    .field("Tittle", &RecipeListItemInfo::Tittle)
    .field("BgImage", &RecipeListItemInfo::BgImage)
    .field("BgSprites", &RecipeListItemInfo::BgSprites)
    .field("RecHandler", &RecipeListItemInfo::RecHandler)
    .method("OnSelection", &RecipeListItemInfo::OnSelection);
DISHWOLD_COMPONENT(BookMachine)
    .field("MachineId", &BookMachine::MachineId)
    .field("machineList", &BookMachine::machineList);
DISHWOLD_COMPONENT(IngredientDish)
    .field("IngId", &IngredientDish::IngId)
    .field("ingList", &IngredientDish::ingList)
    .field("IceCreamContainer", &IngredientDish::IceCreamContainer);
DISHWOLD_COMPONENT(RecbookDish).field("RecId", &RecbookDish::RecId).field("handler", &RecbookDish::handler);
