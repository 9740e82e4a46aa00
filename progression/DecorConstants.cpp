#include "progression/DecorConstants.hpp"

// The rooms have no texts of their own yet; they join the reload with the rooms.
void DecorConstants::reloadText() {}
