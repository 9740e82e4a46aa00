/*
 * Fills the leave pop-up's texts when it is enabled and handles its two answers. Both answers
 * restore normal time and play the button sound; yes moves to the map state and no returns to
 * play.
 */
#include "bonus/BonusLeaveGameScreen.hpp"

#include "bonus/BonusLevelDeseigner.hpp"
#include "bonus/BonusUIManager.hpp"
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"

void BonusLeaveGameScreen::OnEnable() {
  if (Tittle) Tittle->text(StringConstant::BonusLeaveTitle);
  // Chosen on each enable, because the premium switch can change between two runs in the same
  // scene.
  if (Message)
    Message->text(BonusLevelDeseigner::Instance()->IspremiumLevel() ? StringConstant::BonusLeaveGoldenMsg
                                                                    : StringConstant::BonusLeaveDailyMsg);
  if (Cancel) Cancel->text(StringConstant::Cancel);
  if (Ok) Ok->text(StringConstant::Ok);
}

// Only while the pop-up is up: a second press cannot leave twice.
void BonusLeaveGameScreen::LeaveLevelYesPressed() {
  if (Constant::CurrentState() != Constant::LEAVE_LEVEL_POPUP_SCREEN) return;
  dw::Time::timeScale(1);
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // Leaving the pop-up's state is what makes the guard above refuse a second press.
  Constant::CurrentState(Constant::MAP_SCREEN);
  BonusUIManager::Instance()->OncloseLeaveLevelScreen(true);
}

void BonusLeaveGameScreen::LeaveLevelNoPressed() {
  if (Constant::CurrentState() != Constant::LEAVE_LEVEL_POPUP_SCREEN) return;
  dw::Time::timeScale(1);
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  BonusUIManager::Instance()->OncloseLeaveLevelScreen(false);
  // Back in GAMEPLAY, BonusCustomerManager::Update runs its clock and arrivals again.
  Constant::CurrentState(Constant::GAMEPLAY);
}

DISHWOLD_COMPONENT(BonusLeaveGameScreen)
    .field("Tittle", &BonusLeaveGameScreen::Tittle)
    .field("Message", &BonusLeaveGameScreen::Message)
    .field("Cancel", &BonusLeaveGameScreen::Cancel)
    .field("Ok", &BonusLeaveGameScreen::Ok)
    .method("LeaveLevelYesPressed", &BonusLeaveGameScreen::LeaveLevelYesPressed)
    .method("LeaveLevelNoPressed", &BonusLeaveGameScreen::LeaveLevelNoPressed);
