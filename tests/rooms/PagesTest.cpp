/*
 * Opens the shipped rooms through the engine and checks what lies over them: the introduction, the
 * completion page and its reward, the camera view, the curtains and the order of the pages. A test
 * acts on the open room by a button, a key or a direct call, steps the engine so that the change
 * takes effect, and then reads the page state and the game data. Fresh() stands for a new start of
 * the game, so what a test finds after it has come through the save.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "RoomsFixture.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "progression/DecoreCameraScript.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "progression/IntroDuction.hpp"
#include "progression/RoomComplete.hpp"

namespace roomtest {
namespace {

// The room's pages in the shipped rooms: first visits, completion and its reward.
class PagesTest : public RoomsFixture {
 protected:
  // The path is relative to the Pages node and must name an existing object, because the result of
  // Find is used at once. An object without a Text gives a marker string, so a comparison fails
  // with a readable value.
  std::string PageText(const std::string& path) {
    auto* t = Find("RoomHud/Canvas/Pages/" + path)->GetComponent<dw::Text>();
    return t ? t->text() : "<no text>";
  }
  // A page that does not exist counts as not shown. activeInHierarchy also depends on the parents,
  // so a page under a hidden canvas reads as hidden too.
  bool PageShown(const std::string& name) {
    dw::GameObject* o = Find("RoomHud/Canvas/Pages/" + name);
    return o && o->activeInHierarchy();
  }
};

TEST_F(PagesTest, RoomZerosFirstVisitShowsTheIntroductionAndItsTicketsComeOncePerSave) {
  StartGameWithSounds();
  Wallet(0, 0, 0);
  // The empty wallet goes into the save first, so the 2 tickets found after the restart below can
  // only come from the introduction.
  GameData::Instance()->saveData();
  OpenRoom(0, /*visitedBefore=*/false);
  // Swapped in before Play is pressed, so that created lists the help that follows the button.
  dw::Ref<HelpAtStep> help(ReplaceHelp());
  DecorUIHandler* ui = DecorUIHandler::Current();
  ASSERT_EQ(ui->currentPage, DECOR_UI::IntroDuction);
  EXPECT_TRUE(PageShown("IntroDuction"));
  ASSERT_FALSE(events->events.empty());
  // The event counts rooms from one: index 0 is reported as "Opened 1 " and the English name.
  EXPECT_EQ(events->events.front(), "Opened 1 " + StringConstant::getRoomEnglishName(0));
  EXPECT_FALSE(GameData::Instance()->IsRoomIntroduced(0)) << "introduced by the page's button";

  Press(Find("RoomHud/Canvas/Pages/IntroDuction/Box/Play"));
  EXPECT_FALSE(PageShown("IntroDuction"));
  // Credited and saved at once; the flight only delays the display and the help.
  EXPECT_EQ(GameData::Instance()->TICKET(), 2);
  EXPECT_TRUE(GameData::Instance()->IsRoomIntroduced(0));
  EXPECT_TRUE(Flying());
  EXPECT_EQ(HudText("Tickets"), "0");
  EXPECT_TRUE(help->created.empty());
  ASSERT_TRUE(Land());
  EXPECT_EQ(HudText("Tickets"), "2");
  ASSERT_EQ(help->created.size(), 1u);
  EXPECT_EQ(help->created[0], ROOM_HELP_ID::HELP_INTRO);

  // The next start of the game finds them, and the next visit gives none.
  Fresh();
  StartGameWithSounds();
  EXPECT_EQ(GameData::Instance()->TICKET(), 2);
  // No page opens although visitedBefore is false again, because the introduced flag was saved on
  // the first visit and loaded with the game.
  OpenRoom(0, /*visitedBefore=*/false);
  EXPECT_EQ(DecorUIHandler::Current()->currentPage, DECOR_UI::None);
  EXPECT_EQ(GameData::Instance()->TICKET(), 2);
}

