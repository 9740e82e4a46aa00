#include "map/Toaster.hpp"

#include "engine/Log.hpp"

// Until the toast panel exists the message goes to the log, so it is not lost.
void Toaster::ShowToastMessage(const std::string& text) { dw::Log::Info("Toast: " + text); }

DISHWOLD_COMPONENT(Toaster);
