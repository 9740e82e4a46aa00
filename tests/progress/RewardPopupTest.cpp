/*
 * Follows a reward popup from request to display, and checks that the reward and wheel tables are
 * validated on loading. A request sets a static flag and a delay; the map then counts the delay
 * down in allowed states and activates the panel unless another popup or a help holds it back. The
 * popup tests share a scene with a designer, a map and a small panel, and advance time in steps to
 * observe that. The table tests write damaged copies of the content, restart the engine on them
 * and expect an error naming the faulty entry.
 */
#include <gtest/gtest.h>

#include "../tables/TablesFixture.hpp"
#include "core/Constant.hpp"
#include "data/GameRewardDesigner.hpp"
#include "economy/FortuneWheel.hpp"
#include "economy/SpinRewardDesigner.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"

namespace {

// Stands in for the real wheel and records the premium flag of each callback, so a test can see
// both how often and with what it was told.
class Wheel : public FortuneWheel {
 public:
  std::vector<bool> heard;
  void AfterReceivingReward(bool ispremium) override { heard.push_back(ispremium); }
};

// Lets a test decide whether a help is about to appear, in place of the real rule.
class Help : public MapHelpGenerator {
 public:
  bool going = false;
  bool IsGoingToShowHelp() override { return going; }
};

class RewardPopup : public TablesFixture {
 protected:
  // The popup request, its blockers and the current screen live in static members, so they have to
  // be cleared along with the tables' own state.
  void ResetStatics() override {
    TablesFixture::ResetStatics();
    GameData::ResetStatics();
    GameRewardDesigner::ResetStatics();
    GameManager::ResetStatics();
    SpinRewardDesigner::ResetStatics();
    Constant::ResetStatics();
  }
  // The base goes first because the objects below are created in its engine. The panel is hidden
  // before the map gets it, so a panel seen active later was opened by the code under test.
  void SetUp() override {
    TablesFixture::SetUp();
    rewards = Place<GameRewardDesigner>("GameRewardDesigner");
    map = Place<GameManager>("Map");
    panel = engine().CreateGameObject("GameRewardPanel");
    // The panel's content (child 0) holds the popup's screen.
    dw::GameObject* content = engine().CreateGameObject("Content");
    content->transform().SetParent(&panel->transform());
    engine().CreateGameObject("Screen")->transform().SetParent(&content->transform());
    panel->SetActive(false);
    map->GameRewardPanel = panel;
    // An announced reward is credited to the save: the save is there from the
    // start, so the map has entered before a test sets its state.
    GameData::Instance();
    StepSeconds(1);
  }
  template <class T>
  T* Place(const std::string& name) {
    return engine().CreateGameObject(name)->AddComponent<T>();
  }
  // Reads the panel's own active flag, the one the map switches.
  bool Shown() const { return panel->activeSelf(); }

