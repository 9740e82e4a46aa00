/*
 * Steps the splash scene frame by frame and checks the way from the logo, past an optional
 * language question, to the loading text and scene 1. Stored preferences choose that way, so tests
 * write them and restart first, then open the scene and step until a canvas object turns active.
 * The analytics hub placed in the scene writes into counters owned by the fixture. A second
 * fixture builds a small canvas around one Loading component and calls its tip methods by hand;
 * these work on the static tip list and index in StringConstant.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "SplashFixture.hpp"
#include "core/Constant.hpp"
#include "core/Loading.hpp"
#include "core/Localise.hpp"
#include "core/LocalizationManager.hpp"
#include "core/SplashLoader.hpp"
#include "core/StringConstant.hpp"
#include "economy/RewardManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/LanguageSelectionHandler.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

// What the analytics hub was told; kept by the test, since the hub itself
// goes with the splash scene.
struct AnalyticsCounts {
  int loadingStarted = 0;
  std::vector<std::string> languages;
};

class CountingAnalytics : public CustomAnalytics {
 public:
  // Not owned. Both overrides use it without a null check, so it has to be set before the first
  // event arrives; OpenSplash does this right after placing the hub.
  AnalyticsCounts* counts = nullptr;
  void GameLoadingStarted() override { ++counts->loadingStarted; }
  void logGameLanguageSelectedEvent(const std::string& lang) override { counts->languages.push_back(lang); }
};

class SplashTest : public SplashFixture {
 protected:
  AnalyticsCounts counts;
  AnalyticsCounts* analytics = &counts;

  // Scene 0 as the program opens it, with the analytics hub counted.
  void OpenSplash() {
    engine().LoadSceneNow(0);
    // The hub is placed after the load, so that it belongs to the new scene, and registered before
    // the test steps a frame, so that the splash reports to it from the start.
    CountingAnalytics* hub = Place<CountingAnalytics>("Counting analytics");
    hub->counts = &counts;
    Singleton<CustomAnalytics>::Instance(hub);
  }
  // Steps frames until the condition holds; false after `seconds` without it.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 5) {
    // The condition is tested before each step, so one that already holds costs no frame. Five
    // seconds give about 300 steps of 1/60 s, and the check after the loop covers the state left
    // by the last step.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }
  // Imitates a later run, in which the language question was already answered. It ends with a
  // restart, so it belongs before OpenSplash. An empty language leaves the "lang" key untouched.
  void StoreLater(const std::string& language = "") {
    dw::PlayerPrefs::SetString("LangSelected", "True");
    if (!language.empty()) dw::PlayerPrefs::SetString("lang", language);
    dw::PlayerPrefs::Save();
    Restart();
  }
  // A path that is not found counts as inactive. EXPECT_FALSE on this therefore also passes when
  // the object does not exist, for instance after a scene change.
  bool Active(const std::string& path) {
    dw::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  int SceneIndex() { return engine().activeScene().buildIndex; }
  SoundManager& Sounds() { return *Singleton<SoundManager>::Instance(); }
  // The count runs on for as long as the sound's player lives, so tests that look for one more
  // play take a reading first and compare with it. The sound must have an entry in the list, as
  // the index is used unchecked.
  int Plays(SoundId id) {
    SoundManager& s = Sounds();
    return s.Sounds[static_cast<size_t>(s.GetSoundIndex(id))].SoundSource->player()->playCount();
  }
  dw::Text* LoadingText() { return Get<dw::Text>("Canvas/LoadUi/LoadingText"); }
};

TEST_F(SplashTest, TheLanguagePopUpIsLaidOutAsTheSplashExpects) {
  OpenSplash();
  dw::GameObject* lang = Find("Canvas/LangUi");
  ASSERT_NE(lang, nullptr);
  EXPECT_NE(lang->GetComponent<LanguageSelectionHandler>(), nullptr);
  EXPECT_EQ(lang->transform().GetChild(1)->gameObject().name(), "Buttons");
  EXPECT_EQ(lang->transform().GetChild(2)->gameObject().name(), "Frame");
  // Each language's slot: its button as the background, its mark as the tick.
  auto* handler = lang->GetComponent<LanguageSelectionHandler>();
  // The order matters: entry i here, entry i of the backgrounds and entry i of SlotLanguages()
  // must all mean the same language, because the loop below compares them by index.
  const std::array<dw::Ref<dw::GameObject>, 10> ticks = {
      handler->EnglishTick, handler->GermanyTick, handler->RussianTick,    handler->FrenchTick,
      handler->SpanishTick, handler->BhashaTick,  handler->PortugueseTick, handler->HindiTick,
      handler->JapaneseTick, handler->KoreanTick};
  const std::array<dw::Ref<dw::Image>, 10> backgrounds = {
      handler->EnglishBgImg, handler->GermanyBgImg, handler->RussianBgImg,    handler->FrenchBgImg,
      handler->SpanishBgImg, handler->BhashaBgImg,  handler->PortugueseBgImg, handler->HindiBgImg,
      handler->JapaneseBgImg, handler->KoreanBgImg};
  for (size_t i = 0; i < ticks.size(); ++i) {
    const std::string& name = LanguageSelectionHandler::SlotLanguages()[i];
    EXPECT_EQ(ticks[i].get(), Find("Canvas/LangUi/Buttons/" + name + "/Mark")) << name;
    // Has to stop the test here, since the next line dereferences the image.
    ASSERT_TRUE(backgrounds[i]) << name;
    EXPECT_EQ(&backgrounds[i]->gameObject(), Find("Canvas/LangUi/Buttons/" + name)) << name;
  }
  // The check from the other side: a language added to Localise without a button in the scene
  // would fail here, though the loop over the slots would not notice it.
  for (const std::string& name : Localise::LanguageNames())
    EXPECT_NE(Find("Canvas/LangUi/Buttons/" + name), nullptr) << name;
}

TEST_F(SplashTest, FirstRunAsksForTheLanguageThenLoadsTheMap) {
  OpenSplash();
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/LangUi"); })) << "the pop-up never opened";
  // The answer is stored (and written out) before the player gives it.
  EXPECT_EQ(StoredPreference("LangSelected"), "True");
  // The pop-up's root turns active first and its buttons follow once it has opened. A quarter of a
  // second later both the buttons and the full frame scale must be there.
  EXPECT_FALSE(Active("Canvas/LangUi/Buttons"));
  EXPECT_GE(Plays(SoundId::POPUP_OPEN_CLOSE_SOUND), 1);
  StepSeconds(0.25);
  EXPECT_TRUE(Active("Canvas/LangUi/Buttons"));
  EXPECT_FLOAT_EQ(Find("Canvas/LangUi/Frame")->transform().localScale().x, 1);

  auto* handler = Get<LanguageSelectionHandler>("Canvas/LangUi");
  // Nothing is stored on a first run, so English is the selection the pop-up starts with, and its
  // mark is the one shown.
  EXPECT_EQ(handler->language, "English");
  EXPECT_TRUE(Active("Canvas/LangUi/Buttons/English/Mark"));
  EXPECT_FALSE(Active("Canvas/LangUi/Buttons/Russian/Mark"));

  // Read just before the tap, so that the check below sees exactly one new press whatever was
  // played earlier.
  int presses = Plays(SoundId::BUTTON_PRESS_SOUND);
  ASSERT_NE(dwtest::TapPath(engine(), "Canvas/LangUi/Buttons/Russian", Stepper()), nullptr);
  EXPECT_EQ(handler->language, "Russian");
  EXPECT_TRUE(Active("Canvas/LangUi/Buttons/Russian/Mark"));
  EXPECT_FALSE(Active("Canvas/LangUi/Buttons/English/Mark"));
  EXPECT_EQ(Plays(SoundId::BUTTON_PRESS_SOUND), presses + 1);

  int popupSounds = Plays(SoundId::POPUP_OPEN_CLOSE_SOUND);
  ASSERT_NE(dwtest::TapPath(engine(), "Canvas/LangUi/Buttons/Confirm", Stepper()), nullptr);
  // Confirming has to reach three places: the language in use, the stored preference for the next
  // run and one analytics event. The event list is compared as a whole, so a second event would
  // fail too.
  EXPECT_EQ(LocalizationManager::Language(), "Russian");
  EXPECT_EQ(StoredPreference("lang"), "Russian");
  EXPECT_EQ(analytics->languages, std::vector<std::string>{"Russian"});
  EXPECT_FALSE(Active("Canvas/LangUi/Buttons"));
  EXPECT_EQ(Plays(SoundId::POPUP_OPEN_CLOSE_SOUND), popupSounds + 1);
  // The buttons vanish at once, but the root stays active while the frame shrinks. Waiting for the
  // root to go inactive makes sure the scale of 0 is read after the closing has ended.
  ASSERT_TRUE(RunUntil([&] { return !Active("Canvas/LangUi"); }, 0.3));
  EXPECT_FLOAT_EQ(Find("Canvas/LangUi/Frame")->transform().localScale().x, 0);

  EXPECT_TRUE(Active("Canvas/LoadUi"));
  // The word is read from StringConstant after the switch to Russian, so the expected text follows
  // the chosen language. The three spaces and the dots are part of the text.
  EXPECT_EQ(LoadingText()->text(), "   " + StringConstant::Loading + "...");
  EXPECT_EQ(LoadingText()->font().name, Localise::getFont());
  EXPECT_EQ(analytics->loadingStarted, 1);
  ASSERT_TRUE(RunUntil([&] { return SceneIndex() == 1; }, 3));
  EXPECT_NE(Find("Main Camera"), nullptr);
  EXPECT_NE(Find("Canvas/Title"), nullptr);
}

TEST_F(SplashTest, LeavingWhileThePopUpIsOpenSkipsItNextTime) {
  OpenSplash();
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/LangUi"); }));
  // Nothing was confirmed, but "True" was stored when the pop-up opened. The restarted run
  // therefore takes the question as answered and keeps English.
  Restart();
  OpenSplash();
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/LoadUi"); }));
  EXPECT_FALSE(Active("Canvas/LangUi"));
  EXPECT_EQ(LocalizationManager::Language(), "English");
}

TEST_F(SplashTest, LaterRunsGoStraightFromTheLogoToTheLoadingTextAndTheMap) {
  StoreLater();
  // Set to the opposite of what is expected below, so that the test proves the splash resets it.
  Constant::FromIngame = true;
  OpenSplash();
  Step();
  EXPECT_TRUE(Sounds().IsPlaying(SoundId::SPLASH_MUSIC));
  EXPECT_FALSE(Active("Canvas/LoadUi"));
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/LoadUi"); }));
  EXPECT_FALSE(Active("Canvas/LangUi"));
  EXPECT_EQ(Plays(SoundId::LOGO_SOUND), 1);
  EXPECT_TRUE(Active("Canvas/Splash"));
  EXPECT_EQ(LoadingText()->text(), "   Loading...");
  EXPECT_EQ(LoadingText()->font().name, "DejaVuSans");
  EXPECT_TRUE(Constant::FromLogo);
  EXPECT_FALSE(Constant::FromIngame);
  EXPECT_EQ(analytics->loadingStarted, 1);
  // The loading text stays long enough to be read, then the map follows.
  StepSeconds(0.5);
  EXPECT_EQ(SceneIndex(), 0);
  ASSERT_TRUE(RunUntil([&] { return SceneIndex() == 1; }, 2));
  // Read after scene 1 has replaced the splash: still one report, so neither the change of scene
  // nor the frames in between sent another.
  EXPECT_EQ(analytics->loadingStarted, 1);
  EXPECT_TRUE(Constant::FromLogo);
}

TEST_F(SplashTest, InHindiTheLoadingTextStandsAlone) {
  StoreLater("Hindi");
  OpenSplash();
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/LoadUi"); }));
  EXPECT_EQ(LocalizationManager::Language(), "Hindi");
  // Unlike the other languages tested here, Hindi gets the bare word, with no leading spaces and
  // no dots.
  EXPECT_EQ(LoadingText()->text(), StringConstant::Loading);
  EXPECT_EQ(LoadingText()->font().name, Localise::getHindiFont());
}

TEST_F(SplashTest, TheDebugSwitchClearsThePreferencesFirst) {
  dw::PlayerPrefs::SetString("SomeSetting", "1");
  StoreLater();
  OpenSplash();
  // Set between opening the scene and the first step, so the splash finds it when it starts to
  // run. The clearing also removes the answer written by StoreLater, which is why the pop-up opens
  // again.
  Singleton<RewardManager>::Instance()->CLEAR_DATA = true;
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/LangUi"); }));
  EXPECT_FALSE(dw::PlayerPrefs::HasKey("SomeSetting"));
}

TEST_F(SplashTest, AnUnreadableStoredAnswerAsksAgain) {
  // Neither "True" nor "False". The splash logs the key, treats the question as unanswered and
  // overwrites the value with "True" when it asks.
  dw::PlayerPrefs::SetString("LangSelected", "yes please");
  dw::PlayerPrefs::Save();
  Restart();
  OpenSplash();
  ASSERT_TRUE(RunUntil([&] { return Active("Canvas/LangUi"); }));
  EXPECT_TRUE(log().Contains("LangSelected"));
  EXPECT_EQ(StoredPreference("LangSelected"), "True");
}

TEST_F(SplashTest, TheManagersAndTheMusicCarryOnIntoTheMap) {
  StoreLater();
  OpenSplash();
  // The address is kept to be compared after the scene change: the same object must live on, not a
  // new one of the same kind.
  SoundManager* sounds = &Sounds();
  EXPECT_EQ(sounds->Sounds.size(), static_cast<size_t>(kSoundIdCount));
  ASSERT_TRUE(RunUntil([&] { return Sounds().IsPlaying(SoundId::SPLASH_MUSIC); }));
  int musicPlays = Plays(SoundId::SPLASH_MUSIC);
  ASSERT_TRUE(RunUntil([&] { return SceneIndex() == 1; }));
  // Gives the map a few frames in which it could wrongly stop or restart the music; the unchanged
  // play count shows that it did not.
  StepFrames(3);
  EXPECT_EQ(&Sounds(), sounds);
  EXPECT_TRUE(Sounds().IsPlaying(SoundId::SPLASH_MUSIC));
  EXPECT_EQ(Plays(SoundId::SPLASH_MUSIC), musicPlays);
  // The map states keep the splash music on without a restart.
  Constant::CurrentState(Constant::MAP_SCREEN);
  EXPECT_EQ(Plays(SoundId::SPLASH_MUSIC), musicPlays);
  EXPECT_NE(Find("Managers/GameData"), nullptr);
  EXPECT_EQ(Singleton<GameData>::Instance()->gameObject().name(), "GameData");
  EXPECT_TRUE(GameData::loadedGameData);
}

TEST_F(SplashTest, MusicSwitchedOffStaysSilentOnTheSplash) {
  // Written before StoreLater, whose save and restart carry it into the next run. The switch
  // covers the music alone, so the logo sound is still expected once.
  dw::PlayerPrefs::SetString("MusicOn", "False");
  StoreLater();
  OpenSplash();
  StepSeconds(0.5);
  EXPECT_FALSE(Sounds().IsPlaying(SoundId::SPLASH_MUSIC));
  EXPECT_EQ(Plays(SoundId::LOGO_SOUND), 1);
}

class LoadingTest : public SplashFixture {
 protected:
  Loading* loading = nullptr;
  dw::Text* tip = nullptr;
  void SetUp() override {
    SplashFixture::SetUp();
    PlaceSoundManager(AllSounds());
    // The panel starts inactive, so each test decides when enabling happens. The text "-" marks a
    // tip that nothing has written to yet.
    LoadObjects(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "active": false, "components": [{"type": "RectTransform"},
          {"type": "Loading", "fields": {"TipMsg": "Canvas/Panel/Tip"}}],
         "children": [{"name": "Tip", "components": [{"type": "Text", "fields": {"text": "-"}}]}]}]}])");
    loading = Get<Loading>("Canvas/Panel");
    tip = Get<dw::Text>("Canvas/Panel/Tip");
  }
};

TEST_F(LoadingTest, EnablingShowsTheChosenTipInTheLanguagesFont) {
  ASSERT_EQ(StringConstant::TipsMsg.size(), 10u);
  // Index and language are set before the panel is enabled, because enabling is the moment at
  // which the tip is written with both.
  StringConstant::TipIndex = 4;
  LocalizationManager::Language("Hindi");
  Find("Canvas/Panel")->SetActive(true);
  EXPECT_EQ(tip->text(), StringConstant::TipsMsg[4]);
  EXPECT_EQ(tip->font().name, Localise::getHindiFont());
}

TEST_F(LoadingTest, TheAnimationEventsChooseShowAndHideTheTip) {
  Find("Canvas/Panel")->SetActive(true);
  // Queues the next random number, so SetTipIndex takes 7 instead of drawing one.
  random().PushInt(7);
  loading->SetTipIndex();
  EXPECT_EQ(StringConstant::TipIndex, 7);
  loading->HideTip();
  EXPECT_FALSE(tip->gameObject().activeSelf());
  loading->ShowTip();
  EXPECT_TRUE(tip->gameObject().activeSelf());
  EXPECT_EQ(tip->text(), StringConstant::TipsMsg[7]);
  // Does two things: it starts the loading sound and hides the tip that ShowTip has just brought
  // up.
  loading->PlaySound();
  EXPECT_TRUE(Singleton<SoundManager>::Instance()->IsPlaying(SoundId::LOADING_SOUND));
  EXPECT_FALSE(tip->gameObject().activeSelf());
}

TEST_F(LoadingTest, EveryTipIsDrawnWithTheSameChance) {
  std::vector<int> counts(StringConstant::TipsMsg.size(), 0);
  // With ten tips, 20000 draws should give each about 2000. The allowed gap of 200 is more than
  // four standard deviations (about 42 each), so an even draw practically never fails.
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    loading->SetTipIndex();
    ASSERT_GE(StringConstant::TipIndex, 0);
    ASSERT_LT(StringConstant::TipIndex, 10);
    ++counts[static_cast<size_t>(StringConstant::TipIndex)];
  }
  for (size_t i = 0; i < counts.size(); ++i) EXPECT_NEAR(counts[i], draws / 10, draws / 10 * 0.1) << "tip " << i;
}

TEST_F(LoadingTest, WithoutTipsNothingIsShown) {
  // With an empty list an index of 3 points at nothing. Enabling, drawing and showing must all
  // leave the text at "-" and the index at 3.
  StringConstant::TipsMsg.clear();
  StringConstant::TipIndex = 3;
  Find("Canvas/Panel")->SetActive(true);
  loading->SetTipIndex();
  loading->ShowTip();
  EXPECT_EQ(tip->text(), "-");
  EXPECT_EQ(StringConstant::TipIndex, 3);
}

}  // namespace
