/*
 * Fills in the texts of the extra-reward offer as it opens and, when the player declines the
 * video, hands over to the map's congratulation panel.
 */
#include "map/ExtraRewardScreen.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"

void ExtraRewardScreen::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::EXTRA_REWARD, font);
  SetMapText(Message, StringConstant::Watch_a_video_Ad_to_get_extra_rewards, font);
  SetMapText(WatchText, StringConstant::Watch, font);
}

void ExtraRewardScreen::OpenCongratulationPanel() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // The false argument is also what the map's back key passes for this popup. Without a map
  // controller only the sound plays.
  if (GameManager* map = GameManager::Instance.get()) map->OpenCongratiuationPanel(false);
}

DISHWOLD_COMPONENT(ExtraRewardScreen)
    .field("Tittle", &ExtraRewardScreen::Tittle)
    .field("Message", &ExtraRewardScreen::Message)
    .field("WatchText", &ExtraRewardScreen::WatchText)
    .method("OpenCongratulationPanel", &ExtraRewardScreen::OpenCongratulationPanel);