  GameRewardDesigner* rewards = nullptr;
  GameManager* map = nullptr;
  dw::GameObject* panel = nullptr;
};

TEST_F(RewardPopup, TableRowsReadBack) {
  // The last argument tells whether the sub-level carries a key; it feeds the transit flags
  // checked in the next two tests.
  rewards->CreateLevelPopUp(0, 0, 2, false);
  REWARD_DATA row = rewards->GetLevelInfo();
  EXPECT_EQ(row.LevelRewardType, (std::vector{GAME_REWARD_TYPE::AVATAR, GAME_REWARD_TYPE::GEMS}));
  EXPECT_EQ(row.GemRewardValue, 5);
  EXPECT_EQ(row.DressId, DressIdType::Dress_Id1);
  EXPECT_EQ(row.HatId, HatIdType::NONE);
  // at() is used at every level, so a table missing that row ends in an exception instead of an
  // invalid read.
  EXPECT_EQ(rewards->areaRewardData.at(1).levelRewardData.at(0).subLevelRewardData.at(2).EnergyRewardValue, 3);
}

TEST_F(RewardPopup, EmptyRowCreatesNothingButSetsTheKeyFlags) {
  rewards->CreateLevelPopUp(0, 0, 1, true);
  // A row without rewards requests no popup, yet the key flags and the popup type are still set,
  // because the key's own transition does not depend on a reward.
  EXPECT_FALSE(GameRewardDesigner::createPopUp);
  EXPECT_TRUE(GameRewardDesigner::TransitKey);
  EXPECT_TRUE(GameRewardDesigner::TransitingKey);
  EXPECT_EQ(rewards->PopUpType(), REWARD_POPUP_TYPE::LEVEL);
  // The map state would allow a popup, so two seconds without one show that none was pending.
  Constant::CurrentState(Constant::MAP_SCREEN);
  StepSeconds(2);
  EXPECT_FALSE(Shown());
}

TEST_F(RewardPopup, LevelPopUpWaitsForTheMapThenHalfASecond) {
  Constant::CurrentState(Constant::RESULT_SCREEN);
  rewards->CreateLevelPopUp(0, 0, 0, false);
  EXPECT_TRUE(GameRewardDesigner::createPopUp);
  EXPECT_FALSE(GameRewardDesigner::TransitKey);
  // Three seconds on the result screen use up none of the half-second delay.
  StepSeconds(3);
  EXPECT_FALSE(Shown()) << "no countdown outside map states";
  Constant::CurrentState(Constant::MAP_SCREEN);
  // 0.4 seconds on the map are still short of 0.5; the next step brings the total to 0.6.
  StepSeconds(0.4);
  EXPECT_FALSE(Shown());
  StepSeconds(0.2);
  EXPECT_TRUE(Shown());
}

TEST_F(RewardPopup, APanelWithNothingToShowDropsThePopupAndLeavesTheMapUsable) {
  Constant::CurrentState(Constant::MAP_SCREEN);
  // Removes the screen inside the panel's content and leaves the panel itself. The immediate form
  // is needed so that it is gone before the popup is requested.
  engine().DestroyImmediate(&panel->transform().GetChild(0)->GetChild(0)->gameObject());
  rewards->CreateLevelPopUp(0, 0, 0, false);
  StepSeconds(1);
  EXPECT_FALSE(Shown());
  // The request is dropped as well; left pending, it would come up again on later updates. The map
  // must also accept clicks again.
  EXPECT_FALSE(GameRewardDesigner::createPopUp);
  EXPECT_TRUE(map->ISAllowClick());
}

TEST_F(RewardPopup, OtherMapPopupsAndHelpsHoldItBack) {
  Constant::CurrentState(Constant::MAP_SCREEN);
  struct Block {
    const char* name;
    std::function<void(bool)> set;
    // Separates two kinds of block. Panels and popups stop the countdown, so the full delay is
    // still to come after they close. Helps only hold back the display, so the popup appears as
    // soon as they end.
    bool delayRan;  // the delay runs out while the block holds
  };
  Help* help = Place<Help>("MapHelp");
  const Block blocks[] = {
      {"decorative panel", [](bool on) { GameManager::DecorativePanelOpen = on; }, false},
      {"decorative list", [](bool on) { GameManager::DecorativeListPanelOpen = on; }, false},
      {"wheel popup", [](bool on) { SpinRewardDesigner::PopUpOpened = on; }, false},
      {"reward popup open", [](bool on) { GameRewardDesigner::PopUpOpened = on; }, false},
      {"help due", [help](bool on) { help->going = on; }, true},
      {"help showing", [help](bool on) { help->isShowingHelp = on; }, true},
  };
  for (const Block& b : blocks) {
    SCOPED_TRACE(b.name);
    panel->SetActive(false);
    // Each round makes a new request with a delay of 0.5 seconds.
    rewards->CreatePopUp(REWARD_POPUP_TYPE::COINS, 20, 0.5f, "gift");
    b.set(true);
    StepSeconds(2);
    EXPECT_FALSE(Shown());
    b.set(false);
    StepSeconds(0.1);
    // 0.1 seconds after the release only a delay that ran out during the block can have led to a
    // popup. For the others another 0.5 seconds bring the total to 0.6.
    EXPECT_EQ(Shown(), b.delayRan);
    StepSeconds(0.5);
    EXPECT_TRUE(Shown());
    GameRewardDesigner::createPopUp = false;  // as the popup screen does
  }
  EXPECT_EQ(rewards->GiftValue(), 20);
  EXPECT_EQ(rewards->PopUpText(), "gift");
}

TEST_F(RewardPopup, GenericRequests) {
  rewards->popUpText = "before";
  // No generic rewards are listed yet, so the request is ignored and even the old text stays.
  rewards->CreateGenericPopUp(1, "room reward");
  EXPECT_FALSE(GameRewardDesigner::createPopUp);
  EXPECT_EQ(rewards->PopUpText(), "before");

  Wheel* wheel = Place<Wheel>("Wheel");
  rewards->GenericRewardsList = {GAME_REWARD_TYPE::COINS};
  // The wheel and the premium flag are kept with the request until it is closed, when the wheel is
  // told.
  rewards->CreateFortunePopUp(1, "from a friend", wheel, true);
  EXPECT_TRUE(GameRewardDesigner::createPopUp);
  EXPECT_EQ(rewards->PopUpText(), "from a friend");
  rewards->OncloseGenricPopUp();
  EXPECT_EQ(wheel->heard, std::vector<bool>{true});

  rewards->CreateGenericPopUp(1, "task gift");
  rewards->OncloseGenricPopUp();
  // The count stays at one because the later request replaced the wheel; otherwise closing the
  // task gift would report a second wheel reward.
  EXPECT_EQ(wheel->heard.size(), 1u) << "a generic request forgets the wheel";
}

TEST_F(RewardPopup, StatesThatAllowThePopup) {
  // Walks through the state constants as consecutive integers, so a state within this range is
  // checked without being listed.
  for (int state = Constant::LOGO_STATE; state <= Constant::BONUS_GAMEPLAY; ++state) {
    Constant::CurrentState(state);
    // The logo and the span from the start screen to the recipe book block the popup; the other
    // states in the range allow it.
    const bool levelState = state == Constant::LOGO_STATE || (state >= Constant::START_SCREEN && state <= Constant::RECBOOK_SCREEN);
    EXPECT_EQ(GameRewardDesigner::IsCreatePopUpAllowed(), !levelState) << state;
  }
}

TEST_F(RewardPopup, PositionWithoutARowReadsEmpty) {
  // The table has no area 5. The request ends without a popup and with an empty reward list, not
  // with an error.
  rewards->CreateLevelPopUp(5, 0, 0, false);
  EXPECT_FALSE(GameRewardDesigner::createPopUp);
  EXPECT_TRUE(rewards->LevelRewardList().empty());
}

using RewardTable = dwtest::EngineFixture;

TEST_F(RewardTable, ShippedTableLoads) { EXPECT_NO_THROW(GameRewardDesigner::Load(engine().content())); }

TEST_F(RewardTable, BrokenRowIsRefusedNamingFileAndEntry) {
  ContentCopy copy;
  // Only the middle of the three rows is wrong, so the index [1] in the expected message shows
  // that the entry is really located.
  copy.Write("tables/rewards.json",
             R"({"areaRewardData":[{"levelRewardData":[{"subLevelRewardData":[{},{"BoosterId":9},{}]}]}]})");
  StopEngine();
  // The engine takes its content folder when it starts, so it has to be restarted to see the
  // altered copy.
  StartEngine(copy.root());
  try {
    GameRewardDesigner::Load(engine().content());
    FAIL() << "accepted";
  } catch (const dw::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("tables/rewards.json: areaRewardData[0].levelRewardData[0].subLevelRewardData[1].BoosterId"),
              std::string::npos)
        << e.what();
  }
}