// Room 0 waits for the button on its page before it counts as introduced. Rooms 1 and 2 have no
// such page, so the flag must be set by the opening itself.
TEST_F(PagesTest, TheOtherRoomsAreMarkedIntroducedOnEntryWithTheirEvent) {
  for (int index : {1, 2}) {
    SCOPED_TRACE(index);
    Fresh();
    StartGameWithSounds();
    OpenRoom(index, /*visitedBefore=*/false);
    EXPECT_EQ(DecorUIHandler::Current()->currentPage, DECOR_UI::None);
    EXPECT_TRUE(GameData::Instance()->IsRoomIntroduced(index));
    // The whole list is searched because other events may come before this one, and a count of 1
    // also catches an event sent twice. Index 1 looks for "Opened 2 " and the name.
    EXPECT_EQ(std::count(events->events.begin(), events->events.end(),
                         "Opened " + std::to_string(index + 1) + " " + StringConstant::getRoomEnglishName(index)),
              1);
  }
}

TEST_F(PagesTest, TheCompletePageSaysStayTunedAndRoomTwoSaysOtherRoomsAreComing) {
  // Indexed by room: the last of the three, index 2, has the longer text.
  const std::array<const char*, 3> second = {"Stay tuned!", "Stay tuned!", "Other rooms are coming soon. Stay tuned!"};
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    Fresh();
    OpenRoom(index);
    // Called directly, so the page can be tested without filling the love bar first.
    RoomComplete::openRoomComplete();
    Step();
    ASSERT_TRUE(PageShown("RoomComplete"));
    EXPECT_EQ(PageText("RoomComplete/Box/Text2"), second[static_cast<size_t>(index)]);
    EXPECT_EQ(PageText("RoomComplete/Box/Text1"),
              "Yay! we did it! You can come in anytime to try out other variations.");
  }
}

TEST_F(PagesTest, BackOnTheCompletePagePaysTheRewardOnceAndGoesHome) {
  OpenRoom(1);
  // Starting from zero makes the balances below equal to the reward itself: 1500 coins and 10
  // gems.
  Wallet(0, 0, 0);
  RoomComplete::openRoomComplete();
  Step();
  ASSERT_EQ(DecorUIHandler::Current()->currentPage, DECOR_UI::RoomComplete);
  engine().PressKey(dw::KeyCode::Escape);
  Step();
  EXPECT_EQ(GameData::Instance()->COIN(), 1500);
  EXPECT_EQ(GameData::Instance()->GEM(), 10);
  EXPECT_TRUE(GameData::Instance()->IsRoomDataRewarded(1));
  EXPECT_TRUE(GameRewardDesigner::Instance()->GenericRewardsPaid) << "the map's popup pays nothing more";
  // A second press while the room closes pays nothing more.
  engine().PressKey(dw::KeyCode::Escape);
  Step();
  EXPECT_EQ(GameData::Instance()->COIN(), 1500);
  // The room takes time to close, so the scene with build index 1 is expected after 1.7 seconds
  // and not in the next frame.
  StepSeconds(1.7);
  EXPECT_EQ(engine().activeScene().buildIndex, 1);
  // What the next start of the game finds.
  Fresh();
  StartGameWithSounds();
  EXPECT_EQ(GameData::Instance()->COIN(), 1500);
  EXPECT_TRUE(GameData::Instance()->IsRoomDataRewarded(1));
}

TEST_F(PagesTest, TheRewardBoosterIsNoBurnForAThirdOfTheDrawsAndTipOrInstantCookForTheRest) {
  std::array<int, 3> counts{};
  // The booster's number is used as an index, and at() throws if it is not 0, 1 or 2. The expected
  // split fits draws taken modulo 3: 0, 3 and so on up to 99 are 34 draws, which leaves 33 for
  // each of the others.
  for (int draw = 0; draw < 100; ++draw) ++counts.at(static_cast<size_t>(DecorUIHandler::RewardBooster(draw)));
  EXPECT_EQ(counts[0], 34);
  EXPECT_EQ(counts[1], 33);
  EXPECT_EQ(counts[2], 33);
  EXPECT_EQ(DecorUIHandler::RewardBooster(0), POWERUP_ID::NO_BURN);
  EXPECT_EQ(DecorUIHandler::RewardBooster(1), POWERUP_ID::TIP);
  EXPECT_EQ(DecorUIHandler::RewardBooster(2), POWERUP_ID::INSTANT_COOK);
}

