/*
 * Checks the engine's audio module: how long clips play, how files are found and measured, and
 * when sound stops. Small builders assemble WAV and Ogg images byte by byte. The fixture writes
 * some of them under a content root before it registers that root, so players can then load them
 * by bare name. Most timing tests step the engine frame by frame and compare isPlaying just before
 * and just at a clip's end, so they need no sound device. Separate tests call the length probes
 * directly, run the SDL2_mixer backend on a dummy driver, and probe the sound files in the built
 * content.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/BuildPaths.hpp"
#include "support/FixturesDir.hpp"
#include "engine/Log.hpp"
#include "engine/audio/Audio.hpp"
#include "support/EngineFixture.hpp"

using dw::Audio;
using dw::AudioGroup;
using dw::AudioPlayer;
using dw::AudioSource;

namespace {

// Writes the low byte first, because WAV and Ogg fields are little-endian: 0x1234 becomes 34 12.
// Put32 and Put64 build on this by writing their low half first.
void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xff));
  s.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, static_cast<uint16_t>(v & 0xffff));
  Put16(s, static_cast<uint16_t>(v >> 16));
}
void Put64(std::string& s, uint64_t v) {
  Put32(s, static_cast<uint32_t>(v));
  Put32(s, static_cast<uint32_t>(v >> 32));
}

// A silent 16-bit mono WAV of the given length, with an extra chunk before the data.
std::string Wav(double seconds, uint32_t rate = 8000) {
  // Adding 0.5 before the cast rounds to the nearest sample, as a product such as 0.4 * 8000 need
  // not be exact in floating point. That clip gets 3200 samples, or 6400 data bytes.
  uint32_t samples = static_cast<uint32_t>(seconds * rate + 0.5);
  std::string w = "RIFF";
  // The RIFF size leaves out its own first 8 bytes. 36 covers WAVE, the fmt chunk and the data
  // header, and 10 covers the LIST chunk with its header and pad byte.
  Put32(w, 36 + 10 + samples * 2);
  w += "WAVEfmt ";
  Put32(w, 16);
  Put16(w, 1);
  Put16(w, 1);
  Put32(w, rate);
  Put32(w, rate * 2);
  Put16(w, 2);
  Put16(w, 16);
  w += "LIST";
  Put32(w, 1);  // odd size: padded to 2
  // One byte of payload and one pad byte. A reader that moves on by the declared size of 1 without
  // rounding up would look for the data chunk one byte too early.
  w += "xx";
  w += "data";
  Put32(w, samples * 2);
  w.append(samples * 2, '\0');
  return w;
}

// One Ogg page holding one whole packet. The single lacing byte carries the packet size, so a
// packet must stay under 255 bytes; the callers pass 30, 19 and 20. Sequence number and checksum
// stay 0, and both pages of a stream carry the same flags, so the images suit a reader that looks
// only at granules and packets.
std::string OggPage(uint64_t granule, const std::string& packet) {
  std::string p = "OggS";
  p.push_back('\0');
  p.push_back('\x02');
  Put64(p, granule);
  Put32(p, 1);
  Put32(p, 0);
  Put32(p, 0);
  p.push_back('\x01');
  p.push_back(static_cast<char>(packet.size()));
  return p + packet;
}

// The length comes from the last page's granule divided by the rate in the identification header:
// 132300 / 44100 gives 3 seconds. The second packet is filler, since only its page's granule
// matters.
std::string VorbisOgg(uint32_t rate, uint64_t lastGranule) {
  std::string id = std::string("\x01vorbis", 7);
  Put32(id, 0);
  id.push_back('\x02');
  Put32(id, rate);
  id.append(30 - id.size(), '\0');
  return OggPage(0, id) + OggPage(lastGranule, std::string(20, 'a'));
}

// Opus granules count at 48000 per second whatever input rate the header names, and the pre-skip
// is taken off first. The 44100 written here differs on purpose from 48000: a reader that divided
// by it would get about 1.09 s instead of 1.0 s.
std::string OpusOgg(uint16_t preSkip, uint64_t lastGranule) {
  std::string id = "OpusHead";
  id.push_back('\x01');
  id.push_back('\x02');
  Put16(id, preSkip);
  Put32(id, 44100);
  id.append(19 - id.size(), '\0');
  return OggPage(0, id) + OggPage(lastGranule, std::string(20, 'a'));
}

class AudioTest : public dwtest::EngineFixture {
 protected:
  void SetUp() override {
    StartEngine(FixtureContent());
    sounds = dataDir() / "content";
    std::filesystem::create_directories(sounds / "sounds");
    // Each stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the root is added.
    std::ofstream(sounds / "sounds" / "Blip.wav", std::ios::binary) << Wav(0.4);
    std::ofstream(sounds / "sounds" / "Tune.ogg", std::ios::binary) << VorbisOgg(44100, 44100 * 3);
    std::ofstream(sounds / "sounds" / "Broken.wav", std::ios::binary) << "RIFF nonsense";
    engine().content().AddRoot(sounds);
  }
  Audio& audio() { return engine().Module<Audio>(); }
  // The content root itself, not the folder of clips, which is the "sounds" directory below it.
  std::filesystem::path sounds;
};

TEST_F(AudioTest, IsPlayingOfAPointFourSecondClipTurnsFalseAfterPointFourSecondsOfFrames) {
  AudioPlayer p(audio());
  p.clip("Blip");
  EXPECT_FLOAT_EQ(p.clipLength(), 0.4f);
  p.Play();
  EXPECT_TRUE(p.isPlaying());
  StepFrames(23);  // 0.383 s
  EXPECT_TRUE(p.isPlaying());
  Step();  // 0.4 s
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.time(), 0.0f);
}

// Each step size gets a fresh player. With 0.1 s steps the clip still plays after 0.3 s and ends
// on the fourth step.
TEST_F(AudioTest, TheSameTimingAtOtherFrameRates) {
  for (double dt : {1.0 / 30, 1.0 / 144, 0.1}) {
    AudioPlayer p(audio());
    p.clip("Blip");
    p.Play();
    StepSeconds(0.4 - dt, dt);
    EXPECT_TRUE(p.isPlaying()) << dt;
    Step(dt);
    EXPECT_FALSE(p.isPlaying()) << dt;
  }
}

// Without the restart the clip would end 6 frames after the second Play, since 18 of its 24 frames
// have gone by. Playing on through 23 more shows that the position went back to 0.
TEST_F(AudioTest, PlayRestartsFromTheBeginning) {
  AudioPlayer p(audio());
  p.clip("Blip");
  p.Play();
  StepFrames(18);
  EXPECT_NEAR(p.time(), 0.3f, 1e-4);
  p.Play();
  EXPECT_EQ(p.time(), 0.0f);
  EXPECT_EQ(p.playCount(), 2);
  StepFrames(23);
  EXPECT_TRUE(p.isPlaying());  // a full 0.4 s again from the restart
  StepFrames(1);
  EXPECT_FALSE(p.isPlaying());
}

TEST_F(AudioTest, ALoopingClipPlaysUntilStopped) {
  AudioPlayer p(audio());
  p.clip("Blip");
  p.loop(true);
  p.Play();
  // Three seconds is seven and a half passes of the clip, so the position must wrap to stay below
  // 0.4.
  StepSeconds(3);
  EXPECT_TRUE(p.isPlaying());
  EXPECT_LT(p.time(), 0.4f);
  p.Stop();
  EXPECT_FALSE(p.isPlaying());
}

TEST_F(AudioTest, PitchChangesHowLongAClipPlays) {
  AudioPlayer p(audio());
  p.clip("Blip");
  // At double pitch the 0.4 s clip lasts 0.2 s, which the two steps of 0.18 and 0.02 straddle.
  p.pitch(2);
  p.Play();
  StepSeconds(0.18);
  EXPECT_TRUE(p.isPlaying());
  StepSeconds(0.02);
  EXPECT_FALSE(p.isPlaying());
  p.pitch(0);  // not a rate: it plays at 1, with a warning
  EXPECT_EQ(p.pitch(), 1.0f);
  EXPECT_TRUE(log().Contains("a pitch must be above 0"));
}

// With a time scale of 0 the scaled clock stands still, so the clip can end only if players
// advance on unscaled time.
TEST_F(AudioTest, TimeScaleZeroDoesNotHoldSound) {
  AudioPlayer p(audio());
  p.clip("Blip");
  p.Play();
  dw::Time::timeScale(0);
  StepSeconds(0.5);
  EXPECT_FALSE(p.isPlaying());
}

// The tone depends on the name alone: two names differ, while the same name gives the same tone
// again. A missing file must not count as an error in the log.
TEST_F(AudioTest, AMissingFileGivesAShortToneOfItsOwn) {
  auto a = audio().LoadClip("COIN_ADD_SOUND");
  auto b = audio().LoadClip("TIMER_RED_SOUND");
  EXPECT_TRUE(a->placeholder);
  EXPECT_FLOAT_EQ(a->length, dw::audio::kPlaceholderSeconds);
  EXPECT_NE(dw::audio::PlaceholderTone("COIN_ADD_SOUND"), dw::audio::PlaceholderTone("TIMER_RED_SOUND"));
  EXPECT_EQ(dw::audio::PlaceholderTone("COIN_ADD_SOUND"), dw::audio::PlaceholderTone("COIN_ADD_SOUND"));
  EXPECT_EQ(audio().LoadClip("COIN_ADD_SOUND"), a);  // loaded once
  EXPECT_TRUE(b->source.empty());
  // The tone is itself a WAV of that length.
  EXPECT_NEAR(*dw::audio::WavLength(dw::audio::PlaceholderWav("COIN_ADD_SOUND")), dw::audio::kPlaceholderSeconds, 1e-4);
  AudioPlayer p(audio());
  p.clip("COIN_ADD_SOUND");
  p.Play();
  StepSeconds(0.48);
  EXPECT_TRUE(p.isPlaying());
  StepSeconds(0.02);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(AudioTest, FilesAreFoundAndMeasured) {
  auto tune = audio().LoadClip("Tune");
  EXPECT_FALSE(tune->placeholder);
  // The source is the path relative to the content root, with the extension that the lookup found
  // for the bare name.
  EXPECT_EQ(tune->source, "sounds/Tune.ogg");
  EXPECT_FLOAT_EQ(tune->length, 3.0f);
  auto blip = audio().LoadClip("Blip");
  EXPECT_EQ(blip->source, "sounds/Blip.wav");
}

TEST_F(AudioTest, ABrokenFileOrABadNameFallsBackToTheTone) {
  auto broken = audio().LoadClip("Broken");
  EXPECT_TRUE(broken->placeholder);
  EXPECT_TRUE(log().Contains("sounds/Broken.wav: not a WAV or Ogg file"));
  // This path would lead back to the real Blip.wav, so getting a placeholder shows that the name
  // itself was refused, not that the file was absent.
  auto escape = audio().LoadClip("../sounds/Blip");
  EXPECT_TRUE(escape->placeholder);
  EXPECT_TRUE(log().Contains("is not a plain clip name"));
}

// A backend that wants the bytes, as the device does, and counts what it decodes.
class CountingBackend final : public dw::AudioBackend {
 public:
  // The counter is held by reference because the backend is handed over to the audio module, while
  // the test still has to read the count. It must outlive any call to Prepare.
  explicit CountingBackend(int& prepared) : prepared_(prepared) {}
  const char* name() const override { return "counting"; }
  bool wantsSamples() const override { return true; }
  bool Prepare(dw::AudioClip&, std::string_view) override {
    ++prepared_;
    return true;
  }
  int OpenVoice() override { return next_++; }
  void CloseVoice(int) override {}
  // Playing does nothing here, so isPlaying in the test below follows the engine's own clock and
  // not the backend.
  void Play(int, const dw::AudioClip&, bool, float) override {}
  void Stop(int) override {}
  void SetVolume(int, float) override {}

 private:
  int& prepared_;
  int next_ = 0;
};

TEST_F(AudioTest, ClipsReadAheadPlayAsClipsReadWhenFirstPlayed) {
  int prepared = 0;
  audio().SetBackend(std::make_unique<CountingBackend>(prepared));
  // A file, another, and a name with no file (its tone).
  struct Case {
    const char* clip;
    float length;
  };
  const Case cases[] = {{"Blip", 0.4f}, {"Tune", 3.0f}, {"NoSuchSound", dw::audio::kPlaceholderSeconds}};
  std::vector<std::unique_ptr<AudioPlayer>> ahead, later;
  for (const Case& k : cases) {
    ahead.push_back(std::make_unique<AudioPlayer>(audio()));
    ahead.back()->clip(k.clip);
  }
  AudioPlayer none(audio());  // no clip: nothing to read, nothing to say
  // A source whose clip is set after it woke, as the sound list sets its own.
  auto* holder = engine().CreateGameObject("Voice");
  auto* source = holder->AddComponent<AudioSource>();
  source->clip = "VoiceOnly";
  // Has to come after the clips above are set and before the later players exist. The expected 4
  // are Blip, Tune, NoSuchSound and the source's VoiceOnly.
  audio().LoadPlayersClips();
  EXPECT_EQ(prepared, 4) << "each clip read and decoded once, ahead";
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  for (const Case& k : cases) {
    later.push_back(std::make_unique<AudioPlayer>(audio()));
    later.back()->clip(k.clip);
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].clip);
    ahead[i]->Play();
    later[i]->Play();
    EXPECT_FLOAT_EQ(ahead[i]->clipLength(), cases[i].length);
    EXPECT_FLOAT_EQ(later[i]->clipLength(), cases[i].length);
  }
  EXPECT_EQ(prepared, 4) << "nothing read again when they play";
  StepSeconds(0.38);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ahead[i]->isPlaying(), later[i]->isPlaying());
  StepSeconds(0.2);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(ahead[i]->isPlaying(), later[i]->isPlaying());
    // After 0.58 s in total, the 0.4 s clip and the placeholder tone are over and only the 3 s
    // tune goes on, which the test for a length above 1 tells apart.
    EXPECT_EQ(ahead[i]->isPlaying(), cases[i].length > 1) << cases[i].clip;
  }
  EXPECT_FALSE(none.isPlaying());
  EXPECT_FALSE(log().Contains("without a clip")) << log().Dump();
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST(AudioProbe, LengthsOfWavAndOggImages) {
  // 1.25 s at 22050 is 27562.5 samples, rounded up to 27563, so the length is off by about 0.00002
  // s and needs the tolerance.
  EXPECT_NEAR(*dw::audio::WavLength(Wav(1.25, 22050)), 1.25, 1e-4);
  EXPECT_NEAR(*dw::audio::OggLength(VorbisOgg(22050, 22050 / 2)), 0.5, 1e-6);
  EXPECT_NEAR(*dw::audio::OggLength(OpusOgg(312, 48000 + 312)), 1.0, 1e-6);
  EXPECT_FALSE(dw::audio::ProbeLength("").has_value());
  EXPECT_FALSE(dw::audio::ProbeLength("RIFF\x10\0\0\0WAVEfmt ").has_value());
  EXPECT_FALSE(dw::audio::ProbeLength(std::string("OggS") + std::string(40, '\0')).has_value());
  std::string truncated = Wav(1.0);
  // Half of the 16054 bytes is 8027. Less 54 bytes of headers, that leaves about 3986 samples, or
  // just under 0.5 s, though the data chunk still claims a full second.
  truncated.resize(truncated.size() / 2);  // data shorter than it claims: measured by what is there
  EXPECT_LT(*dw::audio::WavLength(truncated), 0.6f);
}

TEST_F(AudioTest, MusicAndEffectsAreSeparable) {
  AudioPlayer music(audio()), effect(audio());
  music.clip("Tune");
  music.group(AudioGroup::Music);
  music.loop(true);
  // No group is set for this player, so it also shows that a player does not belong to Music by
  // default.
  effect.clip("Blip");
  music.Play();
  effect.Play();
  audio().StopGroup(AudioGroup::Music);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_TRUE(effect.isPlaying());
  audio().SetGroupMuted(AudioGroup::Effects, true);
  EXPECT_TRUE(audio().GroupMuted(AudioGroup::Effects));
  EXPECT_EQ(audio().GroupGain(AudioGroup::Effects), 0.0f);
  audio().SetGroupVolume(AudioGroup::Music, 0.25f);
  EXPECT_EQ(audio().GroupGain(AudioGroup::Music), 0.25f);
  audio().StopAll();
  EXPECT_FALSE(effect.isPlaying());
}

TEST_F(AudioTest, AnAudioSourceFromContentPlaysAndStopsWithItsObject) {
  auto dir = dataDir() / "scene";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "audio.json") << R"({"name": "Sounds", "objects": [
      {"name": "Music", "components": [{"type": "AudioSource",
        "fields": {"clip": "Tune", "loop": true, "volume": 0.5, "playOnAwake": true, "music": true}}]},
      {"name": "Click", "components": [{"type": "AudioSource", "fields": {"clip": "Blip"}}]}]})";
  engine().LoadSceneFileNow(dir / "audio.json");
  auto* music = Get<AudioSource>("Music");
  auto* click = Get<AudioSource>("Click");
  ASSERT_TRUE(music && click);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->player()->group(), AudioGroup::Music);
  EXPECT_FALSE(click->isPlaying());
  // Starts the source by method name through its object. It was silent until now because its
  // content does not ask for playOnAwake.
  EXPECT_TRUE(click->gameObject().SendMessage("Play"));
  EXPECT_TRUE(click->isPlaying());
  StepSeconds(0.4);
  EXPECT_FALSE(click->isPlaying());
  music->gameObject().SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  music->gameObject().SetActive(true);  // plays again on enable
  EXPECT_TRUE(music->isPlaying());
  // The source goes with its object, so the pointer must not be used after this. Its player leaves
  // the module too, and only Click's is still counted.
  engine().DestroyImmediate(&music->gameObject());
  EXPECT_EQ(audio().playerCount(), 1u);
}

TEST_F(AudioTest, PlayersOutliveNothing) {
  // Allocated by hand so that the player can outlive the engine and be deleted after it, which a
  // scoped player could not show as plainly.
  auto* player = new AudioPlayer(audio());
  player->clip("Blip");
  player->Play();
  StopEngine();  // the module goes first: the player is left harmless
  EXPECT_FALSE(player->isPlaying());
  player->Play();
  player->Stop();
  delete player;
  // Gives the fixture a running engine again before the test ends.
  StartEngine(FixtureContent());
}

// The SDL2_mixer backend on SDL's dummy device (no sound card needed).
TEST(SdlAudio, PlaysThroughTheMixerWithTheSameTiming) {
  // Must be set before the engine is built, as SDL reads the driver name when it opens audio.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  dw::Log::Reset();
  dw::EngineConfig config;
  config.headless = false;
  config.seed = 1;
  config.contentDir = dwtest::FixturesDir() / "content";
  dw::Engine engine(std::move(config));
  Audio& audio = engine.Module<Audio>();
  if (std::string(audio.backend().name()) != "SDL2_mixer") GTEST_SKIP() << "no SDL audio driver here";
  auto clip = audio.LoadClip("Anything");
  ASSERT_TRUE(clip->data) << "the tone was decoded by the mixer";
  // Declared after the engine, so the players are destroyed before the module they belong to.
  std::vector<std::unique_ptr<AudioPlayer>> players;
  for (int i = 0; i < 20; ++i) {  // more players than the first channels
    players.push_back(std::make_unique<AudioPlayer>(audio));
    players.back()->clip("Tone" + std::to_string(i % 3));
    players.back()->Play();
  }
  // 29 frames are 0.483 s and the thirtieth makes 0.5 s, where the tone ends.
  for (int i = 0; i < 29; ++i) engine.Frame(1.0 / 60);
  EXPECT_TRUE(players[0]->isPlaying());
  engine.Frame(1.0 / 60);
  EXPECT_FALSE(players[0]->isPlaying());
  players[1]->loop(true);
  players[1]->Play();
  players[1]->volume(0.3f);
  // Destroys fifteen players whose tones are over while player 1 is still looping.
  players.erase(players.begin() + 5, players.end());
}

}  // namespace

namespace {

// Every sound file of the game's content is one the game can measure and play.
TEST(AudioContent, EverySoundFileIsReadable) {
  namespace fs = std::filesystem;
  fs::path dir = dw::BuiltContentDir() / "sounds";
  if (!fs::is_directory(dir)) return;  // no sound files yet: every sound plays its tone
  for (const auto& entry : fs::directory_iterator(dir)) {
    auto ext = entry.path().extension();
    // The comparison is case-sensitive, and the loop does not enter subfolders, so a file ending
    // in .WAV or lying deeper is not checked.
    if (ext != ".wav" && ext != ".ogg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(dw::audio::ProbeLength(bytes).has_value()) << entry.path();
  }
}

}  // namespace
