#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

// The bonus level's premium button, on the result and on its close
// confirmation, pulses while it is shown: to 1.05 and back, a second a
// beat. `pulsing` is true while it runs, so showing the screen again starts
// no second pulse. Both are members of the component the routine runs on,
// which stops the routine when it goes.
dw::Routine PulseIapButton(const dw::Ref<dw::GameObject>& button, bool& pulsing);
