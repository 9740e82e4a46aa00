/*
 * Opens the map's popups on the shipped hub and checks their texts and fonts, what their buttons
 * do, and what reaches the outside: store links, quits, rewards, videos and the saved video count.
 * The set-up leaves the map open; a test then opens a popup, runs a short time so that it is ready
 * to be tapped, and taps by canvas path. Results are read from the map's open flags and from the
 * doubles' records, which are cleared just before a press when earlier entries would blur the
 * result. The toast tests share this set-up and follow the panel's scale along a timeline.
 */
#include <gtest/gtest.h>

#include "HubFixture.hpp"
#include "core/StringConstant.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/Settings.hpp"
#include "map/PurchasePopUp.hpp"

namespace maptest {
namespace {

class MapPopups : public ShippedHub {
 protected:
  void SetUp() override {
    ShippedHub::SetUp();
    OpenMap();
  }
  dw::GameObject* Tap(const std::string& path) { return dwtest::TapPath(engine(), path, Stepper()); }
  // Starts the alert's coroutine directly and raises the open flag by hand, so that a later false
  // in AlertPopOpen can come only from closing. The 0.3 seconds give the panel time to show before
  // a test reads or taps it.
  void Alert(const std::string& font, bool strip) {
    Map()->StartCoroutine(Map()->OpenAlertMenu("Title", "Message", font, strip));
    Map()->AlertPopOpen = true;
    Run(0.3);
  }
  std::vector<std::string>& Opened() { return platform->device->opened; }
};

TEST_F(MapPopups, EachPopupShowsItsTextsInTheLanguagesFont) {
  // One popup: the call that opens it and the texts it must then show. The loop below opens them
  // one after another on the same map without closing any, so an entry must not rely on the
  // earlier popups being gone.
  struct Shows {
    std::function<void(GameManager&)> open;
    std::vector<std::pair<std::string, std::string>> texts;  // path, text
  };
  // Set before the popup opens, since the coin label is made from it: 150 must read "+150".
  game->gameData.WATCH_VIDEO_COIN_VALUE = 150;
  const Shows popups[] = {
      {[](GameManager& g) { g.OpenQuitPanel(); },
       {{"Canvas/QuitPopup/Content/Title", "Exit"},
        {"Canvas/QuitPopup/Content/Message", "Do you want to quit the game?"},
        {"Canvas/QuitPopup/Content/Yes/Label", "Yes"},
        {"Canvas/QuitPopup/Content/No/Label", "No"}}},
      {[](GameManager& g) { g.OpenWatchVideoPopUpPanel(); },
       {{"Canvas/WatchVideoPanel/Content/Title", "FREE Reward"},
        {"Canvas/WatchVideoPanel/Content/Gems/Title", "Gems"},
        {"Canvas/WatchVideoPanel/Content/Coins/Title", "Coins"},
        {"Canvas/WatchVideoPanel/Content/Gems/Watch/Label", "Watch"},
        {"Canvas/WatchVideoPanel/Content/Coins/Amount", "+150"}}},
      {[](GameManager& g) { g.OpenGemsWatchVideoPopUpPanel(); },
       {{"Canvas/GemsWatchVideoPanel/Content/Title", "Free Gems"},
        {"Canvas/GemsWatchVideoPanel/Content/Message", "Watch an Ad to get free Gems!"},
        {"Canvas/GemsWatchVideoPanel/Content/Watch/Label", "Watch"}}},
      {[](GameManager& g) { g.OpenGpsPanel(); },
       {{"Canvas/GamesServicePanel/Content/Title", "Google Play Services"},
        {"Canvas/GamesServicePanel/Content/Achievements/Label", "Achievements"},
        {"Canvas/GamesServicePanel/Content/LeaderBoard/Label", "LeaderBoard"},
        {"Canvas/GamesServicePanel/Content/SignOut/Label", "SignOut"}}},
      {[](GameManager& g) { g.ExtraRewardPanel->SetActive(true); },
       {{"Canvas/ExtraRewardPanel/Content/Title", "EXTRA REWARD"},
        {"Canvas/ExtraRewardPanel/Content/Message", "Watch a video Ad to get extra rewards!"},
        {"Canvas/ExtraRewardPanel/Content/Watch/Label", "Watch"}}},
      {[](GameManager& g) { g.OpenLanguagePanel(); },
       {{"Canvas/LanguagePanel/Content/Title", "Language"}, {"Canvas/LanguagePanel/Content/Use/Label", "Use"}}},
  };
  for (const Shows& p : popups) {
    p.open(*Map());
    Run(0.3);
    for (const auto& [path, text] : p.texts) {
      EXPECT_EQ(TextOf(path), text) << path;
      EXPECT_EQ(FontOf(path), Localise::getFont()) << path;
    }
  }
  // Checked apart from the table because the gem amount is not set by this test; the expected text
  // is built from the same getter, with the plus sign put before it.
  EXPECT_EQ(TextOf("Canvas/WatchVideoPanel/Content/Gems/Amount"),
            "+" + std::to_string(GameData::Instance()->WatchVideoGemValue()));
}

TEST_F(MapPopups, TheForcedUpdateReadsInEnglishAndSendsThePlayerToTheStore) {
  // With Hindi chosen, English texts in the English font show that this notice passes over the
  // selected language and is not merely showing a default.
  Localise::Instance()->selectLanguage("Hindi");
  Map()->OpenForceUpdatePanel();
  Run(0.3);
  EXPECT_EQ(TextOf("Canvas/ForceUpdatePanel/Content/Title"), "Notice");
  EXPECT_EQ(TextOf("Canvas/ForceUpdatePanel/Content/Message"), "New update is available.Please update it from PlayStore.");
  EXPECT_EQ(TextOf("Canvas/ForceUpdatePanel/Content/Update/Label"), "Update");
  EXPECT_EQ(FontOf("Canvas/ForceUpdatePanel/Content/Message"), Localise::getEnglishFont());
  ASSERT_NE(Tap("Canvas/ForceUpdatePanel/Content/Update"), nullptr);
  EXPECT_EQ(Opened(), std::vector<std::string>{"market://details?id=org.dishwold.game"});
  EXPECT_TRUE(Map()->ForceUpdatePopOpen) << "the notice stays";
  // Without the store application, its web page.
  platform->device->unopenable = {"market://"};
  Tap("Canvas/ForceUpdatePanel/Content/Update");
  // The list still holds the market link of the first press, so only its last entry tells what
  // this press opened.
  EXPECT_EQ(Opened().back(), "https://store.invalid/details?id=org.dishwold.game");
  // The back key does nothing while it is open.
  engine().PressKey(dw::KeyCode::Escape);
  Step(kDt);
  EXPECT_TRUE(Map()->ForceUpdatePopOpen);
}

TEST_F(MapPopups, AnAlertInHindiTakesTheHindiFontForItsTitleAndButton) {
  Localise::Instance()->selectLanguage("Hindi");
  Alert("SomeFont", false);
  // The message keeps the font it was given even in Hindi; the title and the button alone are
  // changed.
  EXPECT_EQ(FontOf("Canvas/AlertPanel/Content/Message"), "SomeFont");
  EXPECT_EQ(FontOf("Canvas/AlertPanel/Content/Title"), Localise::getHindiFont());
  EXPECT_EQ(FontOf("Canvas/AlertPanel/Content/Ok/Label"), Localise::getHindiFont());
  EXPECT_EQ(TextOf("Canvas/AlertPanel/Content/Ok/Label"), StringConstant::Sure);
  EXPECT_FALSE(Active("Canvas/AlertPanel/Content/AdStrip"));
  // In any other language all three take the given font.
  Map()->CloseAlertPanel();
  Run(0.2);
  Localise::Instance()->selectLanguage("French");
  Alert("SomeFont", true);
  EXPECT_EQ(FontOf("Canvas/AlertPanel/Content/Title"), "SomeFont");
  EXPECT_EQ(FontOf("Canvas/AlertPanel/Content/Ok/Label"), "SomeFont");
  EXPECT_TRUE(Active("Canvas/AlertPanel/Content/AdStrip"));
  // Its button closes it, shrinking.
  ASSERT_NE(Tap("Canvas/AlertPanel/Content/Ok"), nullptr);
  // The open flag and the panel's active state are both read after the shrink has had time to
  // finish, since the panel has to stay active while it shrinks.
  Run(0.2);
  EXPECT_FALSE(Map()->AlertPopOpen);
  EXPECT_FALSE(Active("Canvas/AlertPanel"));
}

TEST_F(MapPopups, TheAlertsStripOpensTheFourGamesStorePagesAndNothingElse) {
  Alert("DejaVuSans", true);
  // The taps go from left to right in index order, 0 to 3, and the list compared below is in that
  // same order, so a swapped pair of links would fail.
  for (int i = 0; i < 4; ++i) ASSERT_NE(Tap("Canvas/AlertPanel/Content/AdStrip/Game" + std::to_string(i)), nullptr);
  EXPECT_EQ(Opened(), (std::vector<std::string>{
                          "market://details?id=org.dishwold.grillmoor", "market://details?id=org.dishwold.ladlecove",
                          "market://details?id=org.dishwold.tillbrook", "market://details?id=org.dishwold.simmerdale"}));
  sounds->played.clear();
  auto* alert = Get<AlertMenu>("Canvas/AlertPanel");
  // Valid indices are 0 to 3. One below, one just past the end and one far past it must add no
  // link and play no sound, so the range is checked before the button's sound is played.
  for (int index : {-1, 4, 99}) alert->OnAdclick(index);
  EXPECT_EQ(Opened().size(), 4u);
  EXPECT_TRUE(sounds->played.empty());
  // A store that cannot open the link gets the web page; a store that fails is logged.
  platform->device->unopenable = {"market://"};
  // Index 2 is the third link of the list above; with the market scheme refused, the same package
  // name must appear in the web address.
  alert->OnAdclick(2);
  EXPECT_EQ(Opened().back(), "https://store.invalid/details?id=org.dishwold.tillbrook");
  platform->device->throwOnOpen = "no store";
  // The device double now throws on opening. The exception must stop inside the click handler and
  // leave a log line that names the link's key and the device's message.
  EXPECT_NO_THROW(alert->OnAdclick(0));
  EXPECT_TRUE(log().Contains("The store could not open crosspromo.grillmoorAppLink: no store")) << log().Dump();
}

TEST_F(MapPopups, TheFreeRewardUsesTheVideoCapAndTheHubThenHidesItsButton) {
  ads->video = true;
  // A cap of 3 with 1 video left: the press below lowers the count to 0, which is stored at once
  // and takes the hub's button away at the next step.
  VexelConstant::CountryWiseRewardedVideoCount = 3;
  VexelConstant::CurrentRewardedVideoCount = 1;
  Step(kDt);
  ASSERT_TRUE(HubShown("WatchVideo"));
  Map()->OpenWatchVideoPopUpPanel();
  Run(0.3);
  journal.clear();
  ASSERT_NE(Tap("Canvas/WatchVideoPanel/Content/Gems/Watch"), nullptr);
  // The journal is compared in order: the reward is named before the video starts, and the
  // analytics event comes last. The amount is read from the game and not written here as a number.
  EXPECT_EQ(Actions(), (Journal{"reward 1 " + std::to_string(game->WatchVideoGemValue()) + " from WatchVideoPanel",
                                "video VideoScreenGemsWatchVideo", "event video gems VideoScreen"}));
  // The count is kept as text in the preferences, so it is read as a string; an empty default
  // would tell a missing key from a stored zero.
  EXPECT_EQ(dw::PlayerPrefs::GetString("CurrentRewardedVideoCount", ""), "0");
  EXPECT_FALSE(Map()->WatchVideoPopUpOpen);
  // The hub refreshes its buttons in a frame, so one step is needed before the button is seen to
  // be gone.
  Step(kDt);
  EXPECT_FALSE(HubShown("WatchVideo"));
  // The popup's buttons now do nothing but their sound.
  Map()->OpenWatchVideoPopUpPanel();
  Run(0.3);
  journal.clear();
  sounds->played.clear();
  Tap("Canvas/WatchVideoPanel/Content/Coins/Watch");
  EXPECT_TRUE(Actions().empty());
  EXPECT_EQ(sounds->played, std::vector<SoundId>{SoundId::BUTTON_PRESS_SOUND});
  EXPECT_TRUE(Map()->WatchVideoPopUpOpen);
}

TEST_F(MapPopups, WithoutACapTheCountIsNeverLowered) {
  ads->video = true;
  Map()->OpenWatchVideoPopUpPanel();
  Run(0.3);
  for (int i = 0; i < 2; ++i) {
    journal.clear();
    // A press that starts a video closes the popup, so it has to be opened anew for the second
    // round.
    Map()->OpenWatchVideoPopUpPanel();
    Run(0.3);
    Tap("Canvas/WatchVideoPanel/Content/Coins/Watch");
    EXPECT_EQ(Actions(), (Journal{"reward 0 " + std::to_string(game->WatchVideoCoinValue()) + " from WatchVideoPanel",
                                  "video VideoScreenCoinsWatchVideo", "event video coins VideoScreen"}));
  }
  // -1 stands for no cap here. After two videos it is still -1 and not -3, and nothing was written
  // to the preferences.
  EXPECT_EQ(VexelConstant::CurrentRewardedVideoCount, -1);
  EXPECT_FALSE(dw::PlayerPrefs::HasKey("CurrentRewardedVideoCount"));
  // With no video ready nothing happens.
  ads->video = false;
  Map()->OpenWatchVideoPopUpPanel();
  Run(0.3);
  journal.clear();
  Tap("Canvas/WatchVideoPanel/Content/Gems/Watch");
  EXPECT_TRUE(Actions().empty());
}

TEST_F(MapPopups, TheFreeGemsPopupIgnoresTheUsedUpCap) {
  ads->video = true;
  VexelConstant::CountryWiseRewardedVideoCount = 3;
  // The same cap with nothing left, which would make the other video popup's buttons do nothing.
  // Here the video still plays, and the count stays at 0 instead of going to -1.
  VexelConstant::CurrentRewardedVideoCount = 0;
  Map()->OpenGemsWatchVideoPopUpPanel();
  Run(0.3);
  journal.clear();
  ASSERT_NE(Tap("Canvas/GemsWatchVideoPanel/Content/Watch"), nullptr);
  EXPECT_EQ(Actions(), (Journal{"reward 1 " + std::to_string(game->WatchVideoGemValue()) + " from GemsWatchVideoPanel",
                                "video FreeGemsWatchVideo", "event video gems StoreCloseScreen"}));
  EXPECT_EQ(VexelConstant::CurrentRewardedVideoCount, 0);
  EXPECT_FALSE(Map()->GemsWatchVideoPopUpOpen);
}

TEST_F(MapPopups, TheQuitPopupClosesOnNoAndEndsTheGameOnYes) {
  Map()->OpenQuitPanel();
  Run(0.3);
  ASSERT_NE(Tap("Canvas/QuitPopup/Content/No"), nullptr);
  EXPECT_FALSE(Map()->QuitPopOpen);
  // An empty list after No proves that the quit recorded further down comes from Yes alone.
  EXPECT_TRUE(platform->device->quits.empty());
  Map()->OpenQuitPanel();
  Run(0.3);
  Tap("Canvas/QuitPopup/Content/Yes");
  EXPECT_EQ(platform->device->quits, std::vector<int>{0});
}

TEST_F(MapPopups, TheGamesServiceButtonsAskTheGateAndSignOutClosesThePanel) {
  Map()->OpenGpsPanel();
  Run(0.3);
  EXPECT_TRUE(Active("Canvas/GamesServicePanel/Content/SignOut"));
  // While the gate refuses, signing out must leave the panel open; once it allows, the same button
  // closes it. The two buttons pressed in between leave the panel up in either case.
  gate->refuse = true;
  Tap("Canvas/GamesServicePanel/Content/SignOut");
  EXPECT_TRUE(Map()->GPSPopOpen);
  gate->refuse = false;
  Tap("Canvas/GamesServicePanel/Content/Achievements");
  Tap("Canvas/GamesServicePanel/Content/LeaderBoard");
  EXPECT_TRUE(Map()->GPSPopOpen);
  Tap("Canvas/GamesServicePanel/Content/SignOut");
  EXPECT_FALSE(Map()->GPSPopOpen);
}

TEST_F(MapPopups, TheAreaPurchasePopupShowsTheAreasBackgroundAndPrice) {
  auto* purchase = Get<PurchasePopUp>("Canvas/PurchasePopup");
  ASSERT_NE(purchase, nullptr);
  // The popup is switched on by hand, without a locked area being pressed, so its fixed text can
  // be read before an area is chosen.
  purchase->gameObject().SetActive(true);
  EXPECT_EQ(TextOf("Canvas/PurchasePopup/Content/NewDishes"), "New Dishes!");
  purchase->AreaIndex(2);
  EXPECT_EQ(TextOf("Canvas/PurchasePopup/Content/Title"), StringConstant::getAreaTittle(2));
  EXPECT_FALSE(Find("Canvas/PurchasePopup/Content/Bg1")->activeSelf());
  EXPECT_TRUE(Find("Canvas/PurchasePopup/Content/Bg2")->activeSelf());
  EXPECT_EQ(TextOf("Canvas/PurchasePopup/Content/Purchase/Price"), "150");
  // An area without a background shows none, and nothing breaks.
  for (int area : {0, 5, -3}) {
    // The second background is still showing from area 2, so the first round, area 0, also proves
    // that an old background is hidden. 5 and -3 match no background and must be taken without
    // reading outside the set.
    purchase->AreaIndex(area);
    EXPECT_FALSE(Find("Canvas/PurchasePopup/Content/Bg1")->activeSelf());
    EXPECT_FALSE(Find("Canvas/PurchasePopup/Content/Bg2")->activeSelf());
  }
}

class Toast : public MapPopups {
 protected:
  // The toast shows and goes by scale: 1 is fully grown, 0 is gone. The x axis is read for all of
  // them.
  float PanelScale() { return Find("Canvas/Toaster/Panel")->transform().localScale().x; }
};

TEST_F(Toast, GrowsStaysFourSecondsAndShrinks) {
  Toaster::Instance()->ShowToastMessage("Hello");
  EXPECT_EQ(TextOf("Canvas/Toaster/Panel/Message"), "Hello");
  EXPECT_EQ(FontOf("Canvas/Toaster/Panel/Message"), Localise::getFont());
  Run(0.25);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  // The clock stands at 3.85 seconds after this and the toast is still whole; 0.3 seconds later,
  // at 4.15, it has shrunk away.
  Run(3.6);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  Run(0.3);
  EXPECT_FLOAT_EQ(PanelScale(), 0);
}

TEST_F(Toast, ASecondToastThreeSecondsLaterGoesAboutOneSecondAfterIt) {
  Toaster::Instance()->ShowToastMessage("First");
  // The first toast's shrink is due at about 4 seconds. The second comes at 3, is whole at 3.9 and
  // gone at 4.2, though by itself it would have lasted until about 7.
  Run(3);
  Toaster::Instance()->ShowEnglishToastMessage("Second");
  EXPECT_EQ(TextOf("Canvas/Toaster/Panel/Message"), "Second");
  EXPECT_EQ(FontOf("Canvas/Toaster/Panel/Message"), Localise::getEnglishFont());
  Run(0.9);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  Run(0.3);
  EXPECT_FLOAT_EQ(PanelScale(), 0) << "the first toast's shrink takes the second away";
  // Runs to 7.2 seconds, past the second toast's own shrink, to show that this late shrink does
  // not bring the panel back.
  Run(3);
  EXPECT_FLOAT_EQ(PanelScale(), 0);
}

TEST_F(Toast, ShowsAndGoesOverAFrozenScreen) {
  // With the time scale at zero, scaled time stands still, so the toast can grow and go only on
  // unscaled time. The scale is global and is put back to 1 at the end for the tests that follow.
  dw::Time::timeScale(0);
  Toaster::Instance()->ShowToastMessage("Frozen");
  Run(0.25);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  Run(4);
  EXPECT_FLOAT_EQ(PanelScale(), 0);
  dw::Time::timeScale(1);
}

}  // namespace
}  // namespace maptest
