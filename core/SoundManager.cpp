/*
 * Plays, stops and mutes the configured sounds, and picks the background music for each game
 * state. SetUp gives every Sounds entry its own audio source, and later calls find the entry by id
 * and act on that source. Two stored switches, one for music and one for everything else, are
 * checked when a sound is started. UpdateSound stops the pieces that do not fit a state before
 * starting the one that does. The end of the code reads and checks the sound entries from JSON.
 */
#include "core/SoundManager.hpp"

#include <array>
#include <cmath>
#include <set>

#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"
#include "engine/Log.hpp"
#include "engine/Text.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/platform/Preferences.hpp"

namespace {

// Indexed by the numeric id, so the order must match the SoundId enum; swapping two names would
// mislabel both ids when reading and when logging.
constexpr std::array<const char*, kSoundIdCount> kNames = {
    "SPLASH_MUSIC",         "INGAME_MUSIC",         "BUTTON_PRESS_SOUND",
    "UNLOCK_SOUND",         "UPGRADE_SOUND",        "DISH_READY_SOUND",
    "TIMER_RED_SOUND",      "LEVEL_UP_SOUND",       "CONFLTY_BLAST_SOUND",
    "VICTORY_STAR_SOUND",   "GARBAGE_SOUND",        "POPUP_OPEN_CLOSE_SOUND",
    "OVEN_COOKING_SOUND",   "OVEN_STOP_SOUND",      "GRILE_COOKING_SOUND",
    "STOVE_AND_SAUCE_COOKING_SOUND", "TEA_FEELING_SOUND", "COIN_COLLECT_SOUND",
    "COIN_ADD_SOUND",       "TEA_START_FEELING_SOUND", "WIN_SOUND",
    "LOOSE_SOUND",          "STAR_AT_HUD_SOUND",    "OBJECTIVE_SOUND",
    "GIRL_1",               "GIRL_2",               "GIRL_3",
    "MAN_1",                "MAN_2",                "WOMEN_1",
    "WOMEN_2",              "WOMEN_3",              "SENIOR_MAN_1",
    "SENIOR_MAN_2",         "CHEER_UP_SOUND",       "LOADING_SOUND",
    "LOGO_SOUND",           "KEY_UNLOCK_SOUND",     "ROOM_DECOR_UNLOCK_SOUND",
    "LOVE_BAR_SOUND",       "ReceipeAdd_SOUND",     "Dustbin_SOUND",
    "ItemDelivery_SOUND",   "StartPopup_SOUND",     "Tap_SOUND",
    "BONUS_GAMEPLAY_SOUND", "BONUS_PREMIUM_PACK_SOUND", "ERROR_SOUND",
};

constexpr std::array<SoundId, 3> kMusic = {SoundId::SPLASH_MUSIC, SoundId::INGAME_MUSIC,
                                           SoundId::BONUS_GAMEPLAY_SOUND};

// True at process start: no manager has made its players yet.
struct SoundStatics {
  bool loadSound = true;
};
SoundStatics& statics() {
  static SoundStatics s;
  return s;
}

}  // namespace

std::string SoundIdName(SoundId id) {
  int i = static_cast<int>(id);
  if (id == SoundId::NONE) return "NONE";
  if (i < 0 || i >= kSoundIdCount) return std::to_string(i);
  return kNames[static_cast<size_t>(i)];
}

SoundId SoundIdFromName(const std::string& name) {
  for (int i = 0; i < kSoundIdCount; ++i)
    if (name == kNames[static_cast<size_t>(i)]) return static_cast<SoundId>(i);
  return SoundId::NONE;
}

// Tries the name first, then a whole number: "WIN_SOUND" and "20" both give WIN_SOUND. The number
// is not range-checked, so "99" yields an id that Entry later reports as not found.
SoundId SoundManager::ParseSoundId(const std::string& text) {
  SoundId id = SoundIdFromName(text);
  if (id != SoundId::NONE || text.empty()) return id;
  try {
    size_t used = 0;
    int n = std::stoi(text, &used);
    // stoi stops at the first non-digit, so this comparison is what rejects text such as "12abc".
    if (used == text.size()) return static_cast<SoundId>(n);
  } catch (const std::exception&) {
  }
  return SoundId::NONE;
}

bool SoundManager::loadSound() { return statics().loadSound; }

// The flag and the instance are cleared together: with the flag left false, the next manager would
// skip SetUp and have no audio sources.
void SoundManager::ResetStatics() {
  statics() = SoundStatics{};
  Singleton<SoundManager>::ResetStatics();
}

void SoundManager::Awake() {
  // Only the first manager in the process sets up; a later one also skips reading the stored
  // switches.
  if (statics().loadSound) SetUp();
}

