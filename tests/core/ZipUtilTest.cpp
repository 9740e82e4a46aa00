/*
 * Exercises compression at three layers: zlib streams as bytes, the same streams as Base64 text,
 * and zip archives on disk. Reference streams come straight from zlib and one archive is built
 * with libzip by hand, so the helper is also measured against results it did not produce itself.
 * The in-memory tests expect CodecError for input that cannot be decoded. The archive tests need a
 * data folder, so they run on a fixture, and they expect dw::PlatformError instead.
 */
#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CoreFixture.hpp"
#include "core/ZipUtil.hpp"
#include "engine/platform/PlatformError.hpp"

namespace {

// The size variable has two roles: compress2 reads it as the room in the buffer and overwrites it
// with the bytes written. The buffer must therefore start at the worst case from compressBound and
// may be cut down only after the call.
std::vector<uint8_t> ZlibAtLevel(const std::string& text, int level) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::vector<uint8_t> out(size);
  EXPECT_EQ(compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                      level),
            Z_OK);
  out.resize(size);
  return out;
}

// The size is a lower bound: entries are added until the text reaches it, then the closing
// brackets follow, so the result is somewhat longer. Entry 5 gets levelStatus 1 (5 % 4) and
// starValue 2 (5 % 3). The accented name puts a multi-byte character into every entry.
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
  // The text with a NUL passes its length, 4 + 1 + 3 = 8, because a string built from the bare
  // literal would end at the NUL and the case would test nothing.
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
  // Six bytes are the two header bytes plus the four-byte checksum that frame a zlib stream. The
  // assertion also guards the two index reads below.
  ASSERT_GE(bytes.size(), 6u);
  EXPECT_EQ(bytes[0], 0x78);
  EXPECT_EQ(bytes[1], 0xDA);  // best compression
  // Equality with zlib's own output also rules out a second stream or extra bytes behind the
  // first, which the header bytes alone would not show.
  EXPECT_EQ(bytes, ZlibAtLevel(text, 9));
  std::string encoded = ZipUtil::CompressToString(text);
  // Line breaks and the URL variants '-' and '_' are not in this set, so the text must come out as
  // one unwrapped line.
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
  // The last pair reaches the two symbols that the letters miss: FB FF splits into the six-bit
  // values 62, 63 and 60, which are '+', '/' and '8'.
  const std::pair<std::string, std::string> cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(ZipUtil::ToBase64(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()), encoded);
    std::vector<uint8_t> back = ZipUtil::FromBase64(encoded);
    EXPECT_EQ(std::string(back.begin(), back.end()), plain);
  }
  // Line breaks inside and after the text are skipped, although the encoder writes none.
  std::vector<uint8_t> wrapped = ZipUtil::FromBase64("Zm9v\r\nYmFy\n");
  EXPECT_EQ(std::string(wrapped.begin(), wrapped.end()), "foobar");
}

