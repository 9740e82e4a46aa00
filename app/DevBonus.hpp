#pragma once
#include <string>

namespace dw {
class Engine;
}

namespace dishwold {

// Opens the bonus level directly, as the map's bonus pop-up does: the premium
// switch, the screen state of the bonus level, then its scene. False with a
// message when there is no bonus scene.
bool OpenBonus(dw::Engine& engine, bool premium, std::string& error);

}  // namespace dishwold
