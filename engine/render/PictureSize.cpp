/*
 * Reads a picture's format and pixel size from its leading bytes or opening tag without decoding
 * the image. ReadPictureSize picks the parser by signature, or by a first "<" for SVG, and each
 * parser returns nothing when the header is cut short or malformed. The binary readers do not
 * check bounds themselves, so their callers do so first.
 */
#include "engine/render/PictureSize.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace dw {

namespace {

uint32_t Big32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

uint32_t Big16(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1]));
}

std::optional<PictureSize> Png(std::string_view b) {
  // Signature, then the IHDR chunk: length 13, "IHDR", width, height.
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
  // The signature takes 8 bytes and the chunk's length and name 8 more, so the width starts at 16
  // and the height at 20.
  return PictureSize{PictureSize::Format::Png, Big32(b, 16), Big32(b, 20)};
}

// Walks from segment to segment until a frame header, the one that holds the size.
std::optional<PictureSize> Jpeg(std::string_view b) {
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[i]) != 0xFF) return std::nullopt;
    const unsigned char marker = static_cast<unsigned char>(b[i + 1]);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // These markers stand alone, with no length field after them.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame header before the data
    const uint32_t length = Big16(b, i + 2);
    if (length < 2) return std::nullopt;
    // C4, C8 and CC lie inside the frame range but do not mark frame headers.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7 || i + 9 > b.size()) return std::nullopt;
      // The height is stored before the width.
      return PictureSize{PictureSize::Format::Jpeg, Big16(b, i + 7), Big16(b, i + 5)};
    }
    // The length counts its own two bytes but not the marker's: from 2, a length of 16 leads to
    // 20.
    i += 2 + length;
  }
  return std::nullopt;
}

// A length attribute in pixels ("80", "80px"); other units give nothing.
std::optional<double> Pixels(std::string_view v) {
  // strtod needs a terminated string, which a view does not promise.
  std::string text(v);
  char* end = nullptr;
  double d = std::strtod(text.c_str(), &end);
  std::string_view unit(end, static_cast<size_t>(text.c_str() + text.size() - end));
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
  if (end == text.c_str() || !(unit.empty() || unit == "px") || !std::isfinite(d) || d <= 0) return std::nullopt;
  return d;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // White space must come before the name, so "stroke-width" is not taken for "width".
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
    size_t close = tag.find(tag[p], p + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return tag.substr(p + 1, close - p - 1);
  }
  return std::nullopt;
}

std::optional<PictureSize> Svg(std::string_view b) {
  size_t open = b.find("<svg");
  if (open == std::string_view::npos || open > 65536) return std::nullopt;
  size_t close = b.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view tag = b.substr(open + 4, close - open - 4);
  std::optional<double> w, h;
  if (auto v = Attribute(tag, "width")) w = Pixels(*v);
  if (auto v = Attribute(tag, "height")) h = Pixels(*v);
  // The viewBox fills in whichever side is missing or not in pixels: width="100%" with viewBox="0
  // 0 24 12" gives a width of 24.
  if ((!w || !h) && Attribute(tag, "viewBox")) {
    std::string box(*Attribute(tag, "viewBox"));
    for (char& c : box)
      if (c == ',') c = ' ';
    const char* p = box.c_str();
    char* end = nullptr;
    double numbers[4];
    int n = 0;
    for (; n < 4; ++n) {
      numbers[n] = std::strtod(p, &end);
      if (end == p) break;
      p = end;
    }
    if (n == 4 && std::isfinite(numbers[2]) && std::isfinite(numbers[3]) && numbers[2] > 0 && numbers[3] > 0) {
      if (!w) w = numbers[2];
      if (!h) h = numbers[3];
    }
  }
  // The upper limit keeps the conversion to integers below in range.
  if (!w || !h || *w > 1e9 || *h > 1e9) return std::nullopt;
  // Rounded up, so a width of 12.2 counts as 13 and a fraction never becomes 0.
  return PictureSize{PictureSize::Format::Svg, static_cast<int64_t>(std::ceil(*w)), static_cast<int64_t>(std::ceil(*h))};
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::string_view bytes) {
  if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return Png(bytes);
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF") return Jpeg(bytes);
  // A byte order mark and leading white space are passed over only to find the first character;
  // Svg still searches the whole text.
  size_t start = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (start < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[start]))) ++start;
  if (bytes.substr(start, 1) == "<") return Svg(bytes);
  return std::nullopt;
}

}  // namespace dw