void SoundManager::SetUp() {
  std::set<int> seen;
  for (Sound& s : Sounds) {
    // A repeated id still gets its own source, but GetSoundIndex returns the first match, so
    // playing by id does not reach the second.
    if (!seen.insert(static_cast<int>(s.SoundId)).second)
      dw::Log::Warning("Sound " + SoundIdName(s.SoundId) + " is configured twice; the first entry is used");
    auto* source = gameObject().AddComponent<dw::AudioSource>();
    source->clip = s.SoundClip;
    source->loop = s.loop;
    source->volume = s.SoundVolume;
    source->pitch = s.SoundPitch;
    // Marks the source as music by the same test PlaySound uses to choose its switch.
    source->music = IsMusicId(s.SoundId);
    s.SoundSource = source;
  }
  statics().loadSound = false;
  dw::Log::Info("Sound Loaded");
  ReadSwitch("SoundOn", soundOn);
  ReadSwitch("MusicOn", musicOn);
}

// A missing or unreadable preference leaves the value as it was.
void SoundManager::ReadSwitch(const char* key, bool& value) {
  if (!dw::PlayerPrefs::HasKey(key)) return;
  std::string text = dw::PlayerPrefs::GetString(key);
  if (auto parsed = dw::text::ParseBool(text)) value = *parsed;
  else dw::Log::Warning(std::string("Stored switch ") + key + " could not be read ('" + text + "'); it stays on");
}

int SoundManager::GetSoundIndex(SoundId soundId) const {
  for (size_t i = 0; i < Sounds.size(); ++i)
    if (Sounds[i].SoundId == soundId) return static_cast<int>(i);
  return -1;
}

// The pointer points into Sounds, so it must not be kept across a change to that vector.
Sound* SoundManager::Entry(SoundId soundId) {
  int index = GetSoundIndex(soundId);
  if (index < 0) {
    dw::Log::Warning("Sound Not Found ID = " + SoundIdName(soundId));
    return nullptr;
  }
  return &Sounds[static_cast<size_t>(index)];
}

void SoundManager::PlaySound(SoundId soundId) {
  // Looked up before the switches are checked, so an unknown id is logged even while muted.
  Sound* s = Entry(soundId);
  if (!s) return;
  // Music ids obey only musicOn and other ids only soundOn, so either kind can be muted alone.
  if (IsMusicId(soundId) ? !musicOn : !soundOn) return;
  // A copy of the manager made after the first has no players of its own.
  if (s->SoundSource) s->SoundSource->Play();
}

void SoundManager::StopSound(SoundId soundId) {
  Sound* s = Entry(soundId);
  if (s && s->SoundSource) s->SoundSource->Stop();
}

bool SoundManager::IsPlaying(SoundId soundId) {
  Sound* s = Entry(soundId);
  return s && s->SoundSource && s->SoundSource->isPlaying();
}

void SoundManager::SwitchSound() {
  soundOn = !soundOn;
  dw::PlayerPrefs::SetString("SoundOn", dw::text::BoolText(soundOn));
  dw::PlayerPrefs::Save();
  // Turning the switch off also silences what is already playing, since PlaySound only blocks new
  // starts. Turning it on restarts nothing.
  if (!soundOn) StopAllSoundsExceptBg();
}

void SoundManager::SwitchMusic() {
  musicOn = !musicOn;
  dw::PlayerPrefs::SetString("MusicOn", dw::text::BoolText(musicOn));
  dw::PlayerPrefs::Save();
  // musicOn is already flipped here, so PlaySound lets the piece for the current state through.
  if (musicOn) UpdateSound(Constant::CurrentState());
  else StopAllMusic();
}

// Sorts screens by the music they need. A state not listed is Unchanged, so whatever plays there
// carries on; a new screen needs a case only if it should change the music.
MusicGroup SoundManager::MusicGroupOf(int state) {
  switch (state) {
    case Constant::MAP_SCREEN:
    case Constant::LEVEL_SCREEN:
    case Constant::UPGRADE_SCREEN:
    case Constant::START_SCREEN:
      return MusicGroup::Map;
    case Constant::GAMEPLAY:
    case Constant::OBJECTIVE_SCREEN:
    case Constant::PAUSE_SCREEN:
    case Constant::SO_CLOSE_SCREEN:
    case Constant::LEAVE_LEVEL_POPUP_SCREEN:
    case Constant::RECBOOK_SCREEN:
      return MusicGroup::Level;
    case Constant::INGAME_UPGRADE_SCREEN:
    case Constant::RESULT_SCREEN:
    case Constant::RATE_US_SCREEN:
      return MusicGroup::Silent;
    default:
      return MusicGroup::Unchanged;
  }
}

