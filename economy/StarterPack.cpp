#include "economy/StarterPack.hpp"

#include "engine/Registry.hpp"

// The offer's texts and prices come with the sale packs.
void StarterPack::OpenStarterPanel() {}

DISHWOLD_COMPONENT(StarterPack);
