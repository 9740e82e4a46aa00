/*
 * Plays named sounds through a replaceable backend. Audio caches the clips and holds the group
 * volumes and the list of attached players; an AudioPlayer uses one backend voice, and an
 * AudioSource is the component that copies its fields to a player. The backend is not asked when a
 * sound ends: the Render phase advances each player's own clock, which stops the player or wraps
 * around.
 */
#include "engine/audio/Audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/Registry.hpp"

namespace dw {

namespace {

// Clip names come from content (and downloaded archives): they must stay in sounds/.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- module

Audio::Audio(Engine& engine) : engine_(engine) {
  if (!engine.headless()) {
    std::string error;
    if (auto sdl = SdlAudioBackend::Open(error)) backend_ = std::move(sdl);
    else Log::Warning("Sound is off (" + error + "); the game runs silent");
  }
  if (!backend_) backend_ = std::make_unique<HeadlessAudioBackend>();
}

Audio::~Audio() {
  for (AudioPlayer* p : players_) p->Detached();
  players_.clear();
  clips_.clear();
  backend_.reset();
}

// Voice numbers and prepared clips belong to the old backend, so voices are closed on it before
// the swap, and the new generation makes each player load its clip again. Playing sounds stop and
// are not resumed. Null keeps the current backend.
void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  for (AudioPlayer* p : players_) {
    p->Stop();
    if (p->voice_ >= 0) backend_->CloseVoice(p->voice_);
    p->voice_ = -1;
  }
  clips_.clear();
  ++generation_;
  backend_ = std::move(backend);
}

// Never returns null: a clip that cannot be used becomes a placeholder tone. That is cached too,
// so a bad name is looked up and logged once until SetBackend clears the cache.
std::shared_ptr<const AudioClip> Audio::LoadClip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::string(name);
  bool loaded = false;
  if (!IsPlainName(name)) {
    Log::Error("Sound '" + std::string(name) + "' is not a plain clip name; a tone plays instead");
  } else {
    for (const char* ext : {".wav", ".ogg"}) {
      std::string file = "sounds/" + std::string(name) + ext;
      auto bytes = engine_.content().ReadText(file);
      if (!bytes) continue;
      auto length = audio::ProbeLength(*bytes);
      if (!length) {
        Log::Error(file + ": not a WAV or Ogg file; a tone plays instead");
      } else if (backend_->wantsSamples() && !backend_->Prepare(*clip, *bytes)) {
        Log::Error(file + ": could not be decoded; a tone plays instead");
      } else {
        clip->length = *length;
        clip->source = file;
        loaded = true;
      }
      // The first file that exists decides: a broken .wav is not replaced by an .ogg of the same
      // name.
      break;
    }
  }
  if (!loaded) {
    clip->placeholder = true;
    clip->length = audio::kPlaceholderSeconds;
    clip->data.reset();
    if (backend_->wantsSamples()) backend_->Prepare(*clip, audio::PlaceholderWav(name));
  }
  clips_.emplace(std::string(name), clip);
  return clip;
}

void Audio::LoadPlayersClips() {
  // A player's clip is what it would read on its first play; nothing plays.
  for (size_t i = 0; i < players_.size(); ++i) players_[i]->EnsureClip();
  // A sound source hands its configured clip to its player only when it
  // plays: its clip is read into the module's store, where that play finds it.
  for (const AudioSource* source : engine_.FindObjectsOfType<AudioSource>(true))
    if (!source->clip.empty()) LoadClip(source->clip);
}

float Audio::GroupGain(AudioGroup group) const {
  int g = static_cast<int>(group);
  return muted_[g] ? 0.0f : volume_[g];
}

void Audio::Refresh(AudioGroup group) {
  for (AudioPlayer* p : players_)
    if (p->group() == group) p->RefreshVolume();
}

void Audio::SetGroupVolume(AudioGroup group, float volume) {
  // Clamping would let NaN through, so non-finite values are caught first and become full volume.
  volume_[static_cast<int>(group)] = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  Refresh(group);
}

void Audio::SetGroupMuted(AudioGroup group, bool muted) {
  muted_[static_cast<int>(group)] = muted;
  Refresh(group);
}

void Audio::StopAll() {
  for (AudioPlayer* p : players_) p->Stop();
}

void Audio::StopGroup(AudioGroup group) {
  for (AudioPlayer* p : players_)
    if (p->group() == group) p->Stop();
}

void Audio::Attach(AudioPlayer& p) { players_.push_back(&p); }

void Audio::Detach(AudioPlayer& p) { players_.erase(std::remove(players_.begin(), players_.end(), &p), players_.end()); }

void Audio::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Render) return;
  // Unscaled, so sounds run out in real time even when game time is slowed.
  const double dt = engine_.time().unscaledDeltaTime;
  for (size_t i = 0; i < players_.size(); ++i) players_[i]->Advance(dt);
}

// ---------------------------------------------------------------- player

