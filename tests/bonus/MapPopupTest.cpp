/*
 * Tests the map's bonus popup: using up the free run, obeying the map tutorial and showing the
 * face that fits the offer. The popup is built in code with two child objects as faces, while the
 * timers and the tutorial are replaced by small subclasses that record claims or refuse presses.
 * What is on offer is read from VexelConstant, so each test sets those flags before it acts.
 */
#include <gtest/gtest.h>

#include "BonusFixture.hpp"
#include "bonus/StartBonusLevel.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "engine/platform/Preferences.hpp"
#include "help/MapHelpGenerator.hpp"

namespace bonustest {
namespace {

// The countdowns reported claimed.
class ClaimLog : public TimerRewardsEngine {
 public:
  std::vector<int> claimed;
  // The base is not called, so a claim is only noted and no countdown is touched.
  void rewardClaimed(int index) override { claimed.push_back(index); }
};

class MapGate : public MapHelpGenerator {
 public:
  // One switch answers for every position on the map, whichever button asks.
  bool refuse = false;
  bool IsInValidPress(MAP_HELP_POSTION_ID) override { return refuse; }
};

class BonusPopup : public leveltest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    timers = Place<ClaimLog>("TimerRewardsEngine");
    gate = Place<MapGate>("MapHelpGenerator");
    dw::GameObject* o = engine().CreateGameObject("BonusPanel");
    // The order matters: the faces are fetched below by child index, 0 for Normal and 1 for
    // Premium.
    for (const char* face : {"Normal", "Premium"}) engine().CreateGameObject(face, &o->transform());
    popup = o->AddComponent<StartBonusLevel>();
    popup->Normal = dw::Ref<dw::GameObject>(&o->transform().GetChild(0)->gameObject());
    popup->Premium = dw::Ref<dw::GameObject>(&o->transform().GetChild(1)->gameObject());
    Step();
    // Drops anything played during set-up, so the tests can count from zero.
    sound->played.clear();
  }
  void ResetStatics() override {
    LevelFixture::ResetStatics();
    StartBonusLevel::ResetStatics();
  }
  ClaimLog* timers = nullptr;
  MapGate* gate = nullptr;
  StartBonusLevel* popup = nullptr;
};

TEST_F(BonusPopup, TheFreeRunIsUsedUpBeforeTheSceneLoadsAndASecondPressOnlyClicks) {
  VexelConstant::FREE_BONUS_LEVEL_AVAILABLE = true;
  // Starts out true, so finding it false later proves that the free run was chosen.
  VexelConstant::IS_GOLDEN_SERVE = true;
  popup->OnPlayFree();
  // The used-up run is also stored in the preferences, as the text False, and not just in the
  // static flag.
  EXPECT_EQ(dw::PlayerPrefs::GetString("FREE_BONUS_LEVEL_AVAILABLE"), "False");
  EXPECT_FALSE(VexelConstant::FREE_BONUS_LEVEL_AVAILABLE);
  EXPECT_EQ(timers->claimed, (std::vector<int>{12}));
  // The free run is loaded (the map's load plays its own click).
  EXPECT_FALSE(VexelConstant::IS_GOLDEN_SERVE);
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 2u);
  popup->OnPlayFree();
  // Still a single claim: the second press adds one click, from 2 to 3, and nothing more.
  EXPECT_EQ(timers->claimed, (std::vector<int>{12}));
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 3u);
}

TEST_F(BonusPopup, APressTheMapTutorialForbidsDoesNothing) {
  VexelConstant::FREE_BONUS_LEVEL_AVAILABLE = true;
  gate->refuse = true;
  popup->OnPlayFree();
  // Closing asks the tutorial as well, so neither press makes a sound.
  popup->close();
  EXPECT_TRUE(timers->claimed.empty());
  EXPECT_TRUE(sound->played.empty());
  EXPECT_TRUE(VexelConstant::FREE_BONUS_LEVEL_AVAILABLE);
}

TEST_F(BonusPopup, ShowsTheFaceOfTheRunOnOffer) {
  VexelConstant::FREE_BONUS_LEVEL_AVAILABLE = false;
  // The face is chosen when the popup is enabled. It is already active, so it has to be switched
  // off first for the new flag to take effect.
  popup->gameObject().SetActive(false);
  popup->gameObject().SetActive(true);
  EXPECT_FALSE(popup->Normal->activeSelf());
  EXPECT_TRUE(popup->Premium->activeSelf());
  VexelConstant::FREE_BONUS_LEVEL_AVAILABLE = true;
  popup->gameObject().SetActive(false);
  popup->gameObject().SetActive(true);
  EXPECT_TRUE(popup->Normal->activeSelf());
  EXPECT_FALSE(popup->Premium->activeSelf());
  // The premium grant loads the premium run.
  popup->OnIAPSucess();
  EXPECT_TRUE(VexelConstant::IS_GOLDEN_SERVE);
}

}  // namespace
}  // namespace bonustest
