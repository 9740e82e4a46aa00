#include "level_ui/RecBookManager.hpp"

#include <algorithm>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "engine/Engine.hpp"
#include "level_ui/RecipeBookPages.hpp"
#include "level_ui/UIManager.hpp"

namespace {

int CurrentArea() { return LevelDesigner::Instance()->AreaIndex(); }

bool InAreas(int area) { return area >= 0 && area < static_cast<int>(Constant::CurrentSelectedRecipe.size()); }

}  // namespace

RECEIPE_ID RecBookManager::SelectedRecipe() {
  const int area = CurrentArea();
  return InAreas(area) ? Constant::CurrentSelectedRecipe[static_cast<size_t>(area)] : RECEIPE_ID::NONE;
}

void RecBookManager::SelectedRecipe(RECEIPE_ID recId) {
  const int area = CurrentArea();
  if (InAreas(area)) Constant::CurrentSelectedRecipe[static_cast<size_t>(area)] = recId;
}

void RecBookManager::Reset() { LevelRecipeIds.clear(); }

void RecBookManager::AddReceipeToList(RECEIPE_ID recId) {
  if (!IsPresentItemInList(recId)) LevelRecipeIds.push_back(recId);
}

bool RecBookManager::IsPresentItemInList(RECEIPE_ID recId) const {
  return std::find(LevelRecipeIds.begin(), LevelRecipeIds.end(), recId) != LevelRecipeIds.end();
}

void RecBookManager::setList() {
  if (leftSideRecPanel) {
    dw::Transform& list = leftSideRecPanel->transform();
    std::vector<dw::Transform*> children = list.children();
    for (dw::Transform* child : children) {
      auto* item = child->gameObject().GetComponent<RecipeListItemInfo>();
      child->gameObject().SetActive(item && IsPresentItemInList(item->RecId));
    }
    // The shown items stand in the order the dishes first appear in the orders.
    int place = 0;
    for (RECEIPE_ID id : LevelRecipeIds)
      for (dw::Transform* child : children) {
        auto* item = child->gameObject().GetComponent<RecipeListItemInfo>();
        if (item && item->RecId == id) {
          child->SetSiblingIndex(place++);
          break;
        }
      }
  }
  // A level without orders keeps the area's last choice.
  if (!LevelRecipeIds.empty()) SelectedRecipe(LevelRecipeIds.front());
  gameObject().SetActive(false);
}

int RecBookManager::getRecIndex(RECEIPE_ID recId) const {
  for (size_t i = 0; i < recList.size(); ++i)
    if (recList[i].recId == recId) return static_cast<int>(i);
  return -1;
}

void RecBookManager::SetRecipeId(RECEIPE_ID recId, bool addDelay) {
  RecId = recId;
  if (Tittle) {
    Tittle->text(StringConstant::RECIPES);
    Tittle->font(dw::Font(StringConstant::getFont()));
  }
  if (recText) {
    recText->text(ReceipeDeseigner::Instance()->GetReceipeTittle(recId));
    recText->font(dw::Font(StringConstant::getFont()));
  }
  for (RECIPE_SPRITE_DATA& page : recList)
    if (page.recObject) page.recObject->SetActive(false);
  if (addDelay)
    StartCoroutine(AddDelay());
  else
    ShowPage(RecId);
}

void RecBookManager::ShowPage(RECEIPE_ID recId) {
  const int index = getRecIndex(recId);
  if (index < 0) return;
  RECIPE_SPRITE_DATA& page = recList[static_cast<size_t>(index)];
  if (page.recObject) page.recObject->SetActive(true);
}

dw::Routine RecBookManager::AddDelay() {
  dw::Time::timeScale(1);
  ShowPage(RecId);
  co_await dw::Seconds(0.1f);
  // Closed meanwhile: the level runs again and must not be frozen.
  if (Constant::CurrentState() == Constant::RECBOOK_SCREEN) dw::Time::timeScale(0);
}

void RecBookManager::CloseRecipeBook() {
  if (Constant::CurrentState() != Constant::RECBOOK_SCREEN) return;
  dw::Time::timeScale(1);
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  UIManager::Instance()->OncloseRecipeBookScreen();
  Constant::CurrentState(Constant::GAMEPLAY);
}

DISHWOLD_COMPONENT(RecBookManager)
    .field("Tittle", &RecBookManager::Tittle)
    .field("recText", &RecBookManager::recText)
    .field("recList", &RecBookManager::recList)
    .field("leftSideRecPanel", &RecBookManager::leftSideRecPanel)
    .method("CloseRecipeBook", &RecBookManager::CloseRecipeBook);
