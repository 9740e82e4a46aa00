#pragma once
#include <array>
#include <string>

namespace dw {
class Engine;
}

namespace dishwold {

// Writes a game that has come as far as level `progress[1]` of area
// `progress[0]` (both from 0) into the loaded save: every sub-level of the
// areas before it and of the levels before that level is won with its star
// (and so its mitten), through GameData's own setters, the reached areas'
// card unlocks count as shown, and the save is written. False with a message
// when the tables or the save have no such level.
bool WinProgress(dw::Engine& engine, const std::array<int, 2>& progress, std::string& error);

}  // namespace dishwold
