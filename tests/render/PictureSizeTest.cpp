/*
 * Builds picture files by hand, as bare headers with no pixel data behind them, and checks what is
 * read from those bytes. The first test hands byte strings straight to ReadPictureSize. The second
 * writes such headers to disk as sprites, so the request goes through the content roots and the
 * sprite library, and the log then tells why each picture was refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.hpp"
#include "engine/render/PictureSize.hpp"

namespace {

using dw::PictureSize;

// Most significant byte first, the order in which PNG stores its integers: 13 becomes 00 00 00 0D.
std::string Be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A PNG signature and header chunk; nothing after it decodes.
std::string PngHeader(uint32_t w, uint32_t h) {
  // The explicit lengths keep the NUL bytes, at which a string made from a bare literal would end.
  // 13 counts the chunk's data: 4 bytes of width, 4 of height and these 5.
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) + std::string("\x08\x06\0\0\0", 5) +
         Be32(0);
}

// A JPEG start with an application segment before the frame header.
std::string JpegHeader(uint16_t w, uint16_t h) {
  std::string b = "\xFF\xD8\xFF\xE0";
  // The segment's length field, 0x0010, counts itself but not the marker, so skipping 16 bytes
  // from here lands exactly on the FF C0 below.
  b += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
  b += "\xFF\xC0";
  b += std::string("\x00\x11\x08", 3);
  // A JPEG frame header holds the height before the width, high byte first: 640 is 02 80.
  b += {static_cast<char>(h >> 8), static_cast<char>(h), static_cast<char>(w >> 8), static_cast<char>(w)};
  b += std::string(12, '\x01');
  return b;
}

TEST(PictureSizeTest, HeadersOfThePictureKinds) {
  struct Case {
    const char* name;
    std::string bytes;
    PictureSize::Format format;
    int64_t width, height;
  };
  // The huge entries succeed because the reader reports a size and leaves limits to its caller.
  // The view box width of 120.5 has to come out as 121, not cut to 120.
  const Case cases[] = {
      {"png", PngHeader(64, 32), PictureSize::Format::Png, 64, 32},
      {"huge png", PngHeader(16000, 16000), PictureSize::Format::Png, 16000, 16000},
      {"jpeg", JpegHeader(640, 480), PictureSize::Format::Jpeg, 640, 480},
      {"svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40px">)", PictureSize::Format::Svg, 80, 40},
      {"svg view box", "<?xml version=\"1.0\"?>\n<svg viewBox=\"0 0 120.5 30\">", PictureSize::Format::Svg, 121, 30},
      {"huge svg", R"(<svg width="20000" height="20000">)", PictureSize::Format::Svg, 20000, 20000},
  };
  for (const Case& c : cases) {
    auto size = dw::ReadPictureSize(c.bytes);
    ASSERT_TRUE(size) << c.name;
    EXPECT_EQ(size->format, c.format) << c.name;
    EXPECT_EQ(size->width, c.width) << c.name;
    EXPECT_EQ(size->height, c.height) << c.name;
  }
  // The shortened PNG ends after 8 + 4 + 4 + 4 bytes, right behind its width, so the height is
  // absent. The JPEG reaches its scan marker without a frame header, and 1e300 does not fit an
  // int64_t.
  for (const std::string& bad : {std::string(), std::string("GIF89a"), PngHeader(1, 1).substr(0, 20),
                                 std::string("\xFF\xD8\xFF\xDA\x00\x02", 6), std::string("<svg width=\"10%\">"),
                                 std::string("<svg>"), std::string("<svg width=\"1e300\" height=\"1\">")})
    EXPECT_FALSE(dw::ReadPictureSize(bad)) << bad;
}

class PictureLimitTest : public rendertest::RenderTest {};

TEST_F(PictureLimitTest, PicturesPastTheLimitAreRefusedBeforeTheyAreDecoded) {
  const auto root = dataDir() / "content";
  std::filesystem::create_directories(root / "sprites");
  std::ofstream(root / "sprites" / "Huge.png", std::ios::binary) << PngHeader(16000, 16000);
  // Long on one side alone: 65000 x 2 is just 130000 pixels in all, against 256 million for Huge.
  std::ofstream(root / "sprites" / "Long.jpg", std::ios::binary) << JpegHeader(65000, 2);
  std::ofstream(root / "sprites" / "Wide.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40000" height="10"></svg>)";
  engine().content().AddRoot(FixtureContent());
  engine().content().AddRoot(root);
  auto& sprites = render().sprites();
  for (const char* name : {"Huge", "Long", "Wide"}) {
    EXPECT_FALSE(sprites.Get(name).found) << name;
  }
  // The message matters as much as the refusal: these headers have no pixels to decode, so a
  // failed decode would leave the sprite not found as well.
  EXPECT_TRUE(log().Contains("Huge.png: it is 16000x16000 pixels, more than a picture may have")) << log().Dump();
  EXPECT_TRUE(log().Contains("Long.jpg: it is 65000x2 pixels")) << log().Dump();
  EXPECT_TRUE(log().Contains("Wide.svg: its size must be 1 to 4096 pixels a side")) << log().Dump();
  // Pictures inside the limit still load, an SVG at its declared size.
  EXPECT_EQ(sprites.Get("Tomato").width, 64);
  EXPECT_EQ(sprites.Get("Star").width, 80);
}

}  // namespace
