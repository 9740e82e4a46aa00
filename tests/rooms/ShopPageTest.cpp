/*
 * Taps the balance counters in the room's top bar to see which shop tab opens, then hands
 * purchases straight to the purchaser and compares the wallet with the display. The balance is
 * read right after the purchases, but the displayed text only once the flying icons have finished.
 */
#include <gtest/gtest.h>

#include "RoomsFixture.hpp"
#include "core/Constant.hpp"
#include "economy/Purchaser.hpp"
#include "economy/ShopManager.hpp"
#include "progression/DecorUtils.hpp"
#include "progression/FlyObjectController.hpp"

namespace roomtest {
namespace {

// The shop page of a shipped room.
class RoomShop : public RoomsFixture {
 protected:
  // Adds the two shop singletons, which the base fixture does not reset, so no purchase or tab
  // carries over between tests.
  void ResetStatics() override {
    RoomsFixture::ResetStatics();
    Purchaser::ResetStatics();
    ShopManager::ResetStatics();
  }
  static const PRODUCT& Product(int id) { return Purchaser::Instance()->getProdcut(id); }
  // False for a missing object as well as for an inactive one.
  bool Shown(const std::string& path) {
    dw::GameObject* o = Find("RoomHud/Canvas/Pages/RoomShopPopup/Box/Content/RoomShop/" + path);
    return o && o->activeInHierarchy();
  }
};

TEST_F(RoomShop, TheCountersButtonsOpenThePageOnTheirTab) {
  StartGameWithSounds();
  OpenRoom(0);
  Press(Find("RoomHud/Canvas/TopBar/Coins/Shop"));
  Step();
  ASSERT_NE(ShopManager::instance.get(), nullptr);
  EXPECT_EQ(ShopManager::instance->tabValue, 1);
  EXPECT_TRUE(Shown("CoinsPage"));
  EXPECT_FALSE(Shown("GemsPage"));
}

TEST_F(RoomShop, TwoGemPacksInARowEachCountTheirOwnGems) {
  StartGameWithSounds();
  OpenRoom(0);
  Press(Find("RoomHud/Canvas/TopBar/Gems/Shop"));
  Step();
  const double gems = GameData::Instance()->GEM();
  ASSERT_EQ(Constant::CurrentState(), Constant::LIVING_DECOR_ROOM);
  // No step runs between the two purchases, so the second arrives before the first one's flight
  // can advance.
  Purchaser::Instance()->acutalConsumePurchase(Product(1).purchaseKey);
  Purchaser::Instance()->acutalConsumePurchase(Product(3).purchaseKey);
  // Credited and saved at once, whatever the flights do.
  EXPECT_EQ(GameData::Instance()->GEM(), gems + Product(1).giftValue + Product(3).giftValue);
  EXPECT_EQ(ShopManager::instance->purchasedId, 3);
  ASSERT_TRUE(StepUntil([] { return !FlyObjectController::Current()->isEffectPlaying(); }));
  Step();
  EXPECT_EQ(HudText("Gems"), DecorUtils::BalanceText(gems + Product(1).giftValue + Product(3).giftValue));
}

}  // namespace
}  // namespace roomtest
