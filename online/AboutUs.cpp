#include "online/AboutUs.hpp"

#include "engine/Registry.hpp"

void AboutUs::OnEnable() { Instance = this; }

// The wipe comes with the about panel's deletion screens.
void AboutUs::OnDeleteSucessFull() {}

DISHWOLD_COMPONENT(AboutUs);
