/*
 * Checks the winner set offer: the texts it shows, its turning rays, what a purchase gives and how
 * the player leaves it. The fixture puts the panel in its open state by hand, and the tests then
 * drive it by taps on object paths, the back key or a direct purchase call. Product data is shared
 * through the Purchaser, so the fixture resets it along with the offer's own statics. Frames are
 * stepped explicitly, because the question needs time to open before it can be answered.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PanelsFixture.hpp"
#include "economy/Purchaser.hpp"
#include "economy/WinnerSet.hpp"
#include "engine/render/RenderModule.hpp"
#include "map/Toaster.hpp"

namespace panelstest {
namespace {

// The toast asked for.
class Toasts : public Toaster {
 public:
  std::vector<std::string> shown;
  void ShowToastMessage(const std::string& message) override { shown.push_back(message); }
};

// The lost level's offer, opened directly: no level opens it in play.
class WinnerSetPanel : public PanelsFixture {
 protected:
  void ResetStatics() override {
    PanelsFixture::ResetStatics();
    Purchaser::ResetStatics();
    WinnerSet::ResetStatics();
  }
  void SetUp() override {
    // The base set-up comes first, since the toaster is placed into the scene it prepares.
    PanelsFixture::SetUp();
    toasts = Place<Toasts>("Toaster");
  }
  // As the offer's opening routine leaves it.
  void Open() {
    dw::GameObject* offer = ui->WinnerSet.get();
    // A failed assertion leaves this helper, not the calling test.
    ASSERT_NE(offer, nullptr);
    offer->SetActive(true);
    offer->transform().GetChild(0)->gameObject().SetActive(true);
    offer->transform().GetChild(1)->localScale({1, 1, 1});
    ui->WinnerSetPopOpen = true;
    Step(kDt);
  }
  // Returns a reference, so a test's writes change the product the offer and the purchase read.
  static PRODUCT& Product() { return Purchaser::Instance()->getProdcut(static_cast<int>(PURCHASE_ID::WINNER_SET_PACK)); }
  // The callback steps one frame whenever the tap needs time to pass.
  bool Tap(const std::string& path) { return dwtest::TapPath(engine(), "LevelPanels/" + path, [this] { Step(kDt); }); }
  Toasts* toasts = nullptr;
};

TEST_F(WinnerSetPanel, ItShowsTheProductsCoinsAndPriceAndTurnsItsRays) {
  Product().giftValue = 1500;
  Product().price = "$0.99";
  Open();
  EXPECT_EQ(TextOf("LevelPanels/WinnerSet/Box/Title"), "Winner Set");
  EXPECT_EQ(TextOf("LevelPanels/WinnerSet/Box/Value"), "+1500");
  EXPECT_EQ(TextOf("LevelPanels/WinnerSet/Box/Buy/Price"), "$0.99");
  dw::GameObject* rays = Find("LevelPanels/WinnerSet/Box/Rays1");
  // Turning 60 degrees at 60 degrees a second takes 1 s, so 20 steps of kDt have to add up to 1 s.
  // The plain difference holds as long as the angle does not wrap past 360 in between.
  const float before = rays->transform().localEulerAngles().z;
  for (int i = 0; i < 20; ++i) Step(kDt);
  // 10 turns a minute: 60 degrees a second.
  EXPECT_NEAR(rays->transform().localEulerAngles().z - before, 60.0f, 1.0f);

  engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
  Step(kDt);
  auto file = dataDir() / "winner_set.png";
  // The panel draws (its screenshot is the flag's: --popup winner_set).
  ASSERT_TRUE(engine().Module<dw::RenderModule>().SaveScreenshot(file));
}

TEST_F(WinnerSetPanel, ItsPurchaseGivesTheProductsCoinsAndAlwaysTwoCustomers) {
  Product().giftValue = 1500;
  // Deliberately different from 2: the purchase is expected to add two customers whatever count
  // the product carries.
  Product().customerCount = 9;
  Open();
  const double coins = game->COIN();
  const int customers = game->gameData.GAME_EXTRA_CUSTOMERS;
  Purchaser::Instance()->acutalConsumePurchase(Product().purchaseKey);
  EXPECT_EQ(game->COIN(), coins + 1500);
  EXPECT_EQ(game->gameData.GAME_EXTRA_CUSTOMERS, customers + 2);
  EXPECT_EQ(toasts->shown, std::vector<std::string>{"Purchase Successfull"});
  EXPECT_FALSE(ui->WinnerSetPopOpen);
  EXPECT_FALSE(Active("LevelPanels/WinnerSet"));
}

// Close asks first; No keeps the offer, Yes closes both; the back key the same.
TEST_F(WinnerSetPanel, LeavingItAsksFirst) {
  Open();
  ASSERT_TRUE(Tap("WinnerSet/Box/Close"));
  Step(0.3);
  EXPECT_TRUE(ui->QuitWinnerSetPopOpen);
  EXPECT_EQ(TextOf("LevelPanels/QuitWinnerSet/Box/Message"),
            "Are you sure you want to refuse this once-in-a-lifetime offer?");
  ASSERT_TRUE(Tap("QuitWinnerSet/Box/No"));
  EXPECT_FALSE(ui->QuitWinnerSetPopOpen);
  EXPECT_TRUE(ui->WinnerSetPopOpen);
  EXPECT_TRUE(Active("LevelPanels/WinnerSet"));

  ui->OnBackPressed();
  Step(0.3);
  EXPECT_TRUE(ui->QuitWinnerSetPopOpen);
  ASSERT_TRUE(Tap("QuitWinnerSet/Box/Yes"));
  EXPECT_FALSE(ui->QuitWinnerSetPopOpen);
  EXPECT_FALSE(ui->WinnerSetPopOpen);
  EXPECT_FALSE(Active("LevelPanels/WinnerSet"));
  EXPECT_FALSE(Active("LevelPanels/QuitWinnerSet"));

  Open();
  ui->OnBackPressed();
  Step(0.3);
  // The first press asks the question; the second, with the question open, counts as Yes and
  // closes both.
  ui->OnBackPressed();
  EXPECT_FALSE(ui->WinnerSetPopOpen);
  EXPECT_FALSE(Active("LevelPanels/WinnerSet"));
}

}  // namespace
}  // namespace panelstest
