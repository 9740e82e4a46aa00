#include "level_ui/HudMenu.hpp"

#include "engine/Registry.hpp"

// The display itself comes with the level's interface.
void HudMenu::ResetHud() {}
void HudMenu::ShowObjective() {}
void HudMenu::ShowClosedBaner(bool) {}
void HudMenu::ChangeColor() {}
void HudMenu::playCoinEffct() {}

DISHWOLD_COMPONENT(HudMenu).field("CoinTarget", &HudMenu::CoinTarget).field("LolliPopTarget", &HudMenu::LolliPopTarget);
