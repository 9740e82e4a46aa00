/*
 * Registers RecordingRequest as a component, so templates can name it.
 */
#include "OnlineFixture.hpp"

DISHWOLD_COMPONENT(RecordingRequest);