TEST(ZipUtil, InvalidBase64RaisesTheCodecError) {
  // Covers foreign characters, missing, misplaced or surplus padding, and data after padding.
  // "Zm9vY" leaves one symbol over, and its six bits cannot fill a byte.
  for (const char* bad : {"Zm9v!", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9vY", "=Zg=", "Zg=a", "Zm-v", "Zm9v\xC3\xA9"})
    EXPECT_THROW(ZipUtil::FromBase64(bad), CodecError) << bad;
  EXPECT_THROW(ZipUtil::DecompressToString("not a save!"), CodecError);
}

TEST(ZipUtil, InvalidZlibRaisesTheCodecError) {
  std::string text = SampleJson(2000);
  std::vector<uint8_t> good = ZipUtil::Compress(text);
  // Half a stream has a valid header but no end, so reaching the end of the input must not count
  // as success.
  std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  std::vector<uint8_t> flipped = good;
  flipped[good.size() / 2] ^= 0x55;
  std::vector<uint8_t> badChecksum = good;
  // The last byte belongs to the checksum. All the data still inflates correctly, and only the
  // final comparison can reject this stream.
  badChecksum.back() ^= 1;
  const std::vector<std::vector<uint8_t>> cases = {
      {}, {0x78}, {0x1F, 0x8B, 0x08, 0, 0, 0, 0, 0}, {'h', 'e', 'l', 'l', 'o'}, cut, trailing, flipped, badChecksum,
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_THROW(ZipUtil::Decompress(cases[i]), CodecError) << i;
}

TEST(ZipUtil, RefusesToInflateBeyondTheCap) {
  // The cap is inclusive: exactly kMaxInflatedBytes passes and one byte more throws.
  std::string atCap(ZipUtil::kMaxInflatedBytes, 'x');
  EXPECT_EQ(ZipUtil::Decompress(ZipUtil::Compress(atCap)).size(), ZipUtil::kMaxInflatedBytes);
  std::string bomb(ZipUtil::kMaxInflatedBytes + 1, 'x');
  std::vector<uint8_t> small = ZipUtil::Compress(bomb);
  // A long run of one letter packs into very little, so the limit has to count the bytes coming
  // out; the input size says nothing about them.
  EXPECT_LT(small.size(), 20000u);
  EXPECT_THROW(ZipUtil::Decompress(small), CodecError);
}

TEST(ZipUtil, DamagedUtf8ComesOutAsReplacementCharacters) {
  // C3 lacks its second byte, E2 82 lacks its third, and FF can never occur in UTF-8. Each damaged
  // sequence gives one U+FFFD, so the two bytes E2 82 become a single mark.
  std::string raw = "ok \xC3 \xE2\x82 \xFF end";
  std::string back = ZipUtil::Decompress(ZipUtil::Compress(raw));
  EXPECT_EQ(back, "ok \xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD end");
}

}  // namespace

namespace {

class ZipFilesTest : public CoreFixture {
 protected:
  // Parent folders are created first, so a name may contain slashes. The temporary stream closes
  // at the end of its statement, which puts the text on disk before the path is returned.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto p = dataDir() / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

TEST_F(ZipFilesTest, ZipThenUnzipGivesTheFilesBack) {
  auto a = Write("src/Version.json", "{\"version\":6}");
  auto b = Write("src/deep/sprites.bin", std::string("\x01\x02\x00\x03", 4));
  ZipUtil::Zip(dataDir() / "area5.zip", {a, b});
  auto target = dataDir() / "Cafe6";
  // A file already in the target must be gone afterwards: unzipping replaces the folder instead of
  // merging into it. The entries carry bare file names, so src/deep/sprites.bin arrives directly
  // under the target.
  Write("Cafe6/old.txt", "from before");
  ZipUtil::Unzip(dataDir() / "area5.zip", target);
  EXPECT_EQ(Read(target / "Version.json"), "{\"version\":6}");
  EXPECT_EQ(Read(target / "sprites.bin"), std::string("\x01\x02\x00\x03", 4));
  EXPECT_FALSE(std::filesystem::exists(target / "old.txt"));
}

TEST_F(ZipFilesTest, FailuresPassToTheCaller) {
  EXPECT_THROW(ZipUtil::Unzip(dataDir() / "missing.zip", dataDir() / "out"), dw::PlatformError);
  Write("broken.zip", "PK\x03\x04 not really");
  EXPECT_THROW(ZipUtil::Unzip(dataDir() / "broken.zip", dataDir() / "out"), dw::PlatformError);
  EXPECT_THROW(ZipUtil::Zip(dataDir() / "x.zip", {dataDir() / "no-such-file"}), dw::PlatformError);
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "x.zip"));
  // Folders are dropped from entry names, so these two files would both become same.txt and the
  // archive is refused.
  auto a = Write("one/same.txt", "1");
  auto b = Write("two/same.txt", "2");
  EXPECT_THROW(ZipUtil::Zip(dataDir() / "y.zip", {a, b}), dw::PlatformError);
}

TEST_F(ZipFilesTest, AnEntryThatClimbsOutIsRefusedAndNothingIsWritten) {
  auto zipPath = dataDir() / "evil.zip";
  int code = 0;
  zip_t* z = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  static const char kBody[] = "gotcha";
  // The final 0 tells libzip not to free the buffer. The bytes are read as late as zip_close, so
  // they must live until then, which the static array ensures. The size leaves out the terminating
  // NUL.
  zip_source_t* src = zip_source_buffer(z, kBody, sizeof kBody - 1, 0);
  ASSERT_GE(zip_file_add(z, "../escaped.txt", src, 0), 0);
  ASSERT_EQ(zip_close(z), 0);
  EXPECT_THROW(ZipUtil::Unzip(zipPath, dataDir() / "area"), dw::PlatformError);
  // From the target folder "area", the entry name resolves to escaped.txt directly in the data
  // folder. The target itself must not be left behind either.
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "escaped.txt"));
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "area"));
}

}  // namespace
