/*
 * Buys items and their variations in shipped rooms by tapping markers, buttons and tiles, then
 * checks the room, the wallet, the display and the save. A purchase has up to two stages: the
 * unlock panel buys the item, then the picker previews a variation and its tick confirms it.
 * Tickets and coins leave the wallet at the press, but the unlock waits until the flying icon
 * lands, so tests call Land before looking for it. A free item unlocks at the press, and a video
 * item when the ad closes with its reward. Tests that change an item's price do so before tapping
 * its marker.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RoomsFixture.hpp"
#include "engine/audio/Audio.hpp"
#include "progression/DecorUtils.hpp"
#include "progression/VariationUIItem.hpp"

namespace roomtest {
namespace {

using Id = ROOM_DECOR_ID;

// Paying for items and variations in the shipped living room, entered before.
class UnlockTest : public RoomsFixture {
 protected:
  // The wallet is filled after OpenRoom, which starts the save facade that Wallet writes to, and
  // before the tap, so the panel opens on the final balances.
  dw::Ref<Decoration> OpenChair(double tickets, double gems, double coins) {
    OpenRoom(0);
    Wallet(tickets, gems, coins);
    dw::Ref<Decoration> chair(&Item(Id::R1_Chair));
    TapMarker(chair);
    return chair;
  }
  // The chair bought with its ticket; its picker is open.
  dw::Ref<Decoration> OwnedChair(double gems, double coins) {
    // The single ticket is spent on the chair, so the gems and coins passed in are still whole
    // when a test turns to the variations.
    dw::Ref<Decoration> chair = OpenChair(1, gems, coins);
    PressBuy(chair);
    // These checks are EXPECT because a fatal ASSERT needs a function that returns void.
    EXPECT_TRUE(Land());
    EXPECT_FALSE(chair->isLocked);
    StepSeconds(0.3);
    return chair;
  }
  // Reads the save again at each call instead of asking the facade, so a check on it shows that
  // the unlock was really stored. The chair is the first entry of the room's decors.
  dw::Json SavedChair() { return SavedRoom(0)["RoomData"]["decors"][0]; }
};

TEST_F(UnlockTest, TappingAnOfferedItemOpensItsPanelAndPreviewsItsFreeVariationInGrey) {
  dw::Ref<Decoration> chair = OpenChair(1, 0, 0);
  dw::Ref<DecorUnlockHandler> panel(UnlockPanel(chair));
  ASSERT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->postion, chair->decorUnlockPostion);
  EXPECT_EQ(panel->titleText->text(), "Chair");
  EXPECT_EQ(panel->priceText->text(), "1");
  EXPECT_EQ(panel->currencyIcon->sprite().name, "Ticket");
  EXPECT_EQ(panel->decorIcon->sprite(), chair->decorIcon);
  EXPECT_TRUE(DecorUIHandler::IsUIActive());
  EXPECT_FALSE(chair->decorInput->activeSelf()) << "markers hide while a panel is open";
  // The panel stands where the item asks.
  const dw::Vector3 at = DecorUnlockUiManager::Current()->transform().position();
  EXPECT_NEAR(at.x, chair->postionForUI->transform().position().x, 1e-3);
  EXPECT_NEAR(at.y, chair->postionForUI->transform().position().y, 1e-3);
  // The preview selects and shows variation 0 in grey, yet buys nothing: the item is still locked
  // below.
  EXPECT_EQ(chair->variationSelected, 0);
  ASSERT_TRUE(chair->variations[0]->gameObject().activeSelf());
  EXPECT_TRUE(chair->variations[0]->renderer[0]->material()->grayscale());
  EXPECT_TRUE(chair->isLocked);
}

TEST_F(UnlockTest, AFreeItemIsBoughtOnThePressWithoutFlightOrClickAndItsPickerOpens) {
  OpenRoom(0);
  dw::Ref<Decoration> chair(&Item(Id::R1_Chair));
  // The shipped chair costs one ticket, so its price is replaced before the panel opens.
  chair->price = {UNLOCK_TYPE::FREE, 0};
  TapMarker(chair);
  // Drops the sounds made by opening the panel, so the counts below cover the press alone.
  sounds->played.clear();
  PressBuy(chair);
  EXPECT_FALSE(chair->isLocked) << "at once";
  EXPECT_FALSE(Flying());
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 0u);
  EXPECT_EQ(sounds->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), 1u) << "only the gift points fly";
  EXPECT_EQ(sounds->Count(SoundId::ROOM_DECOR_UNLOCK_SOUND), 1u);
  EXPECT_FALSE(UnlockPanel(chair)->gameObject().activeSelf());
  ASSERT_TRUE(Picker(chair)->gameObject().activeSelf()) << "three variations: the picker";
  EXPECT_FALSE(VariationUnlockManager::Current()->cancelOnOutside) << "an outside press does not close it";
  EXPECT_TRUE(VariationUnlockManager::isActive);
  EXPECT_EQ(SavedChair()["isLocked"], false);
}

TEST_F(UnlockTest, ExactTicketsFlyTheTicketAndTheDisplayReadsZeroBeforeItLands) {
  dw::Ref<Decoration> chair = OpenChair(1, 0, 0);
  PressBuy(chair);
  EXPECT_TRUE(Flying());
  EXPECT_EQ(GameData::Instance()->TICKET(), 0);
  EXPECT_EQ(HudText("Tickets"), "0");
  EXPECT_TRUE(chair->isLocked) << "bought when the icon lands";
  EXPECT_EQ(FlyObjectController::Current()->flyObject->icon->sprite().name, "Ticket");
  // Taken while the ticket is in the air, so the 5 points found after landing can only come from
  // the unlock.
  const int points = room->totalGiftPoints;
  ASSERT_TRUE(Land());
  EXPECT_FALSE(chair->isLocked);
  EXPECT_EQ(chair->variationSelected, 0);
  EXPECT_FALSE(chair->variations[0]->isLocked);
  EXPECT_EQ(room->totalGiftPoints, points + 5);
  const dw::Json saved = SavedChair();
  EXPECT_EQ(saved["isLocked"], false);
  EXPECT_EQ(saved["variations"][0]["isLocked"], false);
  EXPECT_EQ(saved["variationSelected"], 0);
  // Room index 0 is reported under number 1; the closing 0 is the variation.
  EXPECT_NE(std::find(events->events.begin(), events->events.end(), "Decorated 1 LivingRoom R1_Chair 0"),
            events->events.end());
}

TEST_F(UnlockTest, ASecondPressDuringTheFlightSpendsNothingMore) {
  // Two tickets, so a second purchase could be paid for: the balance would drop to 0 instead of
  // staying at 1.
  dw::Ref<Decoration> chair = OpenChair(2, 0, 0);
  PressBuy(chair);
  ASSERT_TRUE(Flying());
  // Taps the button directly, because PressBuy would first insist that it is active, and this test
  // does not depend on that.
  dwtest::Tap(engine(), &UnlockPanel(chair)->transform().Find("Buy")->gameObject(), Stepper());
  EXPECT_EQ(GameData::Instance()->TICKET(), 1);
  ASSERT_TRUE(Land());
  // Leaves time for a late second unlock to show before the balance and points are read again.
  StepSeconds(1);
  EXPECT_EQ(GameData::Instance()->TICKET(), 1);
  EXPECT_EQ(room->totalGiftPoints, 5) << "one unlock";
}

TEST_F(UnlockTest, ATicketShortageSpendsNothingKeepsThePreviewAndOpensTheTicketPage) {
  dw::Ref<Decoration> chair = OpenChair(0, 0, 0);
  PressBuy(chair);
  EXPECT_FALSE(Flying());
  EXPECT_TRUE(chair->isLocked);
  EXPECT_EQ(GameData::Instance()->TICKET(), 0);
  // The panel gives way to the ticket page, while the chair's preview remains in the room.
  EXPECT_FALSE(UnlockPanel(chair)->gameObject().activeSelf());
  EXPECT_EQ(DecorUIHandler::Current()->currentPage, DECOR_UI::NotEnoughTickets);
  EXPECT_TRUE(Find("RoomHud/Canvas/Pages/NotEnoughTickets")->activeSelf());
  EXPECT_EQ(chair->variationSelected, 0) << "the preview stays";
  EXPECT_TRUE(chair->variations[0]->gameObject().activeSelf());
}

TEST_F(UnlockTest, ACoinShortageForAnItemOpensTheRoomShopOnItsCoinTab) {
  OpenRoom(0);
  // Holds 10 of the 50 coins asked below, so the press must open the shop and leave the 10
  // untouched.
  Wallet(0, 0, 10);
  dw::Ref<Decoration> chair(&Item(Id::R1_Chair));
  chair->price = {UNLOCK_TYPE::COINS, 50};
  TapMarker(chair);
  PressBuy(chair);
  EXPECT_EQ(GameData::Instance()->COIN(), 10);
  EXPECT_EQ(DecorUIHandler::Current()->currentPage, DECOR_UI::RoomShopPopup);
  EXPECT_TRUE(Find("RoomHud/Canvas/Pages/RoomShopPopup")->activeSelf());
  EXPECT_TRUE(chair->isLocked);
}

TEST_F(UnlockTest, AVideoBuysOnlyWhenItIsWatchedToTheEnd) {
  OpenRoom(0);
  dw::Ref<Ads> ads(Place<Ads>("AdMobSdkManager"));
  ads->available = true;
  dw::Ref<Decoration> chair(&Item(Id::R1_Chair));
  chair->price = {UNLOCK_TYPE::VIDEO, 0};
  TapMarker(chair);
  EXPECT_EQ(UnlockPanel(chair)->currencyIcon->sprite().name, "Video");
  PressBuy(chair);
  // Compares the whole list, so exactly one video was asked for.
  ASSERT_EQ(ads->shown, (std::vector<std::string>{"LIVING ROOM"}));
  EXPECT_FALSE(Flying());
  // Closed without the reward: the chair stays locked and the callback is gone, so the next press
  // has to register a new one.
  ads->Finish(false);
  StepSeconds(0.2);
  EXPECT_TRUE(chair->isLocked);
  EXPECT_FALSE(GameData::decorCurrencyManager->videoCompleted) << "the callback unregisters itself";

  // There is no new tap on the marker: Press demands an active button, so the panel must have
  // stayed open after the unfinished video.
  PressBuy(chair);
  ads->Finish(true);
  StepSeconds(0.2);
  EXPECT_FALSE(chair->isLocked);
  EXPECT_FALSE(UnlockPanel(chair)->gameObject().activeSelf());
  EXPECT_FALSE(Picker(chair)->gameObject().activeSelf()) << "the video road opens no picker";
  EXPECT_EQ(SavedChair()["isLocked"], false);
}

TEST_F(UnlockTest, AVideoReportingAfterItsRoomIsGoneIsDropped) {
  OpenRoom(0);
  // The ad service outlives the room, as the start-up scene keeps it.
  dw::Ref<Ads> ads(Place<Ads>("AdMobSdkManager"));
  engine().DontDestroyOnLoad(&ads->gameObject());
  ads->available = true;
  {
    // The inner scope ends the test's own handle to the chair before the scene is replaced.
    dw::Ref<Decoration> chair(&Item(Id::R1_Chair));
    chair->price = {UNLOCK_TYPE::VIDEO, 0};
    TapMarker(chair);
    PressBuy(chair);
  }
  // Taken with the video still open; the late report must leave the saved room equal to this.
  const dw::Json before = SavedRoom(0);
  engine().LoadScene(1);
  Step();
  ASSERT_EQ(DecorManager::Current(), nullptr);
  // The service must have survived the scene change, or there would be nothing to send the report.
  ASSERT_TRUE(ads);
  ads->Finish(true);
  StepSeconds(0.2);
  EXPECT_EQ(SavedRoom(0), before);
}

TEST_F(UnlockTest, TheTickConfirmsAnOwnedVariationAtOnceWithoutPaying) {
  dw::Ref<Decoration> chair = OwnedChair(0, 0);
  const int points = room->totalGiftPoints;
  // Variation 0 came with the chair, so the tick has nothing to charge and closes the picker with
  // no flight to wait for.
  PressTick(chair);
  EXPECT_FALSE(Flying());
  EXPECT_FALSE(Picker(chair)->gameObject().activeSelf());
  EXPECT_EQ(room->totalGiftPoints, points) << "an owned variation adds no points";
  EXPECT_TRUE(VariationUnlockManager::Current()->cancelOnOutside);
  EXPECT_TRUE(Item(Id::R1_Wall).isAvailable) << "closing with the tick offers the next item";
}

TEST_F(UnlockTest, APaidVariationFliesToItsTileAndIsAppliedWhenItLands) {
  dw::Ref<Decoration> chair = OwnedChair(0, 300);
  PressTile(chair, 1);  // 100 coins
  // Choosing a tile is only a preview: variationSelected moves to 1 while prevVaration keeps the
  // owned 0. It becomes 1 only when the price has landed.
  EXPECT_EQ(chair->variationSelected, 1);
  EXPECT_EQ(chair->prevVaration, 0);
  StepSeconds(0.3);  // the picker's pop on a choice settles
  // Noted before the tick, since the picker is closed by the time the icon's resting place is
  // compared with it.
  const dw::Vector3 tile = Picker(chair)->variations[1]->transform().position();
  PressTick(chair);
  ASSERT_TRUE(Flying());
  EXPECT_EQ(GameData::Instance()->COIN(), 200);
  EXPECT_EQ(HudText("Coins"), "200");
  EXPECT_TRUE(chair->variations[1]->isLocked);
  // A tap on another tile waits while the price is in the air.
  PressTile(chair, 2);
  EXPECT_EQ(chair->variationSelected, 1);
  ASSERT_TRUE(Land());
  // The icon may stop up to 0.21 units from the tile, measured to the tile's place with z set to
  // 0.
  EXPECT_LE(dw::Vector3::Distance(FlyObjectController::Current()->flyObject->transform().position(),
                                  {tile.x, tile.y, 0}),
            0.21f);
  EXPECT_FALSE(chair->variations[1]->isLocked);
  EXPECT_EQ(chair->variationSelected, 1);
  EXPECT_EQ(chair->prevVaration, 1);
  // 5 points from buying the chair and 5 from this variation.
  EXPECT_EQ(room->totalGiftPoints, 10);
  EXPECT_FALSE(Picker(chair)->gameObject().activeSelf());
  EXPECT_EQ(SavedChair()["variations"][1]["isLocked"], false);
  EXPECT_EQ(SavedChair()["variationSelected"], 1);
}

TEST_F(UnlockTest, AVariationShortageSpendsNothingAndTheItemReturnsToItsOwnedVariation) {
  dw::Ref<Decoration> chair = OwnedChair(5, 0);
  // With 5 gems held against a price of 10, the tile can still be previewed; only the tick refuses
  // it.
  PressTile(chair, 2);  // 10 gems
  ASSERT_EQ(chair->variationSelected, 2);
  PressTick(chair);
  EXPECT_EQ(GameData::Instance()->GEM(), 5);
  EXPECT_FALSE(Flying());
  // Here there is an owned variation to fall back on, so the refused preview is undone. A chair
  // that is still locked keeps its preview after a shortage.
  EXPECT_EQ(chair->variationSelected, 0);
  EXPECT_TRUE(chair->variations[0]->gameObject().activeSelf());
  EXPECT_FALSE(chair->variations[2]->gameObject().activeSelf());
  EXPECT_EQ(DecorUIHandler::Current()->currentPage, DECOR_UI::RoomShopPopup);
  EXPECT_FALSE(Picker(chair)->gameObject().activeSelf());
}

TEST_F(UnlockTest, LeavingOrLosingFocusMidFlightKeepsTheUnlockInTheSave) {
  enum class Way { Back, FocusLoss, Quit };
  for (Way way : {Way::Back, Way::FocusLoss, Way::Quit}) {
    SCOPED_TRACE(static_cast<int>(way));
    // Fresh keeps the data folder, so without the removals below the second pass would start with
    // the chair already bought.
    Fresh();
    // Each way starts from a first start of the game.
    std::filesystem::remove(SavePath());
    std::filesystem::remove(BackupPath());
    dw::Ref<Decoration> chair = OpenChair(1, 0, 0);
    PressBuy(chair);
    ASSERT_TRUE(Flying());
    switch (way) {
      case Way::Back:
        // The key press needs a step to be handled. The other two ways run no step, so there the
        // landing has to happen inside the call itself.
        engine().PressKey(dw::KeyCode::Escape);
        Step();
        break;
      case Way::FocusLoss:
        engine().SendApplicationFocus(false);
        break;
      case Way::Quit:
        engine().SendApplicationQuit();
        break;
    }
    EXPECT_FALSE(Flying()) << "landed at once";
    // What the next start of the game finds.
    Fresh();
    // No room is opened this time, so the start-up is called directly. Everything read below has
    // been through the save, as Fresh began a new process.
    StartGameWithSounds();
    // The ticket, the lock and the points are checked together: a save holding only some of them
    // would charge the player for nothing or give the chair away.
    EXPECT_EQ(GameData::Instance()->TICKET(), 0);
    const dw::Json saved = GameData::Instance()->GetRoomDecorData(0);
    EXPECT_EQ(saved["decors"][0]["isLocked"], false) << "price and unlock together";
    EXPECT_EQ(saved["TotalGiftPoints"], 5);
  }
}

TEST_F(UnlockTest, ThePickerTilesShowWhatEachVariationCostsAndMarkTheShownOne) {
  OpenRoom(1);
  Wallet(3, 0, 0);
  dw::Ref<Decoration> bed(&Item(Id::R2_Bed));  // free, coins, then a video
  TapMarker(bed);
  PressBuy(bed);
  ASSERT_TRUE(Land());
  StepSeconds(0.3);
  dw::Ref<VariationUnlockHandler> picker(Picker(bed));
  ASSERT_TRUE(picker->gameObject().activeSelf());
  // Treats an empty handle like a hidden object, and looks at the object's own switch, not its
  // parents'.
  auto shown = [](const dw::Ref<dw::GameObject>& o) { return o && o->activeSelf(); };
  const VariationUIItem& free = *picker->variations[0];
  const VariationUIItem& coins = *picker->variations[1];
  const VariationUIItem& video = *picker->variations[2];
  EXPECT_TRUE(free.IsSelected());
  EXPECT_EQ(free.selectionImage->color().a, 0) << "the marker's own picture is clear";
  // ImageColors[1] is the background of the selected tile and ImageColors[0] that of the others.
  EXPECT_EQ(free.BgIamge->color(), free.ImageColors[1]);
  EXPECT_TRUE(shown(free.availableObject));
  EXPECT_EQ(free.availbaleText->text(), "Available");
  EXPECT_FALSE(coins.IsSelected());
  EXPECT_EQ(coins.BgIamge->color(), coins.ImageColors[0]);
  EXPECT_TRUE(shown(coins.CurrencyObject));
  EXPECT_FALSE(shown(coins.availableObject));
  EXPECT_EQ(coins.priceText->text(), std::to_string(bed->variations[1]->price.Price));
  EXPECT_EQ(coins.curencyImage->sprite().name, "Coin");
  EXPECT_TRUE(shown(video.watchVideoObject));
  EXPECT_EQ(video.watchVideoText->text(), "Watch");
  EXPECT_EQ(video.iconImage->sprite(), bed->variations[2]->iconImage);
  EXPECT_TRUE(shown(picker->greenImage)) << "the shown variation is owned";
  EXPECT_EQ(picker->actionImage->sprite().name, "Tick");

  // The video variation: the tick shows the video icon on no green.
  PressTile(bed, 2);
  EXPECT_TRUE(picker->variations[2]->IsSelected());
  EXPECT_FALSE(shown(picker->greenImage));
  EXPECT_EQ(picker->actionImage->sprite().name, "Video");
  // A coin variation shows the same Tick picture as an owned one; the missing green is what tells
  // that it is not owned yet.
  PressTile(bed, 1);
  EXPECT_FALSE(shown(picker->greenImage));
  EXPECT_EQ(picker->actionImage->sprite().name, "Tick");
}

TEST_F(UnlockTest, TheShownTileDoesNothingAndDuringTheHelpFreeAndUnaffordableTilesAreRefused) {
  dw::Ref<Decoration> chair = OwnedChair(0, 100);
  dw::Ref<dw::AudioSource> bubble(Find("Room/Sounds/Bubble")->GetComponent<dw::AudioSource>());
  // Silences a bubble that may still be playing from earlier, so the check below hears only this
  // tile.
  bubble->Stop();
  PressTile(chair, 0);
  EXPECT_EQ(chair->variationSelected, 0);
  EXPECT_FALSE(bubble->isPlaying()) << "the shown tile neither previews nor plays the bubble";

  dw::Ref<HelpAtStep> help(ReplaceHelp());
  help->isShowingHelp = true;
  help->helpId = ROOM_HELP_ID::HELP_INTRO;
  help->step = ROOM_HELP_POSTION_ID::HELP_POS_CHAIR_VARIATION_INFO;
  // The price changes while the picker is already open, so the tile has to go by the variation's
  // price at the moment of the press.
  chair->variations[1]->price = {UNLOCK_TYPE::FREE, 0};
  PressTile(chair, 1);
  EXPECT_EQ(chair->variationSelected, 0) << "a free tile is refused during the help";
  PressTile(chair, 2);  // 10 gems, none held
  EXPECT_EQ(chair->variationSelected, 0) << "an unaffordable tile is refused";
  // Neither refused tile moves the help forward; only the accepted one below counts as a step.
  EXPECT_EQ(help->stepCount, 0);
  // The price equals the 100 coins held, and an exact balance is enough.
  chair->variations[1]->price = {UNLOCK_TYPE::COINS, 100};
  PressTile(chair, 1);
  EXPECT_EQ(chair->variationSelected, 1) << "affordable at the step that expects it";
  EXPECT_EQ(help->stepCount, 1);
}

// How an item's price is met: paid and flown, refused for a shortage with
// the shop of that currency, or (in the debug room) flown without payment.
struct PayCase {
  UNLOCK_PRICE price;
  double tickets, coins;
  bool debug;
  // Compared right after the press, before any landing.
  double ticketsAfter, coinsAfter;
  // Also the expected lock at the end: the chair stays locked exactly in the cases that open a
  // shop page.
  bool shopOpened;
};

class UnlockPayment : public UnlockTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(UnlockPayment, APriceIsPaidRefusedOrInTheDebugRoomWaived) {
  const PayCase& c = GetParam();
  OpenRoom(0);
  Wallet(c.tickets, 0, c.coins);
  dw::Ref<Decoration> chair(&Item(Id::R1_Chair));
  chair->price = c.price;
  TapMarker(chair);
  // The flag is static, so each case sets it, to false as well as to true.
  DecorManager::isDebug = c.debug;
  PressBuy(chair);
  EXPECT_EQ(GameData::Instance()->TICKET(), c.ticketsAfter);
  EXPECT_EQ(GameData::Instance()->COIN(), c.coinsAfter);
  // Missing tickets and missing coins lead to different pages; either one counts as the shop.
  const DECOR_UI page = DecorUIHandler::Current()->currentPage;
  EXPECT_EQ(page == DECOR_UI::NotEnoughTickets || page == DECOR_UI::RoomShopPopup, c.shopOpened);
  // Returns true at once when nothing is flying, so refused and free cases pass through here too.
  ASSERT_TRUE(Land());
  EXPECT_EQ(chair->isLocked, c.shopOpened);
}

// With a price of 50 coins, 80 held leaves 30 and unlocks, while 20 held stays 20 and opens the
// shop. The debug case also keeps its 20, yet the chair unlocks.
INSTANTIATE_TEST_SUITE_P(
    Prices, UnlockPayment,
    ::testing::Values(PayCase{{UNLOCK_TYPE::TICKETS, 1}, 1, 0, false, 0, 0, false},
                      PayCase{{UNLOCK_TYPE::TICKETS, 1}, 0, 0, false, 0, 0, true},
                      PayCase{{UNLOCK_TYPE::TICKETS, 1}, 0, 0, true, 0, 0, false},
                      PayCase{{UNLOCK_TYPE::COINS, 50}, 0, 80, false, 0, 30, false},
                      PayCase{{UNLOCK_TYPE::COINS, 50}, 0, 20, false, 0, 20, true},
                      PayCase{{UNLOCK_TYPE::COINS, 50}, 0, 20, true, 0, 20, false},
                      PayCase{{UNLOCK_TYPE::FREE, 0}, 0, 0, false, 0, 0, false}));

}  // namespace
}  // namespace roomtest
