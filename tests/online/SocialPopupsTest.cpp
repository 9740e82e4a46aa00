/*
 * Drives the start popup and the invitation popup, built from their templates, through taps and
 * stepped frames. SetUp() starts the social login and places a map double and a canvas, and
 * ShowStartPopup() then puts the panel under that canvas. The start popup shows a loading bar
 * first and its buttons on frame 81, so most tests step 81 frames before they press or look.
 * Outcomes are read from the objects on screen and from the journal that the doubles write to.
 */
#include <gtest/gtest.h>

#include "SocialFixture.hpp"
#include "core/LocalizationManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "online/HttpRequest.hpp"
#include "online/LocalDataBackup.hpp"
#include "support/Tap.hpp"

namespace social {
namespace {

// Shown() and Press() put this in front of their path themselves, while TextOf() and Get() take
// the full path from the canvas down.
constexpr const char* kPopup = "Canvas/FaceBookPanel/Content/";

// The start popup and the invitation popup from their shipped templates,
// under a canvas, over the social login's doubles.
class SocialPopupsTest : public SocialFixture {
 protected:
  // Some tests call this again to build a fresh scene, after they have cleared the journal or set
  // "offline". The network state must be set before Start(), where the login reads it, and the map
  // must be in place before a popup is shown.
  void SetUp() override {
    SocialFixture::SetUp();
    platform->device->reachable = !offline;
    login = Start();
    map = Place<SocialMap>("Map");
    map->journal = &journal;
    GameManager::Instance = map;
    canvas = engine().CreateGameObject("Canvas");
    auto* c = canvas->AddComponent<dw::Canvas>();
    c->referenceResolution_ = {1280, 720};
    c->matchWidthOrHeight_ = 0.5f;
  }
  // Tests here change the deleted-account flag and the language, which are static and would
  // otherwise carry over into the next test.
  void ResetStatics() override {
    SocialFixture::ResetStatics();
    HttpRequest::ResetStatics();
    LocalizationManager::ResetStatics();
  }
  // The map is given the panel before the panel is activated, so the popup's first code already
  // finds it there.
  FbLoginPopUp* ShowStartPopup() {
    dw::GameObject* panel = engine().Instantiate("FaceBookPanel", &canvas->transform());
    map->FaceBookPanel = panel;
    panel->SetActive(true);
    return panel->GetComponent<FbLoginPopUp>();
  }
  // False both for an object that is hidden, itself or through a parent, and for a path that does
  // not exist.
  bool Shown(const std::string& path) {
    dw::GameObject* o = Find(kPopup + path);
    return o && o->activeInHierarchy();
  }
  std::string TextOf(const std::string& path) {
    auto* t = Get<dw::Text>(path);
    return t ? t->text() : "<none>";
  }
  dw::GameObject* Press(const std::string& path) { return dwtest::TapPath(engine(), kPopup + path, [&] { Step(); }); }

