/*
 * Checks the map's shop: its tabs, the packs bought with the platform's store, the booster packs
 * paid with gems, and the rewards for watched videos. Some purchases are tapped by path, while
 * others call ShopManager directly to reach ids and amounts that no button offers. Results are
 * read from the save's balances, the labels, the recorded sounds and the amounts still in flight
 * to the counters. Pack tables and gem balances are often set first, so that the expected sums
 * don't depend on the shipped numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "HubFixture.hpp"
#include "economy/BoosterDesigner.hpp"
#include "economy/Purchaser.hpp"
#include "economy/ShopManager.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "support/Tap.hpp"

namespace maptest {
namespace {

constexpr const char* kShop = "Canvas/ShopPanel/Content/";

class Shop : public ShippedHub {
 protected:
  void ResetStatics() override {
    ShippedHub::ResetStatics();
    Purchaser::ResetStatics();
    ShopManager::ResetStatics();
    GameHudEffect::ResetStatics();
  }
  void OpenBoosters() {
    OpenMap();
    // The opener counts tabs from 1 and tabValue counts from 0: 1 opens gems as tab 0, 2 coins as
    // tab 1, and 3 boosters as tab 2.
    Map()->OpenShopPanel(3);
    Run(0.5);
  }
  // The gems of the save set to exactly this.
  void SetGems(double gems) {
    // There is no direct setter, so the whole balance is taken off first and the wanted amount is
    // added to zero.
    game->SubGems(game->GEM());
    game->AddGems(gems);
  }
  // This is a reference into the table the shop itself reads, so a test that writes to it changes
  // the pack on sale. An id outside the table throws, a negative one too, since it becomes a huge
  // index.
  static BoosterProduct& Pack(int id) { return BoosterDesigner::Instance()->boosterProducts.at(static_cast<size_t>(id)); }
  // Boosters are numbered from 0 in the scene as in their table, unlike the gem and coin packs,
  // whose names start at 1.
  std::string Booster(int i, const std::string& rest) { return std::string(kShop) + "BoostersPage/Booster" + std::to_string(i) + rest; }
  ShopManager* TheShop() { return ShopManager::instance.get(); }
  static const PRODUCT& Product(int id) { return Purchaser::Instance()->getProdcut(id); }
  size_t Clicks() const {
    size_t n = 0;
    // Each comparison adds 0 or 1, so only button clicks count among the sounds recorded since the
    // list was last cleared.
    for (SoundId s : sounds->played) n += s == SoundId::BUTTON_PRESS_SOUND;
    return n;
  }
};

TEST_F(Shop, OpensOnTheAskedTabWithThePacksPricesAndAmounts) {
  OpenMap();
  Map()->OpenShopPanel(1);
  Run(0.5);
  EXPECT_TRUE(Map()->ShopPopOpen);
  EXPECT_TRUE(Active(std::string(kShop) + "GemsPage"));
  EXPECT_FALSE(Active(std::string(kShop) + "CoinsPage"));
  EXPECT_EQ(TextOf(std::string(kShop) + "GemsPage/Pack1/Buy/Price"), Product(1).price);
  EXPECT_EQ(TextOf(std::string(kShop) + "GemsPage/Pack6/Amount"), std::to_string(Product(6).giftValue));
  Map()->CloseShopPanel();
  Map()->OpenShopPanel(2);
  Run(0.5);
  EXPECT_TRUE(Active(std::string(kShop) + "CoinsPage"));
  // Pack names start again at 1 on the coin page while product ids run on: gem Pack6 is product 6,
  // but coin Pack2 is product 9.
  EXPECT_EQ(TextOf(std::string(kShop) + "CoinsPage/Pack2/Buy/Price"), Product(9).price);
  EXPECT_EQ(TheShop()->tabValue, 1);
  Map()->CloseShopPanel();
  EXPECT_FALSE(Active("Canvas/ShopPanel"));
  EXPECT_FALSE(Map()->ShopPopOpen);
}

TEST_F(Shop, TheGemCounterOpensTheShop) {
  OpenMap();
  ASSERT_NE(dwtest::TapPath(engine(), "Canvas/CurrencyBar/GemBar", Stepper()), nullptr);
  Run(0.5);
  EXPECT_TRUE(Active(std::string(kShop) + "GemsPage"));
  ASSERT_NE(dwtest::TapPath(engine(), std::string(kShop) + "Close", Stepper()), nullptr);
  EXPECT_FALSE(Active("Canvas/ShopPanel"));
}

TEST_F(Shop, BuyingAPackCreditsItsGemsAndPackIdsOutsideOneToSixOnlyClick) {
  OpenMap();
  Map()->OpenShopPanel(1);
  Run(0.5);
  const double gems = game->GEM();
  ASSERT_NE(dwtest::TapPath(engine(), std::string(kShop) + "GemsPage/Pack2/Buy", Stepper()), nullptr);
  // The credit is checked without stepping a frame, as the store used here completes a purchase
  // within the press.
  EXPECT_EQ(game->GEM(), gems + Product(2).giftValue);
  sounds->played.clear();
  // 0 and 7 lie just outside the gem packs' range of 1 to 6. Each call still clicks, which makes
  // three with the coin pack, but none reaches the store, whose list keeps only the purchase made
  // by tap.
  TheShop()->PurchaseGemPack(0);
  TheShop()->PurchaseGemPack(7);
  TheShop()->PurchaseCoinPack(0);
  EXPECT_EQ(Clicks(), 3u);
  EXPECT_EQ(game->GEM(), gems + Product(2).giftValue);
  EXPECT_EQ(platform->store->bought.size(), 1u);
}

TEST_F(Shop, GemVideosClimbTheLadderAndAVideoEndingOnTheBoosterTabPaysNothing) {
  OpenMap();
  game->gameData.WATCH_VIDEO_GEM_VALUE = {5, 10, 20};
  // The count picks the step of the ladder and the label takes its value as the tab opens, so both
  // are set before the shop is shown.
  game->WatchedVideoCount(0);
  Map()->OpenShopPanel(1);
  Run(0.5);
  EXPECT_EQ(TextOf(std::string(kShop) + "GemVideo/Value"), "+5");
  std::vector<int> paid;
  for (int i = 0; i < 5; ++i) {
    const double before = game->GEM();
    // The value is read before the call raises the count. Counts 0, 1 and 2 pay 5, 10 and 20, and
    // from 3 on the last step repeats.
    TheShop()->OnWatchVideoComplete(game->WatchVideoGemValue());
    paid.push_back(static_cast<int>(game->GEM() - before));
  }
  EXPECT_EQ(paid, (std::vector<int>{5, 10, 20, 20, 20}));
  EXPECT_EQ(game->WatchedVideoCount(), 5);
  EXPECT_EQ(TextOf(std::string(kShop) + "GemVideo/Value"), "+5");  // kept from the tab's opening
  TheShop()->OpenBoosterPanelWithoutSound();
  const double before = game->GEM();
  // The tab shown when the video ends decides the reward, so on the booster tab even an explicit
  // 20 pays nothing and does not move the count.
  TheShop()->OnWatchVideoComplete(20);
  EXPECT_EQ(game->GEM(), before);
  EXPECT_EQ(game->WatchedVideoCount(), 5);
}

TEST_F(Shop, ATabPressWhileAHelpHoldsTheScreenIsSilent) {
  OpenMap();
  Map()->OpenShopPanel(1);
  Run(0.5);
  gate->refuse = true;
  sounds->played.clear();
  TheShop()->OpenCoinPanel();
  EXPECT_EQ(TheShop()->tabValue, 0);
  EXPECT_EQ(Clicks(), 0u);
  // The variant without sound does not ask the gate, so it changes the tab even while presses are
  // refused.
  TheShop()->OpenCoinPanelWithoutSound();
  EXPECT_EQ(TheShop()->tabValue, 1);
}

TEST_F(Shop, ABoosterPackBoughtWithTheExactBalanceLeavesNoGems) {
  OpenBoosters();
  ASSERT_EQ(Pack(0).purchaseID, BOOSTER_PACK_ID::CUSTOMER);
  const int customers = game->gameData.GAME_EXTRA_CUSTOMERS;
  // The balance equals the price exactly, which checks that equal is enough and that the purchase
  // stops at zero.
  SetGems(Pack(0).price);
  EXPECT_EQ(TextOf(Booster(0, "/Buy/Price")), std::to_string(Pack(0).price));
  ASSERT_NE(dwtest::TapPath(engine(), Booster(0, "/Buy"), Stepper()), nullptr);
  EXPECT_EQ(game->GEM(), 0);
  EXPECT_EQ(game->gameData.GAME_EXTRA_CUSTOMERS, customers + Pack(0).giftValue * Pack(0).multiplyer);
  EXPECT_EQ(TheShop()->tabValue, 2);
}

TEST_F(Shop, TooFewGemsForABoosterOpenTheGemTabAndChangeNothing) {
  OpenBoosters();
  // One gem short is the closest balance that must be refused. The shop then leads to the gem tab,
  // where the difference can be bought.
  SetGems(Pack(1).price - 1);
  const float time = game->gameData.GAME_EXTRA_TIME;
  TheShop()->PurchaseBoosterPack(1);
  EXPECT_EQ(game->GEM(), Pack(1).price - 1);
  EXPECT_EQ(game->gameData.GAME_EXTRA_TIME, time);
  EXPECT_EQ(TheShop()->tabValue, 0);
  EXPECT_TRUE(Active(std::string(kShop) + "GemsPage"));
  // Outside 0 to 8: the click alone.
  sounds->played.clear();
  TheShop()->PurchaseBoosterPack(9);
  TheShop()->PurchaseBoosterPack(-1);
  EXPECT_EQ(Clicks(), 2u);
}

TEST_F(Shop, TheFirstComboPackAddsCustomersTimeAndLollipopsByItsMultiplier) {
  OpenBoosters();
  // 2 and 3 are chosen because their product, 6, differs from their sum, so multiplying can't be
  // confused with adding. The time grows by 45 and not by 6, so it does not use the same product.
  Pack(7).giftValue = 2;
  Pack(7).multiplyer = 3;
  SetGems(1000);
  const int customers = game->gameData.GAME_EXTRA_CUSTOMERS;
  const float time = game->gameData.GAME_EXTRA_TIME;
  const int lollipops = game->LOLLIPOP();
  TheShop()->PurchaseBoosterPack(7);
  EXPECT_EQ(game->gameData.GAME_EXTRA_CUSTOMERS, customers + 6);
  EXPECT_EQ(game->gameData.GAME_EXTRA_TIME, time + 45);
  EXPECT_EQ(game->LOLLIPOP(), lollipops + 6);
  EXPECT_EQ(game->GEM(), 1000 - Pack(7).price);
}

TEST_F(Shop, TheTimePacksLabelShowsItsGiftWhileItsPurchaseMultiplies) {
  OpenMap();
  // The label is filled as the shop opens, so the pack is changed before that. It names the gift
  // of 20 alone, while the purchase adds 20 times 2, which is 40 seconds.
  Pack(1).giftValue = 20;
  Pack(1).multiplyer = 2;
  Map()->OpenShopPanel(3);
  Run(0.5);
  EXPECT_EQ(TextOf(Booster(1, "/Value")), "Add 20 Seconds");
  EXPECT_EQ(TextOf(Booster(0, "/Value")), "Add Customer");
  EXPECT_EQ(TextOf(Booster(5, "/Value")), "No Burn");
  EXPECT_EQ(TextOf(Booster(7, "/Offer/Text")), "10%\nOff");
  EXPECT_EQ(TextOf(Booster(8, "/Offer/Text")), "20%\nOff");
  SetGems(1000);
  const float time = game->gameData.GAME_EXTRA_TIME;
  TheShop()->PurchaseBoosterPack(1);
  EXPECT_EQ(game->gameData.GAME_EXTRA_TIME, time + 40);
}

TEST_F(Shop, WithOneAreaCardEveryLockButTheFirstComboPacksIsShown) {
  game->cards = 1;
  game->WinArea(1);  // would open every pack with two cards
  OpenBoosters();
  // Packs 4 to 8 are the ones that can be locked, and with a single card pack 7 is the only one of
  // them without its overlay.
  for (int i = 4; i <= 8; ++i) EXPECT_EQ(Active(Booster(i, "/LockOverlay")), i != 7) << i;
  EXPECT_FALSE(Active(Booster(8, "/Offer")));
  EXPECT_EQ(TextOf(Booster(4, "/LockOverlay/Title")), "Instant Cook");
  EXPECT_EQ(TextOf(Booster(8, "/LockOverlay/Text")), "Locked");
  // With a second card the won levels of area 1 open them all.
  Map()->CloseShopPanel();
  game->cards = 2;
  // Locks are worked out when the shop opens, so the second card shows its effect only after
  // closing and opening again.
  Map()->OpenShopPanel(3);
  Run(0.5);
  for (int i = 4; i <= 8; ++i) EXPECT_FALSE(Active(Booster(i, "/LockOverlay"))) << i;
  EXPECT_TRUE(Active(Booster(8, "/Offer")));
}

TEST_F(Shop, APacksGemsAreSavedAtOnceWhileTheCounterRisesWhenItsIconLands) {
  OpenMap();
  Map()->OpenShopPanel(1);
  Run(0.5);
  const double gems = game->GEM();
  const std::string shown = TextOf("Canvas/CurrencyBar/GemBar/Value");
  ASSERT_NE(dwtest::TapPath(engine(), std::string(kShop) + "GemsPage/Pack1/Buy", Stepper()), nullptr);
  EXPECT_EQ(game->GEM(), gems + Product(1).giftValue);
  ASSERT_NE(GameHudEffect::Insatnce.get(), nullptr);
  // This is the amount already saved but still held back from the counter. While the icon flies,
  // the counter shows the balance less this amount, which is its old text.
  EXPECT_EQ(GameHudEffect::ShownInAirOf(EFFECT_TYPE::GEMS), Product(1).giftValue);
  Step();
  EXPECT_EQ(TextOf("Canvas/CurrencyBar/GemBar/Value"), shown);
  ASSERT_TRUE(RunUntil([] { return GameHudEffect::Insatnce->PendingCount() == 0; }, 10));
  // One more frame after the landing lets the counter draw its new value.
  Step();
  EXPECT_EQ(GameHudEffect::ShownInAirOf(EFFECT_TYPE::GEMS), 0);
  EXPECT_NE(TextOf("Canvas/CurrencyBar/GemBar/Value"), shown);
  EXPECT_EQ(game->GEM(), gems + Product(1).giftValue);  // the landing credits nothing more
}

// A watched video's reward on each tab: what is credited, counted, saved,
// flown and reported.
struct VideoCase {
  int tab;  // 1 gems, 2 coins, 3 boosters (as the shop's openers number them)
  // The first two are the expected changes in the balances, and watched is the expected count
  // after the video, starting from 0.
  int gems, coins, watched;
  bool saved;
  const char* event;  // "" for none
};

class ShopVideo : public Shop, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ShopVideo, AVideoOnTheTabShownIsCreditedSavedShownAndReported) {
  const VideoCase& c = GetParam();
  OpenMap();
  Map()->OpenShopPanel(c.tab);
  Run(0.5);
  game->WatchedVideoCount(0);
  const double gems = game->GEM(), coins = game->COIN();
  // The save file is deleted first, so finding it afterwards shows that the reward itself wrote
  // it. Removing a file that isn't there is no error.
  std::filesystem::remove(GameData::dataPath);
  // Opening the map and the shop may have reported events, which would spoil the exact comparison
  // below.
  journal.clear();
  TheShop()->OnWatchVideoComplete(7);
  EXPECT_EQ(game->GEM() - gems, c.gems);
  EXPECT_EQ(game->COIN() - coins, c.coins);
  EXPECT_EQ(game->WatchedVideoCount(), c.watched);
  EXPECT_EQ(std::filesystem::exists(GameData::dataPath), c.saved);
  EXPECT_EQ(GameHudEffect::ShownInAirOf(EFFECT_TYPE::GEMS), c.gems);
  EXPECT_EQ(GameHudEffect::ShownInAirOf(EFFECT_TYPE::COINS), c.coins);
  if (*c.event)
    EXPECT_EQ(journal, (Journal{c.event}));
  else
    EXPECT_TRUE(journal.empty());
}

// Both paying tabs save and report, but only the gem tab raises the watched count, so coin videos
// don't climb the gem ladder. The booster tab must leave no trace at all.
INSTANTIATE_TEST_SUITE_P(Tabs, ShopVideo,
                         ::testing::Values(VideoCase{1, 7, 0, 1, true, "event source Gems 7 Shop"},
                                           VideoCase{2, 0, 7, 0, true, "event source Coins 7 Shop"},
                                           VideoCase{3, 0, 0, 0, false, ""}));

}  // namespace
}  // namespace maptest
