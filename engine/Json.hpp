#pragma once
#include <nlohmann/json.hpp>

namespace dw {
// Member order is part of every file and wire format the game writes.
using Json = nlohmann::ordered_json;
}  // namespace dw
