#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

// The size a picture file declares, read from its header before anything is
// decoded: the decoder allocates width x height pixels up front, so a small
// file can claim a picture of gigabytes.
struct PictureSize {
  enum class Format { Png, Jpeg, Svg };
  Format format = Format::Png;
  int64_t width = 0;
  int64_t height = 0;
};

// Nothing when the bytes are no PNG, JPEG or SVG picture or declare no size.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes);

// Pictures larger than this are refused (8192 on a side, 32 million pixels:
// 128 MiB decoded; any texture of the game is far smaller).
inline constexpr int64_t kMaxPictureSide = 8192;
inline constexpr int64_t kMaxPicturePixels = int64_t{8192} * 4096;
// A picture file itself is never this large.
inline constexpr uint64_t kMaxPictureFileBytes = uint64_t{64} << 20;

}  // namespace dw
