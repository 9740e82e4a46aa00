/*
 * Answers a press by moving the map to another area when the current one has all its keys, and
 * otherwise by opening the help popup for the level with the next key.
 */
#include "map/NextLocData.hpp"

#include "core/SoundManager.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"

void NextLocData::OnclickButtton() {
  GameManager* map = GameManager::Instance.get();
  if (!map || !map->ISAllowClick()) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  LevelDesigner* levels = LevelDesigner::Instance();
  const int area = levels->AreaIndex();
  if (levels->GetAreaWinKeyCount(area) >= levels->GetAreaMaxKeyCount(area)) {
    // After the last area comes the card after it, which answers "Coming Soon".
    const int target = area + 1 == VexelConstant::MaxAreaOpen ? area + 1
                                                               : GameData::Instance()->GetUnlockedAreaCardCount() - 1;
    // Areas below ServerStartAreaIndex go through the background change, the others through the
    // play press. With four unlocked cards the usual target is 3.
    if (target < VexelConstant::ServerStartAreaIndex)
      map->SetAreaBackGroung(target);
    else
      map->OnMapPlayPressed(target);
    return;
  }
  const int level = levels->GetNextKeyLevel(area);
  // Without such a level the press ends here, after its sound.
  if (level == -1) return;
  // The help's Find button opens this level's start popup.
  levels->LevelIndex(level);
  map->OpenGlovesHelpPopUpPanel(2);
}

DISHWOLD_COMPONENT(NextLocData).method("OnclickButtton", &NextLocData::OnclickButtton);
