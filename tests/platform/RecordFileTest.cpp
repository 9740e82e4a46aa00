/*
 * Tests the binary record format from single fields up to whole files. A Record is filled through
 * chained setters, encoded to bytes, and decoded again with its type, version and field order
 * intact. Decoding must throw RecordError for cut, altered or foreign bytes. The last test builds
 * frames by hand with a correct checksum, so that the checks on the payload itself are reached.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/platform/RecordFile.hpp"
#include "support/EngineFixture.hpp"

namespace fs = std::filesystem;
using dw::Record;
using dw::RecordError;

namespace {

// A sample record shared by the file and damage tests. It mixes empty and filled strings with
// integers.
Record Profile() {
  Record r("PlayerProfile", 1);
  r.SetInt("dataGlobalVersion", 0)
      .SetString("fbid", "")
      .SetString("apple_id", "")
      .SetString("userid", "12345")
      .SetString("secretKeyForDataDeletion", "k-9")
      .SetString("mode", "FB")
      .SetInt("area", 3)
      .SetInt("key", 41)
      .SetInt("level", 7)
      .SetInt("subLevel", 2);
  return r;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(RecordFile, ReadsBackExactlyTheFieldsWritten) {
  Record r("Everything", 7);
  // The values sit at the edges of their kinds, and one field has an empty name. The string passes
  // its length of 8 so that the NUL in its middle does not cut it short.
  r.SetBool("t", true)
      .SetBool("f", false)
      .SetInt("i", std::numeric_limits<int32_t>::min())
      .SetInt64("l", std::numeric_limits<int64_t>::max())
      .SetFloat("nan", std::numeric_limits<float>::quiet_NaN())
      .SetDouble("d", 0.1)
      .SetDouble("neg0", -0.0)
      .SetString("s", std::string("with\0nul", 8))
      .SetString("", "empty name");
  Record back = Record::Decode(r.Encode());
  EXPECT_EQ(back.type(), "Everything");
  EXPECT_EQ(back.version(), 7u);
  // Stops the test on a different count, so that the loop below cannot index past the end of the
  // decoded fields.
  ASSERT_EQ(back.fields().size(), r.fields().size());
  for (size_t i = 0; i < r.fields().size(); ++i) EXPECT_EQ(back.fields()[i].name, r.fields()[i].name);
  EXPECT_TRUE(back.GetBool("t"));
  EXPECT_FALSE(back.GetBool("f"));
  EXPECT_EQ(back.GetInt("i"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(back.GetInt64("l"), std::numeric_limits<int64_t>::max());
  // NaN is unequal to itself and -0.0 equals 0.0, so these fields need isnan and signbit instead
  // of a comparison.
  EXPECT_TRUE(std::isnan(back.GetFloat("nan")));
  EXPECT_EQ(back.GetDouble("d"), 0.1);
  EXPECT_TRUE(std::signbit(back.GetDouble("neg0")));
  EXPECT_EQ(back.GetString("s"), std::string("with\0nul", 8));
  EXPECT_EQ(back.GetString(""), "empty name");
  // Asking for another kind, or a field not there, is an error.
  EXPECT_THROW(back.GetInt("l"), RecordError);
  EXPECT_THROW(back.GetString("missing"), RecordError);
}

TEST(RecordFile, FileRoundTripAndMissingFile) {
  dwtest::TempDir dir;
  fs::path file = dir.path() / "PlayerProfile.txt";
  EXPECT_FALSE(dw::ReadRecordFile(file, "PlayerProfile"));  // no file: no record, no error
  dw::WriteRecordFile(file, Profile());
  auto back = dw::ReadRecordFile(file, "PlayerProfile");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetString("userid"), "12345");
  EXPECT_EQ(back->GetString("mode"), "FB");
  EXPECT_EQ(back->GetInt("subLevel"), 2);
  // A record of another type is an error the caller can catch.
  EXPECT_THROW(dw::ReadRecordFile(file, "GameData"), RecordError);
  // Appending keeps the first record first.
  Record second("PlayerProfile", 1);
  second.SetString("userid", "2");
  // The last argument asks for appending, which leaves two records back to back in the file.
  dw::WriteRecordFile(file, second, true);
  EXPECT_EQ(dw::ReadRecordFile(file, "PlayerProfile")->GetString("userid"), "12345");
  size_t used = 0;
  std::string bytes = ReadAll(file);
  // Decode reports through used how many bytes the first record took, and that is the offset where
  // the second one starts.
  Record::Decode(bytes, &used);
  EXPECT_EQ(Record::Decode(std::string_view(bytes).substr(used)).GetString("userid"), "2");
  // Missing parent folders are not created; writing there is an error.
  EXPECT_THROW(dw::WriteRecordFile(dir.path() / "no" / "such" / "folder", Profile()), RecordError);
}

TEST(RecordFile, EveryTruncationAndEveryFlippedByteIsRefused) {
  std::string bytes = Profile().Encode();
  for (size_t n = 0; n < bytes.size(); ++n)
    EXPECT_THROW(Record::Decode(std::string_view(bytes).substr(0, n)), RecordError) << n;
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::string damaged = bytes;
    // XOR with a value other than zero changes every byte for certain: 'D', 0x44, becomes 0x1e.
    // The loop covers the header and checksum as well as the payload.
    damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
    EXPECT_THROW(Record::Decode(damaged), RecordError) << i;
  }
}

TEST(RecordFile, ForeignAndHostileFilesAreErrors) {
  dwtest::TempDir dir;
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The header is the four letters, a four-byte format number and a four-byte payload length, low
  // byte first. The explicit size of 12 keeps the NUL bytes.
  std::string huge("DWRC\x01\x00\x00\x00\xff\xff\xff\xff", 12);
  std::string future("DWRC\x02\x00\x00\x00\x00\x00\x00\x00", 12);
  // An empty file is an error here, unlike a missing one, which simply gives no record.
  std::vector<Case> cases = {
      {"empty", ""},
      {"text", "{\"userid\":\"1\"}"},
      {"a length past the limit", huge + std::string(16, '\0')},
      {"a newer format", future + std::string(4, '\0')},
      {"a serialised object of another platform", std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff", 9)},
  };
  for (const auto& c : cases) {
    fs::path file = dir.path() / "f";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_THROW(dw::ReadRecordFile(file, "PlayerProfile"), RecordError) << c.what;
  }
  // Payloads whose checksum holds but whose counts and lengths lie.
  auto frame = [](const std::string& payload) {
    // Writes the low byte first: 1000, or 0x3e8, becomes e8 03 00 00.
    auto u32 = [](uint32_t v) {
      std::string o;
      for (int i = 0; i < 4; ++i) o += static_cast<char>((v >> (8 * i)) & 0xff);
      return o;
    };
    // The checksum covers the payload alone and is appended after it.
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(payload.data()), static_cast<uInt>(payload.size()));
    return std::string("DWRC\x01\x00\x00\x00", 8) + u32(static_cast<uint32_t>(payload.size())) + payload +
           u32(static_cast<uint32_t>(crc));
  };
  // Takes ints because a value such as 0xe8 may not fit a signed char, and a braced list refuses
  // such a narrowing.
  auto bytes = [](std::initializer_list<int> v) {
    std::string o;
    for (int b : v) o += static_cast<char>(b);
    return o;
  };
  // The payload starts with a two-byte name length, the type name "T" and a four-byte version of
  // 1. A four-byte field count follows, then for each field its name length, name, kind byte and
  // value.
  std::string head = bytes({1, 0, 'T', 1, 0, 0, 0});
  // The string claims 1000 bytes, but only three follow.
  std::string longText = head + bytes({1, 0, 0, 0, 1, 0, 's', 6, 0xe8, 3, 0, 0, 'a', 'b', 'c'});
  // Five fields are announced and one is present.
  std::string tooManyFields = head + bytes({5, 0, 0, 0, 1, 0, 'b', 1, 1});
  // A bool stored as 7 is refused, as only 0 and 1 are proper values.
  std::string badBool = head + bytes({1, 0, 0, 0, 1, 0, 'b', 1, 7});
  std::string badTag = head + bytes({1, 0, 0, 0, 1, 0, 'b', 0x63, 1});
  // Two fields share the name "b", which would make a lookup by name ambiguous.
  std::string repeated = head + bytes({2, 0, 0, 0, 1, 0, 'b', 1, 1, 1, 0, 'b', 1, 0});
  // No fields are announced, yet two bytes remain after the count.
  std::string leftover = head + bytes({0, 0, 0, 0, 'z', 'z'});
  for (const auto& payload : {longText, tooManyFields, badBool, badTag, repeated, leftover})
    EXPECT_THROW(Record::Decode(frame(payload)), RecordError);
  // The counterpart with nothing wrong in it: it decodes, so the refusals above come from the
  // altered bytes and not from a mistake in the hand-built frame.
  std::string fine = head + bytes({1, 0, 0, 0, 1, 0, 'b', 1, 1});
  EXPECT_TRUE(Record::Decode(frame(fine)).GetBool("b"));
}