// Stops come before the start, so two background pieces do not overlap. With music switched off
// the stops still happen, but PlaySound refuses the new piece.
void SoundManager::UpdateSound(int state) {
  auto stopIfPlaying = [this](SoundId id) {
    if (IsPlaying(id)) StopSound(id);
  };
  SoundId music = SoundId::NONE;
  switch (MusicGroupOf(state)) {
    case MusicGroup::Map:
      stopIfPlaying(SoundId::INGAME_MUSIC);
      stopIfPlaying(SoundId::BONUS_GAMEPLAY_SOUND);
      music = SoundId::SPLASH_MUSIC;
      break;
    case MusicGroup::Level:
      stopIfPlaying(SoundId::SPLASH_MUSIC);
      // Bonus and normal levels share the Level group, so each branch stops the other's piece;
      // entering a bonus level from a normal one therefore swaps the music.
      if (VexelConstant::IsBonusLevel) {
        stopIfPlaying(SoundId::INGAME_MUSIC);
        music = SoundId::BONUS_GAMEPLAY_SOUND;
      } else {
        stopIfPlaying(SoundId::BONUS_GAMEPLAY_SOUND);
        music = SoundId::INGAME_MUSIC;
      }
      break;
    case MusicGroup::Silent:
      // Returns afterwards because there is no piece to start.
      for (SoundId id : kMusic) stopIfPlaying(id);
      return;
    case MusicGroup::Unchanged:
      return;
  }
  // Music that already plays goes on without a restart.
  if (!IsPlaying(music)) PlaySound(music);
}

void SoundManager::StopAllMusic() {
  // Goes through StopSound, so a music id missing from Sounds logs a warning instead of failing.
  for (SoundId id : kMusic) StopSound(id);
}

void SoundManager::StopAllSoundsExceptBg() {
  for (Sound& s : Sounds)
    if (!IsMusicId(s.SoundId) && s.SoundSource) s.SoundSource->Stop();
}

void SoundManager::StopAllSound() {
  for (Sound& s : Sounds)
    if (s.SoundSource) s.SoundSource->Stop();
}

// Stops looping sounds other than music, leaving one-shot effects to finish.
void SoundManager::StopAllMachineSounds() {
  for (Sound& s : Sounds)
    if (s.loop && !IsMusicId(s.SoundId) && s.SoundSource && s.SoundSource->isPlaying()) s.SoundSource->Stop();
  // Stopped by id, so it ends even when its entry is not set to loop.
  StopSound(SoundId::TEA_START_FEELING_SOUND);
}

namespace dw {

void FieldTraits<::SoundId>::Read(::SoundId& out, const Json& v, FieldContext& ctx) {
  if (v.is_string()) {
    ::SoundId id = SoundIdFromName(v.get<std::string>());
    // "NONE" is not in the name table, so writing it out fails like any unknown name.
    if (id == ::SoundId::NONE) ctx.Fail("no sound id named '" + v.get<std::string>() + "'");
    out = id;
    return;
  }
  if (!v.is_number_integer()) detail::FieldTypeError(ctx, v, "a sound id name or number");
  int n = v.get<int>();
  // The lower bound rejects -1, so NONE cannot be configured by number either.
  if (n < 0 || n >= kSoundIdCount) ctx.Fail("sound id " + std::to_string(n) + " is outside 0 to 47");
  out = static_cast<::SoundId>(n);
}

void FieldTraits<::Sound>::Read(::Sound& out, const Json& v, FieldContext& ctx) {
  StructReader r(v, ctx);
  r("SoundId", out.SoundId)("SoundClip", out.SoundClip)("loop", out.loop)("SoundVolume", out.SoundVolume)(
      "SoundPitch", out.SoundPitch);
  r.Finish();
  std::string which = "sound " + SoundIdName(out.SoundId);
  if (out.SoundId == ::SoundId::NONE) ctx.Fail("a sound entry without a SoundId");
  if (out.SoundClip.empty()) ctx.Fail(which + " has no SoundClip");
  // Written as a negated range so that NaN is refused too; 0 and 1 themselves are accepted.
  if (!(out.SoundVolume >= 0 && out.SoundVolume <= 1)) ctx.Fail(which + ": SoundVolume must lie in 0 to 1");
  // Infinity passes the "above 0" test, so it needs the separate isfinite check.
  if (!(out.SoundPitch > 0 && std::isfinite(out.SoundPitch))) ctx.Fail(which + ": SoundPitch must be above 0");
}

}  // namespace dw

DISHWOLD_COMPONENT(SoundManager)
    .field("Sounds", &SoundManager::Sounds)
    .method("PlaySound", &SoundManager::PlaySoundNamed)
    .method("StopSound", &SoundManager::StopSoundNamed)
    .method("SwitchSound", &SoundManager::SwitchSound)
    .method("SwitchMusic", &SoundManager::SwitchMusic)
    .method("StopAllSound", &SoundManager::StopAllSound);