TEST_F(RewardTable, TwoSubLevelsAreRefused) {
  ContentCopy copy;
  // A level needs exactly its three sub-levels A, B and C, as the code indexes them by position;
  // two empty rows are valid in themselves but too few.
  copy.Write("tables/rewards.json", R"({"areaRewardData":[{"levelRewardData":[{"subLevelRewardData":[{},{}]}]}]})");
  StopEngine();
  StartEngine(copy.root());
  EXPECT_THROW(GameRewardDesigner::Load(engine().content()), dw::ContentError);
}


using WheelTable = dwtest::EngineFixture;

TEST_F(WheelTable, ShippedTableLoads) {
  const WHEEL_DESIGN design = FortuneWheel::Load(engine().content());
  EXPECT_EQ(design.spinWheelRewardData.size(), 8u);
  EXPECT_FALSE(design.animationCurves.empty());
  EXPECT_EQ(design.SlotCount, 8);
  for (const dw::AnimationCurve& curve : design.animationCurves) {
    // A curve has to run from 0 to 1, so that a spin starts at rest position and ends exactly on
    // its target.
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  }
}

// A bad value is a clear error naming the entry: never a division by zero, an
// empty curve list to draw from or a slot without its row.
TEST_F(WheelTable, BadValuesAreRefusedNamingTheEntry) {
  const std::string row = R"({"spinRewardId": 0, "NormalRewardValue": 1, "UpgradedRewardValue": 2})";
  // Builds a list of n rows in which `first`, if given, replaces row 0 only. That is why the bad
  // row is expected at index [0].
  auto rows = [&](int n, const std::string& first = "") {
    std::string out = "[";
    for (int i = 0; i < n; ++i) out += (i ? "," : "") + (i == 0 && !first.empty() ? first : row);
    return out + "]";
  };
  // The outer brackets list the curves, the next ones the keys of a curve, and each key is a pair
  // of time and value.
  const std::string curve = "[[[0,0],[1,1]]]";
  struct Case {
    const char* name;
    std::string json;
    const char* entry;
  };
  // Every case breaks a single value and leaves the rest valid, so the error can only come from
  // the entry it names. With key times 0, 0.6, 0.4 and 1 the entry at fault is index 2, the first
  // that goes back.
  const Case cases[] = {
      {"seven rows", R"({"spinWheelRewardData":)" + rows(7) + R"(,"animationCurves":)" + curve + "}",
       "spinWheelRewardData"},
      {"a slot paying nothing",
       R"({"spinWheelRewardData":)" + rows(8, R"({"spinRewardId": 0, "NormalRewardValue": 0, "UpgradedRewardValue": 2})") +
           R"(,"animationCurves":)" + curve + "}",
       "spinWheelRewardData[0].NormalRewardValue"},
      {"no curve", R"({"spinWheelRewardData":)" + rows(8) + R"(,"animationCurves":[]})", "animationCurves"},
      {"a curve not ending at 1", R"({"spinWheelRewardData":)" + rows(8) + R"(,"animationCurves":[[[0,0],[1,0.5]]]})",
       "animationCurves[0]"},
      {"times going back",
       R"({"spinWheelRewardData":)" + rows(8) + R"(,"animationCurves":[[[0,0],[0.6,0.5],[0.4,0.7],[1,1]]]})",
       "animationCurves[0][2]"},
      {"no slots", R"({"spinWheelRewardData":)" + rows(8) + R"(,"animationCurves":)" + curve + R"(,"SlotCount":0})",
       "SlotCount"},
      {"more slots than rows",
       R"({"spinWheelRewardData":)" + rows(8) + R"(,"animationCurves":)" + curve + R"(,"SlotCount":9})", "SlotCount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContentCopy copy;
    copy.Write(FortuneWheel::kTable, c.json);
    StopEngine();
    StartEngine(copy.root());
    try {
      FortuneWheel::Load(engine().content());
      // Unlike FAIL, this records the failure and lets the remaining cases run.
      ADD_FAILURE() << "accepted";
    } catch (const dw::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("tables/wheel.json: ") + c.entry), std::string::npos) << e.what();
    }
  }
}

}  // namespace
