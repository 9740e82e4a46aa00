/*
 * Turns text into a zlib stream and back, optionally wrapped in Base64, and packs or unpacks zip
 * archives on disk. CompressToString chains Compress and ToBase64; DecompressToString chains
 * FromBase64 and Decompress, whose output passes through ValidUtf8 last. Both Base64 directions
 * rest on kAlphabet, from which the lookup table kDecode is built at compile time. The codec
 * reports failures as CodecError, the archive methods as dw::PlatformError. Nothing is remembered
 * between calls.
 */
#include "core/ZipUtil.hpp"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "engine/Engine.hpp"
#include "engine/platform/PlatformError.hpp"
#include "engine/platform/PlatformModule.hpp"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a byte to its 6-bit value (0 to 63) or to a negative marker: -1 for a foreign character, -2
// for '=', -3 for a blank. Since only the markers are negative, FromBase64 can test four
// characters with one sign check.
constexpr std::array<int8_t, 256> DecodeTable() {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = -1;
  // Stops at 64 because kAlphabet has a 65th element, the terminating zero.
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  t['='] = -2;
  for (unsigned char blank : {' ', '\t', '\r', '\n'}) t[blank] = -3;
  return t;
}
constexpr auto kDecode = DecodeTable();

// Invalid UTF-8 sequences become U+FFFD, so what comes out is always valid text.
std::string ValidUtf8(std::string bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  // Length of the well-formed sequence starting at `at`, 0 when there is none.
  auto sequenceLength = [&](size_t at) -> size_t {
    unsigned char c = p[at];
    if (c < 0x80) return 1;
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms. lo and hi narrow
    // the second byte alone: after 0xE0 and 0xF0 they shut out overlong forms, after 0xED
    // surrogates, after 0xF4 code points above U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c == 0xE0) len = 3, lo = 0xA0;
    else if (c >= 0xE1 && c <= 0xEC) len = 3;
    else if (c == 0xED) len = 3, hi = 0x9F;
    else if (c >= 0xEE && c <= 0xEF) len = 3;
    else if (c == 0xF0) len = 4, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) len = 4;
    else if (c == 0xF4) len = 4, hi = 0x8F;
    else return 0;
    if (at + 1 >= n || p[at + 1] < lo || p[at + 1] > hi) return 0;
    for (size_t k = 2; k < len; ++k)
      if (at + k >= n || p[at + k] < 0x80 || p[at + k] > 0xBF) return 0;
    return len;
  };
  // Most texts are valid throughout: then nothing is copied.
  size_t i = 0;
  while (i < n) {
    // Runs of ASCII, eight bytes at a time.
    while (i + 8 <= n) {
      uint64_t word;
      std::memcpy(&word, p + i, 8);
      // The mask picks the top bit of each of the eight bytes, so any non-ASCII byte ends the run
      // and is examined by sequenceLength.
      if (word & 0x8080808080808080ull) break;
      i += 8;
    }
    // The run above may have ended exactly at n, and sequenceLength reads p[i] without checking
    // it.
    if (i >= n) break;
    size_t len = sequenceLength(i);
    if (len == 0) break;
    i += len;
  }
  if (i == n) return bytes;
  std::string out(bytes, 0, i);
  while (i < n) {
    size_t len = sequenceLength(i);
    if (len == 0) {
      // One mark stands for the whole broken run: 41 E2 82 41 becomes 'A', U+FFFD, 'A', because 82
      // is skipped together with E2.
      out += "\xEF\xBF\xBD";
      // Skip the lead byte and any continuation bytes that belong to it.
      ++i;
      while (i < n && p[i] >= 0x80 && p[i] <= 0xBF && sequenceLength(i) == 0) ++i;
    } else {
      out.append(bytes, i, len);
      i += len;
    }
  }
  return out;
}

}  // namespace

std::vector<uint8_t> ZipUtil::Compress(std::string_view text) {
  // uLong has only 32 bits on some platforms; half its range leaves room for what compressBound
  // adds to the size.
  if (text.size() > UINT32_MAX / 2) throw CodecError("text too large to compress");
  uLongf bound = compressBound(static_cast<uLong>(text.size()));
  std::vector<uint8_t> out(bound);
  // bound goes in as the buffer's capacity and comes back as the length written, which the resize
  // below relies on.
  int rc = compress2(out.data(), &bound, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                     Z_BEST_COMPRESSION);
  if (rc != Z_OK) throw CodecError("zlib compression failed (" + std::to_string(rc) + ")");
  out.resize(bound);
  return out;
}

std::string ZipUtil::Decompress(const std::vector<uint8_t>& bytes) { return Decompress(bytes.data(), bytes.size()); }

