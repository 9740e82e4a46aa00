// The result's video through the real advertising manager on the desktop
// network, and its ad panel above the result.
#include <filesystem>

#include <gtest/gtest.h>

#include "ResultFixture.hpp"
#include "engine/platform/Ads.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/render/RenderModule.hpp"
#include "telemetry/VexelGameAdManager.hpp"

namespace resulttest {
namespace {

// Swaps the fixture's ad double for the shipped manager with its desktop panel, waits until a
// rewarded ad is available, and leaves a result of 250 on screen. The tests then work through real
// and the panel, not through ads, which is null from here on.
class AdPanel : public ResultFixture {
 protected:
  void SetUp() override {
    ResultFixture::SetUp();
    // The real manager in place of the fixture's double, as a fresh run has it.
    engine().Destroy(&ads->gameObject());
    ads = nullptr;
    Step(kDt);
    // The statics are cleared after the double is gone and before the new manager is placed, so
    // that Instance() is set afresh and nothing of the double's shared state carries over.
    AdMobSdkManager::ResetStatics();
    real = Place<AdMobSdkManager>("AdMobSdkManager");
    AdMobSdkManager::Instance(real);
    // Made a child of the manager, which is why the panel's paths begin with
    // AdMobSdkManager/DesktopAdPanel.
    engine().Instantiate("DesktopAdPanel", &real->transform());
    Run(0.3);  // consent, start and the three loads of the desktop network
    ASSERT_TRUE(real->IsRewardedAdAvailable()) << log().Dump();
    Row().MaxLevelTarget = 250;
    MakeResult();
    ShowResult(250);
  }
  dw::Ads& network() { return engine().Module<dw::PlatformModule>().ads(); }
  // A missing layer counts as a panel that is down, so a test that needs it up fails its check
  // instead of following a null pointer.
  bool PanelUp() {
    dw::GameObject* layer = Find("AdMobSdkManager/DesktopAdPanel/Layer");
    return layer && layer->activeInHierarchy();
  }
  std::string PanelText(const std::string& path) {
    auto* t = Get<dw::Text>("AdMobSdkManager/DesktopAdPanel/Layer/Card/" + path);
    return t ? t->text() : "<none>";
  }

  AdMobSdkManager* real = nullptr;
};

TEST_F(AdPanel, AWatchedVideoDoublesTheWinsCoins) {
  // Read after the result is shown, so the 250 expected at the end is the video's share alone.
  const double coins = game->COIN();
  ASSERT_TRUE(Active("Result/Content/Video"));
  ASSERT_TRUE(TapOn("Result/Content/Video"));
  Step(kDt);
  ASSERT_TRUE(network().isShowing());
  EXPECT_TRUE(PanelUp());
  EXPECT_EQ(PanelText("Title"), "Rewarded video");
  EXPECT_EQ(PanelText("SecondsLeft"), "3 s left");
  EXPECT_TRUE(Find("AdMobSdkManager/DesktopAdPanel/Layer/Card/NoReward")->activeInHierarchy());
  EXPECT_EQ(PanelText("NoReward"), "Close now and get no reward");
  // The panel takes every tap: the result's buttons below it do nothing.
  EXPECT_EQ(dwtest::TapPath(engine(), "Canvas/Result/Content/Next", [&] { Step(kDt); }),
            Find("AdMobSdkManager/DesktopAdPanel/Layer"));

  const auto file = dataDir() / "ad_panel.png";
  ASSERT_TRUE(engine().Module<dw::RenderModule>().SaveScreenshot(file)) << log().Dump();
  // The copy is best effort: given an error code these calls report failure through it, and the
  // test does not depend on it.
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  std::filesystem::copy_file(file, "screenshots/ad_panel.png", std::filesystem::copy_options::overwrite_existing, ec);

  // Just past the 3 s that the panel counts down from.
  Run(3.2);
  EXPECT_FALSE(network().isShowing());
  EXPECT_FALSE(PanelUp());
  EXPECT_DOUBLE_EQ(game->COIN(), coins + 250);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(AdPanel, AVideoClosedEarlyPaysNothing) {
  const double coins = game->COIN();
  ASSERT_TRUE(TapOn("Result/Content/Video"));
  Step(kDt);
  ASSERT_TRUE(PanelUp());
  ASSERT_NE(dwtest::TapPath(engine(), "AdMobSdkManager/DesktopAdPanel/Layer/Card/Close", [&] { Step(kDt); }),
            nullptr);
  EXPECT_FALSE(network().isShowing());
  // Leaves a second for a late reward to arrive before the coins are compared.
  Run(1);
  EXPECT_FALSE(PanelUp());
  EXPECT_DOUBLE_EQ(game->COIN(), coins);
  EXPECT_TRUE(log().Contains("paid nothing (RESULT_COINS): it was closed before its end"));
}

TEST_F(AdPanel, AnInterstitialSaysAdvertisementWithNoRewardWarning) {
  AdMobSdkManager::IsAdEnable(true);
  real->ShowInterstitialAd("ResultScreen");
  Step(kDt);
  ASSERT_TRUE(PanelUp());
  EXPECT_EQ(PanelText("Title"), "Advertisement");
  EXPECT_FALSE(Find("AdMobSdkManager/DesktopAdPanel/Layer/Card/NoReward")->activeInHierarchy());
}

TEST_F(AdPanel, TheHouseAdShowsACardOnTheResult) {
  auto* card = Get<VexelGameAdManager>("Canvas/Result/Content/HouseAd");
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(Active("Result/Content/HouseAd"));
  ASSERT_EQ(card->Ad_Object.size(), 6u);
  // The default of -1 tells a key that was never written from a stored index of 0.
  EXPECT_EQ(dw::PlayerPrefs::GetInt("Ad_Index", -1), 0);
  EXPECT_TRUE(card->Ad_Object[0]->activeSelf());
  Run(2);  // the result's own entrance
  const auto file = dataDir() / "result_house_ad.png";
  ASSERT_TRUE(engine().Module<dw::RenderModule>().SaveScreenshot(file)) << log().Dump();
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  std::filesystem::copy_file(file, "screenshots/result_house_ad.png", std::filesystem::copy_options::overwrite_existing,
                             ec);
}

}  // namespace
}  // namespace resulttest
