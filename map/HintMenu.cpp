/*
 * Shows a notice in one of two variants and carries out the answer. PopUpId selects the variant;
 * Yes searches backwards for a level still without a star, makes it the current selection and
 * opens the start popup on it, while Ok leads to the daily tasks. The search returns the level but
 * leaves its area in newAreaIndex, so the two must be read together and in that order.
 */
#include "map/HintMenu.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"
#include "map/MapTexts.hpp"

namespace {
void Show(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void ButtonSound() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }
}  // namespace

void HintMenu::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::Notice, font);
  SetMapText(Yes, StringConstant::Yes, font);
  SetMapText(No, StringConstant::No, font);
  SetMapText(Ok, StringConstant::Ok, font);
  instance = this;
}

void HintMenu::PopUpId(int kind) {
  PopUpType = kind;
  // Cleared for any kind, including one that is neither 0 nor 1 and leaves the message and buttons
  // untouched.
  GameData::Instance()->HintEnabeled = false;
  if (kind != 0 && kind != 1) return;
  const std::string font = StringConstant::getFont();
  SetMapText(Message, kind == 0 ? StringConstant::Hint_Message1 : StringConstant::Hint_Message2, font);
  Show(YesButton, kind == 0);
  Show(NoButton, kind == 0);
  Show(OkButton, kind == 1);
}

int HintMenu::GetImidiatePreVousLevel() {
  LevelDesigner* levels = LevelDesigner::Instance();
  GameData* game = GameData::Instance();
  const int currentArea = levels->AreaIndex();
  const int currentLevel = levels->LevelIndex();
  int area = currentArea;
  int start = currentLevel - 1;
  while (area >= 0) {
    // A negative start means the area has nothing left to search, so the loop steps to the area
    // before it. From area 1, level 0, start is -1; if area 0 has 5 unlocked levels, the search
    // goes on there at index 4. An area with none unlocked gives -1 again and is passed over.
    if (start < 0) {
      if (--area < 0) break;
      start = game->GetUnlockedLevel(area) - 1;
      continue;
    }
    for (int level = start; level >= 0; --level)
      for (int sub = 2; sub >= 0; --sub)
        if (game->GetSubLevelStatus(area, level, sub) != LEVEL_STATUS::LOCKED &&
            game->GetSubLevelStarCount(area, level, sub) == 0) {
          newAreaIndex = area;
          return level;
        }
    // Nothing matched in this area; the next pass moves to the previous one.
    start = -1;
  }
  newAreaIndex = currentArea;
  return currentLevel;
}

void HintMenu::OnYesPressed() {
  ButtonSound();
  // Must run before newAreaIndex is read, since the search sets it. When nothing is found both
  // values are the current ones, and the current level opens again.
  const int level = GetImidiatePreVousLevel();
  LevelDesigner* levels = LevelDesigner::Instance();
  levels->AreaIndex(newAreaIndex);
  levels->LevelIndex(level);
  GameData::SelectionLevel = level;
  if (MapScreen* hub = MapScreen::Instance()) hub->setBgImage(newAreaIndex);
  if (GameManager* map = GameManager::Instance.get()) {
    // The area, level and selection are all set above, before the start popup opens.
    map->OpenTargetPanel();
    map->CloseHintPanel();
  }
}

void HintMenu::OnNoPressed() {
  ButtonSound();
  if (GameManager* map = GameManager::Instance.get()) map->CloseHintPanel();
}

void HintMenu::OnOkPressed() {
  ButtonSound();
  if (GameManager* map = GameManager::Instance.get()) {
    map->OpenDailyTaskPanel();
    map->CloseHintPanel();
  }
}

DISHWOLD_COMPONENT(HintMenu)
    .field("Tittle", &HintMenu::Tittle)
    .field("Message", &HintMenu::Message)
    .field("Yes", &HintMenu::Yes)
    .field("No", &HintMenu::No)
    .field("Ok", &HintMenu::Ok)
    .field("YesButton", &HintMenu::YesButton)
    .field("NoButton", &HintMenu::NoButton)
    .field("OkButton", &HintMenu::OkButton)
    .method("OnYesPressed", &HintMenu::OnYesPressed)
    .method("OnNoPressed", &HintMenu::OnNoPressed)
    .method("OnOkPressed", &HintMenu::OnOkPressed);
