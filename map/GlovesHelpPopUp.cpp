#include "map/GlovesHelpPopUp.hpp"

#include "engine/Registry.hpp"

// The messages and the mitten count come with the help's own work.
void GlovesHelpPopUp::IconClicked(int) {}

DISHWOLD_COMPONENT(GlovesHelpPopUp);
