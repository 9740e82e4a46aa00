#include "economy/MegaPack.hpp"

#include "engine/Registry.hpp"

// The offer's texts and prices come with the sale packs.
void MegaPack::OpenMegaPanel() {}

DISHWOLD_COMPONENT(MegaPack);
