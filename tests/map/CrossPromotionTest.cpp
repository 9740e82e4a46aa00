/*
 * Drives the map's promotion of other games against a simulated device. A test marks a package as
 * installed or a link prefix as unopenable on that device, then acts through the hub, the map or a
 * tap. The results are read back from the balances, the saved preferences, the list of opened
 * links and the journal. Payment takes several steps, so what comes before and after an install
 * matters in these tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HubFixture.hpp"
#include "core/VexelConstant.hpp"
#include "engine/platform/Preferences.hpp"
#include "map/CrossPromotion.hpp"

namespace maptest {
namespace {

using dw::PlayerPrefs;

constexpr const char* kGrillmoorApp = "market://details?id=org.dishwold.grillmoor";
constexpr const char* kGrillmoorWeb = "https://store.invalid/details?id=org.dishwold.grillmoor";

class CrossPromotion : public ShippedHub {
 protected:
  // Both popups keep static state that would outlive a test in the same process, so it is cleared
  // together with the base's.
  void ResetStatics() override {
    ShippedHub::ResetStatics();
    GrillmoorPopup::ResetStatics();
    LadlecovePopUp::ResetStatics();
  }
  void SetUp() override {
    ShippedHub::SetUp();
    OpenMap();
  }
  // Changes nothing but the device's set of packages. The game has to notice the install by
  // itself, which is what the tests wait for.
  void Install(const std::string& game) { platform->device->installed.insert(crosspromo::PackageOf(game)); }
  // Compares whole journal lines, so part of an event's text does not match.
  bool Noted(const std::string& line) const { return std::count(journal.begin(), journal.end(), line) > 0; }
  int CountOf(const std::string& line) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
  }
  // The half second lets the popup finish opening before its content is checked.
  void OpenLadlecove() {
    Map()->OpenLcAdsPopUpPanel();
    Run(0.5);
  }
};

TEST_F(CrossPromotion, TheGemsOfferPaysOnlyAfterItOpenedTheStoreAndTheGameIsThenInstalled) {
  const double gems = game->GEM();
  // Installed by other means: nothing, and the offer stays.
  Install(crosspromo::kGrillmoor);
  Map()->Add_GEMS_Grillmoor_Installed();
  EXPECT_EQ(game->GEM(), gems);
  EXPECT_TRUE(HubShown("GemsOffer"));

  ASSERT_NE(dwtest::TapPath(engine(), std::string(kHub) + "GemsOffer", Stepper()), nullptr);
  // The tap saves this flag. It makes the difference between the first check above, which paid
  // nothing for an installed game, and the next one, which pays.
  EXPECT_EQ(PlayerPrefs::GetInt(crosspromo::kGrillmoorDownloading, 0), 1);
  EXPECT_EQ(platform->device->opened, std::vector<std::string>{kGrillmoorApp});
  EXPECT_TRUE(Noted("event promo clicked"));

  // Called twice on purpose: the balance must rise by 100 in total, not 200, because the first
  // call records the game as rewarded.
  Map()->Add_GEMS_Grillmoor_Installed();
  Map()->Add_GEMS_Grillmoor_Installed();
  EXPECT_EQ(game->GEM(), gems + 100);
  EXPECT_EQ(PlayerPrefs::GetInt(crosspromo::kGrillmoorInstalled, 0), 1);
  Step(kDt);
  EXPECT_FALSE(HubShown("GemsOffer"));
}

TEST_F(CrossPromotion, AStoreLinkThatCannotOpenFallsBackToTheWebPageWithoutTheClickEvent) {
  // The entry is just the scheme of kGrillmoorApp, which is enough to make the device refuse the
  // whole link.
  platform->device->unopenable.insert("market://");
  Hub()->DowloadAnd_Get100Gems();
  EXPECT_EQ(platform->device->opened, std::vector<std::string>{kGrillmoorWeb});
  EXPECT_FALSE(Noted("event promo clicked"));
  // The visit still counts: the gems come once the game is installed.
  EXPECT_EQ(PlayerPrefs::GetInt(crosspromo::kGrillmoorDownloading, 0), 1);
}

TEST_F(CrossPromotion, TheLadlecovePopupPaysOncePerGameWhenItsGameIsFoundInstalledWhileOpen) {
  struct Case {
    int promoId;
    const char* game;
    const char* source;
  };
  // One popup serves both games. CROSS_PROMO_ID picks the picture, the package looked for, the
  // reward flag and the event source.
  for (const Case& c : {Case{0, crosspromo::kLadlecove, "ladlecoveAd"}, Case{1, crosspromo::kTillbrook, "TillbrookAd"}}) {
    VexelConstant::CROSS_PROMO_ID = c.promoId;
    // The cases share one journal. Without this the second case would count two "event promo
    // installed" lines instead of one.
    journal.clear();
    OpenLadlecove();
    ASSERT_TRUE(Active("Canvas/LcAdsPanel/Content")) << c.game;
    EXPECT_EQ(Get<dw::Image>("Canvas/LcAdsPanel/Content/Picture")->sprite().name,
              c.promoId == 0 ? "CrossPromo/Ladlecove" : "CrossPromo/Tillbrook");
    const double coins = game->COIN();
    // The popup stays open with the game absent, so the install below is found by a popup that was
    // already open.
    Run(0.5);
    EXPECT_EQ(game->COIN(), coins) << c.game << ": not installed yet";

    Install(c.game);
    Run(0.5);
    EXPECT_EQ(game->COIN(), coins + 1000) << c.game;
    EXPECT_TRUE(c.promoId == 0 ? game->IsLadlecoveGameRewarded() : game->IsTillbrookGameRewarded()) << c.game;
    EXPECT_EQ(CountOf(std::string("event source Coins 1000 ") + c.source), 1) << c.game;
    EXPECT_EQ(CountOf("event promo installed"), 1) << c.game;
    // After paying, the popup closes by itself; nothing here asks it to.
    Run(0.5);
    EXPECT_FALSE(Map()->LadlecovePopOpen) << c.game;

    // Opened again for a rewarded game: its picture, nothing paid.
    OpenLadlecove();
    Run(1.0);
    EXPECT_EQ(game->COIN(), coins + 1000) << c.game;
    EXPECT_TRUE(Map()->LadlecovePopOpen) << c.game;
    Map()->CloseLcAdsPopUpPanel();
    Run(0.5);
  }
}

TEST_F(CrossPromotion, TheAutomaticOpeningWaitsForItsSwitchAndTheHubButtonDoesNot) {
  // The hub's request and the global switch are both needed. The first call must leave the request
  // pending, since it is not set again before the second call, which opens the popup and uses it
  // up.
  Hub()->CheckForLcCrossPromotion = true;
  Hub()->CheckForCrossPromotion();
  Run(0.5);
  EXPECT_FALSE(Map()->LadlecovePopOpen) << "the switch is off";
  VexelConstant::IS_CROSS_PROMO_ENABLE = true;
  Hub()->CheckForCrossPromotion();
  Run(0.5);
  EXPECT_TRUE(Map()->LadlecovePopOpen);
  EXPECT_FALSE(Hub()->CheckForLcCrossPromotion);
  EXPECT_EQ(CountOf("event promo opened"), 1);
  Map()->CloseLcAdsPopUpPanel();
  Run(0.5);
  Hub()->OnLcAdsPressed();
  Run(0.5);
  EXPECT_TRUE(Map()->LadlecovePopOpen);
  // The count runs over the whole test: one automatic opening plus one from the button.
  EXPECT_EQ(CountOf("event promo opened"), 2);
}

TEST_F(CrossPromotion, TheGrillmoorPopupsInstallOpensTheStorePageAndItsCloseClosesIt) {
  Map()->OpenGrillmoorAdsPopUpPanel();
  Run(0.5);
  ASSERT_TRUE(Active("Canvas/GrillmoorAdsPanel/Content/Install"));
  EXPECT_EQ(TextOf("Canvas/GrillmoorAdsPanel/Content/Install/Label"), "Install");
  ASSERT_NE(dwtest::TapPath(engine(), "Canvas/GrillmoorAdsPanel/Content/Install", Stepper()), nullptr);
  EXPECT_EQ(platform->device->opened, std::vector<std::string>{kGrillmoorApp});
  // The popup is still open after Install has sent the player to the store, so closing it takes
  // its own tap.
  ASSERT_NE(dwtest::TapPath(engine(), "Canvas/GrillmoorAdsPanel/Content/Close", Stepper()), nullptr);
  Run(0.5);
  EXPECT_FALSE(Map()->GrillmoorPopOpen);
}

}  // namespace
}  // namespace maptest
