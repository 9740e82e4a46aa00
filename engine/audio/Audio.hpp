#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioClip.hpp"

namespace dw {

// Music and sound effects have their own volume and mute.
enum class AudioGroup : int { Effects = 0, Music = 1 };

class AudioPlayer;

// The engine module of sound: the backend (SDL2_mixer with a window, silent
// headless or when no device opens), the clips, and the frame clock of every
// player (advanced on unscaled time in the render step: a time scale of 0 does
// not hold sound, as players expect).
//
// A clip named N is content/sounds/N.wav or N.ogg when such a file exists,
// else a short tone of its own (kPlaceholderSeconds long), so the game is
// never silent or broken for want of a file.
class Audio : public EngineModule {
 public:
  explicit Audio(Engine& engine);
  ~Audio() override;
  static Audio& Get() { return Engine::Current().Module<Audio>(); }

  AudioBackend& backend() { return *backend_; }
  // Replaces the backend (tests); players stop and clips load again.
  void SetBackend(std::unique_ptr<AudioBackend> backend);

  // A clip by name, loaded once per engine; never null.
  std::shared_ptr<const AudioClip> LoadClip(std::string_view name);
  // Reads now the clip of every player, and of every sound source of the
  // loaded scenes, not read yet, so that no sound is read from disk (or
  // decoded) in the frame it first plays.
  void LoadPlayersClips();
  uint64_t clipGeneration() const { return generation_; }

  void SetGroupVolume(AudioGroup group, float volume);
  float GroupVolume(AudioGroup group) const { return volume_[static_cast<int>(group)]; }
  void SetGroupMuted(AudioGroup group, bool muted);
  bool GroupMuted(AudioGroup group) const { return muted_[static_cast<int>(group)]; }
  void StopAll();
  void StopGroup(AudioGroup group);
  size_t playerCount() const { return players_.size(); }

  void OnPhase(FramePhase phase) override;

  // Players register themselves.
  void Attach(AudioPlayer& p);
  void Detach(AudioPlayer& p);
  float GroupGain(AudioGroup group) const;

 private:
  void Refresh(AudioGroup group);

  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::vector<AudioPlayer*> players_;
  float volume_[2] = {1, 1};
  bool muted_[2] = {false, false};
  uint64_t generation_ = 1;
};

// One sound's player: a clip, loop, volume, pitch and group. Play restarts
// from the beginning; a non-looping clip stops playing once its length (over
// the pitch) has passed on the frame clock.
class AudioPlayer {
 public:
  AudioPlayer();  // on the current engine
  explicit AudioPlayer(Audio& audio);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // A new clip stops the old one.
  void clip(std::string_view name);
  const std::string& clipName() const { return clipName_; }
  float clipLength();  // seconds at pitch 1; 0 without a clip
  void loop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  void volume(float v);
  float volume() const { return volume_; }
  // Rate of playing (1 normal); above 0. The device plays at 1, the clock follows the pitch.
  void pitch(float p);
  float pitch() const { return pitch_; }
  void group(AudioGroup g);
  AudioGroup group() const { return group_; }

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return static_cast<float>(time_); }  // seconds into the clip
  int playCount() const { return playCount_; }

  // The module moves the clock.
  void Advance(double seconds);
  void Detached() { audio_ = nullptr; voice_ = -1; playing_ = false; }
  void RefreshVolume();

 private:
  friend class Audio;
  bool EnsureClip();

  Audio* audio_ = nullptr;
  int voice_ = -1;
  std::string clipName_;
  std::shared_ptr<const AudioClip> clip_;
  uint64_t clipGeneration_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  AudioGroup group_ = AudioGroup::Effects;
  double time_ = 0;
  int playCount_ = 0;
};

// An audio player as a component (configured in content or added in code).
// It stops when its object is deactivated; with playOnAwake it plays on every enable.
class AudioSource : public Component {
 public:
  // Configured fields; Play hands them to the player.
  std::string clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  bool playOnAwake = false;
  bool music = false;  // in the music group, else the effects group

  void Play();
  void Stop();
  bool isPlaying() const { return player_ && player_->isPlaying(); }
  float time() const { return player_ ? player_->time() : 0.0f; }
  // Changes the volume of a sound that is playing too.
  void SetVolume(float v);
  AudioPlayer* player() { return player_.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Apply();
  std::unique_ptr<AudioPlayer> player_;
};

}  // namespace dw
