/*
 * Registers three components with the engine; UIState also exposes its logView field.
 */
#include "core/UIState.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(UIState).field("logView", &UIState::logView);
DISHWOLD_COMPONENT(InputSystemWarning);
DISHWOLD_COMPONENT(TestCompression);
