#include "help/MapHelpGenerator.hpp"

#include "engine/Registry.hpp"

// The chain that decides on a due help comes with the map's helps; until
// then none is due.
bool MapHelpGenerator::IsGoingToShowHelp() { return false; }

// The steps that let their own press through come with the map's helps;
// until then a shown help refuses every press.
bool MapHelpGenerator::IsInValidPress(MAP_HELP_POSTION_ID) { return isShowingHelp; }

// The help's pointer comes with the map's helps; there is none to reset yet.
void MapHelpGenerator::ResetWalking() {}

// The chain and the helps it starts come with the map's helps; until then
// no help is ever due, so the level list and the key flight go their own way.
void MapHelpGenerator::CheckForHelp() {}
void MapHelpGenerator::CreateHelp(MAP_HELP_ID) {}

DISHWOLD_COMPONENT(MapHelpGenerator)
    .field("isShowingHelp", &MapHelpGenerator::isShowingHelp)
    .field("helpId", &MapHelpGenerator::helpId);
