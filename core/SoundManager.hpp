#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "core/SoundId.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"

namespace dw {
class AudioSource;
}

// One configured sound: its clip (a content sound name), loop, volume and
// pitch, and the player made for it at set-up.
struct Sound {
  ::SoundId SoundId = ::SoundId::NONE;
  std::string SoundClip;
  bool loop = false;
  float SoundVolume = 1;
  float SoundPitch = 1;
  dw::Ref<dw::AudioSource> SoundSource;
};

// Which background music a screen state asks for.
enum class MusicGroup : int {
  Unchanged = 0,  // the music goes on as it is
  Map = 1,        // the splash and map music
  Level = 2,      // the level music, or the bonus music in the bonus level
  Silent = 3,     // no music at all
};

// Plays, stops and tests the configured sounds by id, keeps the sound and
// music switches (stored under "SoundOn" and "MusicOn"), and chooses the
// background music of each screen state.
class SoundManager : public Singleton<SoundManager> {
 public:
  // Configured with the scene, in any order; the first entry of an id is the one used.
  std::vector<Sound> Sounds;
  bool soundOn = true;
  bool musicOn = true;

  // The players are made once per process, by the first manager created.
  static bool loadSound();
  static void ResetStatics();

  void Awake() override;

  virtual void PlaySound(SoundId soundId);
  virtual void StopSound(SoundId soundId);
  virtual bool IsPlaying(SoundId soundId);
  // Position of the first entry of the id in Sounds; -1 when there is none.
  int GetSoundIndex(SoundId soundId) const;

  bool SoundOn() const { return soundOn; }
  void SoundOn(bool value) { soundOn = value; }
  bool MusicOn() const { return musicOn; }
  void MusicOn(bool value) { musicOn = value; }
  void SwitchSound();
  void SwitchMusic();

  // Switches the music to the one of a screen state (see MusicGroupOf).
  virtual void UpdateSound(int state);
  static MusicGroup MusicGroupOf(int state);

  void StopAllMusic();
  void StopAllSoundsExceptBg();
  void StopAllSound();
  // Stops the cooking loops of the kitchen (every playing loop that is no music) and the tea pour.
  void StopAllMachineSounds();

  // The forms content calls by name: the id by its name or number.
  void PlaySoundNamed(std::string soundId) { PlaySound(ParseSoundId(soundId)); }
  void StopSoundNamed(std::string soundId) { StopSound(ParseSoundId(soundId)); }
  static ::SoundId ParseSoundId(const std::string& text);

 private:
  void SetUp();
  void ReadSwitch(const char* key, bool& value);
  // The entry of an id, logging "Sound Not Found ID = " when there is none.
  Sound* Entry(SoundId soundId);
};

namespace dw {
// A sound id in content: its name ("COIN_ADD_SOUND") or its number.
template <>
struct FieldTraits<::SoundId> {
  static void Read(::SoundId& out, const Json& v, FieldContext& ctx);
};
// One entry of a sound list: {"SoundId", "SoundClip", "loop", "SoundVolume", "SoundPitch"}.
template <>
struct FieldTraits<::Sound> {
  static void Read(::Sound& out, const Json& v, FieldContext& ctx);
};
}  // namespace dw
