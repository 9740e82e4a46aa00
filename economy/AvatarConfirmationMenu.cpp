#include "economy/AvatarConfirmationMenu.hpp"

#include "engine/Registry.hpp"

// The item's picture, price and purchase come with the outfit shop.
void AvatarConfirmationMenu::setItemId(int, int) {}

DISHWOLD_COMPONENT(AvatarConfirmationMenu);
