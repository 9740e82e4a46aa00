/*
 * Follows the map's sale offers from opening to end: which offer opens, how long it runs, what
 * comes after the wait, what a purchase credits and what the panels show. The offer state lives in
 * Constant's statics with copies in the preferences, and the countdowns live in
 * TimerRewardsEngine. A test usually prepares that state, calls Online and then OpenMap, and
 * drives the hub or the purchaser directly. Hours pass by moving the fixture's clock and then
 * running frames, because the map notices an ended countdown only in a frame. Claims in the
 * journal show whether an ending was handled once or twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "HubFixture.hpp"
#include "core/LocalizationManager.hpp"
#include "economy/GrandPack.hpp"
#include "economy/MegaPack.hpp"
#include "economy/MinisPack.hpp"
#include "economy/Purchaser.hpp"
#include "economy/SalePackPanel.hpp"
#include "economy/ShopManager.hpp"
#include "economy/StarterPack.hpp"
#include "engine/platform/Preferences.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "support/Tap.hpp"

namespace maptest {
namespace {

using T = TimerRewardsEngine;
// One hour in milliseconds, the unit in which the clock advances and the countdowns report their
// remaining time.
constexpr int64_t kHour = 3600000;

// The shipped map with the sale switched on by the backend, as its welcome
// reply does: the countdowns start while the backend is still away, and the
// first map frame with it sets the sale up.
class Sales : public ShippedHub {
 protected:
  // Statics outlive a test's objects, so the shop and pack classes used here are reset along with
  // those of the base fixture. Otherwise one test's offers would show up in the next.
  void ResetStatics() override {
    ShippedHub::ResetStatics();
    Purchaser::ResetStatics();
    ShopManager::ResetStatics();
    GameHudEffect::ResetStatics();
    StarterPack::ResetStatics();
    GrandPack::ResetStatics();
    MegaPack::ResetStatics();
    MinisPack::ResetStatics();
  }
  void SetUp() override {
    ShippedHub::SetUp();
    T::Instance()->LoadTimerRewardEngine();
  }
  // The map's first-time chain has shown the free spin in this run, which
  // the sale otherwise waits for.
  void Online() {
    // Called before OpenMap, so the map finds the backend there from its first frames. The offline
    // test leaves this call out.
    VexelConstant::IS_SERVER_ACTIVE = true;
    VexelConstant::FREE_SPIN_OPENED = true;
  }
  // A new device: a fresh process with no stored preferences.
  void Fresh() {
    // The order matters: SetUp has already loaded the timers, so the statics are reset after the
    // preferences are wiped, and the engine is then loaded again over the empty store.
    TearDown();
    SetUp();
    dw::PlayerPrefs::DeleteAll();
    TimerRewardsEngine::ResetStatics();
    Constant::ResetStatics();
    T::Instance()->LoadTimerRewardEngine();
  }
  // Nine is the lowest level of the first area at which an offer opens; the starter test shows
  // that eight is not enough.
  void Level9() { game->gameData.areas.at(0).base().unlockedLevel = 9; }
  // The map after `hours` more on the clock, with one frame to notice.
  void Later(double hours) {
    // The clock jumps in one go, Later(6) by 21600000 ms, and the short run gives the map the
    // frames in which it sees that a countdown has ended.
    clock().Advance(static_cast<int64_t>(hours * kHour));
    Run(0.5);
  }
  bool SaleShown() { return HubShown("SaleButton"); }
  // Counts the claims of one countdown, so a test can tell an offer that ended once from one that
  // ended twice.
  int Claims(int index) const {
    int n = 0;
    for (const std::string& s : journal) n += s == "claimed " + std::to_string(index);
    return n;
  }
  static const PRODUCT& Product(PURCHASE_ID id) { return Purchaser::Instance()->getProdcut(static_cast<int>(id)); }
  // Gives the purchaser's own record by reference, so a change made here is what both the purchase
  // and the panels read afterwards.
  static PRODUCT& Edit(PURCHASE_ID id) { return Purchaser::Instance()->getProdcut(static_cast<int>(id)); }
  // Marks the dress as owned directly, without a purchase that would credit anything or end an
  // offer.
  void OwnDress(DressIdType dress) { game->gameData.avatardata.getCard(dress)->Purchased(true); }
  // A starter offer that opened on a new player's map.
  void StarterOpen() {
    // The level is set before the map opens, so the map opens the offer itself and no test has to
    // call OpenNewStarterPack.
    Level9();
    Online();
    OpenMap();
    ASSERT_TRUE(Constant::IS_STARTER_PACK_OPENED);
  }
};

// The level is high enough and both ways to open an offer are tried, so only the missing backend
// holds the sale back. A SalePackID of -1 means that no offer has opened yet.
TEST_F(Sales, OfflineNoOfferOpensAndTheButtonStaysHidden) {
  Level9();
  OpenMap();
  Hub()->CheckSaleOnGameStart();
  Hub()->OpenNewStarterPack();
  Run(0.5);
  EXPECT_EQ(Constant::SalePackID, -1);
  EXPECT_FALSE(Constant::IS_STARTER_PACK_OPENED);
  EXPECT_FALSE(SaleShown());
  EXPECT_FALSE(Map()->StarterPackOpen);
}

TEST_F(Sales, ANewPlayerGetsTheStarterOfferForTwelveHoursAtLevelNineOnly) {
  // One level short of the offer: with the backend there, the map still opens nothing.
  game->gameData.areas.at(0).base().unlockedLevel = 8;
  Online();
  OpenMap();
  EXPECT_EQ(Constant::SalePackID, -1);
  EXPECT_FALSE(SaleShown());

  Level9();
  Hub()->OpenNewStarterPack();
  Run(0.5);
  EXPECT_EQ(Constant::SalePackID, 0);
  EXPECT_TRUE(Constant::IS_STARTER_PACK_OPENED);
  EXPECT_EQ(T::getStatus(T::STARTER_PACK), T::STATUS_PROGRESS);
  EXPECT_TRUE(SaleShown());
  EXPECT_TRUE(Map()->StarterPackOpen);
  EXPECT_EQ(dw::PlayerPrefs::GetString("IS_STARTER_PACK_OPENED"), "True");
  EXPECT_EQ(dw::PlayerPrefs::GetString("SalePackID"), "0");
  // Half a second has already run off the twelve hours, so the label reads 11:59. Only the first
  // five characters are compared, which leaves the seconds out.
  EXPECT_EQ(TextOf(std::string(kHub) + "SaleButton/Time").substr(0, 5), "11:59");
  Later(6);
  EXPECT_EQ(TextOf(std::string(kHub) + "SaleButton/Time").substr(0, 5), "05:59");
  // Decided once: asking again changes nothing.
  Hub()->OpenNewStarterPack();
  EXPECT_EQ(Claims(T::STARTER_PACK), 0);

  // 6 + 6.01 hours is just past the twelve. The end of the starter offer also marks it as shown
  // for good and starts the wait for the next one.
  Later(6.01);
  EXPECT_FALSE(Constant::IS_STARTER_PACK_OPENED);
  EXPECT_TRUE(Constant::IS_SHOWN_ALL_STARTER_PACK);
  EXPECT_TRUE(Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START);
  EXPECT_FALSE(SaleShown());
  EXPECT_FALSE(Map()->StarterPackOpen);
  EXPECT_EQ(T::getStatus(T::NEXT_OFFER_WAIT_TIME), T::STATUS_PROGRESS);
}

// A player who has paid skips the starter offer: the first rotation offer
// that applies opens at once, without a wait.
TEST_F(Sales, APayingPlayerSkipsTheStarterOffer) {
  struct Case {
    const char* name;
    DressIdType owned;  // DEFAULT: none of the avatar offer's dresses
    int opened;
  };
  // Owning any one of the avatar offer's three dresses is enough to pass over that offer, 1, and
  // open offer 2 instead.
  const Case cases[] = {{"no dress", DressIdType::DEFAULT, 1},
                        {"dress 2", DressIdType::Dress_Id2, 2},
                        {"dress 4", DressIdType::Dress_Id4, 2},
                        {"dress 5", DressIdType::Dress_Id5, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    AnalyticsData::TotalPurchases = 3;
    Online();
    OpenMap();
    if (c.owned != DressIdType::DEFAULT) OwnDress(c.owned);
    // The level comes last, so the offer is chosen by the call below, when the dress is already
    // owned.
    Level9();
    Hub()->OpenNewStarterPack();
    Run(0.5);
    EXPECT_EQ(Constant::SalePackID, c.opened);
    EXPECT_TRUE(Constant::IS_SHOWN_ALL_STARTER_PACK);
    EXPECT_FALSE(Constant::IS_STARTER_PACK_OPENED);
    EXPECT_FALSE(Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START);
    EXPECT_EQ(Constant::IS_AVATAR_PACK_OPENED, c.opened == 1);
    EXPECT_EQ(Constant::IS_LIMITED_OFFER_PACK_OPENED, c.opened == 2);
    EXPECT_TRUE(SaleShown());
    EXPECT_EQ(Map()->AvatarPackOpen, c.opened == 1);
    EXPECT_EQ(Map()->GrandPackOpen, c.opened == 2);
    EXPECT_EQ(dw::PlayerPrefs::GetString("IS_SHOWN_ALL_STARTER_PACK"), "True");
  }
}

// After every end the 4-hour wait, then the next offer by the table.
TEST_F(Sales, TheRotationAfterEachWait) {
  // The offers by SalePackID: 0 is the starter, 1 the avatar pack, 2 the limited offer, which
  // shows the grand pack panel, and 3 the mega pack.
  struct Case {
    int last;
    bool dressOwned;
    int next;
  };
  // The avatar pack can only follow the starter, and only while none of its dresses is owned.
  // After that, 2 and 3 take turns whether or not a dress is owned.
  const Case cases[] = {{0, false, 1}, {0, true, 2}, {1, false, 2}, {2, false, 3},
                        {3, false, 2}, {2, true, 3}, {3, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("after " + std::to_string(c.last) + (c.dressOwned ? " with a dress" : ""));
    Fresh();
    // Sets up by hand what an ended offer leaves behind. The wait is flagged but its countdown is
    // not running yet; the map starts it on opening, so the four hours count from there.
    Constant::IS_SHOWN_ALL_STARTER_PACK = true;
    Constant::SalePackID = c.last;
    Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START = true;
    Online();
    OpenMap();
    if (c.dressOwned) OwnDress(DressIdType::Dress_Id4);
    EXPECT_EQ(Constant::SalePackID, c.last);  // the wait has only begun
    EXPECT_FALSE(SaleShown());
    // 3.9 hours is still inside the wait and 3.9 + 0.2 = 4.1 is past it, so the next offer must
    // open between the two checks.
    Later(3.9);
    EXPECT_EQ(Constant::SalePackID, c.last);
    Later(0.2);
    EXPECT_FALSE(Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START);
    EXPECT_EQ(Constant::SalePackID, c.next);
    EXPECT_TRUE(SaleShown());
    EXPECT_EQ(TextOf(std::string(kHub) + "SaleButton/Time").substr(0, 5), "23:59");
  }
}

TEST_F(Sales, AnOfferRunsOutAfterADayAndTheNextFollowsTheWait) {
  Constant::IS_SHOWN_ALL_STARTER_PACK = true;
  Constant::SalePackID = 0;
  Online();
  OpenMap();
  // Opens the offer directly, with no wait before it, so its 24 hours count from here.
  Hub()->openLimitedPack();
  Run(0.5);
  ASSERT_EQ(Constant::SalePackID, 2);
  EXPECT_TRUE(Map()->GrandPackOpen);
  // While one offer runs, no other opens.
  Hub()->openMegaPack();
  Hub()->openAvatarPack();
  EXPECT_EQ(Constant::SalePackID, 2);
  EXPECT_FALSE(Constant::IS_MEGA_OFFER_PACK_OPENED);
  // Just past the day. The offer's end is claimed once, and another 4.01 hours then take the
  // rotation from 2 to 3.
  Later(24.01);
  EXPECT_FALSE(Constant::IS_LIMITED_OFFER_PACK_OPENED);
  EXPECT_FALSE(Map()->GrandPackOpen);
  EXPECT_EQ(Claims(T::LIMITED_OFFER_TIME), 1);
  Later(4.01);
  EXPECT_EQ(Constant::SalePackID, 3);
  EXPECT_TRUE(Constant::IS_MEGA_OFFER_PACK_OPENED);
  EXPECT_TRUE(Map()->MegaPackOpen);
}

// Ending twice is ending once: no second claim, no second wait.
TEST_F(Sales, EndingAnOfferThatIsOverChangesNothing) {
  StarterOpen();
  Hub()->starterPackTimeCompleted();
  const int64_t waitStart = T::rewardStartTimer[T::NEXT_OFFER_WAIT_TIME];
  // The clock moves between the two endings, so a wait started a second time would carry a
  // different start time and fail the last check.
  clock().Advance(kHour);
  Hub()->starterPackTimeCompleted();
  // Neither of these offers was opened, so ending them must not claim anything.
  Hub()->MegaPackTimeCompleted();
  Hub()->AvatarPackTimeCompleted();
  EXPECT_EQ(Claims(T::STARTER_PACK), 1);
  EXPECT_EQ(Claims(T::MEGA_OFFER_TIME), 0);
  EXPECT_EQ(Claims(T::NEXT_OFFER_WAIT_TIME), 0);
  EXPECT_EQ(T::rewardStartTimer[T::NEXT_OFFER_WAIT_TIME], waitStart);
}

TEST_F(Sales, ARunningOfferShowsAgainAfterARestartButNotOverTheOutfitShop) {
  StarterOpen();
  // Closing the panel does not end the offer, which is why the start check can show it again.
  Map()->CloseStarterPackPanel();
  Run(0.5);
  EXPECT_FALSE(Map()->StarterPackOpen);
  // Back from elsewhere: the start check opens the panel again.
  Hub()->CheckSaleOnGameStart();
  Run(0.5);
  EXPECT_TRUE(Map()->StarterPackOpen);
  Map()->CloseStarterPackPanel();
  Run(0.5);
  // The open outfit shop keeps only the panel away; the offer goes on and its button stays
  // visible.
  Map()->CharcterShopPopOpen = true;
  Hub()->CheckSaleOnGameStart();
  Run(0.5);
  EXPECT_FALSE(Map()->StarterPackOpen);
  EXPECT_TRUE(SaleShown());
}

TEST_F(Sales, TheSaleButtonOpensTheOfferOpenedLast) {
  StarterOpen();
  Map()->CloseStarterPackPanel();
  Run(0.5);
  journal.clear();
  ASSERT_NE(dwtest::TapPath(engine(), std::string(kHub) + "SaleButton", Stepper()), nullptr);
  Run(0.5);
  EXPECT_TRUE(Map()->StarterPackOpen);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "event Sale"), journal.end());
  Map()->CloseStarterPackPanel();
  Run(0.5);
  // With the gate refusing, the click must not open the panel, although nothing has ended the
  // offer.
  gate->refuse = true;
  Hub()->SaleClick();
  Run(0.5);
  EXPECT_FALSE(Map()->StarterPackOpen);
}

// What each pack credits, at the grant and saved; the icons only show it.
TEST_F(Sales, EachPackGrantsItsOwnTable) {
  struct Case {
    PURCHASE_ID id;
    // Whether the pack credits extra customers, extra time and the no-burn power. The other fields
    // do not need a flag, as only the starter leaves them out.
    bool customers, time, noBurn;
    int period;  // its countdown
    int64_t periodMs;
  };
  // Take the lengths from the last column and not from the constants' names: 9000000 ms is 2.5
  // hours, and the 18000000 ms of the grand pack are 5 hours.
  const Case cases[] = {
      {PURCHASE_ID::SALE_STARTER_PACK, true, true, false, T::UNLIMITED_SUPPLY_1H, 9000000},
      {PURCHASE_ID::SALE_VALUE_PACK, true, false, true, T::UNLIMITED_SUPPLY_2H, 9000000},
      {PURCHASE_ID::SALE_GRAND_PACK, true, false, true, T::UNLIMITED_SUPPLY_3H, 18000000},
      {PURCHASE_ID::SALE_MEGA_PACK, false, false, false, T::UNLIMITED_SUPPLY_4H, 9000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    Fresh();
    Online();
    OpenMap();
    // Every field filled, so what a pack leaves out shows.
    PRODUCT& p = Edit(c.id);
    // Each field gets a different number, so an amount credited to the wrong place shows up as
    // well as one left out.
    p.gemCount = 7, p.coinCount = 70, p.customerCount = 3, p.time = 7.5f, p.lollipopCount = 4;
    p.tipCount = 5, p.noBurnCount = 6, p.instantCookCount = 8;
    GAME_DATA& save = game->gameData;
    // The balances are read before the purchase and compared right after it with no frame in
    // between, so the credit cannot be waiting for the icons to land.
    const double gems = game->GEM(), coins = game->COIN();
    const int customers = save.GAME_EXTRA_CUSTOMERS, lollipops = game->LOLLIPOP();
    const float time = save.GAME_EXTRA_TIME;
    const double tips = save.PowerDoubleMoney(), noBurns = save.PowerDontBurn();
    const double instant = save.PowerInstantCook();
    Purchaser::Instance()->purchase(static_cast<int>(c.id));
    EXPECT_EQ(game->GEM(), gems + 7);
    EXPECT_EQ(game->COIN(), coins + 70);
    EXPECT_EQ(save.GAME_EXTRA_CUSTOMERS, customers + (c.customers ? 3 : 0));
    EXPECT_FLOAT_EQ(save.GAME_EXTRA_TIME, time + (c.time ? 7.5f : 0));
    EXPECT_EQ(game->LOLLIPOP(), lollipops + (c.id == PURCHASE_ID::SALE_STARTER_PACK ? 0 : 4));
    EXPECT_EQ(save.PowerDoubleMoney(), tips + (c.id == PURCHASE_ID::SALE_STARTER_PACK ? 0 : 5));
    EXPECT_EQ(save.PowerDontBurn(), noBurns + (c.noBurn ? 6 : 0));
    EXPECT_EQ(save.PowerInstantCook(), instant + (c.id == PURCHASE_ID::SALE_STARTER_PACK ? 0 : 8));
    EXPECT_TRUE(ads->IsPremium());
    EXPECT_EQ(T::getStatus(c.period), T::STATUS_PROGRESS);
    // No time has passed since the purchase, so the whole period must still remain.
    EXPECT_EQ(T::getRemainingTime(c.period), c.periodMs);
    EXPECT_TRUE(game->IsUnlimitedSupplyAvailable());
  }
}

TEST_F(Sales, TheStarterOfferEndsWhenItsFirstIconLandsEvenWithNoGems) {
  StarterOpen();
  // The offer ends when an icon lands. With no gems to give, that landing must still happen, or
  // the offer would stay open after it was bought.
  Edit(PURCHASE_ID::SALE_STARTER_PACK).gemCount = 0;
  Purchaser::Instance()->purchase(static_cast<int>(PURCHASE_ID::SALE_STARTER_PACK));
  EXPECT_TRUE(Constant::IS_STARTER_PACK_OPENED);  // the icons are in the air
  EXPECT_TRUE(Constant::IS_UNLIMITED_SUPPLY_1H_OPEN);
  ASSERT_TRUE(RunUntil([] { return !Constant::IS_STARTER_PACK_OPENED; }));
  EXPECT_TRUE(Constant::IS_SHOWN_ALL_STARTER_PACK);
  EXPECT_TRUE(Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START);
  // Gives the remaining icons time to land too; they must not claim the offer again.
  Run(2);
  EXPECT_EQ(Claims(T::STARTER_PACK), 1);
  EXPECT_FALSE(Map()->StarterPackOpen);
}

TEST_F(Sales, TheMegaPackEndsItsOfferAtOnceAndOnlyOnce) {
  Constant::IS_SHOWN_ALL_STARTER_PACK = true;
  // After offer 2 the rotation goes to 3, so completing the wait opens the mega pack.
  Constant::SalePackID = 2;
  Online();
  OpenMap();
  Hub()->WaitTimeCompleted();
  Run(0.5);
  ASSERT_TRUE(Constant::IS_MEGA_OFFER_PACK_OPENED);
  Purchaser::Instance()->purchase(static_cast<int>(PURCHASE_ID::SALE_MEGA_PACK));
  // Checked before any frame runs: this offer ends within the purchase itself, while the starter
  // offer waits for its icon.
  EXPECT_FALSE(Constant::IS_MEGA_OFFER_PACK_OPENED);
  Run(3);  // both icons land
  EXPECT_EQ(Claims(T::MEGA_OFFER_TIME), 1);
  EXPECT_FALSE(Map()->MegaPackOpen);
  Later(4.01);
  EXPECT_EQ(Constant::SalePackID, 2);
}

TEST_F(Sales, TheAvatarPackOwnsItsDressesAndGivesNoCurrency) {
  // A single earlier purchase makes the player a paying one, so the map skips the starter and
  // opens the avatar offer.
  AnalyticsData::TotalPurchases = 1;
  Level9();
  Online();
  OpenMap();
  ASSERT_TRUE(Constant::IS_AVATAR_PACK_OPENED);
  const double gems = game->GEM(), coins = game->COIN();
  Purchaser::Instance()->purchase(static_cast<int>(PURCHASE_ID::SALE_AVATAR_PACK));
  for (DressIdType d : {DressIdType::Dress_Id2, DressIdType::Dress_Id4, DressIdType::Dress_Id5}) {
    GAME_DATA::DressData* card = game->gameData.avatardata.getCard(d);
    EXPECT_TRUE(card->Purchased());
    // An owned dress must have no first-time uses left to count: either it has no such purchase
    // type, or its count has reached the maximum.
    EXPECT_TRUE(card->FirstpurchaseType == AVATAR_PURCHASE_TYPE::NONE ||
                card->FirstTimeUsedCount >= card->FirstTimeMaxUsageCount);
  }
  EXPECT_EQ(game->GEM(), gems);
  EXPECT_EQ(game->COIN(), coins);
  EXPECT_TRUE(ads->IsPremium());
  EXPECT_FALSE(Constant::IS_AVATAR_PACK_OPENED);
  EXPECT_TRUE(Constant::IS_WAIT_TIME_FOR_OFFER_PACK_START);
  // This pack brings no unlimited supply, so none of the four periods may be running.
  for (int i = T::UNLIMITED_SUPPLY_1H; i <= T::UNLIMITED_SUPPLY_4H; ++i) EXPECT_NE(T::getStatus(i), T::STATUS_PROGRESS);
  Run(0.5);
  EXPECT_FALSE(Map()->AvatarPackOpen);
  // With a dress owned the avatar offer never comes back.
  Later(4.01);
  EXPECT_EQ(Constant::SalePackID, 2);
}

// A period that ran out while the map was away is cleared on its first frame;
// until then a level start takes no energy.
TEST_F(Sales, AnUnlimitedSupplyPeriodEndsWhenItsCountdownDoes) {
  Online();
  OpenMap();
  Purchaser::Instance()->purchase(static_cast<int>(PURCHASE_ID::SALE_GRAND_PACK));
  EXPECT_EQ(dw::PlayerPrefs::GetString("IS_UNLIMITED_SUPPLY_3H_OPEN"), "True");
  // 4.9 of the grand pack's 5 hours have gone, so the period still holds.
  Later(4.9);
  EXPECT_TRUE(Constant::IS_UNLIMITED_SUPPLY_3H_OPEN);
  EXPECT_TRUE(game->IsUnlimitedSupplyAvailable());
  engine().LoadScene(2);  // away from the map
  Step(kDt);
  // A fifth of an hour brings the total to about 5.1 hours while another scene is loaded, so the
  // period runs out with no map there to notice it.
  clock().Advance(kHour / 5);
  engine().LoadScene(1);
  Step(kDt);
  Run(0.5);
  EXPECT_FALSE(Constant::IS_UNLIMITED_SUPPLY_3H_OPEN);
  EXPECT_EQ(dw::PlayerPrefs::GetString("IS_UNLIMITED_SUPPLY_3H_OPEN"), "False");
  EXPECT_FALSE(game->IsUnlimitedSupplyAvailable());
  EXPECT_EQ(Claims(T::UNLIMITED_SUPPLY_3H), 1);
  // Numbers on either side of the four periods must be ignored and not claim the ended period
  // again.
  Hub()->UnlimitrdSupplyTimeCompleted(0);
  Hub()->UnlimitrdSupplyTimeCompleted(5);
  EXPECT_EQ(Claims(T::UNLIMITED_SUPPLY_3H), 1);
}

TEST_F(Sales, ThePanelsShowTheirProductsFields) {
  OpenMap();
  PRODUCT& starter = Edit(PURCHASE_ID::SALE_STARTER_PACK);
  // 15 must read as "+15" with no decimals; further down 7.5 must keep its one decimal.
  starter.time = 15;
  starter.extraPer = 30;
  Map()->OpenStarterPackPanel();
  Run(0.5);
  const std::string s = "Canvas/StarterPackPanel/Content/";
  EXPECT_EQ(TextOf(s + "Items/Time/Amount"), "+15");
  EXPECT_EQ(TextOf(s + "Discount/Text"), "30%\nOff");
  EXPECT_EQ(TextOf(s + "Items/Gems/Amount"), std::to_string(starter.gemCount));
  EXPECT_EQ(TextOf(s + "Items/Customers/Amount"), "+" + std::to_string(starter.customerCount));
  EXPECT_EQ(TextOf(s + "Buying/Buy/Price"), starter.price);
  // The old price is not worked out from the discount but is the price of a separate product.
  EXPECT_EQ(TextOf(s + "Buying/OldPrice/Text"), Product(PURCHASE_ID::DICOUNT_SALE_STARTER_PACK).price);
  EXPECT_EQ(TextOf(s + "Items/Supplies/Amount"), "2.5 Hours");
  EXPECT_EQ(TextOf(s + "Items/Customers/Caption"), "customers");
  // The panel is closed and opened again so that it fills its labels from the changed product.
  Map()->CloseStarterPackPanel();
  starter.time = 7.5f;
  Map()->OpenStarterPackPanel();
  Run(0.5);
  EXPECT_EQ(TextOf(s + "Items/Time/Amount"), "+7.5");

  Edit(PURCHASE_ID::SALE_GRAND_PACK).noBurnCount = 4;
  Map()->OpenGrandPackPanel();
  Run(0.5);
  const std::string g = "Canvas/GrandPackPanel/Content/";
  EXPECT_EQ(TextOf(g + "Pack2/Row2/NoBurn/Amount"), "+4");
  // The grand pack panel sells two products: Pack1 is the value pack and Pack2 the grand pack,
  // each with its own prices.
  EXPECT_EQ(TextOf(g + "Pack1/Buying/OldPrice/Text"), Product(PURCHASE_ID::DICOUNT_SALE_VALUE_PACK).price);
  EXPECT_EQ(TextOf(g + "Pack2/Buying/Buy/Price"), Product(PURCHASE_ID::SALE_GRAND_PACK).price);
  EXPECT_EQ(TextOf(g + "Pack1/Title"), "Value Pack");

  Map()->OpenMegaPackPanel();
  Map()->OpenMinisPackPanel();
  Run(0.5);
  EXPECT_EQ(TextOf("Canvas/MegaPackPanel/Content/Items/ExtraTip/Amount"),
            "+" + std::to_string(Product(PURCHASE_ID::SALE_MEGA_PACK).tipCount));
  // The minis pack panel is the one that sells the avatar pack.
  EXPECT_EQ(TextOf("Canvas/MinisPackPanel/Content/Buy/Price"), Product(PURCHASE_ID::SALE_AVATAR_PACK).price);
  EXPECT_EQ(TextOf("Canvas/MinisPackPanel/Content/Tip"), "Buy 2 Get 1 Free");
}

TEST_F(Sales, InHindiTheHoursReadWithAHyphenAndTheStarterSaysCustomer) {
  OpenMap();
  LocalizationManager::Language("Hindi");
  // The texts are reloaded after the language changes and before the panels open, so the panels
  // fill their labels with the Hindi ones.
  StringConstant::reloadText();
  Map()->OpenStarterPackPanel();
  Map()->OpenMegaPackPanel();
  Run(0.5);
  const std::string hours = TextOf("Canvas/StarterPackPanel/Content/Items/Supplies/Amount");
  // The 2.5 hours must start as "2-5" and contain no point anywhere; the mega pack has the same
  // length and must show the same text.
  EXPECT_EQ(hours.rfind("2-5", 0), 0u) << hours;
  EXPECT_EQ(hours.find('.'), std::string::npos);
  EXPECT_EQ(TextOf("Canvas/MegaPackPanel/Content/Items/Supplies/Amount"), hours);
  EXPECT_EQ(TextOf("Canvas/StarterPackPanel/Content/Items/Customers/Caption"), StringConstant::Customer);
  EXPECT_EQ(FontOf("Canvas/StarterPackPanel/Content/Title"), StringConstant::getFont());
}

// Needs no map, as ShortNumber is static. Whole numbers lose their decimal point and fractions
// keep only the digits they need; 7.5 and 120.25 are exact as floats, so rounding plays no part.
TEST(SaleLabels, SecondsReadInTheirShortestForm) {
  EXPECT_EQ(SalePackPanel::ShortNumber(15), "15");
  EXPECT_EQ(SalePackPanel::ShortNumber(7.5f), "7.5");
  EXPECT_EQ(SalePackPanel::ShortNumber(0), "0");
  EXPECT_EQ(SalePackPanel::ShortNumber(120.25f), "120.25");
}

}  // namespace
}  // namespace maptest
