/*
 * Plays the button sound for either press and hands the rest to the level UI manager.
 */
#include "map/RateUs.hpp"

#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "level_ui/UIManager.hpp"

void RateUs::OnClosePressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  UIManager::Instance()->CloseRateUs();
}

void RateUs::OnRateUsPressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // Recorded before the screen changes, so the choice is already set when the store step begins.
  GameData::Instance()->SetRateNever();
  UIManager::Instance()->GotoRateUsScreen();
}

DISHWOLD_COMPONENT(RateUs).method("OnClosePressed", &RateUs::OnClosePressed).method("OnRateUsPressed", &RateUs::OnRateUsPressed);