TEST_F(PagesTest, AFourThreeScreenGetsTheWiderViewAndBlackBars) {
  struct Case {
    int width, height;
    float size;
    bool bars;
  };
  // 1024 by 768 is a ratio of 1.33 and gets the size 4.7 with bars. 1500 by 1000 (1.5) and 1280 by
  // 720 (1.78) both keep 3.98 without bars, so 1.5 must not be taken for 4:3.
  for (Case c : {Case{1024, 768, 4.7f, true}, Case{1500, 1000, 3.98f, false}, Case{1280, 720, 3.98f, false}}) {
    SCOPED_TRACE(c.width);
    Fresh();
    // Set after Fresh() and before OpenRoom, so the room starts at this window size.
    engine().Module<dw::RenderModule>().SetWindowSize(c.width, c.height);
    OpenRoom(0);
    auto* script = engine().FindObjectOfType<DecoreCameraScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->GetAspectRatio(), c.bars ? "4:3" : "Default");
    EXPECT_FLOAT_EQ(dw::Camera::main()->orthographicSize(), c.size);
    ASSERT_TRUE(script->topBlackObject && script->bottonBalckObject);
    EXPECT_EQ(script->topBlackObject->activeSelf(), c.bars);
    EXPECT_EQ(script->bottonBalckObject->activeSelf(), c.bars);
    EXPECT_EQ(DecorConstants::cameraSizeChanged, c.bars);
  }
}

TEST_F(PagesTest, EachRoomHasAPanelAndAPickerPerPlaceSixPagesAndBothCurtains) {
  const std::vector<std::string> names = {"NotEnoughCurrency", "MessegePopup", "NotEnoughTickets",
                                          "IntroDuction", "RoomShopPopup", "RoomComplete"};
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    Fresh();
    // The curtain is left down because its active state is checked below.
    OpenRoom(index, true, /*liftCurtain=*/false);
    // Sets ignore order and repeats, so the comparison proves that places 0 to 5 are covered and
    // that no other place is used.
    std::set<int> panels, pickers;
    for (const auto& h : DecorUnlockUiManager::Current()->unlockHandlers) panels.insert(static_cast<int>(h->postion));
    for (const auto& h : VariationUnlockManager::Current()->unlockHandlers) pickers.insert(static_cast<int>(h->postion));
    EXPECT_EQ(panels, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(pickers, (std::set<int>{0, 1, 2, 3, 4, 5}));
    DecorUIHandler* ui = DecorUIHandler::Current();
    ASSERT_EQ(ui->pages.size(), names.size());
    // Compared by index, so a page moved within the list fails as well as a renamed one.
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ui->pages[i]->name(), names[i]);
    ASSERT_TRUE(ui->openingCurtain && ui->closingCurtain && ui->BackButton && ui->checkButton && ui->checkButtonCross);
    EXPECT_TRUE(ui->openingCurtain->activeSelf()) << "the room opens behind its curtain";
    ASSERT_TRUE(ui->loadingMap && ui->loadingGame);
    EXPECT_TRUE(ui->loadingMap->HasParameter("OpenGame"));
    // The parameter of loadingGame is read while the closing curtain is active, and the curtain is
    // hidden again afterwards.
    ui->closingCurtain->SetActive(true);
    EXPECT_TRUE(ui->loadingGame->HasParameter("OpenGame"));
    ui->closingCurtain->SetActive(false);
    for (const auto& d : room->decorations) {
      ASSERT_TRUE(d->decorInput) << RoomDecorIdName(d->decorId);
      EXPECT_TRUE(d->decorInput->CompareTag(DecorInputControl::kMarkerTag));
    }
  }
}

TEST_F(PagesTest, AFullBarPlaysTheEndAnimationWithItsSoundThenOpensTheCompletePage) {
  OpenRoom(2);
  // Sets the total to the maximum by hand, so that CheckForReward finds a full bar without any
  // purchase.
  room->totalGiftPoints = room->maxGiftPoints;
  // Cleared after the room has opened, so the counts of 1 below belong to the end of the room
  // alone.
  sounds->played.clear();
  room->CheckForReward(0);
  // The page opens some time after the call, so the engine is stepped until it does. The limit of
  // 600 turns a page that never opens into a failure instead of an endless loop.
  ASSERT_TRUE(StepUntil([] { return DecorUIHandler::Current()->currentPage == DECOR_UI::RoomComplete; }, 600));
  EXPECT_EQ(sounds->Count(SoundId::UNLOCK_SOUND), 1u);
  EXPECT_EQ(sounds->Count(SoundId::WIN_SOUND), 1u);
  EXPECT_TRUE(PageShown("RoomComplete"));
}

}  // namespace
}  // namespace roomtest
