// The codec of the save file and the cloud copy (Base64 of a zlib stream of
// UTF-8 text): decoding any text ends in valid UTF-8 within the inflate limit
// or in a CodecError, and encoding reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.hpp"
#include "core/ZipUtil.hpp"

namespace {

void ExpectText(const std::string& text) {
  if (!fuzz::IsUtf8(text) || text.size() > ZipUtil::kMaxInflatedBytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  // As the text of a save file.
  try {
    ExpectText(ZipUtil::DecompressToString(in));
  } catch (const CodecError&) {
  }
  // As the zlib stream inside it.
  try {
    ExpectText(ZipUtil::Decompress(data, size));
  } catch (const CodecError&) {
  }
  // Base64 carries any bytes.
  const std::string base64 = ZipUtil::ToBase64(data, size);
  if (ZipUtil::FromBase64(base64) != std::vector<uint8_t>(data, data + size)) __builtin_trap();
  // Valid text survives the whole codec.
  if (fuzz::IsUtf8(in)) {
    const std::string text(in);
    if (ZipUtil::DecompressToString(ZipUtil::CompressToString(text)) != text) __builtin_trap();
  }
  return 0;
}
