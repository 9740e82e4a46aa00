#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// File steps of the save: whole-file replacement that a crash cannot leave
// half written, reading, and setting files aside.
namespace savefile {

// Writes bytes to a temporary file beside `file`, flushes it to disk and
// renames it over `file`, then flushes the folder. False (with `error` set)
// when a step failed; `file` is then as it was.
bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error);

// The whole file; nothing (with `error` set) when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file, std::string* error);

// Renames `from` to `to`, replacing `to`; false (with `error` set) when it failed.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error);

}  // namespace savefile
