// The text codec against raw zlib level 9 plus a plain Base64 on the same
// bytes; the codec should stay within 1.1x of the raw figures.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "core/ZipUtil.hpp"
#include "engine/Json.hpp"

namespace {

// A save-like JSON text of about `bytes` bytes.
const std::string& SaveText(size_t bytes) {
  // Each text is built once and then reused, one for sizes under 100,000 and one for the rest. The
  // benchmarks ask for 30,720 and 307,200 bytes, one on each side. A second size on the same side
  // would get the text already built for the first.
  static std::string small, large;
  std::string& s = bytes < 100000 ? small : large;
  if (!s.empty()) return s;
  dw::Json doc = dw::Json::object();
  doc["GAME_COINS"] = 21068.0;
  doc["GAME_GEMS"] = 5318.0;
  doc["areas"] = dw::Json::array();
  // Whole areas are added and the document dumped again until the text is long enough, so the
  // result can exceed the request by up to one area.
  for (int area = 0; s.size() < bytes; ++area) {
    dw::Json a = {{"unlockedLevel", area % 40}, {"keys", area * 3}, {"levelInfo", dw::Json::array()}};
    for (int level = 0; level < 40; ++level) {
      dw::Json l = {{"levelStatus", (area + level) % 4}, {"subLevelInfo", dw::Json::array()}};
      for (int sub = 0; sub < 3; ++sub)
        l["subLevelInfo"].push_back({{"starValue", (level + sub) % 3},
                                     {"levelPlayedCount", (area * 7 + level * 3 + sub) % 11},
                                     {"coinEarned", (area * 131 + level * 17 + sub * 5) % 900},
                                     {"status", sub % 4}});
      a["levelInfo"].push_back(l);
    }
    doc["areas"].push_back(a);
    s = doc.dump();
  }
  return s;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string PlainBase64(const std::vector<unsigned char>& in) {
  std::string out;
  // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((in.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    // Three bytes form one 24-bit number, cut into four 6-bit indexes: "Man" is 0x4D616E and gives
    // "TWFu".
    unsigned v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One byte left over fills two characters and is padded with two signs: "M" gives "TQ==". Two
  // bytes fill three: "Ma" gives "TWE=".
  if (in.size() - i == 1) {
    unsigned v = in[i] << 16;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (in.size() - i == 2) {
    unsigned v = (in[i] << 16) | (in[i + 1] << 8);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::vector<unsigned char> PlainUnbase64(const std::string& in) {
  int table[256];
  // Characters outside the alphabet stay at -1. The padding sign is one of them, so it ends the
  // decoding loop.
  for (int& t : table) t = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  std::vector<unsigned char> out;
  out.reserve(in.size() / 4 * 3);
  unsigned acc = 0;
  int bits = 0;
  for (unsigned char c : in) {
    if (table[c] < 0) break;
    // Bits already written are not cleared; they move up and fall off the unsigned value, and the
    // cast below keeps just the low eight. For "TWFu", the first two characters make 12 bits: the
    // upper 8 give "M" and 4 wait for the next character.
    acc = (acc << 6) | static_cast<unsigned>(table[c]);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<unsigned char>(acc >> bits));
    }
  }
  return out;
}

std::string RawCompress(const std::string& text) {
  // zlib's upper bound for the compressed size. compress2 takes it as the buffer's capacity and
  // overwrites it with the length used, to which the buffer is then cut.
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::vector<unsigned char> z(size);
  compress2(z.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 9);
  z.resize(size);
  return PlainBase64(z);
}

// plainSize must be at least the length of the original text, because a zlib stream does not state
// it and uncompress fails when the buffer is too small.
std::string RawDecompress(const std::string& encoded, size_t plainSize) {
  std::vector<unsigned char> z = PlainUnbase64(encoded);
  std::string out(plainSize, '\0');
  uLongf size = static_cast<uLongf>(plainSize);
  uncompress(reinterpret_cast<Bytef*>(out.data()), &size, z.data(), static_cast<uLong>(z.size()));
  out.resize(size);
  return out;
}

void BM_CodecCompress(benchmark::State& state) {
  const std::string& text = SaveText(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ZipUtil::CompressToString(text));
  // Throughput is counted in bytes of plain text in all four benchmarks, so the codec and raw
  // figures compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_RawCompress(benchmark::State& state) {
  const std::string& text = SaveText(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(RawCompress(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_CodecDecompress(benchmark::State& state) {
  const std::string& text = SaveText(static_cast<size_t>(state.range(0)));
  // Encoded once outside the loop, so only decoding is timed.
  std::string encoded = ZipUtil::CompressToString(text);
  for (auto _ : state) benchmark::DoNotOptimize(ZipUtil::DecompressToString(encoded));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_RawDecompress(benchmark::State& state) {
  const std::string& text = SaveText(static_cast<size_t>(state.range(0)));
  std::string encoded = RawCompress(text);
  for (auto _ : state) benchmark::DoNotOptimize(RawDecompress(encoded, text.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

}  // namespace

// 30 KiB and 300 KiB, the same pair for codec and raw, so each figure has its counterpart.
BENCHMARK(BM_CodecCompress)->Arg(30 << 10)->Arg(300 << 10);
BENCHMARK(BM_RawCompress)->Arg(30 << 10)->Arg(300 << 10);
BENCHMARK(BM_CodecDecompress)->Arg(30 << 10)->Arg(300 << 10);
BENCHMARK(BM_RawDecompress)->Arg(30 << 10)->Arg(300 << 10);

BENCHMARK_MAIN();
