#include "economy/ShopManager.hpp"

#include <string>

#include "engine/Log.hpp"

// The pages and their grants come with the shop itself.
void ShopManager::OnWatchVideoComplete(int reward) {
  dw::Log::Warning("The shop has no page to pay a video's " + std::to_string(reward));
}
