#include "map/GameHud.hpp"

#include "engine/Registry.hpp"

void GameHud::Awake() { instance = this; }

// The bar's counters and buttons come with the currency bar itself.
void GameHud::ResetImages() {}

DISHWOLD_COMPONENT(GameHud);
