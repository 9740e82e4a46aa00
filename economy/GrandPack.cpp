#include "economy/GrandPack.hpp"

#include "engine/Registry.hpp"

// The offer's texts and prices come with the sale packs.
void GrandPack::OpenGrandPanel() {}

DISHWOLD_COMPONENT(GrandPack);
