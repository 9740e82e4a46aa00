#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace dw {

// Where sound goes. Players keep their own time on the frame clock; a backend
// only makes the sound, so the game behaves the same whichever one runs.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Whether Prepare needs the file's bytes (a silent backend does not).
  virtual bool wantsSamples() const = 0;
  // Decodes a WAV or Ogg file image into clip.data; false when it cannot.
  virtual bool Prepare(AudioClip& clip, std::string_view bytes) = 0;
  virtual int OpenVoice() = 0;
  virtual void CloseVoice(int voice) = 0;
  // Starts the clip on the voice from its beginning, replacing what it played.
  virtual void Play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
};

// No sound at all: used headless and when no audio device opens.
class HeadlessAudioBackend final : public AudioBackend {
 public:
  const char* name() const override { return "headless"; }
  bool wantsSamples() const override { return false; }
  bool Prepare(AudioClip&, std::string_view) override { return true; }
  int OpenVoice() override { return nextVoice_++; }
  void CloseVoice(int) override {}
  void Play(int, const AudioClip&, bool, float) override {}
  void Stop(int) override {}
  void SetVolume(int, float) override {}

 private:
  int nextVoice_ = 0;
};

// SDL2_mixer on the default audio device: one mixer channel per voice.
class SdlAudioBackend final : public AudioBackend {
 public:
  // Opens the device; nullptr, with the reason in `error`, when it cannot.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
  ~SdlAudioBackend() override;

  const char* name() const override { return "SDL2_mixer"; }
  bool wantsSamples() const override { return true; }
  bool Prepare(AudioClip& clip, std::string_view bytes) override;
  int OpenVoice() override;
  void CloseVoice(int voice) override;
  void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;

  struct Chunk;

 private:
  SdlAudioBackend() = default;
  std::vector<bool> voices_;  // in use, by channel
  std::shared_ptr<bool> open_ = std::make_shared<bool>(true);
  std::vector<std::weak_ptr<Chunk>> chunks_;
};

}  // namespace dw
