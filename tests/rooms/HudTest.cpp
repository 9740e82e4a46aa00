/*
 * Checks how the HUD turns points and currency into a bar, texts, flying icons and sounds.
 * AddGiftPoints raises the room's total, sets text and fill at once and, about a second later,
 * ends the adding effect and reports a full bar. Currency is credited and saved first; then an
 * icon flies and its landing refreshes the entry, so a flight carries no value itself. Bar tests
 * use a small room from MakeRoomWithBar, wallet tests the room from OpenRoom, and hud must be
 * fetched again whenever a room is reopened.
 */
#include <gtest/gtest.h>

#include "RoomsFixture.hpp"
#include "progression/DecorUtils.hpp"

namespace roomtest {
namespace {

class HudTest : public RoomsFixture {
 protected:
  // A started room of `variations` variations of 5 points, with the shipped HUD.
  void MakeRoomWithBar(int variations) {
    // The items go in before the HUD and the start, so that the maximum and the first bar text
    // count them: 20 variations give 100. With 0 no item is added and the maximum stays 0.
    MakeRoom();
    if (variations > 0) AddItem("Item", std::vector<int>(static_cast<size_t>(variations), 1));
    hud = MakeHud();
    StartGameWithSounds();
  }
  // The fill is the horizontal scale of the bar, from 0 for empty to 1 for full.
  float Bar() { return hud->giftBar->transform().localScale().x; }
  bool Adding() { return hud->adderEffect->activeSelf(); }
  bool PointsFlying() { return FlyObjectController::Current()->flyPoint->gameObject().activeSelf(); }
  std::string BarText() { return hud->giftBarText->text(); }
  // The entry is the name of an object under TopBar, such as "Coins". The result of Find is used
  // unchecked, so a wrong name crashes the test instead of failing it.
  std::string Balance(const char* entry) { return Find(std::string("RoomHud/Canvas/TopBar/") + entry + "/Value")->GetComponent<dw::Text>()->text(); }

