#pragma once
#include <string>

#include "data/GAME_DATA.hpp"

// The compact JSON text of a save record, character for character as
// GAME_DATA::getJsonObject().dump() writes it, but written straight from the
// record: building the document of a late game costs several times more
// than the rest of a save. A test holds the two texts equal.
std::string SaveText(const GAME_DATA& record);
