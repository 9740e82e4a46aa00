#pragma once
#include <string>

namespace dw {
class Engine;
}

namespace dishwold {

// Opens a decoration room directly, as the map's room card does: the screen
// state of the rooms, the room's listener and its saved node, then its
// scene. False with a message when the room has no scene.
bool OpenRoom(dw::Engine& engine, int room, std::string& error);

}  // namespace dishwold