  // Empty until MakeRoomWithBar or the test itself sets it; Bar, Adding and BarText need it.
  dw::Ref<DecorHudManager> hud;
};

TEST_F(HudTest, TheLastPointsFillTheBarAtOnceAndCompleteItAfterASecond) {
  MakeRoomWithBar(20);
  ASSERT_EQ(room->maxGiftPoints, 100);
  // Writing the total does not touch the display, so setPointsData has to follow: 95 of 100 gives
  // a scale of 0.95.
  room->totalGiftPoints = 95;
  hud->setPointsData();
  EXPECT_FLOAT_EQ(Bar(), 0.95f);
  EXPECT_EQ(BarText(), "95/100");

  // 95 + 5 reaches 100, and text and fill jump there without waiting for the flying points.
  hud->AddGiftPoints(5, {-3, -2, 0});
  EXPECT_EQ(room->totalGiftPoints, 100);
  EXPECT_EQ(BarText(), "100/100");
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_TRUE(Adding());
  EXPECT_EQ(sounds->Count(SoundId::LOVE_BAR_SOUND), 1u);
  EXPECT_TRUE(PointsFlying());
  // At 0.9 seconds the effect still runs and nothing is reported; by 1.1 it has ended and
  // completion is logged.
  StepSeconds(0.9);
  EXPECT_TRUE(Adding());
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_FALSE(log().Contains("Decor reward complete"));
  StepSeconds(0.2);
  EXPECT_FALSE(Adding());
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_TRUE(log().Contains("Decor reward complete"));
}

TEST_F(HudTest, NoPointsMeanNoSoundNoFlightAndAnEmptyBar) {
  MakeRoomWithBar(4);
  // Zero points are a real call that must end early: no sound, no flight and no adding effect.
  hud->AddGiftPoints(0, {0, 0, 0});
  EXPECT_EQ(sounds->Count(SoundId::LOVE_BAR_SOUND), 0u);
  EXPECT_FALSE(PointsFlying());
  EXPECT_FLOAT_EQ(Bar(), 0);
  EXPECT_FALSE(Adding());
  EXPECT_EQ(BarText(), "0/20");
}

TEST_F(HudTest, PointsBeyondTheMaximumShowInTheTextWhileTheBarStaysFull) {
  MakeRoomWithBar(20);
  room->totalGiftPoints = 100;
  // 100 + 5 gives 105. The text shows the true sum, while the fill, which would be 1.05, is held
  // at 1.
  hud->AddGiftPoints(5, {0, 0, 0});
  EXPECT_EQ(BarText(), "105/100");
  EXPECT_FLOAT_EQ(Bar(), 1);
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(Bar(), 1);
}

TEST_F(HudTest, PointsGrowTheBarFromItsNewShare) {
  MakeRoomWithBar(20);
  room->totalGiftPoints = 40;
  // 40 + 10 of 100 gives 0.5 at once, and the end of the effect neither moves the bar nor reports
  // completion, since the total is below the maximum.
  hud->AddGiftPoints(10, {0, 0, 0});
  EXPECT_FLOAT_EQ(Bar(), 0.5f);
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(Bar(), 0.5f);
  EXPECT_FALSE(log().Contains("Decor reward complete"));
}

TEST_F(HudTest, ABarOfNoSizeShowsNoFillAndNeverDivides) {
  MakeRoomWithBar(0);
  EXPECT_EQ(room->maxGiftPoints, 0);
  EXPECT_FLOAT_EQ(Bar(), 0);
  EXPECT_EQ(BarText(), "0/0");
  // A total of 5 against a maximum of 0 would divide by zero. The fill stays 0, no effect starts,
  // and 5 being more than 0 does not count as complete.
  hud->AddGiftPoints(5, {0, 0, 0});
  EXPECT_EQ(BarText(), "5/0");
  EXPECT_FLOAT_EQ(Bar(), 0);
  EXPECT_FALSE(Adding());
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(Bar(), 0);
  EXPECT_FALSE(log().Contains("Decor reward complete"));
}

TEST_F(HudTest, TheEntriesShowTheWalletAndFlightsStartAtTheirIcons) {
  dw::Ref<DecorManager> r = OpenRoom(0);
  GameData& game = *GameData::Instance();
  hud = DecorHudManager::Current();
  EXPECT_EQ(Balance("Tickets"), DecorUtils::BalanceText(game.TICKET()));
  EXPECT_EQ(Balance("Gems"), DecorUtils::BalanceText(game.GEM()));
  EXPECT_EQ(Balance("Coins"), DecorUtils::BalanceText(game.COIN()));
  EXPECT_EQ(Find("RoomHud/Canvas/TopBar/Coins/Icon")->GetComponent<dw::Image>()->sprite().name, "Coin");
  EXPECT_EQ(Find("RoomHud/Canvas/TopBar/Tickets/Icon")->GetComponent<dw::Image>()->sprite().name, "Ticket");

  const std::string coins = Balance("Coins");
  // The wallet changes without telling the HUD, so updateHud must be called for that currency
  // before its text can match.
  game.AddGems(7);
  hud->updateHud(UNLOCK_TYPE::GEMS);
  EXPECT_EQ(Balance("Gems"), DecorUtils::BalanceText(game.GEM()));
  EXPECT_EQ(Balance("Coins"), coins);

  const dw::Vector3 gemIcon = Find("RoomHud/Canvas/TopBar/Gems/Icon")->transform().position();
  const dw::Vector3 start = Find("RoomHud/Canvas/EffectStart")->transform().position();
  EXPECT_EQ(hud->getHudIconPos(UNLOCK_TYPE::GEMS), gemIcon);
  EXPECT_EQ(hud->getHudIconPos(UNLOCK_TYPE::VIDEO), start) << "no entry: the effect's start point";
  EXPECT_EQ(hud->getHudIconPos(UNLOCK_TYPE::GIFT), start);
}

// A wallet a long game has filled (six and seven digits) stays on one line in its entry.
TEST_F(HudTest, ALargeBalanceStaysOnOneLineInItsEntry) {
  dw::Ref<DecorManager> r = OpenRoom(0);
  GameData& game = *GameData::Instance();
  hud = DecorHudManager::Current();
  // AddCoins takes a difference, so subtracting the present balance leaves exactly 509330 whatever
  // the game started with.
  game.AddCoins(509330 - game.COIN());
  game.AddGems(1234567 - game.GEM());
  for (UNLOCK_TYPE type : {UNLOCK_TYPE::COINS, UNLOCK_TYPE::GEMS}) hud->updateHud(type);
  for (const char* entry : {"Coins", "Gems"}) {
    dw::Text* value = Find(std::string("RoomHud/Canvas/TopBar/") + entry + "/Value")->GetComponent<dw::Text>();
    // Guards against an entry that was not refreshed: a short old balance would fit on one line
    // and prove nothing.
    ASSERT_GE(value->text().size(), 5u) << entry;
    EXPECT_EQ(value->layout().lines, 1) << entry << " reads " << value->text();
    EXPECT_LE(value->layout().width, value->rectTransform().rect().width + 0.5f) << entry;
  }
}

TEST_F(HudTest, ABalanceReadsAsAPlainNumber) {
  EXPECT_EQ(DecorUtils::BalanceText(300), "300");
  EXPECT_EQ(DecorUtils::BalanceText(0), "0");
  // A fraction is kept, while a round billion must not turn into exponent form.
  EXPECT_EQ(DecorUtils::BalanceText(12.5), "12.5");
  EXPECT_EQ(DecorUtils::BalanceText(1e9), "1000000000");
}

TEST_F(HudTest, CurrencyGrantedInTheRoomIsSavedAtOnceAndShowsWhenItsFlightLands) {
  OpenRoom(0);
  hud = DecorHudManager::Current();
  GameData& game = *GameData::Instance();
  const std::string before = Balance("Coins");
  const double coins = game.COIN();
  // The balance is right straight after the call, with no step in between, so the credit does not
  // wait for the landing.
  hud->grantCurrency(UNLOCK_TYPE::COINS, 500, {0, -2, 0});
  EXPECT_EQ(game.COIN(), coins + 500);
  // Saved before the icon lands: leaving or quitting now loses nothing.
  dw::Json saved = ReadSave(SavePath());
  EXPECT_FALSE(saved["roomDecorData0"]["RoomData"].is_null());
  Fresh();
  EXPECT_NO_THROW(StartGameWithSounds());
  // The amount comes from a new start after Fresh, and the figure it is compared with was kept in
  // a local, so the 500 must have come through the save.
  EXPECT_EQ(GameData::Instance()->COIN(), coins + 500);

  OpenRoom(0);
  hud = DecorHudManager::Current();
  const std::string now = Balance("Coins");
  hud->flyCreditedCurrency(UNLOCK_TYPE::COINS, {0, -2, 0});
  EXPECT_TRUE(FlyObjectController::Current()->isEffectPlaying());
  // One more coin is added in mid-flight to make the old and new texts differ; the entry keeps the
  // old one until the icon lands and rereads the wallet.
  GameData::Instance()->AddCoins(1);
  EXPECT_EQ(Balance("Coins"), now) << "the flight only shows what was credited";
  ASSERT_TRUE(StepUntil([] { return !FlyObjectController::Current()->isEffectPlaying(); }, 400));
  EXPECT_EQ(Balance("Coins"), DecorUtils::BalanceText(GameData::Instance()->COIN()));
  EXPECT_NE(Balance("Coins"), before);
}

TEST_F(HudTest, EveryFlightLandsOnceEvenStraightUp) {
  MakeRoomWithBar(1);
  FlyEffect* fly = FlyObjectController::Current()->flyObject.get();
  int landed = 0;
  // Start and target share x = 2, so the flight has no horizontal distance, the edge case for any
  // path worked out from it.
  fly->startFlying({2, -3, 0}, {2, 3, 0}, UNLOCK_TYPE::TICKETS, [&] { ++landed; });
  EXPECT_EQ(fly->icon->sprite().name, room->ticketSprite.name);
  EXPECT_EQ(sounds->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), 1u);
  ASSERT_TRUE(StepUntil([&] { return landed > 0; }, 400));
  // A flight may end a little short of its target; about 0.2 units is accepted.
  EXPECT_LE(dw::Vector3::Distance(fly->transform().position(), {2, 3, 0}), 0.21f);
  // A further second gives a repeated callback the time to show itself.
  StepSeconds(1);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(fly->gameObject().activeSelf());

