/*
 * Registers Probe with the engine, making four fields and three methods reachable by string name.
 */
#include "Probe.hpp"

DISHWOLD_COMPONENT(Probe)
    .field("label", &Probe::label)
    .field("other", &Probe::other)
    .field("speed", &Probe::speed)
    .field("points", &Probe::points)
    .method("Ping", &Probe::Ping)
    .method("Count", &Probe::Count)
    .method("Say", &Probe::Say);
