/*
 * Keeps the help templates' calls into game data and sound out of their header.
 */
#include "help/HelpCycle.hpp"

#include "core/SoundManager.hpp"
#include "data/GameData.hpp"

bool help_cycle::HelpsOn() { return GameData::Instance()->FTUE; }

void help_cycle::PlayPressSound() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }
