/*
 * Drives the level's shop through purchases made directly on the purchaser and checks how the
 * shop, the level's time scale and the flying reward icons work together. A gem or coin purchase
 * is credited at once, lets the frozen level run and clears clickAllowed; a second after the last
 * icon lands the shop allows clicks again and, if it is still open, freezes the level. The fixture
 * opens the shop and waits for that first freeze, so the tests start from a time scale of 0.
 */
#include <gtest/gtest.h>

#include "PanelsFixture.hpp"
#include "economy/BoosterDesigner.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Text.hpp"
#include "level_ui/IngameGameHudEffect.hpp"
#include "map/Toaster.hpp"

namespace panelstest {
namespace {

// The level's shop over the shipped panels, with a flight layer of its own.
class LevelShop : public PanelsFixture {
 protected:
  // The base set-up comes first because the icon and the flight layer are made as children of its
  // panels. Gems and coins share one target icon, and a frame passes before the shop opens. Run
  // counts unscaled time, so its half second ends although the opening shop brings the time scale
  // down to 0.
  void SetUp() override {
    PanelsFixture::SetUp();
    dw::GameObject* icon = engine().CreateGameObject("FlightIcon", &panels->transform());
    icon->transform().position({4, 4, 0});
    dw::GameObject* layerObject = engine().CreateGameObject("Flights", &panels->transform());
    flights = layerObject->AddComponent<IngameGameHudEffect>();
    flights->HudEffectObj = dw::Template{"RewardFlightIcon"};
    flights->GemTarget = icon;
    flights->CoinTarget = icon;
    Step(kDt);
    ui->OpenShopPanel(1);
    Run(0.5);
    ASSERT_EQ(TimeScale(), 0.f);
  }
  // The purchaser and the flight layer are used by these tests but are not in the base fixture's
  // list, so their statics are reset here; otherwise one test's state would reach the next.
  void ResetStatics() override {
    PanelsFixture::ResetStatics();
    Purchaser::ResetStatics();
    IngameGameHudEffect::ResetStatics();
  }
  IngameShopManager* Shop() { return IngameShopManager::instance.get(); }
  static const PRODUCT& Product(int id) { return Purchaser::Instance()->getProdcut(id); }
  // Counts from the last time sound->played was cleared, so a test clears that list just before
  // the presses it wants to count.
  int Clicks() { return sound->Count(SoundId::BUTTON_PRESS_SOUND); }

  IngameGameHudEffect* flights = nullptr;
};

TEST_F(LevelShop, DuringAFlightOnlyTheGemPacksAndTheCloseButtonWait) {
  const double gems = game->GEM();
  Purchaser::Instance()->acutalConsumePurchase(Product(2).purchaseKey);
  // Credited at once; the icon only shows it.
  EXPECT_EQ(game->GEM(), gems + Product(2).giftValue);
  // The purchase has undone the freeze of SetUp: the icons fly while the level's time runs.
  EXPECT_FALSE(Shop()->clickAllowed);
  EXPECT_EQ(TimeScale(), 1.f);
  sound->played.clear();
  Shop()->PurchaseGemPack(1);
  // A refused press is silent, so zero clicks shows that the gem pack was turned away at the start
  // and not halfway.
  EXPECT_EQ(Clicks(), 0);
  Shop()->OnClosePressed();
  EXPECT_TRUE(ui->ShopPopOpen);
  // Coin packs, tabs and boosters still work.
  Shop()->PurchaseCoinPack(1);
  EXPECT_EQ(Clicks(), 1);
  Shop()->OpenBoosterPanel();
  EXPECT_EQ(Shop()->tabValue, 2);
  Shop()->OpenDiamondPanel();
  EXPECT_EQ(Shop()->tabValue, 0);
}

TEST_F(LevelShop, DuringAFlightTheVideoButtonStillAsksForItsVideo) {
  // Makes IsRewardedAdAvailable answer true in the ads log, which then records each placement
  // asked for instead of showing a video.
  ads->video = true;
  Purchaser::Instance()->acutalConsumePurchase(Product(2).purchaseKey);
  ASSERT_FALSE(Shop()->clickAllowed);
  sound->played.clear();
  Shop()->WatchVideoPressed();
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(ads->rewarded, std::vector<std::string>{"IngameShop"});
  // On the coin tab it asks for the coin video, still during the flight.
  Shop()->OpenCoinPanel();
  Shop()->WatchVideoPressed();
  EXPECT_EQ(ads->rewarded.size(), 2u);
  // No video ready: only the click.
  ads->video = false;
  Shop()->WatchVideoPressed();
  EXPECT_EQ(ads->rewarded.size(), 2u);
  // The coin tab clicks too: first video press 1, tab 2, second video press 3, and the press
  // without a video 4.
  EXPECT_EQ(Clicks(), 4);
}

// The toasts shown, in place of the level's toaster.
class Toasts : public Toaster {
 public:
  std::vector<std::string> shown;
  void ShowToastMessage(const std::string& message) override { shown.push_back(message); }
};

// A locked booster's overlay tells where it unlocks, as a toast in the level.
TEST_F(LevelShop, ALockedBoosterPressSaysWhereItUnlocks) {
  // The recorder takes the place of the level's toaster, so the shop's messages end up in its
  // list.
  Toasts* toasts = Place<Toasts>("Toasts");
  struct Case {
    // The first number is what the save facade reports as unlocked area cards, the second the pack
    // handed to the overlay's press. With one card the messages name a location; with two they
    // name a level that depends on the pack.
    int cards, pack;
    const char* says;  // empty: nothing is said
  } cases[] = {{1, 4, "Unlocks In Location 2"},
               {1, 6, "Unlocks In Location 2"},
               {2, 4, "Unlocks in Redorovaro location at level 7"},
               {2, 5, "Unlocks in Redorovaro location at level 5"},
               {2, 6, "Unlocks in Redorovaro location at level 6"},
               {2, 8, ""},
               {2, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cards) + " cards, pack " + std::to_string(c.pack));
    // One recorder serves all rows, so it is emptied before each press; otherwise the exact
    // comparison would also see the earlier toasts.
    toasts->shown.clear();
    game->cards = c.cards;
    Shop()->OnLockObjectPressed(c.pack);
    if (*c.says)
      EXPECT_EQ(toasts->shown, std::vector<std::string>{c.says});
    else
      EXPECT_TRUE(toasts->shown.empty());
  }
  EXPECT_TRUE(ui->ShopPopOpen);
}

// PendingCount reaching 0 marks the landing. From there the shop waits one scaled second before it
// allows clicks and freezes the level; the tolerance of two frames is 0.1 s.
TEST_F(LevelShop, TheLevelFreezesAgainASecondAfterTheIconLanded) {
  Purchaser::Instance()->acutalConsumePurchase(Product(1).purchaseKey);
  ASSERT_TRUE(RunUntil([&] { return flights->PendingCount() == 0; }, 10));
  const double landed = ScaledNow();
  EXPECT_FALSE(Shop()->clickAllowed);
  EXPECT_EQ(TimeScale(), 1.f);
  ASSERT_TRUE(RunUntil([&] { return Shop()->clickAllowed; }, 3));
  EXPECT_NEAR(ScaledNow() - landed, 1.0, 2 * kDt);
  EXPECT_EQ(TimeScale(), 0.f);
  Shop()->OnClosePressed();
  EXPECT_FALSE(ui->ShopPopOpen);
  EXPECT_EQ(TimeScale(), 1.f);
}

// The back key closes the shop during a flight, when the close button would be refused. The flight
// still ends and gives clickAllowed back, but with the shop closed it must leave the time scale at
// 1.
TEST_F(LevelShop, AShopClosedByTheBackKeyDuringAFlightNeverFreezesTheLevel) {
  Purchaser::Instance()->acutalConsumePurchase(Product(8).purchaseKey);
  PressBack();
  EXPECT_FALSE(ui->ShopPopOpen);
  ASSERT_TRUE(RunUntil([&] { return Shop()->clickAllowed; }, 15));
  // Leaves a second in which a late freeze would show.
  Run(1);
  EXPECT_EQ(TimeScale(), 1.f);
  // Opened again, its close button works.
  ui->OpenShopPanel(2);
  Run(0.5);
  Shop()->OnClosePressed();
  EXPECT_FALSE(ui->ShopPopOpen);
}

// Unlike a gem flight, a booster's effect keeps clickAllowed true. The level runs for the length
// of the effect clip and then freezes again, which must happen within the 3 s limit below.
TEST_F(LevelShop, ABoosterEffectLetsTheLevelRunForItsClipAndKeepsCloseUsable) {
  const float clip = Shop()->effectClip.Length();
  ASSERT_GT(clip, 0.f);
  // Gems to pay for the booster, added before the purchase so that a short balance cannot refuse
  // it.
  game->AddGems(1000);
  Shop()->OpenBoosterPanelWithoutSound();
  const int customers = game->gameData.GAME_EXTRA_CUSTOMERS;
  // Copied before the purchase, so the expected number of customers comes from the product as it
  // was offered.
  const BoosterProduct pack = BoosterDesigner::Instance()->getProduct(0);
  ASSERT_TRUE(TapPanel("Shop/Content/Boosters/Booster0/Buy"));
  EXPECT_EQ(game->gameData.GAME_EXTRA_CUSTOMERS, customers + pack.giftValue * pack.multiplyer);
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_TRUE(Shop()->clickAllowed);
  const double start = ScaledNow();
  ASSERT_TRUE(RunUntil([&] { return TimeScale() == 0.f; }, 3));
  EXPECT_NEAR(ScaledNow() - start, clip, 2 * kDt);
}

// The gem total rises at the purchase, but the shown balance holds back the amount still in
// flight. The text must therefore stay as it was until the icons land and then match the full
// total.
TEST_F(LevelShop, TheBalancesLeaveOutWhatTheIconsStillCarry) {
  const std::string before = TextOf("LevelPanels/Shop/Content/GemBalance/Value");
  Purchaser::Instance()->acutalConsumePurchase(Product(1).purchaseKey);
  // The text is read after a frame has passed, so an early jump to the new total would be seen.
  Step(kDt);
  EXPECT_EQ(TextOf("LevelPanels/Shop/Content/GemBalance/Value"), before);
  ASSERT_TRUE(RunUntil([&] { return flights->PendingCount() == 0; }, 10));
  Step(kDt);
  EXPECT_EQ(TextOf("LevelPanels/Shop/Content/GemBalance/Value"), dw::text::ToText(game->GEM()));
}

}  // namespace
}  // namespace panelstest
