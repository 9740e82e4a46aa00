#include "progression/DecorativeMenu.hpp"

#include "engine/Registry.hpp"

// The decorative's picture, bars and purchase come with the decorative menus.
void DecorativeMenu::setItemId(int, int) {}

DISHWOLD_COMPONENT(DecorativeMenu);
