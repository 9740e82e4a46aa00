/*
 * Runs the social login from start to log-out against scripted doubles for the login, the graph,
 * HTTP and storage. Start() places the login object and the save facade, then steps three frames,
 * so stored values and the network state must be set before it. Replies for a login must be
 * scripted before FBLogin is called, and frames stepped afterwards let the name, picture and link
 * steps run. Results are read from GameData, PlayerProfile, the preferences, the protected
 * storage, the picture file and the journal of events.
 */
#include <gtest/gtest.h>

#include "SocialFixture.hpp"
#include "engine/render/RenderModule.hpp"

namespace social {
namespace {

class SocialLoginTest : public SocialFixture {};

TEST_F(SocialLoginTest, ASecondObjectRemovesItselfAndTheFirstKeepsItsState) {
  dw::Ref<FacebookLoginScript> first = Start();
  ASSERT_TRUE(first->Inited);
  Place<FacebookLoginScript>("FacebookLoginScript (copy)");
  // The copy is looked for only after a frame has run, which gives its removal time to take
  // effect.
  Step();
  EXPECT_EQ(FacebookLoginScript::instance.get(), first.get());
  EXPECT_TRUE(first->Inited);
  EXPECT_EQ(Find("FacebookLoginScript (copy)"), nullptr);
}

TEST_F(SocialLoginTest, AStartLoggedInRestoresTheStoredIdentityWithoutALink) {
  // The identity lives in three places: name and picture address in the preferences, the token in
  // protected storage and the picture in a file. All are filled before Start(), which is when they
  // are read back.
  dw::PlayerPrefs::SetString(FacebookLoginScript::kNameKey, "Ann Baker");
  dw::PlayerPrefs::SetString(FacebookLoginScript::kUrlKey, PictureUrl());
  platform->protectedStorage->values[FacebookLoginScript::kTokenKey] = "stored-token";
  WriteBytes(Images(), TinyPng());
  fb().loggedIn = true;
  Start();
  GameData* game = GameData::Instance();
  EXPECT_EQ(game->facebookProfileName, "Ann Baker");
  EXPECT_EQ(game->picUrl, PictureUrl());
  EXPECT_EQ(game->accessToken, "stored-token");
  ASSERT_FALSE(game->facebookProfileSprite.empty());
  EXPECT_TRUE(engine().Module<dw::RenderModule>().sprites().Get(game->facebookProfileSprite).found);
  // A restored identity sends no link request and opens no login dialog.
  EXPECT_EQ(Requests(VEXEL_HTTP_STATE::UPDATE_PROFILE_FBID), 0);
  EXPECT_FALSE(platform->calls.Has("Social.LogIn"));
}

TEST_F(SocialLoginTest, AStartInModeFbButLoggedOutOpensTheLoginByItself) {
  PlayerProfile::getInstance()->mode = "FB";
  GameData::FacebookAutoGameStartEnable = true;
  // The long delay keeps the cancel from arriving during the frames that Start() steps, so the
  // checks see a login that is still open.
  fb().logins.push_back({.kind = dwtest::FakeSocial::LoginScript::Kind::Cancel, .delay = 5});
  Start();
  EXPECT_TRUE(platform->calls.Has("Social.LogIn(public_profile,email)"));
  EXPECT_FALSE(GameData::FacebookAutoGameStartEnable);
}

TEST_F(SocialLoginTest, AnUnreachableStartLeavesFacebookUninitialisedForARetry) {
  // Set before Start(), since the login looks at the network while it starts.
  platform->device->reachable = false;
  dw::Ref<FacebookLoginScript> login = Start();
  EXPECT_TRUE(login->InitAgain);
  EXPECT_FALSE(login->Inited);
  EXPECT_FALSE(FacebookLoginScript::IsFBLogin());
  EXPECT_FALSE(platform->calls.Has("Social.Initialize"));
  // Once the network is back a new start initialises.
  platform->device->reachable = true;
  // The retry is an explicit call; InitAgain drops and Inited rises only after it has run.
  login->StartFacebookInit();
  StepFrames(2);
  EXPECT_FALSE(login->InitAgain);
  EXPECT_TRUE(login->Inited);
}

TEST_F(SocialLoginTest, ALoginLinksOnceDownloadsOnePictureAndKeepsTheTokenSecret) {
  dw::Ref<FacebookLoginScript> login = Start();
  ScriptLogin();
  FbLoginPopUp::FacebookLoginPressed = true;
  login->FBLogin(true);
  StepFrames(4);
  GameData* game = GameData::Instance();
  const PlayerProfile& profile = *PlayerProfile::getInstance();
  // The journal counts each request, so 1 rules out a missing link as well as a doubled one.
  EXPECT_EQ(Requests(VEXEL_HTTP_STATE::UPDATE_PROFILE_FBID), 1);
  // The picture is the only plain HTTP request, since the link goes through the backend double.
  ASSERT_EQ(http().requests.size(), 1u);
  EXPECT_TRUE(http().requests[0].url.ends_with("/picture?type=large")) << http().requests[0].url;
  EXPECT_EQ(game->picUrl, PictureUrl());
  EXPECT_EQ(dw::PlayerPrefs::GetString(FacebookLoginScript::kUrlKey), PictureUrl());
  EXPECT_EQ(game->facebookProfileName, "Ann Baker");
  EXPECT_EQ(dw::PlayerPrefs::GetString(FacebookLoginScript::kNameKey), "Ann Baker");
  EXPECT_EQ(profile.mode, "FB");
  EXPECT_EQ(profile.fbid, "1001");
  EXPECT_EQ(game->accessToken, "test-token");
  EXPECT_EQ(platform->protectedStorage->values[FacebookLoginScript::kTokenKey], "test-token");
  // The token belongs in protected storage alone; a copy in the preferences would be a leak.
  EXPECT_FALSE(dw::PlayerPrefs::HasKey(FacebookLoginScript::kTokenKey));
  EXPECT_FALSE(log().Contains("test-token")) << "the token is never logged";
  EXPECT_EQ(ReadBytes(Images()), TinyPng());
  EXPECT_FALSE(game->facebookProfileSprite.empty());
  EXPECT_TRUE(Journaled("LoginSucess"));
  EXPECT_FALSE(FbLoginPopUp::FacebookLoginPressed) << "the login's steps are over";
  // The backend double records the link but never answers it, so the flag that the reply would
  // clear is still set.
  EXPECT_TRUE(GameData::FacebookAutoGameStartEnable) << "left to the link's reply";
}

TEST_F(SocialLoginTest, AnErrorOrACancelClearsThePopupsFlagAndSendsItsEvent) {
  using K = dwtest::FakeSocial::LoginScript::Kind;
  const struct {
    K kind;
    const char* event;
  } cases[] = {{K::Error, "LoginFailed"}, {K::Cancel, "LoginCancel"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    Restart();
    // Requests() and Journaled() scan the whole journal, so entries of the case before would count
    // for this one.
    journal.clear();
    dw::Ref<FacebookLoginScript> login = Start();
    fb().logins.push_back({.kind = c.kind});
    FbLoginPopUp::FacebookLoginPressed = true;
    login->FBLogin(true);
    StepFrames(2);
    EXPECT_FALSE(FbLoginPopUp::FacebookLoginPressed);
    EXPECT_TRUE(Journaled(c.event));
    // A login that did not succeed must leave the profile in guest mode and send no link.
    EXPECT_EQ(PlayerProfile::getInstance()->mode, "Guest");
    EXPECT_EQ(Requests(VEXEL_HTTP_STATE::UPDATE_PROFILE_FBID), 0);
  }
}

TEST_F(SocialLoginTest, ANameReplyWithoutANameEndsTheLoginWithoutALink) {
  dw::Ref<FacebookLoginScript> login = Start();
  fb().logins.push_back({});
  // The reply is valid JSON, so it is the missing "name" that raises the logged exception. The
  // login must still end and clear the popup's flag, or Play would stay blocked.
  fb().graph["me?fields=name"] = dw::SocialGraphResult{"", R"({"id": "1001"})"};
  FbLoginPopUp::FacebookLoginPressed = true;
  login->FBLogin(true);
  StepFrames(3);
  EXPECT_TRUE(log().Contains("Caught Exception :"));
  EXPECT_EQ(Requests(VEXEL_HTTP_STATE::UPDATE_PROFILE_FBID), 0);
  EXPECT_EQ(PlayerProfile::getInstance()->mode, "Guest");
  EXPECT_FALSE(FbLoginPopUp::FacebookLoginPressed) << "Play works again";
}

TEST_F(SocialLoginTest, APictureReplyThatIsNoPictureKeepsTheSavedOne) {
  // Each case fails for its own reason. The 404 carries a real picture, so the status alone has to
  // reject it; the garbage comes with status 200, so its bytes have to. The last two are failures
  // of the transfer itself.
  const struct {
    const char* what;
    dw::HttpResponse reply;
  } cases[] = {
      {"a 404", dwtest::FakeHttp::Status(404, TinyPng())},
      {"garbage", dwtest::FakeHttp::Status(200, "<html>not a picture</html>")},
      {"too big", dwtest::FakeHttp::Failure(dw::HttpError::TooLarge, "reply over the limit")},
      {"no network", dwtest::FakeHttp::Failure(dw::HttpError::Connect, "refused")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    journal.clear();
    // Plain text will do as the saved picture here, because only its bytes are compared
    // afterwards.
    WriteBytes(Images(), "the saved picture");
    dw::Ref<FacebookLoginScript> login = Start();
    // Set after Start(), which creates the GameData object; a failed download must leave this
    // sprite name alone.
    GameData::Instance()->facebookProfileSprite = "earlier";
    fb().logins.push_back({});
    fb().graph["me?fields=name"] = dw::SocialGraphResult{"", R"({"name": "Ann"})"};
    http().Reply("GET", PictureUrl(), {c.reply});
    FbLoginPopUp::FacebookLoginPressed = true;
    login->FBLogin(true);
    StepFrames(4);
    EXPECT_EQ(ReadBytes(Images()), "the saved picture");
    EXPECT_EQ(GameData::Instance()->facebookProfileSprite, "earlier");
    EXPECT_FALSE(FbLoginPopUp::FacebookLoginPressed);
  }
}

TEST_F(SocialLoginTest, ALogOutKeepsTheStoredIdentityAndWritesModeGuest) {
  dw::Ref<FacebookLoginScript> login = Start();
  ScriptLogin();
  login->FBLogin(true);
  StepFrames(4);
  ASSERT_TRUE(FacebookLoginScript::IsFBLogin());
  // The test makes both log-out calls itself, in this order, before it looks at what is left.
  login->CallFBLogout();
  login->OnFBLogOut();
  EXPECT_FALSE(FacebookLoginScript::IsFBLogin());
  EXPECT_EQ(dw::PlayerPrefs::GetString(FacebookLoginScript::kNameKey), "Ann Baker");
  EXPECT_EQ(dw::PlayerPrefs::GetString(FacebookLoginScript::kUrlKey), PictureUrl());
  EXPECT_EQ(platform->protectedStorage->values[FacebookLoginScript::kTokenKey], "test-token");
  EXPECT_EQ(ReadBytes(Images()), TinyPng());
  // The profile file as the next run reads it.
  PlayerProfile::getInstance()->mode = "FB";
  PlayerProfile::ResetStatics();
  EXPECT_EQ(PlayerProfile::getInstance()->mode, "Guest");
  EXPECT_EQ(PlayerProfile::getInstance()->fbid, "1001");
}

}  // namespace
}  // namespace social
