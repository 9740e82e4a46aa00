/*
 * Checks what answers the device back key on the map. Each case opens something through a flag, a
 * panel or the screen state, sends one Escape through the engine and compares the actions noted in
 * the journal. Popups are asked first, in a fixed order, and with none open Constant::CurrentState
 * decides. An empty journal means that no action was noted, be it because a popup swallows the key
 * or because the state has no answer to it.
 */
#include <gtest/gtest.h>

#include "MapFixture.hpp"

namespace maptest {
namespace {

class BackKey : public MapFixture {
 protected:
  // Notes made while entering the map are dropped at the end. The table tests call this again for
  // every row, so it must leave a freshly entered map each time.
  void SetUp() override {
    MapFixture::SetUp();
    Enter();
    journal.clear();
  }
  // The device back key, as the save facade hands it to the map.
  Journal Press() {
    journal.clear();
    // The key goes in through the engine, and a single step delivers it, so the returned notes are
    // those of that one frame.
    engine().PressKey(dw::KeyCode::Escape);
    Step(kDt);
    return Actions();
  }
};

// What is open, and what one press of the back key does.
struct KeyCase {
  const char* name;
  // Runs on a freshly entered map and may open a lower popup as well, to show that the upper one
  // wins.
  std::function<void(GameManager&)> open;
  Journal does;  // empty: the key is swallowed
};

TEST_F(BackKey, TheTopmostPopupInTheKeysOrderAnswers) {
  using G = GameManager;
  // Many rows also open the shop or the alert underneath. Where no action is expected, this proves
  // that the upper popup held the key back, since the shop would otherwise note CloseShopPanel.
  // Other rows settle the order between two popups that both close: shop with alert gives
  // CloseShopPanel, alert with supplies gives CloseAlertPanel.
  const KeyCase cases[] = {
      {"forced update swallows everything",
       [](G& g) {
         g.ForceUpdatePopOpen = true;
         g.ShopPopOpen = g.AlertPopOpen = g.QuitPopOpen = true;
         // With nothing open this state would answer with OpenQuitPanel, so the screen's own
         // answer is held back too.
         Constant::CurrentState(Constant::MAP_SCREEN);
       },
       {}},
      {"a room's loading belongs to the room",
       [](G& g) {
         // The state alone stops the key: the shop and the alert are both flagged open, and
         // neither is closed.
         Constant::CurrentState(Constant::LIVING_DECOR_ROOM);
         g.ShopPopOpen = g.AlertPopOpen = true;
       },
       {}},
      {"the about panel", [](G& g) { g.AboutPanelPanelOpen = g.ShopPopOpen = true; }, {}},
      {"bonus", [](G& g) { g.BonusPanelOpen = g.ShopPopOpen = true; }, {"CloseBonusPanel"}},
      {"room intro", [](G& g) { g.RoomIntroPanelOpen = g.ShopPopOpen = true; }, {}},
      {"room unlock", [](G& g) { g.RoomUnlockOpen = true; }, {"CloseRoomUnlockPanel"}},
      {"room cards", [](G& g) { g.RoomCardPanelOpen = true; }, {"CloseRoomCardPanel"}},
      {"login flag", [](G& g) { g.FaceBookPopOpen = g.ShopPopOpen = true; }, {}},
      {"login popup shown", [](G& g) { g.FaceBookPanel->SetActive(true); g.ShopPopOpen = true; }, {}},
      {"starter pack", [](G& g) { g.StarterPackOpen = true; }, {"CloseStarterPackPanel"}},
      {"outfit pack", [](G& g) { g.AvatarPackOpen = true; }, {"CloseMinisPackPanel"}},
      {"grand pack", [](G& g) { g.GrandPackOpen = true; }, {"CloseGrandPackPanel"}},
      {"mega pack", [](G& g) { g.MegaPackOpen = true; }, {"CloseMegaPackPanel"}},
      {"wheel reward", [](G& g) { SpinRewardDesigner::PopUpOpened = true; g.ShopPopOpen = true; }, {}},
      {"cross-promotion gems", [](G& g) { g.GrillmoorPopOpen = true; }, {"CloseGrillmoorAdsPopUpPanel"}},
      {"mittens help", [](G& g) { g.GlowsHelpPanelOpen = g.ShopPopOpen = true; }, {}},
      {"supply gift", [](G& g) { g.SupplyGiftOpen = g.ShopPopOpen = true; }, {}},
      {"download", [](G& g) { g.DownloadPopOpen = g.ShopPopOpen = true; }, {}},
      {"daily tasks", [](G& g) { g.DailyTaskOpen = true; }, {"CloseDailyTaskPanel"}},
      {"two-message alert", [](G& g) { g.AvatarAlertPopUpOpen = g.ShopPopOpen = true; }, {"CloseAvatarAlertPanel"}},
      {"hint", [](G& g) { g.HintPopOpen = g.ShopPopOpen = true; }, {}},
      {"reward popup", [](G& g) { GameRewardDesigner::PopUpOpened = true; g.ShopPopOpen = true; }, {}},
      {"the shop before the alert", [](G& g) { g.ShopPopOpen = g.AlertPopOpen = true; }, {"CloseShopPanel"}},
      {"gems video", [](G& g) { g.GemsWatchVideoPopUpOpen = true; }, {"CloseGemsWatchVideoPopUpPanel"}},
      {"decorative", [](G& g) { G::DecorativePanelOpen = true; g.AlertPopOpen = true; }, {"CloseDecorativePanel"}},
      {"decorative list", [](G& g) { G::DecorativeListPanelOpen = true; g.AlertPopOpen = true; }, {}},
      {"outfit confirmation", [](G& g) { g.AvatarConfirmationPanelOpen = true; }, {"CloseAvatarConfirmationPanel"}},
      {"language", [](G& g) { g.LanguagePopOpen = true; }, {"CloseLanguagePanel"}},
      {"settings", [](G& g) { g.SettingPanelOpen = true; }, {"CloseSettingPanel"}},
      {"area cards", [](G& g) { g.CardPanelOpen = true; }, {"CloseCardPanel"}},
      {"video", [](G& g) { g.WatchVideoPopUpOpen = true; }, {"CloseWatchVideoPopUpPanel"}},
      {"cross-promotion", [](G& g) { g.LadlecovePopOpen = g.AlertPopOpen = true; }, {}},
      {"alert", [](G& g) { g.AlertPopOpen = g.EnergyPopOpen = true; }, {"CloseAlertPanel"}},
      {"supplies", [](G& g) { g.EnergyPopOpen = true; }, {"CloseGetEnergyPanel"}},
      {"daily bonus", [](G& g) { g.DailyBonusPopOpen = true; }, {"congratulation single", "CloseDailyBounsPanel"}},
      {"extra reward", [](G& g) { g.ExtraRewardPopOpen = true; }, {"congratulation single", "CloseExtraRewardPanel"}},
      {"congratulation", [](G& g) { g.CongratulationPopOpen = g.QuitPopOpen = true; }, {}},
      {"outfit shop", [](G& g) { g.CharcterShopPopOpen = true; }, {"CloseCharcterShopPanel"}},
      {"quit", [](G& g) { g.QuitPopOpen = true; }, {"CloseQuitPanel"}},
      {"games service", [](G& g) { g.GPSPopOpen = true; }, {"CloseGpsPanel"}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Some rows set static flags, such as SpinRewardDesigner::PopUpOpened, which do not belong to
    // the map object. One left set would swallow the key in the rows after it.
    TearDown();
    SetUp();
    c.open(*map);
    // The whole journal is compared, so the order counts: the daily bonus row expects the
    // congratulation before the close.
    EXPECT_EQ(Press(), c.does);
  }
}

TEST_F(BackKey, WithNothingOpenTheScreenDecides) {
  // The map and the level list offer to quit, the upgrade screen and the start popup are closed,
  // and the last two states do nothing.
  const struct {
    int state;
    Journal does;
  } cases[] = {
      {Constant::MAP_SCREEN, {"OpenQuitPanel"}},
      {Constant::LEVEL_SCREEN, {"OpenQuitPanel"}},
      {Constant::UPGRADE_SCREEN, {"CloseFoodUpgradePanel"}},
      {Constant::START_SCREEN, {"CloseTargetLevelPanel"}},
      {Constant::LOGO_STATE, {}},
      {Constant::BONUS_GAMEPLAY, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state));
    TearDown();
    SetUp();
    Constant::CurrentState(c.state);
    EXPECT_EQ(Press(), c.does);
  }
}

TEST_F(BackKey, TheExtraRewardsFlagIsClearedByTheKey) {
  map->ExtraRewardPopOpen = true;
  Press();
  // If the flag stayed set, a second press would note the congratulation again.
  EXPECT_FALSE(map->ExtraRewardPopOpen);
}

TEST_F(BackKey, OnTheStartPopupTheKeyClosesItAtOnce) {
  map->OpenTargetPanel();
  Run(0.3);
  ASSERT_TRUE(StartPopupShown());
  ASSERT_EQ(State(), Constant::START_SCREEN);
  // No Run follows, so the popup must be gone, and the state back at LEVEL_SCREEN, within the one
  // frame that Press steps.
  Press();
  EXPECT_FALSE(Shown(map->TargetPanel.get()));
  EXPECT_EQ(State(), Constant::LEVEL_SCREEN);
}

TEST_F(BackKey, AFaultWhileTheKeyIsHandledIsLoggedAndGoesNoFurther) {
  // With nothing open on MAP_SCREEN the key asks for the quit popup, and that is where this fault
  // strikes. The journal stays empty, and the log line shows that the exception was caught on the
  // way.
  map->quitThrows = true;
  Constant::CurrentState(Constant::MAP_SCREEN);
  EXPECT_EQ(Press(), Journal{});
  EXPECT_TRUE(log().Contains("Caught Exception :the quit popup is broken"));
}

TEST_F(BackKey, InARunningLevelTheMapIsNotAsked) {
  // On the map this flag would give CloseQuitPanel, so the empty journal shows that GAMEPLAY keeps
  // the key from the map.
  map->QuitPopOpen = true;
  Constant::CurrentState(Constant::GAMEPLAY);
  EXPECT_EQ(Press(), Journal{});
}

}  // namespace
}  // namespace maptest
