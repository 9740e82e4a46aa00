/*
 * Renames save files and unpacks compressed ones, handing back a failed rename or unpacking as a
 * result and a text, not as an exception.
 */
#include "data/SaveFiles.hpp"

#include <exception>
#include <filesystem>

#include "core/ZipUtil.hpp"
#include "engine/platform/Files.hpp"

namespace save_files {

bool Move(const std::string& from, const std::string& to, std::string* error) {
  // With an error_code, rename reports a failure here instead of throwing.
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec && error) *error = "cannot move " + from + " to " + to + ": " + ec.message();
  return !ec;
}

// `why` must not be null, as the catch below writes through it.
std::optional<std::string> ReadCompressed(const std::string& path, uint64_t maxBytes, const char* kind,
                                          std::string* why) {
  std::optional<std::string> encoded = dw::ReadFileBytes(path, why, maxBytes);
  if (!encoded) return std::nullopt;
  try {
    return ZipUtil::DecompressToString(*encoded);
  } catch (const std::exception& e) {
    *why = std::string("not a compressed ") + kind + ": " + e.what();
    return std::nullopt;
  }
}

}  // namespace save_files
