#pragma once
#include <array>
#include <string>

namespace dw {
class Engine;
}

namespace dishwold {

// The gameplay scene of an area: its build index (areas 0 to 4), or the
// content path of the scene kept for its downloaded archive (areas 5 to 7);
// empty when there is none.
std::string AreaScenePath(dw::Engine& engine, int area);

// Opens a sub-level directly once the start-up scene's managers run: sets
// the current area, level and sub-level and asks for the area's gameplay
// scene. False with a message when the tables or the save have no such
// sub-level.
bool OpenLevel(dw::Engine& engine, const std::array<int, 3>& level, std::string& error);

}  // namespace dishwold
