#include <gtest/gtest.h>

#include "MapFixture.hpp"
#include "core/Constant.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/MapScreen.hpp"
#include "map/RoomCardManager.hpp"
#include "progression/DecorConstants.hpp"
#include "support/Doubles.hpp"
#include "support/Tap.hpp"
#include "support/StartPopup.hpp"

namespace maptest {
namespace {

// The shipped map scene over the map's doubles, which stay as the start-up
// scene's managers stay; the map's room button and its three popups.
class RoomScreensTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    // The three rooms a new game's start-up makes.
    game->gameData.MAX_ROOM_COUNT = 3;
    game->gameData.InitRoomDecorData();
    // Every placed service outlives the scene change, as the start-up scene keeps its managers.
    std::vector<dw::GameObject*> kept;
    for (dw::GameObject* o : engine().RootObjects(engine().activeScene().handle))
      if (o->name() != "Camera") kept.push_back(o);
    for (dw::GameObject* o : kept) engine().DontDestroyOnLoad(o);
  }
  void OpenMap() {
    engine().LoadSceneNow(1);
    Run(1.0);
    if (dwtest::CloseStartPopup()) Run(0.2);
  }
  // The rooms open with the second area's second level.
  void UnlockRooms() {
    Game().cards = 2;
    Game().gameData.areas.at(1).base().unlockedLevel = 2;
  }
  // Room 0 saved with these gift points.
  void RoomPoints(int room, int points) {
    dw::Json node = dw::Json::object();
    node[DecorConstants::TotalGiftPointsKey] = points;
    Game().SetRoomDecorData(room, node);
  }
  // The hub shows its room button only once the rooms can open; while they
  // are locked its handler is called as the button would call it.
  void PressRoomButton() {
    dw::GameObject* button = Find("Canvas/MapHub/ButtonLayout/RoomButton");
    ASSERT_NE(button, nullptr);
    if (button->activeInHierarchy()) {
      ASSERT_NE(dwtest::TapPath(engine(), "Canvas/MapHub/ButtonLayout/RoomButton", Stepper()), nullptr);
      return;
    }
    engine().FindObjectOfType<MapScreen>(true)->OnRoomPressed();
    StepFrames(30);
  }
  GameManager& Map() { return *GameManager::Instance.get(); }
  // The kept doubles, looked up again after the scene change.
  MapGame& Game() { return *engine().FindObjectOfType<MapGame>(true); }
  Sounds& Played() { return *engine().FindObjectOfType<Sounds>(true); }
  std::string TextOf(const std::string& path) {
    auto* t = Get<dw::Text>(path);
    return t ? t->text() : "<no text at " + path + ">";
  }
  static std::string Card(int k) { return "Canvas/RoomCardPanel/Content/List/Strip/Room" + std::to_string(k) + "/Card"; }
};

TEST_F(RoomScreensTest, WhileTheRoomsAreLockedTheButtonOpensTheLockedPopup) {
  OpenMap();
  PressRoomButton();
  Run(0.3);
  EXPECT_TRUE(Map().RoomUnlockOpen);
  EXPECT_TRUE(Active("Canvas/RoomUnlockPanel/Content"));
  EXPECT_EQ(TextOf("Canvas/RoomUnlockPanel/Content/Title"), "Express Renovation!");
  EXPECT_NE(State(), Constant::LIVING_DECOR_ROOM) << "no room is loaded";
  ASSERT_NE(dwtest::TapPath(engine(), "Canvas/RoomUnlockPanel/Content/Button", Stepper()), nullptr);
  EXPECT_FALSE(Map().RoomUnlockOpen);
  EXPECT_FALSE(Active("Canvas/RoomUnlockPanel"));
}

TEST_F(RoomScreensTest, RoomZeroOpensAtOnceUpToFourPointsAndTheListFromFive) {
  struct Case {
    int points;  // -1: never saved
    bool list;
  };
  for (Case c : {Case{-1, false}, Case{4, false}, Case{5, true}}) {
    SCOPED_TRACE(c.points);
    TearDown();
    SetUp();
    UnlockRooms();
    if (c.points >= 0) RoomPoints(0, c.points);
    OpenMap();
    PressRoomButton();
    Run(0.3);
    EXPECT_EQ(Map().RoomCardPanelOpen, c.list);
    EXPECT_EQ(Active("Canvas/RoomCardPanel/Content"), c.list);
    EXPECT_EQ(State() == Constant::LIVING_DECOR_ROOM, !c.list);
    if (c.list) {
      EXPECT_EQ(TextOf("Canvas/RoomCardPanel/Content/Title"), "Warm Studio");
    } else {
      ASSERT_TRUE(RunUntil([&] { return engine().activeScene().buildIndex == 7; }, 5)) << "room 0's scene";
    }
  }
}

