/*
 * Loads the shipped sound prefab and the scenes with build index 0 and 1 through the real engine,
 * and checks that the objects, references and values the code relies on are present. One test goes
 * the other way and feeds the sound list loader faulty entries, expecting a ContentError that says
 * what is wrong and where. Pointers are checked with ASSERT before they are followed, so missing
 * content ends a test with a message instead of a crash.
 */
#include <gtest/gtest.h>

#include <set>

#include "SplashFixture.hpp"
#include "core/CameraScript.hpp"
#include "core/SplashLoader.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"

namespace {

class ContentTest : public SplashFixture {
 protected:
  // A scene holding one sound manager with the given list entries.
  void LoadSoundList(const std::string& entries) {
    // The entries are pasted in as raw JSON, so a wrong type or an unknown member reaches the
    // loader exactly as a test wrote it.
    LoadObjects(R"([{"name": "Sounds", "components": [{"type": "SoundManager", "fields": {"Sounds": [)" + entries +
                "]}}]}]");
  }
};

TEST_F(ContentTest, TheShippedSoundListHasEveryIdOnceWithItsClip) {
  dw::GameObject* object = engine().Instantiate("SoundManager");
  ASSERT_NE(object, nullptr);
  auto* manager = object->GetComponent<SoundManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_NE(object->GetComponent<SoundDontDestroy>(), nullptr);
  std::set<int> ids;
  for (const Sound& s : manager->Sounds) {
    SCOPED_TRACE(SoundIdName(s.SoundId));
    // insert reports false in second when the id was already in the set, which is how a duplicate
    // shows.
    EXPECT_TRUE(ids.insert(static_cast<int>(s.SoundId)).second) << "listed twice";
    EXPECT_FALSE(s.SoundClip.empty());
    EXPECT_GT(s.SoundVolume, 0);
    if (IsMusicId(s.SoundId)) {
      EXPECT_TRUE(s.loop) << "music loops";
    }
    ASSERT_TRUE(s.SoundSource);
    EXPECT_EQ(s.SoundSource->clip, s.SoundClip);
  }
  // Distinct whole numbers, kSoundIdCount of them, with lowest 0 and highest kSoundIdCount - 1,
  // leave no room for a gap, so these three checks together prove the list complete.
  EXPECT_EQ(ids.size(), static_cast<size_t>(kSoundIdCount));
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), kSoundIdCount - 1);
  // The kitchen loops are the cooking sounds, and the tea pour is stopped by name instead.
  EXPECT_TRUE(manager->Sounds[static_cast<size_t>(manager->GetSoundIndex(SoundId::OVEN_COOKING_SOUND))].loop);
  // The cast relies on the id being listed: GetSoundIndex gives -1 for an absent one, which would
  // turn into a huge index.
  EXPECT_FALSE(manager->Sounds[static_cast<size_t>(manager->GetSoundIndex(SoundId::TEA_START_FEELING_SOUND))].loop);
}

TEST_F(ContentTest, ASoundListIsCheckedWhenItIsLoaded) {
  // Each entry has one fault, and message is a part of the error text, not the whole of it.
  struct Case {
    const char* entry;
    const char* message;
  };
  const Case cases[] = {
      {R"({"SoundId": "NO_SUCH_SOUND", "SoundClip": "x"})", "no sound id named 'NO_SUCH_SOUND'"},
      {R"({"SoundId": 48, "SoundClip": "x"})", "outside 0 to 47"},
      {R"({"SoundId": -1, "SoundClip": "x"})", "outside 0 to 47"},
      {R"({"SoundId": "WIN_SOUND"})", "WIN_SOUND has no SoundClip"},
      {R"({"SoundClip": "x"})", "without a SoundId"},
      {R"({"SoundId": "WIN_SOUND", "SoundClip": "x", "SoundVolume": 1.5})", "SoundVolume must lie in 0 to 1"},
      {R"({"SoundId": "WIN_SOUND", "SoundClip": "x", "SoundPitch": 0})", "SoundPitch must be above 0"},
      {R"({"SoundId": "WIN_SOUND", "SoundClip": "x", "Volume": 1})", "unknown member 'Volume'"},
      {R"({"SoundId": "WIN_SOUND", "SoundClip": "x", "loop": "yes"})", "expected a boolean"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    try {
      LoadSoundList(c.entry);
      // Reached when the load did not throw. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const dw::ContentError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
      // The fixture names its files scene1.json, scene2.json and so on, so this word stands for
      // the file name.
      EXPECT_NE(what.find("scene"), std::string::npos) << "names the file: " << what;
      EXPECT_NE(what.find("Sounds"), std::string::npos) << "names the object: " << what;
    }
  }
  // Names and numbers both name an id.
  LoadSoundList(R"({"SoundId": 18, "SoundClip": "Coin"}, {"SoundId": "ERROR_SOUND", "SoundClip": "Buzz", "loop": true,
                    "SoundVolume": 0.25, "SoundPitch": 1.5})");
  auto* manager = Get<SoundManager>("Sounds");
  ASSERT_EQ(manager->Sounds.size(), 2u);
  // 18 is the number of COIN_ADD_SOUND, and the entries keep their order from the JSON.
  EXPECT_EQ(manager->Sounds[0].SoundId, SoundId::COIN_ADD_SOUND);
  EXPECT_EQ(manager->Sounds[1].SoundId, SoundId::ERROR_SOUND);
  EXPECT_TRUE(manager->Sounds[1].loop);
  EXPECT_FLOAT_EQ(manager->Sounds[1].SoundVolume, 0.25f);
  EXPECT_FLOAT_EQ(manager->Sounds[1].SoundPitch, 1.5f);
}

TEST_F(ContentTest, TheSplashSceneHoldsEverythingItsRoadNeeds) {
  engine().LoadSceneNow(0);
  auto* loader = Get<SplashLoader>("Canvas");
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(loader->Splash);
  EXPECT_TRUE(loader->LangUi);
  EXPECT_TRUE(loader->LoadUi);
  EXPECT_TRUE(loader->LoadingText);
  // Both panels must start hidden.
  EXPECT_FALSE(loader->LangUi->activeSelf());
  EXPECT_FALSE(loader->LoadUi->activeSelf());
  EXPECT_GT(loader->MinLoadingSeconds, 0);
  auto* splash = Get<dw::Animator>("Canvas");
  ASSERT_NE(splash, nullptr);
  EXPECT_NE(splash->controller(), nullptr);
  auto* loading = Get<dw::Animator>("Canvas/LoadUi");
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->Controller, "Loading");
  // The Controller field holds just a name, so the controller is loaded here to prove that the
  // name leads to one that can be read.
  EXPECT_NO_THROW(engine().Module<dw::Animators>().Load("Loading"));
  EXPECT_NE(Get<LogoCameraScript>("Main Camera"), nullptr);
  for (const char* manager : {"GameData", "RewardManager", "TimerRewardsEngine", "CustomAnalytics", "Localise"})
    EXPECT_NE(Find(std::string("Managers/") + manager), nullptr) << manager;
  // Asked through the singleton, which shows that loading the scene also brought up a manager with
  // the full list.
  EXPECT_EQ(Singleton<SoundManager>::Instance()->Sounds.size(), static_cast<size_t>(kSoundIdCount));
}

TEST_F(ContentTest, TheMapSceneHasACameraAndATitle) {
  engine().LoadSceneNow(1);
  EXPECT_NE(Get<dw::Camera>("Main Camera"), nullptr);
  auto* title = Get<dw::Text>("Canvas/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Dishwold");
}

}  // namespace
