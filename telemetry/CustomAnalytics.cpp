#include "telemetry/CustomAnalytics.hpp"

// The backend client that would carry the request is not part of the game yet.
void CustomAnalytics::CloseSession(bool) {}

DISHWOLD_COMPONENT(CustomAnalytics);
