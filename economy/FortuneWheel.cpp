#include "economy/FortuneWheel.hpp"

#include "engine/Registry.hpp"

// What the wheel does next (another spin, its own panel) comes with the wheel's screen.
void FortuneWheel::AfterReceivingReward(bool) {}

DISHWOLD_COMPONENT(FortuneWheel);
