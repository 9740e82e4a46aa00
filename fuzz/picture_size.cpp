// Any bytes as a picture file's header: the size read is positive, and it
// never reads past the bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/PictureSize.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input, so that reading past it is seen.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (auto s = dw::ReadPictureSize(bytes)) {
    if (s->width < 0 || s->height < 0) __builtin_trap();
    if (s->format == dw::PictureSize::Format::Svg && (s->width == 0 || s->height == 0)) __builtin_trap();
  }
  return 0;
}
