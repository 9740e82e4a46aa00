#include <gtest/gtest.h>

#include "HubFixture.hpp"
#include "economy/Purchaser.hpp"
#include "economy/ShopManager.hpp"
#include "support/Tap.hpp"

namespace maptest {
namespace {

constexpr const char* kShop = "Canvas/ShopPanel/Window/";

class Shop : public ShippedHub {
 protected:
  void ResetStatics() override {
    ShippedHub::ResetStatics();
    Purchaser::ResetStatics();
    ShopManager::ResetStatics();
  }
  ShopManager* TheShop() { return ShopManager::instance.get(); }
  static const PRODUCT& Product(int id) { return Purchaser::Instance()->getProdcut(id); }
  size_t Clicks() const {
    size_t n = 0;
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
  EXPECT_EQ(game->GEM(), gems + Product(2).giftValue);
  sounds->played.clear();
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
  game->WatchedVideoCount(0);
  Map()->OpenShopPanel(1);
  Run(0.5);
  EXPECT_EQ(TextOf(std::string(kShop) + "GemVideo/Value"), "+5");
  std::vector<int> paid;
  for (int i = 0; i < 5; ++i) {
    const double before = game->GEM();
    TheShop()->OnWatchVideoComplete(game->WatchVideoGemValue());
    paid.push_back(static_cast<int>(game->GEM() - before));
  }
  EXPECT_EQ(paid, (std::vector<int>{5, 10, 20, 20, 20}));
  EXPECT_EQ(game->WatchedVideoCount(), 5);
  EXPECT_EQ(TextOf(std::string(kShop) + "GemVideo/Value"), "+5");  // kept from the tab's opening
  TheShop()->OpenBoosterPanelWithoutSound();
  const double before = game->GEM();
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
  TheShop()->OpenCoinPanelWithoutSound();
  EXPECT_EQ(TheShop()->tabValue, 1);
}

}  // namespace
}  // namespace maptest
