/*
 * Builds a synthetic WAV image from a sound's name, and works out how long a WAV or Ogg image
 * plays from its headers, decoding no samples. For a tone, the name is hashed, the hash picks two
 * frequencies, and header and samples are written byte by byte. For a length, WAV is tried first,
 * then Ogg, and bytes that fit neither give nothing.
 */
#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Math.hpp"

namespace dw::audio {

namespace {

// Little-endian whatever the host. The casts through unsigned char stop bytes from 0x80 up from
// sign-extending over the others; callers check that at + 4 fits.
uint32_t U32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t U16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
uint64_t U64(std::string_view b, size_t at) { return U32(b, at) | static_cast<uint64_t>(U32(b, at + 4)) << 32; }

void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xff));
  s.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, static_cast<uint16_t>(v & 0xffff));
  Put16(s, static_cast<uint16_t>(v >> 16));
}

uint64_t Fnv1a(std::string_view s) {
  uint64_t h = 1469598103934665603ull;
  for (char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

std::pair<float, float> PlaceholderTone(std::string_view name) {
  uint64_t h = Fnv1a(name);
  // Two notes between 260 and 1010 Hz in steps of 0.75 Hz: a million pairs.
  float first = 260.0f + static_cast<float>(h % 1000) * 0.75f;
  // The next three decimal digits: a hash ending in 123456 gives 456 and 123, so 602 Hz then
  // 352.25 Hz.
  float second = 260.0f + static_cast<float>((h / 1000) % 1000) * 0.75f;
  return {first, second};
}

std::string PlaceholderWav(std::string_view name) {
  auto [f1, f2] = PlaceholderTone(name);
  const int total = static_cast<int>(kPlaceholderSeconds * kPlaceholderRate);
  const int note = kPlaceholderRate / 10;  // 0.1 s each, then silence
  const int ramp = kPlaceholderRate / 100;
  std::vector<int16_t> samples(static_cast<size_t>(total), 0);
  for (int i = 0; i < 2 * note; ++i) {
    int inNote = i % note;
    // Each note fades in and out over 220 samples, so it starts and ends near zero without a
    // click; sample 110 is at half height.
    float envelope = std::min({1.0f, static_cast<float>(inNote) / ramp, static_cast<float>(note - inNote) / ramp});
    float f = i < note ? f1 : f2;
    float v = 0.2f * envelope * std::sin(2 * math::kPi * f * static_cast<float>(i) / kPlaceholderRate);
    samples[static_cast<size_t>(i)] = static_cast<int16_t>(v * 32767);
  }
  std::string wav = "RIFF";
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  // The RIFF size leaves out its own first 8 bytes: 11025 samples make 22050 data bytes, so 22086
  // goes here.
  Put32(wav, 36 + dataBytes);
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1);  // PCM
  Put16(wav, 1);  // mono
  Put32(wav, kPlaceholderRate);
  Put32(wav, kPlaceholderRate * 2);
  Put16(wav, 2);
  Put16(wav, 16);
  wav += "data";
  Put32(wav, dataBytes);
  for (int16_t s : samples) Put16(wav, static_cast<uint16_t>(s));
  return wav;
}

std::optional<float> WavLength(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  uint32_t byteRate = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    std::string_view id = b.substr(at, 4);
    uint64_t size = U32(b, at + 4);
    size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > b.size()) return std::nullopt;
      byteRate = U32(b, body + 8);
    } else if (id == "data") {
      // The rate comes from fmt, so a data chunk ahead of it has no length.
      if (byteRate == 0) return std::nullopt;
      uint64_t available = b.size() - body;
      return static_cast<float>(static_cast<double>(std::min<uint64_t>(size, available)) / byteRate);
    }
    // Chunk bodies are padded to an even length: one of 5 bytes takes 6. A huge declared size is
    // capped, which still moves past the end and stops the loop.
    at = body + static_cast<size_t>(std::min<uint64_t>(size + (size & 1), b.size()));
  }
  return std::nullopt;
}

std::optional<float> OggLength(std::string_view b) {
  if (b.size() < 28 || b.substr(0, 4) != "OggS") return std::nullopt;
  size_t segments = static_cast<unsigned char>(b[26]);
  // A page header is 27 bytes plus one per segment; the first packet, which names the codec,
  // follows it.
  size_t packet = 27 + segments;
  if (packet + 19 > b.size()) return std::nullopt;
  double rate = 0;
  double preSkip = 0;
  if (b.substr(packet, 7) == "\x01vorbis") {
    rate = U32(b, packet + 12);
  } else if (b.substr(packet, 8) == "OpusHead") {
    rate = 48000;  // Opus granules count 48 kHz samples whatever the input rate
    preSkip = U16(b, packet + 10);
  } else {
    return std::nullopt;
  }
  if (rate <= 0) return std::nullopt;
  // The last page's granule position marks the stream's end in samples: for Opus, 96312 with a
  // pre-skip of 312 gives 2 s.
  size_t last = b.rfind("OggS");
  if (last == std::string_view::npos || last + 14 > b.size()) return std::nullopt;
  uint64_t granule = U64(b, last + 6);
  // All ones marks a page on which no packet ends, so it carries no position.
  if (granule == ~0ull) return std::nullopt;
  double seconds = (static_cast<double>(granule) - preSkip) / rate;
  if (!(seconds >= 0) || !std::isfinite(seconds)) return std::nullopt;
  return static_cast<float>(seconds);
}

std::optional<float> ProbeLength(std::string_view bytes) {
  if (auto w = WavLength(bytes)) return w;
  return OggLength(bytes);
}

}  // namespace dw::audio
