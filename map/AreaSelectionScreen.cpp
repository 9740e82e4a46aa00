#include "map/AreaSelectionScreen.hpp"

#include "engine/Registry.hpp"

// The scrolling comes with the card strip itself.
void AreaSelectionScreen::SelectArea() {}

DISHWOLD_COMPONENT(AreaSelectionScreen);