  // A free flight lands at once, silently.
  fly->startFlying({0, 0, 0}, {5, 5, 0}, UNLOCK_TYPE::FREE, [&] { ++landed; });
  // The callback has already run inside startFlying, with no step between, so a caller must be
  // ready for it before the call returns.
  EXPECT_EQ(landed, 2);
  EXPECT_EQ(sounds->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), 1u);
  EXPECT_FALSE(fly->gameObject().activeSelf());

  // A landing may start the next flight.
  fly->startFlying({-4, 0, 0}, {4, 0, 0}, UNLOCK_TYPE::GEMS, [&] {
    ++landed;
    // The callback reuses the very effect that is calling it, so the end of the first flight must
    // not switch off or forget the second. Landings 3 and 4 both have to arrive.
    fly->startFlying({4, 0, 0}, {-4, 2, 0}, UNLOCK_TYPE::COINS, [&] { ++landed; });
  });
  ASSERT_TRUE(StepUntil([&] { return landed == 4; }, 800));
  EXPECT_FALSE(fly->gameObject().activeSelf());

  // A flight started while another is in the air lands the first one at once.
  int first = 0, second = 0;
  fly->startFlying({-4, 0, 0}, {4, 0, 0}, UNLOCK_TYPE::GEMS, [&] { ++first; });
  Step();
  // Starting again runs the waiting callback inside this call, so the action tied to the first
  // flight is not lost, and the later wait shows that it is not run twice.
  fly->startFlying({4, 0, 0}, {-4, 0, 0}, UNLOCK_TYPE::COINS, [&] { ++second; });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  ASSERT_TRUE(StepUntil([&] { return second == 1; }, 400));
  StepSeconds(0.5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(HudTest, TheShopButtonsOpenTheRoomShopUnlessTheTutorialHoldsThem) {
  OpenRoom(0);
  RoomHelpGenerator* help = RoomHelpGenerator::Instance.get();
  ASSERT_NE(help, nullptr);
  // While help is showing, a press must suit its current step; the shop button does not, so
  // neither page nor sound follows.
  help->isShowingHelp = true;
  help->helpId = ROOM_HELP_ID::HELP_INTRO;
  dwtest::TapPath(engine(), "RoomHud/Canvas/TopBar/Gems/Shop", Stepper());
  EXPECT_EQ(DecorUIHandler::Current()->currentPage, DECOR_UI::None);
  EXPECT_FALSE(DecorUIHandler::IsUIActive());
  EXPECT_EQ(sounds->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), 0u);

  help->isShowingHelp = false;
  dwtest::TapPath(engine(), "RoomHud/Canvas/TopBar/Gems/Shop", Stepper());
  EXPECT_EQ(DecorUIHandler::Current()->currentPage, DECOR_UI::RoomShopPopup);
  EXPECT_EQ(sounds->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), 1u);

