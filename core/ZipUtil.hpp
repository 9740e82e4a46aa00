#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Raised for text that is not valid Base64, bytes that are not a valid zlib
// stream, or a stream that inflates beyond the size cap.
class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text codec of the game's stored and transmitted JSON: UTF-8, one zlib
// stream at level 9, and for the text form standard Base64 without breaks.
class ZipUtil {
 public:
  // Nothing inflates beyond this, so a hostile save or gift cannot exhaust memory.
  static constexpr size_t kMaxInflatedBytes = size_t{8} << 20;

  static std::string CompressToString(std::string_view text);
  static std::string DecompressToString(std::string_view data);
  static std::vector<uint8_t> Compress(std::string_view text);
  static std::string Decompress(const std::vector<uint8_t>& bytes);
  static std::string Decompress(const uint8_t* bytes, size_t size);

  // Unpacks a zip archive into a folder (replacing what the folder held),
  // keeping the archive's relative paths. Throws dw::PlatformError when the
  // archive cannot be read or holds an entry that would land outside the folder.
  static void Unzip(const std::filesystem::path& zipFilePath, const std::filesystem::path& location);
  // Packs the files (each under its own name) into a new archive; throws dw::PlatformError.
  static void Zip(const std::filesystem::path& zipFileName, const std::vector<std::filesystem::path>& files);

  // Standard Base64 (RFC 4648); decoding skips line breaks and blanks.
  static std::string ToBase64(const uint8_t* bytes, size_t size);
  static std::vector<uint8_t> FromBase64(std::string_view text);
};
