/*
 * Gives a fuzz target a scratch folder on disk, a log sink that drops every message, and a strict
 * UTF-8 check. The folder is made at the first call of Scratch and shared by later inputs, so a
 * target must reset its own files between runs.
 */
#pragma once
// Shared by the fuzz targets: a scratch folder of the process and a quiet log.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Log.hpp"

namespace fuzz {

// A folder of this process, removed when it ends.
inline const std::filesystem::path& Scratch(const char* name) {
  struct Folder {
    std::filesystem::path path;
    explicit Folder(const char* n)
        : path(std::filesystem::temp_directory_path() / (std::string("dishwold-fuzz-") + n + "-" +
                                                         std::to_string(::getpid()))) {
      // Clears what an earlier process with the same id may have left.
      std::filesystem::remove_all(path);
      std::filesystem::create_directories(path);
    }
    ~Folder() {
      // The error code keeps a failed removal from throwing out of the destructor.
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  // Made once: a later call with another name still gets the first folder.
  static const Folder folder(name);
  return folder.path;
}

inline void QuietLog() {
  dw::Log::SetSink([](dw::LogLevel, std::string_view) {});
}

// Whether the text is well-formed UTF-8.
inline bool IsUtf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  size_t i = 0, n = s.size();
  while (i < n) {
    unsigned char c = p[i];
    size_t len;
    // Bounds of the second byte, narrowed below to refuse overlong forms, surrogates and values
    // above U+10FFFF: E0 80 80 fails because 80 is below A0.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c == 0xE0) len = 3, lo = 0xA0;
    else if (c >= 0xE1 && c <= 0xEC) len = 3;
    else if (c == 0xED) len = 3, hi = 0x9F;
    else if (c >= 0xEE && c <= 0xEF) len = 3;
    else if (c == 0xF0) len = 4, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) len = 4;
    else if (c == 0xF4) len = 4, hi = 0x8F;
    else return false;
    // The length is tested first, so a cut-off sequence is refused before its missing bytes are
    // read.
    if (i + len > n || p[i + 1] < lo || p[i + 1] > hi) return false;
    for (size_t k = 2; k < len; ++k)
      if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
    i += len;
  }
  return true;
}

}  // namespace fuzz
