#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dw {

// A loaded sound. Its length is known without a device, so a player's
// "is playing" runs on the frame clock the same way with or without sound.
struct AudioClip {
  std::string name;
  float length = 0;          // seconds at pitch 1
  bool placeholder = false;  // the synthesised tone: no file in content/sounds
  std::string source;        // the content file it came from ("" for the tone)
  std::shared_ptr<void> data;  // what the backend decoded
};

namespace audio {

// The placeholder: a short two-note tone, different for every sound name.
constexpr float kPlaceholderSeconds = 0.5f;
constexpr int kPlaceholderRate = 22050;
// The two frequencies (Hz) of a name's tone.
std::pair<float, float> PlaceholderTone(std::string_view name);
// A WAV file image (16-bit mono) of that tone, kPlaceholderSeconds long.
std::string PlaceholderWav(std::string_view name);

// Length in seconds of a WAV or Ogg (Vorbis or Opus) file image; nothing when
// the bytes are not such a file.
std::optional<float> ProbeLength(std::string_view bytes);
std::optional<float> WavLength(std::string_view bytes);
std::optional<float> OggLength(std::string_view bytes);

}  // namespace audio
}  // namespace dw