  bool offline = false;
  dw::Ref<FacebookLoginScript> login;
  dw::Ref<SocialMap> map;
  dw::Ref<dw::GameObject> canvas;
};

TEST_F(SocialPopupsTest, TheButtonsComeWhenTheBarIsFullAfter81Frames) {
  dw::Ref<FbLoginPopUp> popup = ShowStartPopup();
  ASSERT_TRUE(popup);
  // Frame 80 is the last one with the bar; the single step after it brings the buttons.
  StepFrames(80);
  EXPECT_TRUE(Shown("Loading"));
  EXPECT_FALSE(Shown("Buttons"));
  Step();
  EXPECT_FALSE(Shown("Loading"));
  EXPECT_TRUE(Shown("Buttons/Play"));
  EXPECT_TRUE(Shown("Buttons/Facebook")) << "initialised and logged out";
  // The English text has three spaces in front; the Hindi test below expects the bare constant.
  EXPECT_EQ(TextOf(std::string(kPopup) + "Loading/Text"), "   Loading...");
  EXPECT_EQ(TextOf(std::string(kPopup) + "Buttons/Facebook/Free/Label"), "FREE");
  EXPECT_EQ(TextOf(std::string(kPopup) + "Buttons/Facebook/Label"), "Log In");
}

TEST_F(SocialPopupsTest, TheLoadingTextStandsBareInHindi) {
  // The language is chosen before the popup is made, and the text is read without stepping a frame
  // in between.
  LocalizationManager::Language("Hindi");
  ShowStartPopup();
  EXPECT_EQ(TextOf(std::string(kPopup) + "Loading/Text"), StringConstant::Loading);
}

TEST_F(SocialPopupsTest, PlayIsIgnoredDuringALoginAndWorksOnceItEnds) {
  using K = dwtest::FakeSocial::LoginScript::Kind;
  const struct {
    const char* how;
    K kind;
  } cases[] = {{"cancelled", K::Cancel}, {"logged in", K::Success}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    journal.clear();
    SetUp();
    ShowStartPopup();
    StepFrames(81);
    // Half a second keeps the login open while Play is pressed the first time; stepping one second
    // later on goes past its end.
    fb().logins.push_back({.kind = c.kind, .delay = 0.5});
    fb().graph["me?fields=name"] = dw::SocialGraphResult{"", R"({"name": "Ann"})"};
    http().Reply("GET", PictureUrl(), {dwtest::FakeHttp::Status(200, TinyPng())});
    ASSERT_NE(Press("Buttons/Facebook"), nullptr);
    EXPECT_TRUE(FbLoginPopUp::FacebookLoginPressed);
    EXPECT_TRUE(Journaled("LoginAttempt FaceBookScreen"));
    Press("Buttons/Play");
    EXPECT_FALSE(Journaled("StartFirstLevel")) << "a login is under way";
    StepSeconds(1);
    EXPECT_FALSE(FbLoginPopUp::FacebookLoginPressed);
    Press("Buttons/Play");
    EXPECT_TRUE(Journaled("StartFirstLevel"));
    // Play counts as a guest login only when the login was cancelled.
    EXPECT_EQ(Journaled("GuestLogin"), c.kind == K::Cancel);
  }
}

TEST_F(SocialPopupsTest, AfterADefaultLoginTheCardShowsAndTheFacebookButtonGoes) {
  ShowStartPopup();
  StepFrames(81);
  ScriptLogin();
  Press("Buttons/Facebook");
  // Without a backend address the link ends at once, clearing the login's start flag.
  GameData::FacebookAutoGameStartEnable = false;
  StepFrames(5);
  EXPECT_TRUE(Shown("Card"));
  EXPECT_EQ(TextOf(std::string(kPopup) + "Card/Name"), "Ann Baker");
  EXPECT_EQ(Get<dw::Image>(std::string(kPopup) + "Card/Picture")->sprite(),
            dw::Sprite(GameData::Instance()->facebookProfileSprite));
  EXPECT_FALSE(Shown("Buttons/Facebook"));
}

TEST_F(SocialPopupsTest, TheFacebookButtonGoesWhenTheNetworkDoes) {
  ShowStartPopup();
  StepFrames(81);
  ASSERT_TRUE(Shown("Buttons/Facebook"));
  platform->device->reachable = false;
  // One frame is enough, so the popup keeps watching the network after its buttons have appeared.
  Step();
  EXPECT_FALSE(Shown("Buttons/Facebook"));
}

TEST_F(SocialPopupsTest, TheFacebookButtonIsNotOfferedAfterAnOfflineStart) {
  journal.clear();
  offline = true;
  SetUp();
  // Confirms that the start really was offline before the missing button is taken as its result.
  ASSERT_TRUE(login->InitAgain);
  ShowStartPopup();
  StepFrames(81);
  EXPECT_TRUE(Shown("Buttons/Play"));
  EXPECT_FALSE(Shown("Buttons/Facebook"));
}

TEST_F(SocialPopupsTest, ADeletedAccountIsBackedUpThenWipedOnceWhenTheLoadingEnds) {
  HttpRequest::IsDataDeletedFromServer = true;
  ShowStartPopup();
  // 120 frames are 39 more than the loading needs, so a wipe repeated in later frames would push
  // the count above 1.
  StepFrames(120);
  int opened = 0;
  for (const std::string& j : journal) opened += j == "OpenAboutPoup";
  EXPECT_EQ(opened, 1);
  // The backup folder must be there once the wipe has run, as it holds what the player had before.
  EXPECT_TRUE(std::filesystem::exists(LocalDataBackup::Folder(LocalDataBackup::kBeforeServerWipe)));
}

TEST_F(SocialPopupsTest, TheInvitationShowsPlusOneAndTheDefaultPictureUntilItsDownloadEnds) {
  dw::GameObject* panel = engine().Instantiate("InvitePanel", &canvas->transform());
  panel->SetActive(true);
  auto* handler = panel->GetComponent<InviteAcceptedPopUpHandler>();
  ASSERT_NE(handler, nullptr);
  GiftsRecievedData gift;
  gift.userID = 2001;
  gift.userName = "Cy";
  gift.avtar = AVTAR_ID::AVTAR_FB;
  gift.picUrl = "http://127.0.0.1:1/cy.png";
  gift.giftId = GiftsSentData::Gift_Return_Gift_Energies;
  gift.giftAutoId = 12;
  handler->SetData(gift);
  EXPECT_EQ(TextOf("Canvas/InvitePanel/Content/Reward/Amount"), "+1");
  EXPECT_EQ(TextOf("Canvas/InvitePanel/Content/Title"), "Invite Accepted");
  EXPECT_EQ(TextOf("Canvas/InvitePanel/Content/Collect/Label"), "Collect");
  auto* picture = Get<dw::Image>("Canvas/InvitePanel/Content/Picture");
  EXPECT_EQ(picture->sprite(), dw::Sprite(GameData::Instance()->DefaultProfileImage));
  // The backend double only records the download, so the default picture stays until the test
  // acts.
  EXPECT_EQ(Requests(VEXEL_HTTP_STATE::DOWNLOAD_FRIENDS_IMAGE), 1);
  // The test ends the download itself by calling the callback that SetData() has set up.
  handler->imageDownloadCallback->ImageDownloaded(dw::Sprite("cy-picture"));
  EXPECT_EQ(picture->sprite(), dw::Sprite("cy-picture"));
  // The picture is also kept under the friend's id and avatar, where other code can fetch it.
  EXPECT_EQ(GiftPlayerProfile::getInstance()->getProfileImage(2001, AVTAR_ID::AVTAR_FB), dw::Sprite("cy-picture"));
}

}  // namespace
}  // namespace social
