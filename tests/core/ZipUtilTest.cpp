#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "core/ZipUtil.hpp"

namespace {

std::vector<uint8_t> ZlibAtLevel(const std::string& text, int level) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::vector<uint8_t> out(size);
  EXPECT_EQ(compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                      level),
            Z_OK);
  out.resize(size);
  return out;
}

std::string SampleJson(size_t approxBytes) {
  std::string s = "{\"areas\":[";
  for (int i = 0; s.size() < approxBytes; ++i) {
    if (i) s += ',';
    s += "{\"levelStatus\":" + std::to_string(i % 4) + ",\"starValue\":" + std::to_string(i % 3) +
         ",\"name\":\"Café " + std::to_string(i) + "\"}";
  }
  return s + "]}";
}

TEST(ZipUtil, RoundTripsAnyText) {
  const std::vector<std::string> texts = {
      "",
      "a",
      "{\"GAME_COINS\":68,\"GAME_GEMS\":89}",
      "Café crème brûlée",  // Latin accents
      "日本語 한국어",        // CJK and Hangul
      "हिंदी 🍜",             // Devanagari and an emoji
      std::string("with\0nul", 8),
      SampleJson(40000),
  };
  for (const auto& t : texts) {
    EXPECT_EQ(ZipUtil::DecompressToString(ZipUtil::CompressToString(t)), t) << t.substr(0, 40);
    EXPECT_EQ(ZipUtil::Decompress(ZipUtil::Compress(t)), t);
  }
}

TEST(ZipUtil, WritesOneZlibStreamAtLevelNineInPlainBase64) {
  std::string text = SampleJson(5000);
  std::vector<uint8_t> bytes = ZipUtil::Compress(text);
  ASSERT_GE(bytes.size(), 6u);
  EXPECT_EQ(bytes[0], 0x78);
  EXPECT_EQ(bytes[1], 0xDA);  // best compression
  EXPECT_EQ(bytes, ZlibAtLevel(text, 9));
  std::string encoded = ZipUtil::CompressToString(text);
  EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(encoded.size() % 4, 0u);
}

TEST(ZipUtil, ReadsStreamsOfAnyLevel) {
  std::string text = SampleJson(3000);
  for (int level : {0, 1, 6, 9}) {
    std::vector<uint8_t> bytes = ZlibAtLevel(text, level);
    EXPECT_EQ(ZipUtil::DecompressToString(ZipUtil::ToBase64(bytes.data(), bytes.size())), text) << level;
  }
}

TEST(ZipUtil, Base64OfTheStandardVectors) {
  const std::pair<std::string, std::string> cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(ZipUtil::ToBase64(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()), encoded);
    std::vector<uint8_t> back = ZipUtil::FromBase64(encoded);
    EXPECT_EQ(std::string(back.begin(), back.end()), plain);
  }
  std::vector<uint8_t> wrapped = ZipUtil::FromBase64("Zm9v\r\nYmFy\n");
  EXPECT_EQ(std::string(wrapped.begin(), wrapped.end()), "foobar");
}

TEST(ZipUtil, InvalidBase64RaisesTheCodecError) {
  for (const char* bad : {"Zm9v!", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9vY", "=Zg=", "Zg=a", "Zm-v", "Zm9v\xC3\xA9"})
    EXPECT_THROW(ZipUtil::FromBase64(bad), CodecError) << bad;
  EXPECT_THROW(ZipUtil::DecompressToString("not a save!"), CodecError);
}

TEST(ZipUtil, InvalidZlibRaisesTheCodecError) {
  std::string text = SampleJson(2000);
  std::vector<uint8_t> good = ZipUtil::Compress(text);
  std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  std::vector<uint8_t> flipped = good;
  flipped[good.size() / 2] ^= 0x55;
  std::vector<uint8_t> badChecksum = good;
  badChecksum.back() ^= 1;
  const std::vector<std::vector<uint8_t>> cases = {
      {}, {0x78}, {0x1F, 0x8B, 0x08, 0, 0, 0, 0, 0}, {'h', 'e', 'l', 'l', 'o'}, cut, trailing, flipped, badChecksum,
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_THROW(ZipUtil::Decompress(cases[i]), CodecError) << i;
}

TEST(ZipUtil, RefusesToInflateBeyondTheCap) {
  std::string atCap(ZipUtil::kMaxInflatedBytes, 'x');
  EXPECT_EQ(ZipUtil::Decompress(ZipUtil::Compress(atCap)).size(), ZipUtil::kMaxInflatedBytes);
  std::string bomb(ZipUtil::kMaxInflatedBytes + 1, 'x');
  std::vector<uint8_t> small = ZipUtil::Compress(bomb);
  EXPECT_LT(small.size(), 20000u);
  EXPECT_THROW(ZipUtil::Decompress(small), CodecError);
}

TEST(ZipUtil, DamagedUtf8ComesOutAsReplacementCharacters) {
  std::string raw = "ok \xC3 \xE2\x82 \xFF end";
  std::string back = ZipUtil::Decompress(ZipUtil::Compress(raw));
  EXPECT_EQ(back, "ok \xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD end");
}

}  // namespace
