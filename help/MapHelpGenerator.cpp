#include "help/MapHelpGenerator.hpp"

#include "engine/Registry.hpp"

// The chain that decides on a due help comes with the map's helps; until
// then none is due.
bool MapHelpGenerator::IsGoingToShowHelp() { return false; }

DISHWOLD_COMPONENT(MapHelpGenerator).field("isShowingHelp", &MapHelpGenerator::isShowingHelp);
