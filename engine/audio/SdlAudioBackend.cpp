/*
 * Plays decoded sounds through SDL_mixer, where a voice number is the mixer's channel number. Open
 * starts SDL audio, the mixer and the device, and the destructor takes them down in reverse.
 * Prepare decodes a file image into a Chunk owned by the clip; the backend keeps a weak reference,
 * so it can free the samples itself when it closes first.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioBackend.hpp"

namespace dw {

// A decoded sound; freed before the device closes, whoever still holds the clip.
struct SdlAudioBackend::Chunk {
  Mix_Chunk* chunk = nullptr;
  // Shared with the backend, which sets it to false on closing; a clip dropped after that leaves
  // the mixer alone.
  std::shared_ptr<bool> open;
  ~Chunk() {
    if (chunk && *open) Mix_FreeChunk(chunk);
  }
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("SDL audio could not start: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs nothing; without Ogg support those files fall back to tones
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = std::string("no audio device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto backend = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
  backend->voices_.assign(static_cast<size_t>(Mix_AllocateChannels(16)), false);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  // Channels stop before their samples are freed, and samples are freed while the device is still
  // open.
  Mix_HaltChannel(-1);
  for (auto& w : chunks_)
    if (auto c = w.lock()) {
      Mix_FreeChunk(c->chunk);
      // The open flag is still true here, so this null is what keeps ~Chunk from freeing the
      // samples twice.
      c->chunk = nullptr;
    }
  *open_ = false;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::Prepare(AudioClip& clip, std::string_view bytes) {
  // Reads the caller's bytes in place, so they must last until the load below returns. The 1
  // passed there closes rw, on failure too.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return false;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
  if (!chunk) return false;
  auto holder = std::make_shared<Chunk>();
  holder->chunk = chunk;
  holder->open = open_;
  chunks_.erase(std::remove_if(chunks_.begin(), chunks_.end(), [](auto& w) { return w.expired(); }), chunks_.end());
  chunks_.push_back(holder);
  clip.data = holder;
  return true;
}

int SdlAudioBackend::OpenVoice() {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i]) {
      voices_[i] = true;
      return static_cast<int>(i);
    }
  size_t next = voices_.size();
  // With all 16 channels taken this asks for 32, and the new voice is number 16.
  int now = Mix_AllocateChannels(static_cast<int>(std::max<size_t>(16, next * 2)));
  voices_.resize(static_cast<size_t>(std::max(now, static_cast<int>(next) + 1)), false);
  voices_[next] = true;
  return static_cast<int>(next);
}

void SdlAudioBackend::CloseVoice(int voice) {
  if (voice < 0 || static_cast<size_t>(voice) >= voices_.size()) return;
  Mix_HaltChannel(voice);
  voices_[static_cast<size_t>(voice)] = false;
}

void SdlAudioBackend::Play(int voice, const AudioClip& clip, bool loop, float volume) {
  auto* holder = static_cast<Chunk*>(clip.data.get());
  // To the mixer, channel -1 means every channel for volume and any free one for playing, so
  // negative voices stop here.
  if (voice < 0 || !holder || !holder->chunk) return;
  // Set before the start so that the sound does not begin at the channel's previous volume. Adding
  // 0.5 rounds to the nearest of 0 to 128: 0.7 gives 90.
  Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  Mix_PlayChannel(voice, holder->chunk, loop ? -1 : 0);
}

void SdlAudioBackend::Stop(int voice) {
  if (voice >= 0) Mix_HaltChannel(voice);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
  if (voice >= 0) Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace dw
