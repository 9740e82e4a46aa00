/*
 * Walks the map's account panel from its first screen to the finished deletion, tapping objects by
 * path and reading labels, active objects and the flags of AboutUs. The fixture's helpers build on
 * each other: Open brings the panel up, ToCode goes from the about screen to the code screen, and
 * ToWarning calls ToCode and then enters the drawn code. Open has to come first, since the other
 * two start on the about screen. The pending and the successful request are set by hand on
 * AboutUs, as no backend answers here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "HubFixture.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "map/Toaster.hpp"
#include "online/AboutUs.hpp"
#include "online/PlayerProfile.hpp"
#include "support/Tap.hpp"

namespace maptest {
namespace {

constexpr const char* kAbout = "Canvas/AboutPanel/Content/";

class AboutPanel : public ShippedHub {
 protected:
  // AboutUs, PlayerProfile and Toaster hold state outside the fixture, so a user id or an open
  // panel left by one test could otherwise show up in the next.
  void ResetStatics() override {
    ShippedHub::ResetStatics();
    AboutUs::ResetStatics();
    PlayerProfile::ResetStatics();
    Toaster::ResetStatics();
  }
  // Values that the labels are to show, such as userid, are set by the tests before this call.
  void Open() {
    OpenMap();
    Map()->OpenAboutPoup();
    Run(0.3);
    ASSERT_TRUE(About());
    sounds->played.clear();
  }
  AboutUs* About() { return AboutUs::Instance.get(); }
  std::string Label(const std::string& path) { return TextOf(kAbout + path); }
  // The ASSERT_ macros return from the function they stand in, so they need a void one. A tap that
  // finds nothing marks the test as failed and ends this helper, while the calling test runs on.
  void Press(const std::string& path) { ASSERT_NE(dwtest::TapPath(engine(), kAbout + path, Stepper()), nullptr) << path; }
  std::string Toast() { return TextOf("Canvas/Toaster/Panel/Message"); }
  void ClearToast() { Get<dw::Text>("Canvas/Toaster/Panel/Message")->text(""); }
  bool Shown(const char* screen) { return Active(std::string(kAbout) + screen); }
  // Through the progress screen's wait and the ticked agreement to the code screen.
  void ToCode() {
    Press("AboutUs/Delete");
    // The confirm button works after ten ticks of a second, so 10.6 s pass the last one with 0.6 s
    // to spare.
    Run(10.6);
    Press("AccountProgress/Confirm");
    Run(0.3);
    // A single press relies on the agreement opening unticked. A tick kept from an earlier visit
    // would be taken off here, and Ok would refuse.
    Press("Agreement/TickBox");
    Press("Agreement/Ok");
    Run(0.3);
    ASSERT_TRUE(About()->IsDeleteAccPanelActive);
  }
  void TypeCode(const std::string& text) { Get<dw::InputField>(std::string(kAbout) + "DeleteAccount/Input")->text(text); }
  void ToWarning() {
    ToCode();
    // Read at each call, because entering the code screen again draws a new code.
    TypeCode(std::to_string(About()->deletecode));
    Press("DeleteAccount/Ok");
    Run(0.3);
    ASSERT_TRUE(About()->IsWarningPanelActive);
  }
};

TEST_F(AboutPanel, TheAboutScreenShowsTheIdentityAndTheVersion) {
  PlayerProfile::getInstance()->userid = "812";
  PlayerProfile::getInstance()->secretKeyForDataDeletion = "k-77";
  Open();
  EXPECT_TRUE(Shown("AboutUs"));
  EXPECT_EQ(Label("AboutUs/UserId"), "User Id: 812");
  EXPECT_EQ(Label("AboutUs/SecretKey"), "Secret Key : k-77");
  EXPECT_EQ(Label("AboutUs/Version"), "Version:- 1.0");
  EXPECT_TRUE(Shown("Close"));
}

TEST_F(AboutPanel, TheConfirmWorksOnlyAfterTheTenthTick) {
  // Two areas reached, with level 4 in the second (index 1), give "Location 2" and the level that
  // getActualLevelIndex makes of 2 and 4.
  game->cards = 2;
  game->gameData.areas.at(1).base().unlockedLevel = 4;
  Open();
  Press("AboutUs/Delete");
  EXPECT_EQ(Label("AccountProgress/Location"), "Location 2");
  EXPECT_EQ(Label("AccountProgress/Level"),
            "Level " + std::to_string(CustomAnalytics::getActualLevelIndex(2, 4)));
  EXPECT_FALSE(Shown("Close"));
  // One tick of the ten has passed at 1.4 s, hence the 9 on the label.
  Run(1.4);
  EXPECT_EQ(Label("AccountProgress/Confirm/Label"), "Confirm(9s)");
  Press("AccountProgress/Confirm");
  Run(0.3);
  EXPECT_FALSE(About()->IsAgreementPanelActive);
  // Leaving and coming back within a second starts the wait again, whole.
  Press("AccountProgress/Cancel");
  Run(0.2);
  Press("AboutUs/Delete");
  // If the first countdown had run on, its 1.4 + 0.3 + 0.2 = 1.9 s and these 9.5 s would make 11.4
  // s, and the press below would open the agreement.
  Run(9.5);
  Press("AccountProgress/Confirm");
  Run(0.3);
  EXPECT_FALSE(About()->IsAgreementPanelActive) << "at 9.5 s the wait is not over";
  // 9.5 + 0.3 + 1.0 = 10.8 s since the return, which is past the tenth tick.
  Run(1.0);
  EXPECT_EQ(Label("AccountProgress/Confirm/Label"), "Confirm");
  Press("AccountProgress/Confirm");
  Run(0.3);
  EXPECT_TRUE(About()->IsAgreementPanelActive);
  EXPECT_TRUE(Shown("AccountProgress")) << "the agreement opens over the progress";
}

TEST_F(AboutPanel, TheAgreementNeedsItsTick) {
  Open();
  Press("AboutUs/Delete");
  Run(10.6);
  Press("AccountProgress/Confirm");
  Run(0.3);
  Press("Agreement/Ok");
  EXPECT_EQ(Toast(), "Please accept the condition of account deletion.");
  EXPECT_FALSE(About()->IsDeleteAccPanelActive);
  Press("Agreement/TickBox");
  EXPECT_TRUE(Active(std::string(kAbout) + "Agreement/TickBox/Tick"));
  // The box is a toggle: the second press clears both the visible tick and agreeTickOn.
  Press("Agreement/TickBox");
  EXPECT_FALSE(Active(std::string(kAbout) + "Agreement/TickBox/Tick"));
  EXPECT_FALSE(About()->agreeTickOn);
}

TEST_F(AboutPanel, OnlyTheDrawnCodeOpensTheWarning) {
  Open();
  ToCode();
  const int code = About()->deletecode;
  EXPECT_GE(code, 100000);
  // Staying below 999999 also keeps code + 1, tried below, at six digits.
  EXPECT_LT(code, 999999);
  EXPECT_EQ(Label("DeleteAccount/Instruction"), "Delete your account by inputting code \"" + std::to_string(code) + "\"");
  EXPECT_EQ(Label("DeleteAccount/Input/Placeholder"), "Please input the verification code.");
  const std::string digits = std::to_string(code);
  // Each entry misses in its own way. With 123456 drawn they are nothing, 12345a, 123457, 1234560
  // and 123456 after a space, so neither a prefix match nor a lenient number parse gets through.
  for (const std::string& typed : {std::string(), digits.substr(0, 5) + "a", std::to_string(code + 1), digits + "0", " " + digits}) {
    SCOPED_TRACE("typed \"" + typed + "\"");
    // Emptied each time, or the message from the previous entry could satisfy the check.
    ClearToast();
    About()->deleteAccCode->text_ = typed;  // as the platform's keyboard may leave it
    Press("DeleteAccount/Ok");
    EXPECT_EQ(Toast(), "Enter Valid Code.");
    EXPECT_FALSE(About()->IsWarningPanelActive);
  }
  // Back out and in again: a new code, the typed text kept.
  TypeCode("123");
  Press("DeleteAccount/Cancel");
  Run(0.3);
  // Cancel closes the screens beneath as well, so ToCode can start again from the about screen.
  EXPECT_FALSE(About()->IsAgreementPanelActive || About()->IsAccountProgressPanelActive);
  EXPECT_TRUE(Shown("Close"));
  ToCode();
  EXPECT_NE(About()->deletecode, code);
  EXPECT_EQ(About()->deleteAccCode->text(), "123");
}

TEST_F(AboutPanel, TheBackKeyStepsBackThroughEveryScreen) {
  Open();
  ToWarning();
  // One press from the warning closes all the screens above the about screen; the second press
  // closes the panel itself.
  Map()->OnBackPressed();
  Run(0.3);
  EXPECT_FALSE(About()->IsWarningPanelActive || About()->IsDeleteAccPanelActive || About()->IsAgreementPanelActive ||
               About()->IsAccountProgressPanelActive);
  EXPECT_TRUE(About()->IsAboutUsPanelActive);
  EXPECT_TRUE(Shown("Close"));
  Map()->OnBackPressed();
  Run(0.3);
  EXPECT_FALSE(Map()->AboutPanelPanelOpen);
}

TEST_F(AboutPanel, AFailedRequestLetsTheWarningBeConfirmedAgainOrLeft) {
  // The shipped build has no backend address: the request fails at once.
  Open();
  ToWarning();
  Press("Warning/Delete");
  // The flag has to be down again by now, or the Cancel below would only be told to wait.
  EXPECT_FALSE(About()->ConfirmDeletePressed);
  EXPECT_EQ(Toast(), "Check internet connection and try again...");
  EXPECT_EQ(FontOf("Canvas/Toaster/Panel/Message"), StringConstant::getEnglishFont());
  EXPECT_TRUE(About()->IsWarningPanelActive);
  Press("Warning/Cancel");
  Run(0.3);
  EXPECT_TRUE(About()->IsAboutUsPanelActive);
  EXPECT_FALSE(About()->IsWarningPanelActive);
}

TEST_F(AboutPanel, WhilePendingEveryWayOutAsksToWaitAndTheDeletedScreenStays) {
  Open();
  ToWarning();
  About()->ConfirmDeletePressed = true;  // a request on its way
  // Every lambda has a type of its own, and a braced list needs one common type, so each is
  // wrapped in std::function.
  for (const auto& press : {std::function<void()>([&] { Press("Warning/Delete"); }),
                            std::function<void()>([&] { Press("Warning/Cancel"); }),
                            std::function<void()>([&] { Map()->OnBackPressed(); })}) {
    ClearToast();
    press();
    Run(0.3);
    EXPECT_EQ(Toast(), "Please Wait...");
    EXPECT_TRUE(About()->IsWarningPanelActive);
  }
  // Called directly, as a successful answer would. After it, three back presses change nothing,
  // and the Ok button closes the panel.
  About()->OnDeleteSucessFull();
  Run(0.3);
  EXPECT_TRUE(About()->IsAccountDeletedPanelActive);
  EXPECT_FALSE(About()->IsWarningPanelActive || About()->IsDeleteAccPanelActive);
  EXPECT_FALSE(Shown("Close"));
  for (int i = 0; i < 3; ++i) {
    Map()->OnBackPressed();
    Run(0.3);
  }
  EXPECT_TRUE(About()->IsAccountDeletedPanelActive);
  EXPECT_TRUE(Map()->AboutPanelPanelOpen);
  Press("AccountDeleted/Ok");
  EXPECT_FALSE(Map()->AboutPanelPanelOpen);
}


// Each of the six screens as the player meets them, written to
// screenshots/about_<n>_<screen>.png to be looked at.
TEST_F(AboutPanel, EveryScreenCanBeLookedAt) {
  PlayerProfile::getInstance()->userid = "812";
  PlayerProfile::getInstance()->secretKeyForDataDeletion = "k-77";
  Open();
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  int n = 0;
  // A failed save returns from the lambda before n goes up, so the final count of 6 proves six
  // saved images. Errors in creating the folder or copying go to ec and do not fail the test.
  auto shot = [&](const std::string& name) {
    Step(kDt);
    const auto file = dataDir() / (name + ".png");
    ASSERT_TRUE(engine().Module<dw::RenderModule>().SaveScreenshot(file));
    std::filesystem::copy_file(file, "screenshots/about_" + std::to_string(n++) + "_" + name + ".png",
                               std::filesystem::copy_options::overwrite_existing, ec);
  };
  shot("about");
  Press("AboutUs/Delete");
  Run(1.4);
  shot("progress");
  // 1.4 + 9.2 = 10.6 s, the same wait as in ToCode, split so that the running countdown can be
  // pictured.
  Run(9.2);
  Press("AccountProgress/Confirm");
  Run(0.3);
  shot("agreement");
  Press("Agreement/TickBox");
  Press("Agreement/Ok");
  Run(0.3);
  TypeCode("12");
  shot("code");
  TypeCode(std::to_string(About()->deletecode));
  Press("DeleteAccount/Ok");
  Run(0.3);
  shot("warning");
  About()->ConfirmDeletePressed = true;
  About()->OnDeleteSucessFull();
  Run(0.3);
  shot("deleted");
  EXPECT_EQ(n, 6);
}

}  // namespace
}  // namespace maptest
