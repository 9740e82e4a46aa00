/*
 * Opens the settings popup on the shipped map and checks what its controls show, store and
 * trigger. The Facebook login is replaced by a class that writes its calls into the journal shared
 * with the other fakes, so the order of effects can be compared as a list. Open brings the panel
 * up and then empties the journal and the recorded sounds, which leaves each test with only the
 * effects of its own presses. The tests press controls by path and read back labels, sprites,
 * preferences and fake calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "HubFixture.hpp"
#include "core/StringConstant.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/Toaster.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/PlayerProfile.hpp"
#include "online/SettingManager.hpp"
#include "support/Tap.hpp"

namespace maptest {
namespace {

// It ends in a slash so that a control's path can be appended directly. Where both parts are
// literals, one must first become a std::string, since two character pointers can't be added.
constexpr const char* kPanel = "Canvas/SettingPanel/Content/";

// The Facebook login, ready and driven by the test: the log-out ends the
// platform's login, as the real one does.
class Facebook : public FacebookLoginScript {
 public:
  // Neither pointer is owned or checked here. SetUp must fill both before a control that reaches
  // Facebook is pressed.
  Journal* journal = nullptr;
  dwtest::FakeSocial* social = nullptr;
  void StartFacebookInit() override { journal->push_back("facebook init"); }
  // The entry ends in "auto" for an automatic start. Otherwise it keeps its trailing space, which
  // an exact comparison would have to include.
  void FBLogin(bool autoStart) override { journal->push_back(std::string("facebook login ") + (autoStart ? "auto" : "")); }
  // Logging out has two steps. This one ends the platform's login at once, while the profile stays
  // as it is until OnFBLogOut turns it into a guest.
  void CallFBLogout() override {
    journal->push_back("facebook logout");
    social->loggedIn = false;
  }
  void OnFBLogOut() override {
    journal->push_back("facebook logged out");
    PlayerProfile::getInstance()->mode = "Guest";
  }
};

class SettingsPanel : public ShippedHub {
 protected:
  dw::Ref<Facebook> facebook;

  void ResetStatics() override {
    ShippedHub::ResetStatics();
    SettingManager::ResetStatics();
    FacebookLoginScript::ResetStatics();
    PlayerProfile::ResetStatics();
    Toaster::ResetStatics();
  }
  void SetUp() override {
    // The base has to run first, because the fake's pointers are taken from the platform and the
    // journal that belong to it.
    ShippedHub::SetUp();
    facebook = Keep<Facebook>("Facebook");
    facebook->journal = &journal;
    facebook->social = platform->social;
    // With this set, a press on the login button reaches the fake. One test clears it to get the
    // toast instead.
    facebook->Inited = true;
  }
  void Open() {
    OpenMap();
    Map()->OpenSettingPanel();
    Run(0.5);
    ASSERT_TRUE(Map()->SettingPanelOpen);
    // Entering the map and opening the panel leave entries of their own. They are dropped here so
    // that tests can compare the whole journal.
    journal.clear();
    sounds->played.clear();
  }
  SettingManager* Panel() { return Find("Canvas/SettingPanel")->GetComponent<SettingManager>(); }
  std::string Label(const std::string& path) { return TextOf(kPanel + path); }
  std::string Sprite(const std::string& path) {
    auto* image = Get<dw::Image>(kPanel + path);
    return image ? image->sprite().name : "<no image at " + path + ">";
  }
  void Press(const std::string& path) { ASSERT_NE(dwtest::TapPath(engine(), kPanel + path, Stepper()), nullptr) << path; }
  std::string Toast() { return TextOf("Canvas/Toaster/Panel/Message"); }
};

TEST_F(SettingsPanel, TheLanguageControlIsHiddenForTheLastTwoAreas) {
  OpenMap();
  // Area 5 is the last with the control and 6 the first without it. Ending on 4 shows that the
  // control comes back after having been hidden.
  for (int area : {0, 5, 6, 7, 4}) {
    SCOPED_TRACE(area);
    // The area is changed while the panel is closed, so it is the next opening that has to pick it
    // up.
    LevelDesigner::Instance()->areaIndex = area;
    Map()->OpenSettingPanel();
    Run(0.5);
    EXPECT_EQ(Active(std::string(kPanel) + "Language"), area < 6);
    Map()->CloseSettingPanel();
    Run(0.3);
  }
}

TEST_F(SettingsPanel, AGuestSeesTheLoginInvitationAndTheDefaultPicture) {
  // A picture from an earlier login is left in the save, so the default picture below shows that a
  // guest's panel ignores it.
  game->FacebookProfileSprite("download/old-picture");
  Open();
  Step(kDt);
  EXPECT_EQ(Label("Title"), "Settings");
  // A blank label holds one space and not an empty text, so the comparison must include it.
  EXPECT_EQ(Label("Facebook/UserId"), " ");
  EXPECT_EQ(Label("Facebook/Name"), "User Name");
  EXPECT_EQ(Label("Facebook/Hint"), "Save Your Progress");
  EXPECT_EQ(Label("Facebook/Connect/Label"), "Log In");
  EXPECT_EQ(Sprite("Facebook/Picture"), "Settings/Profile");
  EXPECT_TRUE(SettingManager::ResetFaceBook);
  EXPECT_FALSE(Active(std::string(kPanel) + "Debug"));
  // The about label, the id line and the name are always in the English font.
  EXPECT_EQ(FontOf(std::string(kPanel) + "About/Label"), StringConstant::getEnglishFont());
  EXPECT_EQ(Label("About/Label"), "About Us");
}

TEST_F(SettingsPanel, LoggingOutKeepsTheLabelForAFifthOfASecond) {
  // The platform, the profile and the save each hold a part of the login, and all of them are set
  // before the panel opens and reads them.
  platform->social->loggedIn = true;
  PlayerProfile::getInstance()->userid = "4711";
  PlayerProfile::getInstance()->mode = "FB";
  game->FacebookProfileName("Ada Cook");
  game->FacebookProfileSprite("download/ada");
  Open();
  Step(kDt);
  EXPECT_EQ(Label("Facebook/Connect/Label"), "Log Out");
  EXPECT_EQ(Label("Facebook/UserId"), "UserId : Dishwold_4711");
  EXPECT_EQ(Label("Facebook/Name"), "Ada Cook");
  EXPECT_EQ(Label("Facebook/Hint"), " ");
  EXPECT_EQ(Sprite("Facebook/Picture"), "download/ada");

  Press("Facebook/Connect");
  EXPECT_EQ(Actions(), (Journal{"facebook logout"}));
  EXPECT_EQ(sounds->played.front(), SoundId::BUTTON_PRESS_SOUND);
  // At 0.1 seconds the old label must still stand, and the next wait brings the total to 0.25,
  // just past the 0.2 second delay. The platform's login is already gone in between, so the label
  // follows the delay and not the login.
  Run(0.1);
  EXPECT_EQ(Label("Facebook/Connect/Label"), "Log Out");
  EXPECT_EQ(PlayerProfile::getInstance()->mode, "FB");
  Run(0.15);
  EXPECT_EQ(Label("Facebook/Connect/Label"), "Log In");
  EXPECT_EQ(Label("Facebook/Name"), "User Name");
  EXPECT_EQ(Sprite("Facebook/Picture"), "Settings/Profile");
  EXPECT_EQ(PlayerProfile::getInstance()->mode, "Guest");
  EXPECT_EQ(Actions(), (Journal{"facebook logout", "facebook logged out"}));
  EXPECT_FALSE(Panel()->logoutCalled);
}

TEST_F(SettingsPanel, LoginAsksTheInitialisedClientOrTellsThePlayer) {
  Open();
  Press("Facebook/Connect");
  EXPECT_EQ(Actions(), (Journal{"facebook login auto"}));
  journal.clear();
  // The picture is a second way to log in and must act exactly like the button.
  Press("Facebook/Picture");
  EXPECT_EQ(Actions(), (Journal{"facebook login auto"}));

  facebook->Inited = false;
  journal.clear();
  Press("Facebook/Connect");
  EXPECT_TRUE(Actions().empty());
  EXPECT_EQ(Toast(), "Please check network and restart the game.");
  // Every showing retries the initialisation.
  Map()->CloseSettingPanel();
  Run(0.3);
  journal.clear();
  Map()->OpenSettingPanel();
  Run(0.5);
  // The list also fixes the order: the opening is reported before the initialisation is tried
  // again.
  EXPECT_EQ(Actions(), (Journal{"event Setting", "facebook init"}));
}

TEST_F(SettingsPanel, SoundOffShowsItsIconStoresFalseAndItsClickIsHeard) {
  Open();
  ASSERT_TRUE(sounds->SoundOn());
  EXPECT_EQ(Sprite("Sound/Icon"), "Settings/SoundOn");
  Press("Sound");
  EXPECT_FALSE(sounds->SoundOn());
  EXPECT_EQ(Sprite("Sound/Icon"), "Settings/SoundOff");
  EXPECT_EQ(dw::PlayerPrefs::GetString("SoundOn"), "False");
  ASSERT_FALSE(sounds->played.empty());
  // The click is recorded first, although the press has just turned the sound off.
  EXPECT_EQ(sounds->played.front(), SoundId::BUTTON_PRESS_SOUND);

  Press("Music");
  EXPECT_FALSE(sounds->MusicOn());
  EXPECT_EQ(Sprite("Music/Icon"), "Settings/MusicOff");
  EXPECT_EQ(dw::PlayerPrefs::GetString("MusicOn"), "False");
}

TEST_F(SettingsPanel, OutsideDebugModeTheSwitchesChangeOnlySoundAndMusic) {
  Open();
  // The balances are taken after opening, so anything credited on the way into the map doesn't
  // count as an effect of the switches.
  const double coins = game->COIN();
  const double tickets = game->gameData.TICKETS();
  Press("Sound");
  Press("Music");
  EXPECT_EQ(game->COIN(), coins);
  EXPECT_EQ(game->gameData.TICKETS(), tickets);
  EXPECT_TRUE(GameData::FacebookEnable);
  EXPECT_FALSE(platform->calls.Has("Http."));
}

TEST_F(SettingsPanel, APressTheGateRefusesDoesNothingAndPlaysNothing) {
  Open();
  gate->refuse = true;
  for (const char* control : {"Sound", "Music", "Language", "Rate", "About", "Privacy", "Facebook/Connect", "Close"}) {
    SCOPED_TRACE(control);
    journal.clear();
    Press(control);
    // The whole journal is compared so that the gate's own entry shows: each press did reach its
    // control and asked the gate, and nothing followed.
    EXPECT_EQ(journal, (Journal{"gate 0"}));
  }
  // The sounds are not cleared inside the loop, so this one check covers all eight presses.
  EXPECT_TRUE(sounds->played.empty());
  EXPECT_TRUE(sounds->SoundOn());
  EXPECT_TRUE(sounds->MusicOn());
  EXPECT_TRUE(Map()->SettingPanelOpen);
  EXPECT_FALSE(Map()->AboutPanelPanelOpen);
}

TEST_F(SettingsPanel, TheControlsOpenTheirPagesAndPopups) {
  Open();
  Press("Privacy");
  EXPECT_TRUE(platform->calls.Has("Device.OpenUrl(https://privacy.invalid/dishwold)")) << platform->calls.Dump();
  Press("About");
  EXPECT_TRUE(Map()->AboutPanelPanelOpen);
  // The about page is closed again so that the next tap can reach the panel's language control.
  Map()->closeAboutPoup();
  Press("Language");
  Run(0.5);
  EXPECT_TRUE(Map()->LanguagePopOpen);
}

TEST_F(SettingsPanel, ALanguageChangeRelabelsTheOpenPanelNextFrame) {
  Open();
  StringConstant::Settings = "Ajustes";
  StringConstant::LogIn = "Iniciar sesión";
  // Changing the texts alone does not touch labels already shown. This flag makes the open panel
  // read them again in its next frame, and the panel then clears it.
  Hub()->LanguageChanged = true;
  Step(kDt);
  EXPECT_EQ(Label("Title"), "Ajustes");
  EXPECT_EQ(Label("Facebook/Connect/Label"), "Iniciar sesión");
  EXPECT_FALSE(Hub()->LanguageChanged);
}

}  // namespace
}  // namespace maptest