std::string ZipUtil::Decompress(const uint8_t* bytes, size_t size) {
  // avail_in is a 32-bit count, so a larger size would be cut off by the cast below.
  if (size > UINT32_MAX) throw CodecError("compressed data too large");
  z_stream zs;
  // Null allocator fields make zlib use its own allocation functions; inflateInit reads them, so
  // they must be cleared first.
  std::memset(&zs, 0, sizeof zs);
  if (inflateInit(&zs) != Z_OK) throw CodecError("zlib could not start inflating");
  // JSON shrinks to a tenth or less; a close first guess saves regrowing.
  std::string out;
  // 100 bytes start with 4096, 1000 bytes with 16000, and input of 512 KiB or more gets the full 8
  // MiB at once. The comparison comes before the multiplication, so size * 16 cannot overflow.
  out.resize(size < kMaxInflatedBytes / 16 ? std::max<size_t>(size * 16, 4096) : kMaxInflatedBytes);
  zs.next_in = const_cast<Bytef*>(bytes);
  zs.avail_in = static_cast<uInt>(size);
  size_t produced = 0;
  int rc = Z_OK;
  while (true) {
    if (produced == out.size()) {
      if (out.size() >= kMaxInflatedBytes) {
        // Full at the cap: the stream may still end here without more output.
        unsigned char probe;
        // inflate needs room to report the end of the stream, so it gets one spare byte. If that
        // byte stays unused and the stream ends, the output was exactly at the cap and is
        // accepted.
        zs.next_out = &probe;
        zs.avail_out = 1;
        rc = inflate(&zs, Z_NO_FLUSH);
        bool nothingMore = zs.avail_out == 1;
        if (rc == Z_STREAM_END && nothingMore) break;
        inflateEnd(&zs);
        if (rc == Z_BUF_ERROR && nothingMore) throw CodecError("zlib stream is cut short");
        if (rc == Z_OK || rc == Z_BUF_ERROR || rc == Z_STREAM_END)
          throw CodecError("compressed data inflates beyond " + std::to_string(kMaxInflatedBytes) + " bytes");
        throw CodecError("invalid zlib stream");
      }
      out.resize(std::min(out.size() * 2, kMaxInflatedBytes));
    }
    // Set again in each round because the resize may have moved the buffer.
    zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
    zs.avail_out = static_cast<uInt>(out.size() - produced);
    rc = inflate(&zs, Z_NO_FLUSH);
    produced = out.size() - zs.avail_out;
    if (rc == Z_STREAM_END) break;
    if (rc == Z_OK) continue;
    // Only the output space ran out; the next round enlarges it. With space left over, the same
    // code means the input ended too early, which is also the outcome for empty input.
    if (rc == Z_BUF_ERROR && zs.avail_out == 0) continue;
    inflateEnd(&zs);
    throw CodecError(rc == Z_BUF_ERROR ? "zlib stream is cut short" : "invalid zlib stream");
  }
  // Must be read before inflateEnd; bytes left here lie behind the stream's end marker.
  bool trailing = zs.avail_in != 0;
  inflateEnd(&zs);
  if (trailing) throw CodecError("data follows the end of the zlib stream");
  out.resize(produced);
  return ValidUtf8(std::move(out));
}

std::string ZipUtil::ToBase64(const uint8_t* bytes, size_t size) {
  std::string out;
  // Each started group of three bytes takes four characters: 4 bytes give 8 characters, 0 bytes
  // give none.
  out.resize((size + 2) / 3 * 4);
  char* o = out.data();
  size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    // Three bytes form 24 bits, split into four sextets: 4D 61 6E gives 19, 22, 5, 46, which is
    // "TWFu".
    uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = kAlphabet[(v >> 6) & 63];
    *o++ = kAlphabet[v & 63];
  }
  if (size - i == 1) {
    // The missing bytes count as zero bits: 4D gives 19 and 16, so "TQ==".
    uint32_t v = uint32_t{bytes[i]} << 16;
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = '=';
    *o++ = '=';
  } else if (size - i == 2) {
    uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = kAlphabet[(v >> 6) & 63];
    *o++ = '=';
  }
  return out;
}

