/*
 * Calls the map controller's open and close routines one after another and checks what the player
 * would then see and hear: active objects, played sounds, list positions and the screen state. The
 * routines spread their work over frames, so a test calls one, advances time with Run or Step, and
 * looks again; some checks sit before that wait to pin what changes at once. Switches such as the
 * help gate, the video flag and the room flag are set by hand first. Loops over cases reuse one
 * open map, so each round closes what it opened before the next begins.
 */
#include <gtest/gtest.h>

#include "HubFixture.hpp"
#include "core/VexelConstant.hpp"
#include "economy/Purchaser.hpp"
#include "economy/ShopManager.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "progression/FoodUpgradeManager.hpp"

namespace maptest {
namespace {

constexpr const char* kShop = "Canvas/ShopPanel/";
constexpr const char* kBar = "Canvas/CurrencyBar/";

// The shop, the upgrade screen and the supplies panel of the shipped map, opened and
// closed through the controller as the map's buttons and shortages do.
class PanelRoutines : public ShippedHub {
 protected:
  // The base resets first, then the further classes these tests drive, so an instance or flag from
  // one test cannot leak into the next.
  void ResetStatics() override {
    ShippedHub::ResetStatics();
    Purchaser::ResetStatics();
    ShopManager::ResetStatics();
    GameHudEffect::ResetStatics();
    FoodUpgradeManager::ResetStatics();
  }
  bool ShopShows(const std::string& path) { return Active(std::string(kShop) + path); }
  bool BarShows(const std::string& path) { return Active(std::string(kBar) + path); }
  // Names come out in the fixed order gems, coins, boosters. Comparing the whole list therefore
  // proves that the wanted page shows and that the other two do not.
  std::vector<std::string> PagesShown() {
    std::vector<std::string> shown;
    for (const char* page : {"GemsPage", "CoinsPage", "BoostersPage"})
      if (ShopShows(std::string("Content/") + page)) shown.push_back(page);
    return shown;
  }
  // Counts from the last time the test cleared sounds->played, so clear it just before the call
  // under test.
  int Played(SoundId id) const {
    int n = 0;
    for (SoundId s : sounds->played) n += s == id;
    return n;
  }
  float FrameScale() { return Find(std::string(kShop) + "Frame")->transform().localScale().x; }
  FoodUpgradeManager* Upgrades() { return FoodUpgradeManager::instance.get(); }
  // Goes through the manager's instance without a null check, so tests assert Upgrades() first.
  // The result is a reference: changes made through it reach the live list.
  AREA_CONTAINER_DATA& List(int area) { return Upgrades()->ScrollData.at(static_cast<size_t>(area)); }
};

struct PageCase {
  int page;
  std::vector<std::string> shown;  // the tab page on screen
};

TEST_F(PanelRoutines, TheShopOpensOnItsPageAndAnyOtherNumberShowsTheFrameAlone) {
  OpenMap();
  // Pages 1 to 3 each have a tab. 0 and 4 are the nearest numbers outside that range and -1 is a
  // negative one; these still open the frame but show no page.
  const std::vector<PageCase> cases = {{1, {"GemsPage"}}, {2, {"CoinsPage"}}, {3, {"BoostersPage"}},
                                       {0, {}},           {4, {}},            {-1, {}}};
  for (const PageCase& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    // Cleared in each round, so the counts of 1 below belong to this opening alone.
    sounds->played.clear();
    Map()->OpenShopPanel(c.page);
    EXPECT_TRUE(Map()->ShopPopOpen);
    EXPECT_TRUE(ShopShows(""));
    EXPECT_FALSE(ShopShows("Content"));  // the content comes once the frame has grown
    EXPECT_FALSE(BarShows("CoinBar"));
    EXPECT_FALSE(BarShows("EnergyBar"));
    Run(0.25);
    EXPECT_TRUE(ShopShows("Content"));
    EXPECT_FLOAT_EQ(FrameScale(), 1);
    EXPECT_EQ(PagesShown(), c.shown);
    EXPECT_EQ(Played(SoundId::BUTTON_PRESS_SOUND), 1);
    EXPECT_EQ(Played(SoundId::POPUP_OPEN_CLOSE_SOUND), 1);
    Map()->CloseShopPanel();
    EXPECT_FALSE(ShopShows(""));
    EXPECT_FALSE(Map()->ShopPopOpen);
    EXPECT_TRUE(PagesShown().empty());
    // Lets frames pass after the close, before the next page number is tried on the same map.
    Run(0.1);
  }
}

// What blocks a second open is a page on screen, not ShopPopOpen. The flag is true in all three
// situations here, yet only the first, with the gems page showing, ignores the call.
TEST_F(PanelRoutines, ASecondOpenWhileAPageShowsDoesNothingButAHiddenShopOpensAgain) {
  OpenMap();
  Map()->OpenShopPanel(1);
  Run(0.25);
  sounds->played.clear();
  Map()->OpenShopPanel(2);
  Run(0.25);
  EXPECT_TRUE(sounds->played.empty());
  EXPECT_EQ(PagesShown(), std::vector<std::string>{"GemsPage"});
  // Page 1 goes with tabValue 0, so the ignored request for page 2 left the tab alone too.
  EXPECT_EQ(ShopManager::instance->tabValue, 0);
  // The supplies panel hides the shop and leaves its flag; the shop can be opened again.
  game->Energy(5);
  Map()->OpenGetEnergyPanel();
  Run(0.25);
  EXPECT_FALSE(ShopShows(""));
  EXPECT_TRUE(Map()->ShopPopOpen);
  Map()->CloseGetEnergyPanel();
  Map()->OpenShopPanel(2);
  Run(0.25);
  EXPECT_EQ(PagesShown(), std::vector<std::string>{"CoinsPage"});
  // The shop frame alone has no page on screen, so a second open runs again.
  Map()->CloseShopPanel();
  Map()->OpenShopPanel(0);
  Run(0.25);
  sounds->played.clear();
  Map()->OpenShopPanel(3);
  Run(0.25);
  EXPECT_EQ(PagesShown(), std::vector<std::string>{"BoostersPage"});
  // The log was cleared after the frame-only opening, so this one press comes from the second open
  // having really run.
  EXPECT_EQ(Played(SoundId::BUTTON_PRESS_SOUND), 1);
}

TEST_F(PanelRoutines, WhileTheMapHelpRefusesTheShopNeitherOpensNorClosesAndStaysSilent) {
  OpenMap();
  gate->refuse = true;
  Map()->OpenShopPanel(1);
  Run(0.25);
  EXPECT_FALSE(Map()->ShopPopOpen);
  EXPECT_FALSE(ShopShows(""));
  gate->refuse = false;
  // The gate is lowered for this opening so that the refused close below has an open shop to leave
  // standing.
  Map()->OpenShopPanel(1);
  Run(0.25);
  gate->refuse = true;
  sounds->played.clear();
  Map()->CloseShopPanel();
  EXPECT_TRUE(Map()->ShopPopOpen);
  EXPECT_TRUE(ShopShows("Content/GemsPage"));
  EXPECT_TRUE(sounds->played.empty());
}

struct CloseCase {
  // video decides the gem offer, rooms the ticket bar, and coinShop the plus button as well as the
  // coin counter behind the open shop.
  bool video, rooms, coinShop;
};

TEST_F(PanelRoutines, ClosingTheShopBringsBackTheBarsButtonsAndOffersTheGemVideoWhenOneIsReady) {
  OpenMap();
  // The last case differs from the second in rooms alone, which shows that the ticket bar follows
  // rooms and not the other two flags.
  for (const CloseCase& c : {CloseCase{false, false, false}, CloseCase{true, true, true}, CloseCase{true, false, true}}) {
    SCOPED_TRACE(std::string("video ") + (c.video ? "ready" : "none") + ", rooms " + (c.rooms ? "on" : "off") +
                 ", coin shop " + (c.coinShop ? "on" : "off"));
    ads->video = c.video;
    VexelConstant::IsRoomAvailable = c.rooms;
    VexelConstant::COIN_SHOP_ACTIVE = c.coinShop;
    // Confirms that the flag alone settles the answer here; otherwise the coin checks below could
    // fail for a reason unrelated to the close.
    ASSERT_EQ(VexelConstant::COIN_SHOP_ENABELED(), c.coinShop);
    Map()->OpenShopPanel(1);
    Run(0.25);
    EXPECT_EQ(BarShows("CoinBar"), c.coinShop);  // the coin counter stays while coins can be bought
    VexelConstant::IsRoomAvailable = c.rooms;  // the hub works it out again every frame
    // No frame may run between setting the room flag and this call, or the hub's own value would
    // decide the ticket bar.
    Map()->CloseShopPanel();
    EXPECT_TRUE(BarShows("CoinBar"));
    EXPECT_EQ(BarShows("CoinBar/Plus"), c.coinShop);
    EXPECT_TRUE(BarShows("EnergyBar"));
    EXPECT_EQ(BarShows("TicketBar"), c.rooms);
    EXPECT_EQ(Map()->GemsWatchVideoPopUpOpen, c.video);
    Run(0.25);
    EXPECT_EQ(Active("Canvas/GemsWatchVideoPanel/Content"), c.video);
    // The offer was opened by the shop's close and would still be up in the next round if it were
    // not closed here.
    if (c.video) Map()->CloseGemsWatchVideoPopUpPanel();
    Run(0.1);
  }
}

// The shop's close looks at the screen beneath it. Over the upgrade screen it brings back the coin
// bar only; the energy and ticket bars wait for CloseFoodUpgradePanel, which also returns the
// state to LEVEL_SCREEN.
TEST_F(PanelRoutines, OverTheUpgradeScreenTheShopLeavesTheSuppliesHiddenUntilTheScreenCloses) {
  OpenMap();
  ASSERT_EQ(State(), Constant::LEVEL_SCREEN);
  Map()->OpenFoodUpgradePanel();
  Run(0.5);
  ASSERT_EQ(State(), Constant::UPGRADE_SCREEN);
  EXPECT_FALSE(BarShows("EnergyBar"));
  Map()->OpenShopPanel(1);
  Run(0.25);
  // With rooms on, a hidden ticket bar can only be due to the upgrade screen.
  VexelConstant::IsRoomAvailable = true;  // the hub works it out again every frame
  Map()->CloseShopPanel();
  EXPECT_TRUE(BarShows("CoinBar"));
  EXPECT_FALSE(BarShows("EnergyBar"));
  EXPECT_FALSE(BarShows("TicketBar"));
  EXPECT_EQ(State(), Constant::UPGRADE_SCREEN);
  Map()->CloseFoodUpgradePanel();
  EXPECT_TRUE(BarShows("EnergyBar"));
  EXPECT_TRUE(BarShows("TicketBar"));
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
}

TEST_F(PanelRoutines, TheUpgradeListRunsToItsEndATenthAFrameAndTheCloseGivesTheStateBack) {
  OpenMap();
  const int area = LevelDesigner::Instance()->AreaIndex();
  Map()->OpenFoodUpgradePanel();
  EXPECT_EQ(State(), Constant::UPGRADE_SCREEN);
  EXPECT_TRUE(Active("Canvas/UpgradeScreen/Content"));  // before the pop
  Step(kDt);
  Step(kDt);
  ASSERT_NE(Upgrades(), nullptr);
  ASSERT_TRUE(List(area).Scrollbar);
  // The bar alone, without the list's view setting it back from where the list stands.
  if (List(area).ScrollRectList) List(area).ScrollRectList->enabled(false);
  List(area).Scrollbar->value(0);
  // The pop lasts 0.3 s; then one tenth a frame.
  std::vector<float> values;
  // The limit of 30 frames ends the loop even if the bar never reaches 1; the checks after it then
  // fail instead of the test hanging.
  for (int i = 0; i < 30 && (values.empty() || values.back() < 1); ++i) {
    Step(kDt);
    values.push_back(List(area).Scrollbar->value());
  }
  // Drops the zeros read while the frame was still popping, so rising[0] is the first move. The
  // ten values checked run from 0.1 at index 0 to 1.0 at index 9.
  std::vector<float> rising;
  for (float v : values)
    if (v > 0) rising.push_back(v);
  ASSERT_GE(rising.size(), 10u);
  for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(rising[i], 0.1f * static_cast<float>(i + 1), 1e-4) << i;
  EXPECT_FLOAT_EQ(values.back(), 1);
  // More frames after the end show that the bar stays at 1.
  Run(0.2);
  EXPECT_FLOAT_EQ(List(area).Scrollbar->value(), 1);
  EXPECT_EQ(List(area).RectTransformList->anchoredPosition().y, 0);

  sounds->played.clear();
  Map()->CloseFoodUpgradePanel();
  EXPECT_FALSE(Active("Canvas/UpgradeScreen"));
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
  EXPECT_EQ(Played(SoundId::BUTTON_PRESS_SOUND), 1);
  EXPECT_EQ(Played(SoundId::POPUP_OPEN_CLOSE_SOUND), 1);
  // The frame shrinks while hidden, so the next opening grows from nothing.
  Run(0.15);
  EXPECT_FLOAT_EQ(Find("Canvas/UpgradeScreen/Frame")->transform().localScale().x, 0);
}

struct HelpCase {
  MAP_HELP_ID help;
  bool toTop;  // area 0's list goes to its top and stops
};

// These cases watch the list of area 0, whatever area the map stands on, unlike the test above,
// which follows the current area.
TEST_F(PanelRoutines, DuringTheUpgradeHelpsTheFirstListStopsAtItsTopAndDuringOthersNoListMoves) {
  OpenMap();
  for (const HelpCase& c : {HelpCase{MAP_HELP_ID::HELP_GAME_UPGRADE, true},
                            HelpCase{MAP_HELP_ID::HELP_GAME_STOVE_PURCHASE, true},
                            HelpCase{MAP_HELP_ID::HELP_GAME_CARD_OPEN, false}}) {
    SCOPED_TRACE("help " + std::to_string(static_cast<int>(c.help)));
    gate->IsShowingHelp(true);
    gate->HelpId(c.help);
    Map()->OpenFoodUpgradePanel();
    Step(kDt);
    Step(kDt);
    ASSERT_NE(Upgrades(), nullptr);
    // Where the routine would leave a list it scrolls: its top, the bar at 1. The view
    // stands still (disabled) unless the help's routine is to stop it.
    ASSERT_TRUE(List(0).ScrollRectList);
    List(0).ScrollRectList->enabled(c.toTop);
    // An offset of 40 and a bar at 0.5 match neither end of the list, so a routine that moves it
    // and one that leaves it alone give different readings.
    List(0).RectTransformList->anchoredPosition({0, 40});
    List(0).Scrollbar->value(0.5f);
    Run(0.5);
    if (c.toTop) {
      EXPECT_EQ(List(0).RectTransformList->anchoredPosition().y, 0);
      EXPECT_FALSE(List(0).ScrollRectList->enabled());
    } else {
      EXPECT_EQ(List(0).RectTransformList->anchoredPosition().y, 40);
      EXPECT_FLOAT_EQ(List(0).Scrollbar->value(), 0.5f);
    }
    gate->IsShowingHelp(false);
    Map()->CloseFoodUpgradePanel();
    Run(0.2);
  }
}

struct SpinCase {
  int levels, cards;
  bool flag, available;
};

// With one card, both more than five levels and the flag are needed: 5 levels fail, 6 pass, and 6
// without the flag fail. With two cards the level count no longer matters, so 5 levels with the
// flag pass.
TEST_F(PanelRoutines, AFreeSpinIsDueOnlyPastTheFirstFiveLevelsOfASingleArea) {
  OpenMap();
  for (const SpinCase& c : {SpinCase{5, 1, true, false}, SpinCase{6, 1, true, true}, SpinCase{6, 1, false, false},
                            SpinCase{5, 2, true, true}, SpinCase{1, 2, false, false}}) {
    SCOPED_TRACE(std::to_string(c.levels) + " levels, " + std::to_string(c.cards) + " cards");
    game->cards = c.cards;
    game->UnlockedLevel(c.levels);
    VexelConstant::FREE_SPIN_AVAILABLE = c.flag;
    EXPECT_EQ(Map()->ISFreeSpinAvailable(), c.available);
  }
}

TEST_F(PanelRoutines, TheDailyRewardsVideoAsksForTheRewardScreensCoins) {
  OpenMap();
  Map()->WatchRewardedVideo();
  // The comparison is ordered: the reward is noted before the video is asked for.
  EXPECT_EQ(Actions(), (Journal{"reward 4 0", "video DailyRewardScreen"}));
  EXPECT_EQ(Played(SoundId::BUTTON_PRESS_SOUND), 1);
}

}  // namespace
}  // namespace maptest
