#pragma once
#include <cstdint>
#include <optional>
#include <string>

// File steps the save files share (the game's save, the daily tasks).
namespace save_files {

// Renames `from` to `to`; on failure says why in `error` (when given), as
// "cannot move FROM to TO: REASON", and returns false.
bool Move(const std::string& from, const std::string& to, std::string* error);

// The text of a compressed save file of at most `maxBytes`; nothing when it
// cannot be read (the reader's reason in `why`) or is no compressed text
// ("not a compressed KIND: REASON").
std::optional<std::string> ReadCompressed(const std::string& path, uint64_t maxBytes, const char* kind,
                                          std::string* why);

}  // namespace save_files
