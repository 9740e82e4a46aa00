/*
 * Exercises the sound manager with a full list of entries: which music follows from the screen
 * state and the bonus flag, how the two switches gate and store, and which sounds each stop call
 * reaches. A change of Constant::CurrentState acts on the manager within the same call, so most
 * checks need no frame in between. The players are made once per process, which is why tests that
 * need a different list restart the engine before they place their own manager.
 */
#include <gtest/gtest.h>

#include <set>

#include "SplashFixture.hpp"
#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"

namespace {

class SoundManagerTest : public SplashFixture {
 protected:
  // The engine owns the object. After Restart this pointer belongs to the engine that is gone, so
  // tests that restart use the one PlaceSoundManager returns.
  SoundManager* manager = nullptr;
  void SetUp() override {
    // The base class starts the engine, which has to exist before a manager can be placed in it.
    SplashFixture::SetUp();
    manager = PlaceSoundManager(AllSounds());
  }
  // Counts starts, not whether the sound is playing now, so a restart of a sound that never fell
  // silent can be told from one that was left alone.
  int Plays(SoundId id) {
    const Sound& s = manager->Sounds[static_cast<size_t>(manager->GetSoundIndex(id))];
    return s.SoundSource->player()->playCount();
  }
  // Asks about the three pieces of music alone; a cooking loop that is playing does not appear.
  // Returning a set lets a test demand exactly these pieces and no others.
  std::set<SoundId> PlayingMusic() {
    std::set<SoundId> out;
    for (SoundId id : {SoundId::SPLASH_MUSIC, SoundId::INGAME_MUSIC, SoundId::BONUS_GAMEPLAY_SOUND})
      if (manager->IsPlaying(id)) out.insert(id);
    return out;
  }
};

struct MusicCase {
  int state;
  bool bonusLevel;
  MusicGroup group;
  std::set<SoundId> playing;  // with the level music playing before the change
};

const SoundId kMap = SoundId::SPLASH_MUSIC, kLevel = SoundId::INGAME_MUSIC, kBonus = SoundId::BONUS_GAMEPLAY_SOUND;

// The bonus flag matters in the Level group, where it swaps the level music for the bonus piece.
// START_SCREEN with the flag set still gives the map music, and Unchanged states leave the level
// music on even with it.
const MusicCase kMusicCases[] = {
    {Constant::MAP_SCREEN, false, MusicGroup::Map, {kMap}},
    {Constant::LEVEL_SCREEN, false, MusicGroup::Map, {kMap}},
    {Constant::UPGRADE_SCREEN, false, MusicGroup::Map, {kMap}},
    {Constant::START_SCREEN, true, MusicGroup::Map, {kMap}},
    {Constant::GAMEPLAY, false, MusicGroup::Level, {kLevel}},
    {Constant::OBJECTIVE_SCREEN, false, MusicGroup::Level, {kLevel}},
    {Constant::PAUSE_SCREEN, false, MusicGroup::Level, {kLevel}},
    {Constant::SO_CLOSE_SCREEN, false, MusicGroup::Level, {kLevel}},
    {Constant::LEAVE_LEVEL_POPUP_SCREEN, false, MusicGroup::Level, {kLevel}},
    {Constant::RECBOOK_SCREEN, false, MusicGroup::Level, {kLevel}},
    {Constant::GAMEPLAY, true, MusicGroup::Level, {kBonus}},
    {Constant::PAUSE_SCREEN, true, MusicGroup::Level, {kBonus}},
    {Constant::RESULT_SCREEN, false, MusicGroup::Silent, {}},
    {Constant::RATE_US_SCREEN, false, MusicGroup::Silent, {}},
    {Constant::INGAME_UPGRADE_SCREEN, true, MusicGroup::Silent, {}},
    {Constant::LOGO_STATE, false, MusicGroup::Unchanged, {kLevel}},
    {Constant::GAME_OVER_SCREEN, false, MusicGroup::Unchanged, {kLevel}},
    {Constant::INGAME_ENERGY_SCREEN, false, MusicGroup::Unchanged, {kLevel}},
    {Constant::LIVING_DECOR_ROOM, false, MusicGroup::Unchanged, {kLevel}},
    {Constant::BONUS_GAMEPLAY, true, MusicGroup::Unchanged, {kLevel}},
};

TEST_F(SoundManagerTest, MusicFollowsTheScreenState) {
  for (const MusicCase& c : kMusicCases) {
    SCOPED_TRACE("state " + std::to_string(c.state) + (c.bonusLevel ? " in the bonus level" : ""));
    EXPECT_EQ(SoundManager::MusicGroupOf(c.state), c.group);
    // Each case starts from the level music alone, so nothing left by the previous row can satisfy
    // or spoil the check.
    manager->StopAllSound();
    VexelConstant::IsBonusLevel = false;
    manager->PlaySound(kLevel);
    // Taken after the starting call above, so any increase comes from the state change.
    int levelPlays = Plays(kLevel);
    // Set before the state, because the assignment of the state is what chooses the music.
    VexelConstant::IsBonusLevel = c.bonusLevel;
    Constant::CurrentState(c.state);
    EXPECT_EQ(PlayingMusic(), c.playing);
    // Music that already played was not started again.
    if (c.playing.count(kLevel)) {
      EXPECT_EQ(Plays(kLevel), levelPlays);
    }
  }
}

TEST_F(SoundManagerTest, PausingALevelKeepsItsMusicWithoutARestart) {
  Constant::CurrentState(Constant::GAMEPLAY);
  // Moves the position well away from 0, so that a restart would be visible as a step back.
  StepSeconds(1.0);
  const Sound& level = manager->Sounds[static_cast<size_t>(manager->GetSoundIndex(kLevel))];
  int plays = level.SoundSource->player()->playCount();
  float position = level.SoundSource->time();
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  Step();
  EXPECT_TRUE(manager->IsPlaying(kLevel));
  EXPECT_EQ(level.SoundSource->player()->playCount(), plays);
  EXPECT_GE(level.SoundSource->time(), position);
}

TEST_F(SoundManagerTest, TheResultSilencesTheMusicAndTheMapStartsItsOwn) {
  Constant::CurrentState(Constant::GAMEPLAY);
  // The result screen belongs to the Silent group. The map music then has to start from silence,
  // not from a switch between two pieces.
  Constant::CurrentState(Constant::RESULT_SCREEN);
  EXPECT_TRUE(PlayingMusic().empty());
  Constant::CurrentState(Constant::LEVEL_SCREEN);
  EXPECT_EQ(PlayingMusic(), std::set<SoundId>{kMap});
}

TEST_F(SoundManagerTest, MusicAndEffectsObeyTheirOwnSwitch) {
  manager->MusicOn(false);
  manager->PlaySound(SoundId::SPLASH_MUSIC);
  manager->PlaySound(SoundId::COIN_ADD_SOUND);
  EXPECT_FALSE(manager->IsPlaying(SoundId::SPLASH_MUSIC));
  EXPECT_TRUE(manager->IsPlaying(SoundId::COIN_ADD_SOUND));

  // Clears the coin sound from the first half, which could otherwise still be playing at the last
  // check.
  manager->StopAllSound();
  manager->MusicOn(true);
  manager->SoundOn(false);
  manager->PlaySound(SoundId::BONUS_GAMEPLAY_SOUND);
  manager->PlaySound(SoundId::COIN_ADD_SOUND);
  EXPECT_TRUE(manager->IsPlaying(SoundId::BONUS_GAMEPLAY_SOUND));
  EXPECT_FALSE(manager->IsPlaying(SoundId::COIN_ADD_SOUND));
}

TEST_F(SoundManagerTest, PlayingAgainRestartsFromTheBeginning) {
  manager->PlaySound(SoundId::WIN_SOUND);
  StepSeconds(0.2);
  const Sound& win = manager->Sounds[static_cast<size_t>(manager->GetSoundIndex(SoundId::WIN_SOUND))];
  // The margin below the 0.2 seconds played allows for the player advancing in blocks.
  EXPECT_GT(win.SoundSource->time(), 0.1f);
  manager->PlaySound(SoundId::WIN_SOUND);
  // No frame has run since the second call, so the position must be exactly 0.
  EXPECT_FLOAT_EQ(win.SoundSource->time(), 0.0f);
  EXPECT_EQ(win.SoundSource->player()->playCount(), 2);
}

TEST_F(SoundManagerTest, SwitchingMusicOnInALevelStartsTheLevelMusic) {
  manager->SwitchMusic();  // off
  // The state is recorded although the music is off and nothing starts. Switching on later reads
  // it and picks the level music.
  Constant::CurrentState(Constant::GAMEPLAY);
  EXPECT_TRUE(PlayingMusic().empty());
  manager->SwitchMusic();
  EXPECT_EQ(PlayingMusic(), std::set<SoundId>{kLevel});

  manager->SwitchMusic();
  EXPECT_TRUE(PlayingMusic().empty());
  // The flag changes while the music is off, so the bonus piece shows that the choice is made anew
  // at the switch and not remembered from before.
  VexelConstant::IsBonusLevel = true;
  manager->SwitchMusic();
  EXPECT_EQ(PlayingMusic(), std::set<SoundId>{kBonus});
}

TEST_F(SoundManagerTest, SwitchingSoundOffStopsTheEffectsButNotTheMusic) {
  manager->PlaySound(SoundId::SPLASH_MUSIC);
  manager->PlaySound(SoundId::OVEN_COOKING_SOUND);
  // Beyond blocking later calls, the switch ends an effect that is already sounding.
  manager->SwitchSound();
  EXPECT_FALSE(manager->SoundOn());
  EXPECT_FALSE(manager->IsPlaying(SoundId::OVEN_COOKING_SOUND));
  EXPECT_TRUE(manager->IsPlaying(SoundId::SPLASH_MUSIC));
}

TEST_F(SoundManagerTest, TheSwitchesAreStoredAndReadBackInTheNextProcess) {
  // Nothing is stored until a switch is used. The helper reads the file on disk, so the checks
  // below also prove that the change was saved and not just held in memory.
  EXPECT_EQ(StoredPreference("SoundOn"), "<absent>");
  manager->SwitchSound();
  manager->SwitchMusic();
  EXPECT_EQ(StoredPreference("SoundOn"), "False");
  EXPECT_EQ(StoredPreference("MusicOn"), "False");

  // The data folder survives, so the next manager finds the stored "False" values.
  Restart();
  SoundManager* next = PlaceSoundManager(AllSounds());
  EXPECT_FALSE(next->SoundOn());
  EXPECT_FALSE(next->MusicOn());
  next->SwitchMusic();
  EXPECT_EQ(StoredPreference("MusicOn"), "True");
  Restart();
  EXPECT_TRUE(PlaceSoundManager(AllSounds())->MusicOn());
}

TEST_F(SoundManagerTest, AnUnreadableStoredSwitchLeavesItOn) {
  dw::PlayerPrefs::SetString("SoundOn", "maybe");
  // Needed before the restart, because the new process reads the preferences from the file.
  dw::PlayerPrefs::Save();
  Restart();
  EXPECT_TRUE(PlaceSoundManager(AllSounds())->SoundOn());
  // The log must name the key whose value could not be read.
  EXPECT_TRUE(log().Contains("SoundOn"));
}

TEST_F(SoundManagerTest, AnIdWithoutAnEntryIsLoggedAndIgnored) {
  // The manager placed by SetUp has already made the players of this process, and a second one
  // would get none. The restart lets the short list have its own.
  Restart();
  SoundManager* partial = PlaceSoundManager({Entry(SoundId::SPLASH_MUSIC, true)});
  partial->PlaySound(SoundId::COIN_ADD_SOUND);
  EXPECT_TRUE(log().Contains("Sound Not Found ID = COIN_ADD_SOUND"));
  partial->StopSound(SoundId::WIN_SOUND);
  EXPECT_TRUE(log().Contains("Sound Not Found ID = WIN_SOUND"));
  EXPECT_FALSE(partial->IsPlaying(SoundId::ERROR_SOUND));
  EXPECT_TRUE(log().Contains("Sound Not Found ID = ERROR_SOUND"));
  // A number with no id of its own is logged as the number, since there is no name to print.
  partial->PlaySound(static_cast<SoundId>(99));
  EXPECT_TRUE(log().Contains("Sound Not Found ID = 99"));
  // The music rules ask for pieces the list lacks without failing.
  Constant::CurrentState(Constant::GAMEPLAY);
  // GAMEPLAY is in the Level group and asks for INGAME_MUSIC, which this list of one entry does
  // not hold.
  EXPECT_TRUE(log().Contains("Sound Not Found ID = INGAME_MUSIC"));
}

TEST_F(SoundManagerTest, TheFirstEntryOfAnIdIsTheOneUsed) {
  Restart();
  SoundManager* twice = PlaceSoundManager(
      {Entry(SoundId::WIN_SOUND, false, "First"), Entry(SoundId::LOOSE_SOUND), Entry(SoundId::WIN_SOUND, false, "Second")});
  EXPECT_EQ(twice->GetSoundIndex(SoundId::WIN_SOUND), 0);
  EXPECT_EQ(twice->GetSoundIndex(SoundId::LOOSE_SOUND), 1);
  EXPECT_EQ(twice->GetSoundIndex(SoundId::ERROR_SOUND), -1);
  twice->PlaySound(SoundId::WIN_SOUND);
  EXPECT_TRUE(twice->Sounds[0].SoundSource->isPlaying());
  // The second WIN_SOUND entry at index 2 has a source of its own, but a search by id stops at
  // index 0 and does not reach it.
  EXPECT_FALSE(twice->Sounds[2].SoundSource->isPlaying());
  EXPECT_TRUE(log().Contains("configured twice"));
}

TEST_F(SoundManagerTest, PlayersAreMadeOncePerProcess) {
  // SetUp has placed a manager, and that cleared the static flag which allows players to be made.
  EXPECT_FALSE(SoundManager::loadSound());
  EXPECT_TRUE(log().Contains("Sound Loaded"));
  size_t players = manager->gameObject().GetComponents<dw::AudioSource>().size();
  EXPECT_EQ(players, static_cast<size_t>(kSoundIdCount));
  // Stores "False" for the sound, so the later manager would start switched off if it read the
  // preferences.
  manager->SwitchSound();

  SoundManager* later = PlaceSoundManager(AllSounds(), "Later");
  // The later manager finds the flag cleared and skips its setup, including the reading of the
  // switches.
  EXPECT_TRUE(later->gameObject().GetComponents<dw::AudioSource>().empty());
  EXPECT_TRUE(later->SoundOn());  // the stored switch is not read again
  EXPECT_EQ(log().Count("Sound Loaded"), 1u);
}

TEST_F(SoundManagerTest, MachineSoundsStopButMusicAndOneShotsGoOn) {
  for (SoundId id : {SoundId::SPLASH_MUSIC, SoundId::OVEN_COOKING_SOUND, SoundId::GRILE_COOKING_SOUND,
                     SoundId::TEA_START_FEELING_SOUND, SoundId::COIN_ADD_SOUND})
    manager->PlaySound(id);
  // The tea sound does not loop in this list, unlike the two cooking sounds, so the loop mark
  // alone cannot be what selects a machine sound.
  manager->StopAllMachineSounds();
  EXPECT_TRUE(manager->IsPlaying(SoundId::SPLASH_MUSIC));
  EXPECT_TRUE(manager->IsPlaying(SoundId::COIN_ADD_SOUND));
  EXPECT_FALSE(manager->IsPlaying(SoundId::OVEN_COOKING_SOUND));
  EXPECT_FALSE(manager->IsPlaying(SoundId::GRILE_COOKING_SOUND));
  EXPECT_FALSE(manager->IsPlaying(SoundId::TEA_START_FEELING_SOUND));
}

TEST_F(SoundManagerTest, StopGroups) {
  for (SoundId id : {SoundId::SPLASH_MUSIC, SoundId::INGAME_MUSIC, SoundId::COIN_ADD_SOUND}) manager->PlaySound(id);
  manager->StopAllSoundsExceptBg();
  // Two pieces play at once because PlaySound does not stop other music; that is left to the state
  // rules. The outer parentheses keep the macro from splitting its arguments at the comma inside
  // the braces.
  EXPECT_EQ(PlayingMusic(), (std::set<SoundId>{kMap, kLevel}));
  EXPECT_FALSE(manager->IsPlaying(SoundId::COIN_ADD_SOUND));
  manager->PlaySound(SoundId::COIN_ADD_SOUND);
  manager->StopAllMusic();
  EXPECT_TRUE(PlayingMusic().empty());
  EXPECT_TRUE(manager->IsPlaying(SoundId::COIN_ADD_SOUND));
  // Music and an effect are both playing again before the last call, so it has to stop both kinds.
  manager->PlaySound(SoundId::SPLASH_MUSIC);
  manager->StopAllSound();
  EXPECT_TRUE(PlayingMusic().empty());
  EXPECT_FALSE(manager->IsPlaying(SoundId::COIN_ADD_SOUND));
}

TEST_F(SoundManagerTest, MusicPlaysInTheMusicGroupAndEffectsInTheEffectsGroup) {
  for (const Sound& s : manager->Sounds) {
    manager->PlaySound(s.SoundId);
    // The group is read after the sound has been started, once for each entry in the list.
    EXPECT_EQ(s.SoundSource->player()->group(), IsMusicId(s.SoundId) ? dw::AudioGroup::Music : dw::AudioGroup::Effects)
        << SoundIdName(s.SoundId);
  }
}

// A plain TEST, since these conversions are static or free functions and need neither an engine
// nor a manager.
TEST(SoundIdNames, EveryIdHasItsNameBothWays) {
  EXPECT_EQ(SoundIdName(SoundId::NONE), "NONE");
  EXPECT_EQ(SoundIdName(SoundId::ReceipeAdd_SOUND), "ReceipeAdd_SOUND");
  EXPECT_EQ(SoundIdName(SoundId::ERROR_SOUND), "ERROR_SOUND");
  for (int i = 0; i < kSoundIdCount; ++i)
    EXPECT_EQ(static_cast<int>(SoundIdFromName(SoundIdName(static_cast<SoundId>(i)))), i);
  // Text that names no id comes back as NONE, not as an error, so callers have to check for it.
  EXPECT_EQ(SoundIdFromName("NO_SUCH_SOUND"), SoundId::NONE);
  EXPECT_EQ(SoundManager::ParseSoundId("17"), SoundId::COIN_COLLECT_SOUND);
  EXPECT_EQ(SoundManager::ParseSoundId("COIN_ADD_SOUND"), SoundId::COIN_ADD_SOUND);
  // A number has to fill the whole text: "7x" is refused and not read as 7.
  EXPECT_EQ(SoundManager::ParseSoundId("7x"), SoundId::NONE);
}

}  // namespace