TEST_F(RoomScreensTest, ACardOpensAfterThePreviousRoomsRewardAndPlaysItsEffectUntilEntered) {
  UnlockRooms();
  RoomPoints(0, 50);
  Game().SetRoomIntroduced(0, true);
  OpenMap();
  PressRoomButton();
  Run(1.5);
  EXPECT_FALSE(Active(Card(0) + "/Locked"));
  EXPECT_EQ(TextOf(Card(0) + "/Points/Text"), "50/" + std::to_string(Get<RoomCardManager>(Card(0))->maxGiftCount));
  EXPECT_TRUE(Active(Card(1) + "/Locked")) << "room 0 not rewarded yet";
  EXPECT_TRUE(Active(Card(3) + "/Locked"));

  // Room 0 rewarded: room 1's card plays its effect a second after each showing until room 1 is entered.
  Game().SetRoomDataRewarded(0, true);
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    Map().CloseRoomCardPanel();
    Run(0.3);
    Played().played.clear();
    Map().OpenRoomCardPanel();
    Run(0.5);
    EXPECT_TRUE(Active(Card(1) + "/Locked")) << "the effect has not played yet";
    Run(0.7);
    EXPECT_FALSE(Active(Card(1) + "/Locked"));
    EXPECT_EQ(Played().Count(SoundId::UNLOCK_SOUND), 1);
    EXPECT_EQ(Played().Count(SoundId::CHEER_UP_SOUND), 1);
  }
  Game().SetRoomIntroduced(1, true);
  Map().CloseRoomCardPanel();
  Run(0.3);
  Played().played.clear();
  Map().OpenRoomCardPanel();
  Run(1.5);
  EXPECT_FALSE(Active(Card(1) + "/Locked"));
  EXPECT_EQ(Played().Count(SoundId::UNLOCK_SOUND), 0) << "entered once: no effect";
}

TEST_F(RoomScreensTest, TheIntroductionPopupMarksTheRoomHelpAndItsStartClosesIt) {
  UnlockRooms();
  OpenMap();
  Map().OpenRoomIntroPanel();
  Run(0.3);
  EXPECT_TRUE(Map().RoomIntroPanelOpen);
  EXPECT_TRUE(Game().IsRoomHelpCompleted());
  EXPECT_EQ(TextOf("Canvas/RoomIntroPanel/Content/Title"), "Express Renovation!");
  EXPECT_EQ(TextOf("Canvas/RoomIntroPanel/Content/Button/Label"), "Start");
  ASSERT_NE(dwtest::TapPath(engine(), "Canvas/RoomIntroPanel/Content/Button", Stepper()), nullptr);
  EXPECT_FALSE(Map().RoomIntroPanelOpen);
  EXPECT_FALSE(Active("Canvas/RoomIntroPanel"));
}

TEST_F(RoomScreensTest, LockedCardsAndTheRoomToComeAnswerWithTheirNotice) {
  UnlockRooms();
  RoomPoints(0, 50);
  OpenMap();
  PressRoomButton();
  Run(0.5);
  dwtest::LogCapture log;
  ASSERT_NE(dwtest::TapPath(engine(), Card(3), Stepper()), nullptr);
  EXPECT_TRUE(log.Contains("Notice | Coming Soon")) << log.Dump();
  // The alert now shows over the list: closed, the next card can be tapped.
  Map().CloseAlertPanel();
  Run(0.5);
  log.Clear();
  ASSERT_NE(dwtest::TapPath(engine(), Card(1), Stepper()), nullptr);
  EXPECT_TRUE(log.Contains("Notice | Complete previous room to unlock new.")) << log.Dump();
  EXPECT_NE(State(), Constant::LIVING_DECOR_ROOM);
}

}  // namespace
}  // namespace maptest
