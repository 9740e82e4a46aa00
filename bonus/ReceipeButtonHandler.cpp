/*
 * Draws one dish on a button or tray slot and turns a press into a dish on the tray. Enabling the
 * object and setting its id both go through setRecipe, which draws whatever RecId holds. A press
 * must pass the loader's gate and the tutorial's checks before the tray of ReciepeUiManager
 * receives the dish.
 */
#include "bonus/ReceipeButtonHandler.hpp"

#include "bonus/BonusGameLoader.hpp"
#include "bonus/ReciepeUiManager.hpp"
#include "bonus/TrayHandler.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/BonusHelpGenerator.hpp"
#include "level/RecipeHandler.hpp"

void ReceipeButtonHandler::setRecipe() {
  if (RecId == RECEIPE_ID::NONE) {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
    return;
  }
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  ReceipeDeseigner& recipes = *ReceipeDeseigner::Instance();
  if (RecipeObject) {
    // Just the child whose index equals the dish's area stays on: area 2 shows the third child and
    // hides the rest.
    const int area = recipes.getAreaIndexOfRecipe(RecId);
    for (int i = 0; i < RecipeObject->transform().childCount(); ++i)
      RecipeObject->transform().GetChild(i)->gameObject().SetActive(i == area);
  }
  if (RecipeView) RecipeView->SetRecObject(RecId);
  // Under its picture, the dish's name tells apart the dishes that look alike.
  if (dw::Transform* name = transform().Find("Name"))
    if (dw::Text* t = name->gameObject().GetComponent<dw::Text>()) {
      t->text(recipes.GetReceipeTittle(RecId));
      t->font(dw::Font(StringConstant::getFont()));
    }
}

void ReceipeButtonHandler::AddToTray() {
  if (!BonusGameLoader::IsRecipeClickAllowed()) return;
  BonusHelpGenerator* help = BonusHelpGenerator::Instance();
  if (help && help->IsInValidPress(BONUS_HELP_POSTION_ID::HELP_POS_RECIPE)) return;
  if (help && help->IsShowingHelp() && help->HelpId() == BONUS_HELP_ID::HELP_INTRO) {
    const auto& offer = ReciepeUiManager::Instance()->recipeList;
    const int step = help->StepCount();
    // During the intro help, step 1 accepts the dish at index 1 of the offer and step 2 the one at
    // index 10. Other steps yield offer.size(), which the next check turns away, as it does an
    // index past a short offer.
    const size_t wanted = step == 1 ? 1 : step == 2 ? 10 : offer.size();
    if (wanted >= offer.size() || offer[wanted] != RecId) return;
    help->IncrementStep();
  }
  SoundManager::Instance()->PlaySound(SoundId::Tap_SOUND);
  if (RecId == RECEIPE_ID::NONE) return;
  if (TrayHandler* tray = ReciepeUiManager::Instance()->tray.get()) tray->addtolist(RecId);
}

DISHWOLD_COMPONENT(ReceipeButtonHandler)
    .field("RecipeObject", &ReceipeButtonHandler::RecipeObject)
    .field("RecipeView", &ReceipeButtonHandler::RecipeView)
    .method("AddToTray", &ReceipeButtonHandler::AddToTray);