  // The coin button first closes what is open, then opens its own tab.
  dwtest::TapPath(engine(), "RoomHud/Canvas/TopBar/Coins/Shop", Stepper());
  EXPECT_EQ(DecorUIHandler::Current()->currentPage, DECOR_UI::RoomShopPopup);
  // One more sound in all, from 1 to 2, although this tap both closes the open shop and opens it
  // again.
  EXPECT_EQ(sounds->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), 2u);
}

TEST_F(HudTest, DuringTheTutorialOnlyThePressTheStepExpectsPasses) {
  MakeRoom();
  dw::Ref<Decoration> chair = AddItem("Chair", {2}, {0, 0}, {6, 6});
  // The tutorial tells items apart by id, so the item needs the chair's id for its step to accept
  // it.
  chair->decorId = ROOM_DECOR_ID::R1_Chair;
  chair->isLocked = false;
  chair->variationSelected = 0;
  MakeHud();
  StartGameWithSounds();
  // Destroyed at once, not at the end of a frame, so that the old tutorial object is gone before
  // the new one is placed.
  LiftCurtain();
  // The shipped gate replaced by one at a step the test chooses.
  engine().DestroyImmediate(&RoomHelpGenerator::Instance->gameObject());
  auto* help = Place<HelpAtStep>("Help");
  help->isShowingHelp = true;
  help->helpId = ROOM_HELP_ID::HELP_INTRO;
  help->step = ROOM_HELP_POSTION_ID::HELP_POS_POT_ICON;
  const dw::Vector2 at = ScreenOf({0, 0});
  dwtest::TapAt(engine(), at, Stepper());
  EXPECT_FALSE(log().Contains("SelectDecor")) << "the plant's step refuses the chair";

  help->step = ROOM_HELP_POSTION_ID::HELP_POS_CHAIR_ICON;
  dwtest::TapAt(engine(), at, Stepper());
  EXPECT_TRUE(log().Contains("SelectDecor"));
  // The accepted tap moves the tutorial on and switches CLICK_ENABLE off. Until it returns, within
  // 0.85 seconds, even the expected position is refused, which keeps a double tap from counting
  // twice.
  EXPECT_EQ(help->stepCount, 1);
  EXPECT_FALSE(help->CLICK_ENABLE) << "a valid tap holds every press for a moment";
  EXPECT_TRUE(help->IsInValidPress(ROOM_HELP_POSTION_ID::HELP_POS_CHAIR_ICON));
  StepSeconds(0.85);
  EXPECT_TRUE(help->CLICK_ENABLE);
}

}  // namespace
}  // namespace roomtest