AudioPlayer::AudioPlayer() : AudioPlayer(Audio::Get()) {}

AudioPlayer::AudioPlayer(Audio& audio) : audio_(&audio) { audio.Attach(*this); }

AudioPlayer::~AudioPlayer() {
  if (!audio_) return;
  if (voice_ >= 0) audio_->backend().CloseVoice(voice_);
  audio_->Detach(*this);
}

// Naming the same clip again changes nothing, so a playing sound goes on. Another name stops it
// and leaves the loading to EnsureClip.
void AudioPlayer::clip(std::string_view name) {
  if (name == clipName_) return;
  Stop();
  clipName_ = std::string(name);
  clip_.reset();
}

// Loads on first use and again when the backend has changed since. False means no module or no
// clip name; after true, clip_ can be read.
bool AudioPlayer::EnsureClip() {
  if (!audio_ || clipName_.empty()) return false;
  if (!clip_ || clipGeneration_ != audio_->clipGeneration()) {
    clip_ = audio_->LoadClip(clipName_);
    clipGeneration_ = audio_->clipGeneration();
  }
  return true;
}

float AudioPlayer::clipLength() { return EnsureClip() ? clip_->length : 0.0f; }

void AudioPlayer::volume(float v) {
  volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
  RefreshVolume();
}

void AudioPlayer::pitch(float p) {
  // Written as !(p > 0) so that NaN is refused too.
  if (!(p > 0) || !std::isfinite(p)) {
    Log::Once(LogLevel::Warning, "audio-pitch:" + clipName_,
              "Sound '" + clipName_ + "': a pitch must be above 0; it plays at 1");
    p = 1;
  }
  pitch_ = p;
}

void AudioPlayer::group(AudioGroup g) {
  group_ = g;
  RefreshVolume();
}

// The voice gets the player's volume times the group's gain: 0.5 in a group at 0.4 gives 0.2, and
// 0 while muted. A stopped player needs no update, because Play passes the volume itself.
void AudioPlayer::RefreshVolume() {
  if (audio_ && playing_ && voice_ >= 0) audio_->backend().SetVolume(voice_, volume_ * audio_->GroupGain(group_));
}

void AudioPlayer::Play() {
  if (!EnsureClip()) {
    if (audio_ && clipName_.empty()) Log::Once(LogLevel::Warning, "audio-noclip", "An audio player was played without a clip");
    return;
  }
  AudioBackend& b = audio_->backend();
  // The voice is opened once and reused; playing again restarts the clip from 0.
  if (voice_ < 0) voice_ = b.OpenVoice();
  b.Play(voice_, *clip_, loop_, volume_ * audio_->GroupGain(group_));
  playing_ = true;
  time_ = 0;
  ++playCount_;
}

void AudioPlayer::Stop() {
  if (playing_ && audio_ && voice_ >= 0) audio_->backend().Stop(voice_);
  playing_ = false;
  time_ = 0;
}

// Pitch scales the clock: a 1 s clip at pitch 2 ends after 0.5 s. When looping, the overshoot
// carries over, so 2.25 in a 2 s clip becomes 0.25.
void AudioPlayer::Advance(double seconds) {
  if (!playing_ || !clip_) return;
  time_ += seconds * pitch_;
  double length = clip_->length;
  if (loop_) {
    if (length > 0) time_ = std::fmod(time_, length);
    else time_ = 0;
  } else if (time_ + 1e-6 >= length) {
    // The small margin ends a clip whose summed frame times fall just short of its length.
    Stop();
  }
}

// ---------------------------------------------------------------- component

void AudioSource::Awake() {
  player_ = std::make_unique<AudioPlayer>(engine().Module<Audio>());
  Apply();
}

void AudioSource::OnEnable() {
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { player_.reset(); }

// Needs player_. Runs before each play, so edited fields count from the next Play on. The clip
// goes first because the pitch warning names it.
void AudioSource::Apply() {
  player_->clip(clip);
  player_->loop(loop);
  player_->volume(volume);
  player_->pitch(pitch);
  player_->group(music ? AudioGroup::Music : AudioGroup::Effects);
}

void AudioSource::Play() {
  if (!player_) return;
  Apply();
  player_->Play();
}

void AudioSource::Stop() {
  if (player_) player_->Stop();
}

// Reaches a sound that is already playing, unlike a plain write to the volume field.
void AudioSource::SetVolume(float v) {
  volume = v;
  if (player_) player_->volume(v);
}

}  // namespace dw

DISHWOLD_COMPONENT_AS(dw::AudioSource, "AudioSource")
    .field("clip", &dw::AudioSource::clip)
    .field("loop", &dw::AudioSource::loop)
    .field("volume", &dw::AudioSource::volume)
    .field("pitch", &dw::AudioSource::pitch)
    .field("playOnAwake", &dw::AudioSource::playOnAwake)
    .field("music", &dw::AudioSource::music)
    .method("Play", &dw::AudioSource::Play)
    .method("Stop", &dw::AudioSource::Stop);
