#pragma once
#include <string>

// File steps the save files share (the game's save, the daily tasks).
namespace save_files {

// Renames `from` to `to`; on failure says why in `error` (when given), as
// "cannot move FROM to TO: REASON", and returns false.
bool Move(const std::string& from, const std::string& to, std::string* error);

}  // namespace save_files
