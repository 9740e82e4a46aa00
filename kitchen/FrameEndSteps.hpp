#pragma once
#include <functional>

#include "engine/Routine.hpp"

// The routine that drives one unit of a multi-unit machine (a bowl, a pot, a
// griddle, a juicer cup): it steps the unit at the end of the frame it starts
// in, then at every later frame end while the unit still works. Stepping at
// frame ends keeps a unit's change of state out of the frame's own updates.
dw::Routine StepAtFrameEnds(std::function<void()> step, std::function<bool()> working);