std::vector<uint8_t> ZipUtil::FromBase64(std::string_view text) {
  std::vector<uint8_t> out;
  // An upper bound for the loop below, which writes three bytes per four characters; the unused
  // part is cut off afterwards.
  out.resize(text.size() / 4 * 3);
  // Whole groups of four plain characters, the usual case.
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  size_t pos = 0, written = 0;
  while (pos + 4 <= text.size()) {
    int a = kDecode[in[pos]], b = kDecode[in[pos + 1]], c = kDecode[in[pos + 2]], d = kDecode[in[pos + 3]];
    // The OR is negative as soon as one of the four is a marker. The group is then left unread for
    // the slower loop, which handles everything from there on.
    if ((a | b | c | d) < 0) break;
    uint32_t v = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
    out[written++] = static_cast<uint8_t>(v >> 16);
    out[written++] = static_cast<uint8_t>(v >> 8);
    out[written++] = static_cast<uint8_t>(v);
    pos += 4;
  }
  out.resize(written);
  // pos is a multiple of four, so the loop below starts at a group boundary with nothing pending.
  text.remove_prefix(pos);
  // The rest one character at a time: padding, line breaks, faults.
  uint32_t acc = 0;
  int quad = 0;     // sextets in the current group
  int padding = 0;  // '=' seen
  for (unsigned char c : text) {
    int8_t v = kDecode[c];
    if (v == -3) continue;
    if (v == -1) throw CodecError("invalid Base64 text");
    if (v == -2) {
      // '=' may only stand third or fourth in a group, since one sextet alone cannot fill a byte.
      if (quad < 2) throw CodecError("invalid Base64 padding");
      ++padding;
      ++quad;
    } else {
      if (padding) throw CodecError("invalid Base64 padding");
      acc = (acc << 6) | static_cast<uint32_t>(v);
      ++quad;
    }
    if (quad == 4) {
      if (padding == 0) {
        out.push_back(static_cast<uint8_t>(acc >> 16));
        out.push_back(static_cast<uint8_t>(acc >> 8));
        out.push_back(static_cast<uint8_t>(acc));
      } else if (padding == 1) {
        // For "TWE=" acc is 79236; without the two filler bits it is 0x4D61, the bytes 4D and 61.
        acc >>= 2;  // 18 bits: two bytes
        out.push_back(static_cast<uint8_t>(acc >> 8));
        out.push_back(static_cast<uint8_t>(acc));
      } else {
        acc >>= 4;  // 12 bits: one byte
        out.push_back(static_cast<uint8_t>(acc));
      }
      acc = 0;
      quad = 0;
      if (padding) padding = 3;  // nothing may follow a padded group
    } else if (padding == 3) {
      throw CodecError("invalid Base64 padding");
    }
  }
  // Unpadded text ends up here too: "TWE" leaves quad at 3.
  if (quad != 0) throw CodecError("Base64 text length is not a multiple of four");
  return out;
}

std::string ZipUtil::CompressToString(std::string_view text) {
  std::vector<uint8_t> bytes = Compress(text);
  return ToBase64(bytes.data(), bytes.size());
}

std::string ZipUtil::DecompressToString(std::string_view data) {
  std::vector<uint8_t> bytes = FromBase64(data);
  return Decompress(bytes);
}

void ZipUtil::Unzip(const std::filesystem::path& zipFilePath, const std::filesystem::path& location) {
  std::string error;
  if (!dw::Engine::Current().Module<dw::PlatformModule>().archives().UnpackInto(zipFilePath, location, &error))
    throw dw::PlatformError(error.empty() ? "the archive " + zipFilePath.string() + " could not be unpacked" : error);
}

void ZipUtil::Zip(const std::filesystem::path& zipFileName, const std::vector<std::filesystem::path>& files) {
  // Always throws, so the code after a call to it does not run.
  auto fail = [&](const std::string& why) { throw dw::PlatformError("cannot write " + zipFileName.string() + ": " + why); };
  int code = 0;
  // ZIP_TRUNCATE makes an existing archive count as empty, so its old entries are not kept.
  zip_t* raw = zip_open(zipFileName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!raw) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    // Copied into a string because zip_error_fini releases the message.
    std::string why = zip_error_strerror(&e);
    zip_error_fini(&e);
    fail(why);
  }
  // Released also when a step fails; an unfinished archive is not written.
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(raw, [](zip_t* z) { zip_discard(z); });
  for (const auto& file : files) {
    std::error_code ec;
    // With ec a missing or unreadable path gives false instead of a filesystem exception, so it
    // ends in fail as well.
    if (!std::filesystem::is_regular_file(file, ec)) fail(file.string() + " is not a file");
    zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
    if (!source) fail(zip_strerror(archive.get()));
    // On success the archive owns the source; on failure it is still ours to free. Only the file
    // name is stored, so two files of the same name from different folders collide and the second
    // one fails.
    if (zip_file_add(archive.get(), file.filename().c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      fail(zip_strerror(archive.get()));
    }
  }
  // libzip reads the source files only now, so they must still exist. A failed close leaves the
  // archive open for the deleter to discard; a successful one has freed it, hence the release
  // below.
  if (zip_close(archive.get()) != 0) fail(zip_strerror(archive.get()));
  archive.release();
}
