#include "map/HintMenu.hpp"

#include "engine/Registry.hpp"

// The texts and buttons of each kind come with the hint's own work.
void HintMenu::PopUpId(int kind) { PopUpType = kind; }

DISHWOLD_COMPONENT(HintMenu);
