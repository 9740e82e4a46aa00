#include "economy/FortuneWheel.hpp"

#include "engine/Registry.hpp"

// What the wheel does next (another spin, its own panel) comes with the wheel's screen.
void FortuneWheel::AfterReceivingReward(bool) {}
void FortuneWheel::Awake() { Instance = this; }
// Closing the wheel comes with the wheel screen itself.
void FortuneWheel::CloseWheel() {}
// The wheel's looks and the bar's buttons come with the wheel screen itself.
void FortuneWheel::OpenSpinWheel() {}
void FortuneWheel::ActivateHud() {}

// The wheel's art and its animation come with the wheel screen itself.
dw::Routine FortuneWheel::AnimateSpinWheel(bool) { co_return; }

DISHWOLD_COMPONENT(FortuneWheel);
