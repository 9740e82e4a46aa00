/*
 * Carries the Facebook login from start-up to log-out and builds the invitation links. Start-up
 * checks the connection, initialises the social login and then either loads the saved name,
 * picture and token or logs in again. A login runs as a chain of callbacks: permissions, name
 * request, profile update, picture download. FbLoginPopUp::FacebookLoginPressed is cleared where
 * that chain stops. The picture's bytes are kept in memory and in a file, and the rest of the game
 * reaches the picture through a sprite name in GameData.
 */
#include "online/FacebookLoginScript.hpp"

#include <exception>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "core/StringConstant.hpp"
#include "core/ZipUtil.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/JsonRead.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Http.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/render/RenderModule.hpp"
#include "online/FbLoginPopUp.hpp"
#include "online/GiftPlayerProfile.hpp"
#include "online/HttpRequestHandler.hpp"
#include "online/PlayerProfile.hpp"
#include "online/SettingManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace fs = std::filesystem;

namespace {

dw::PlatformModule& Platform() { return dw::Engine::Current().Module<dw::PlatformModule>(); }
dw::SocialLogin& Social() { return Platform().social(); }

// Every operation but the routines and the file helpers keeps its failures to the log.
template <class F>
void Guarded(F&& f) {
  // Guarded calls may nest: an inner failure is logged there and the outer one carries on without
  // seeing it. FBLogin, for example, does not learn that CallFBLogin failed.
  try {
    f();
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
  }
}

std::string UserIdOfToken() {
  std::optional<dw::SocialAccessToken> token = Social().CurrentAccessToken();
  // A missing token is thrown, not returned as an empty id, so getProfilePicture reaches its catch
  // block and ends the login steps there.
  if (!token) throw std::runtime_error("the social login has no access token");
  return token->userId;
}

}  // namespace

void FacebookLoginScript::Awake() {
  savePath = engine().dataDir() / kPictureFile;
  // The first component stays for the whole run and survives scene loads; a later one destroys its
  // own object and leaves the instance untouched.
  if (instance && instance.get() != this) {
    engine().Destroy(&gameObject());
    return;
  }
  instance = this;
  engine().DontDestroyOnLoad(&gameObject());
}

void FacebookLoginScript::Update() {
  if (pictureBytes_.empty()) return;
  const std::string& sprite = GameData::Instance()->facebookProfileSprite;
  if (sprite.empty()) return;
  dw::SpriteLibrary& sprites = engine().Module<dw::RenderModule>().sprites();
  // If the sprite library no longer knows the profile picture, it is added again under the same
  // name from the bytes kept in memory. The name held in GameData therefore stays usable without a
  // new download.
  if (!sprites.Get(sprite).found) sprites.AddPicture(sprite, pictureBytes_, kMaxPictureSide);
}

bool FacebookLoginScript::IsFBLogin() { return Social().IsLoggedIn(); }

// ------------------------------------------------------------------ start-up

void FacebookLoginScript::StartFacebookInit() {
  // The answer can come after this component is gone, so the callback holds a Ref and tests it
  // before use. The other callbacks in this class do the same.
  dw::Ref<FacebookLoginScript> self = this;
  checkInternetConnection([self](bool connected) {
    if (!self) return;
    if (connected) {
      self->InitAgain = false;
      self->CallFBInit();
    } else {
      // Nothing is initialised without a connection. InitAgain stays true until a later check
      // finds one.
      self->InitAgain = true;
    }
  });
}

void FacebookLoginScript::checkInternetConnection(std::function<void(bool)> action) {
  dw::PlatformModule& platform = Platform();
  const std::string probe = platform.settings().GetString("network.probeUrl");
  if (probe.empty()) {
    // No probe address: the device's own reachability, told at the next frame as a reply would be.
    const bool reachable = platform.device().IsNetworkReachable();
    platform.engine().mainThread().Post([action = std::move(action), reachable] { action(reachable); });
    return;
  }
  dw::HttpRequest get = dw::HttpRequest::Get(probe);
  get.timeoutSeconds = platform.settings().GetDouble("backend.timeoutSeconds", 15);
  get.maxResponseBytes = 1u << 20;
  platform.http().Send(std::move(get), [action = std::move(action)](const dw::HttpResponse& r) {
    // Any reply counts as connected, even one with an error status, since it shows that the
    // network was reached. Only a network error means no connection.
    action(!r.networkError());
  });
}

void FacebookLoginScript::CallFBInit() {
  Guarded([&] {
    dw::Log::Info("FB.Init Called");
    dw::Ref<FacebookLoginScript> self = this;
    Social().Initialize([self] {
      if (self) self->OnInitComplete();
    }, [](bool) {});
  });
}

void FacebookLoginScript::OnInitComplete() {
  Guarded([&] {
    const bool loggedIn = IsFBLogin();
    dw::Log::Info(std::string("FB.Init completed: Is user logged in? ") + (loggedIn ? "True" : "False"));
    Inited = true;
    Social().ActivateApp();
    // Three cases: a live login loads what was saved, a profile in mode "FB" without a login logs
    // in again, and any other mode is left alone. The second case calls CallFBLogin directly, with
    // the automatic game start switched off.
    if (loggedIn) {
      PlayerProfileLoad();
    } else if (PlayerProfile::getInstance()->mode == "FB") {
      dw::Log::Info(std::string("OnInitComplete") + (loggedIn ? "True" : "False"));
      GameData::FacebookAutoGameStartEnable = false;
      CallFBLogin();
    }
  });
}

void FacebookLoginScript::PlayerProfileLoad() {
  Guarded([&] {
    dw::Log::Info("Profile sprite Loading ");
    GameData* game = GameData::Instance();
    // Picture, name, address and token are restored independently. Whatever is missing leaves the
    // value in GameData as it was.
    if (std::optional<std::string> bytes = loadImage(savePath)) {
      std::string error;
      const std::string sprite = MakeSprite(*bytes, &error);
      if (!sprite.empty()) {
        dw::Log::Info("Profile sprite Loaded-------- " + sprite);
        game->facebookProfileSprite = sprite;
        // The bytes are kept only after MakeSprite has accepted them, because Update later hands
        // them to the sprite library again.
        pictureBytes_ = *bytes;
      } else {
        dw::Log::Warning("The saved profile picture is no picture: " + error);
      }
    }
    if (dw::PlayerPrefs::HasKey(kNameKey)) game->facebookProfileName = dw::PlayerPrefs::GetString(kNameKey);
    if (dw::PlayerPrefs::HasKey(kUrlKey)) game->picUrl = dw::PlayerPrefs::GetString(kUrlKey);
    if (std::optional<std::string> token = Platform().protectedStorage().Get(kTokenKey)) game->accessToken = *token;
  });
}

// ------------------------------------------------------------------ login

void FacebookLoginScript::FBLogin(bool FacebookAutoLoginEnable) {
  Guarded([&] {
    GameData::FacebookAutoGameStartEnable = FacebookAutoLoginEnable;
    CallFBLogin();
  });
}

void FacebookLoginScript::CallFBLogin() {
  Guarded([&] {
    dw::Ref<FacebookLoginScript> self = this;
    Social().LogInWithReadPermissions({"public_profile", "email"}, [self](const dw::SocialLoginResult& r) {
      if (self) self->LoginCallback(r);
    });
  });
}

void FacebookLoginScript::LoginCallback(const dw::SocialLoginResult& result) {
  Guarded([&] {
    if (!result.error.empty()) {
      FbLoginPopUp::FacebookLoginPressed = false;
      CustomAnalytics::Instance()->FacebookLoginFailed();
    } else if (!result.cancelled && IsFBLogin()) {
      // FacebookLoginPressed stays set here: the name and picture requests still have to run, and
      // LoginStepsEnded clears it after them.
      callApiToGetName();
      CustomAnalytics::Instance()->FacebookLoginSucess();
    } else {
      // This branch also takes a result with neither an error nor a cancel while the social login
      // still reports no login; it is recorded as a cancel.
      FbLoginPopUp::FacebookLoginPressed = false;
      CustomAnalytics::Instance()->FacebookLoginCancel();
    }
  });
}

void FacebookLoginScript::callApiToGetName() {
  Guarded([&] {
    dw::Ref<FacebookLoginScript> self = this;
    Social().GraphRequest("me?fields=name", "GET", [self](const dw::SocialGraphResult& r) {
      if (self) self->displayReceivedName(r);
    });
  });
}

void FacebookLoginScript::displayReceivedName(const dw::SocialGraphResult& result) {
  // Guarded swallows the exceptions thrown below, so this flag tells whether the picture step was
  // reached. Once it is true, ending the login is left to getProfilePicture; otherwise it ends
  // after the block.
  bool linked = false;
  Guarded([&] {
    if (!result.error.empty()) throw std::runtime_error("the name request failed: " + result.error);
    const dw::Json reply = dw::json::Parse(result.rawText);
    if (!reply.is_object() || !reply.contains("name") || !reply["name"].is_string())
      throw std::runtime_error("the name reply holds no name");
    GameData* game = GameData::Instance();
    game->facebookProfileName = reply["name"].get<std::string>();
    dw::PlayerPrefs::SetString(kNameKey, game->facebookProfileName);
    dw::Log::Info("displayReceivedName");
    std::optional<dw::SocialAccessToken> token = Social().CurrentAccessToken();
    // The token is checked before the profile is touched. Without one, mode and fbid keep their
    // old values, though the name has already been stored.
    if (!token) throw std::runtime_error("the social login has no access token");
    PlayerProfile* profile = PlayerProfile::getInstance();
    profile->mode = "FB";
    profile->fbid = token->userId;
    game->accessToken = token->token;
    // The token goes to protected storage, while name and address go to the preferences. A failed
    // write is only logged: the copy in GameData serves this run, but PlayerProfileLoad cannot
    // count on finding the token at the next start.
    if (!Platform().protectedStorage().Set(kTokenKey, token->token))
      dw::Log::Warning("The access token could not be kept in protected storage");
    dw::Log::Info("displayReceivedName");
    Singleton<HttpRequestHandler>::Instance()->addHttpRequest(VEXEL_HTTP_STATE::UPDATE_PROFILE_FBID);
    linked = true;
    getProfilePicture();
  });
  // A name reply that came to nothing ends the login here.
  if (!linked) LoginStepsEnded();
}

void FacebookLoginScript::getProfilePicture() {
  dw::Log::Info("Profile sprite Loading ");
  std::string url;
  // Guarded would not do here, because a failure must also end the login steps and skip the
  // download.
  try {
    url = Social().ProfilePictureUrl(UserIdOfToken());
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
    LoginStepsEnded();
    return;
  }
  // The address is stored before the download, so it remains available for invitations even when
  // the picture itself fails.
  GameData::Instance()->picUrl = url;
  dw::PlayerPrefs::SetString(kUrlKey, url);

  dw::HttpRequest get = dw::HttpRequest::Get(url);
  get.timeoutSeconds = Platform().settings().GetDouble("backend.timeoutSeconds", 15);
  // loadImage uses the same cap, so a picture accepted here is not too large to be read back at
  // the next start.
  get.maxResponseBytes = kMaxPictureBytes;
  // The address comes from the social login itself; on the desktop it is a content file.
  get.allowFile = url.rfind("file://", 0) == 0;
  dw::Ref<FacebookLoginScript> self = this;
  Platform().http().Send(std::move(get), [self](const dw::HttpResponse& r) {
    if (!self) return;
    if (!r.ok()) {
      dw::Log::Warning("Profile picture not downloaded: " +
                       (r.networkError() ? r.errorText : "status " + std::to_string(r.status)));
    } else {
      // Only a picture replaces the saved one: a failed or garbled download keeps file and sprite.
      std::string error;
      const std::string sprite = self->MakeSprite(r.body, &error);
      if (sprite.empty()) {
        dw::Log::Warning("Profile picture not taken: " + error);
      } else {
        saveImage(self->savePath, r.body);
        self->pictureBytes_ = r.body;
        dw::Log::Info("Profile sprite Loaded-------- " + sprite);
        GameData::Instance()->facebookProfileSprite = sprite;
        SettingManager::ResetFaceBook = false;
      }
    }
    // Reached after a failed download, a refused picture and a success alike, so a missing picture
    // does not leave the login pending.
    self->LoginStepsEnded();
  });
}

void FacebookLoginScript::LoginStepsEnded() { FbLoginPopUp::FacebookLoginPressed = false; }

std::string FacebookLoginScript::MakeSprite(const std::string& bytes, std::string* error) {
  // Each attempt takes a new number, so a new picture never replaces one under a name still in
  // use. With pictures_ at 1 the next name ends in 2, and a refused picture uses up its number
  // too.
  const std::string name = "download/facebook-profile-" + std::to_string(++pictures_);
  if (!engine().Module<dw::RenderModule>().sprites().AddPicture(name, bytes, kMaxPictureSide, error)) return {};
  return name;
}

void FacebookLoginScript::saveImage(const fs::path& path, const std::string& imageBytes) {
  try {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // The old file is emptied first, so a shorter picture leaves no tail of the previous one
    // behind.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(imageBytes.data(), static_cast<std::streamsize>(imageBytes.size()));
  } catch (...) {
    // A picture that cannot be written is fetched again at the next login.
  }
}

std::optional<std::string> FacebookLoginScript::loadImage(const fs::path& path) {
  std::error_code ec;
  // savePath is filled in Awake, which must have run before a saved picture can be found; an empty
  // path simply reads as no picture.
  if (path.empty() || !fs::exists(path.parent_path(), ec) || !fs::exists(path, ec)) return std::nullopt;
  std::string error;
  std::optional<std::string> bytes = dw::ReadFileBytes(path, &error, kMaxPictureBytes);
  if (!bytes) return std::nullopt;
  return bytes;
}

// ------------------------------------------------------------------ log-out

void FacebookLoginScript::CallFBLogout() {
  // This ends the social session only. The profile keeps mode "FB" until OnFBLogOut runs.
  Guarded([&] { Social().LogOut(); });
}

void FacebookLoginScript::OnFBLogOut() {
  Guarded([&] {
    PlayerProfile* profile = PlayerProfile::getInstance();
    // The mode must leave "FB" and be saved, or OnInitComplete would take the player for a
    // Facebook user without a login and start one at the next start-up.
    profile->mode = "Guest";
    profile->saveData();
  });
}

// ------------------------------------------------------------------ invitation link and sharing

dw::Json FacebookLoginScript::InvitationData() {
  const PlayerProfile& profile = *PlayerProfile::getInstance();
  const GameData& game = *GameData::Instance();
  dw::Json data = dw::Json::object();
  data["type"] = FBInvitationData::Type_App_Invite;
  data["userId"] = profile.userid;
  data["avtar"] = static_cast<int>(AVTAR_ID::AVTAR_FB);
  // Empty values are left out entirely, so a reader must expect fb_id, picUrl and name to be
  // absent. The type, userId and avtar keys are written in each invitation.
  if (!profile.fbid.empty()) data["fb_id"] = profile.fbid;
  if (!game.picUrl.empty()) data["picUrl"] = game.picUrl;
  if (!game.facebookProfileName.empty()) data["name"] = game.facebookProfileName;
  return data;
}

std::string FacebookLoginScript::EncodedInvitation() { return ZipUtil::CompressToString(InvitationData().dump()); }

std::string FacebookLoginScript::InvitationLink(const std::string& encoded) {
  dw::PlatformModule& platform = Platform();
  const std::string domain = platform.settings().GetString("social.linkDomain");
  const std::string package = platform.settings().GetString("store.packageId");
  // The encoded invitation goes in as it is (it may hold "+", "/" and "=").
  return "https://" + domain + "/?link=https://" + domain + "/naxz/?InvitedBy=" + encoded + "&DevId=" +
         FBInvitationData::Type_App_Invite + "&apn=" + package + "&amv=0";
}

void FacebookLoginScript::appRequest() {
  Guarded([&] {
    const std::string link = InvitationLink(EncodedInvitation());
    dw::Log::Info("Long dynamic link " + link);
    dw::SocialShareContent content;
    content.link = link;
    content.title = StringConstant::SHARE_TITLE;
    content.caption = StringConstant::SHARE_TITLE;
    content.description = StringConstant::SHARE_MSG;
    dw::Ref<FacebookLoginScript> self = this;
    // The link goes through the social login, which reports back, so the sent invitation is
    // counted in shareLinkCallback and not here.
    Social().ShareLink(content, [self](const dw::SocialShareResult& r) {
      if (self) self->shareLinkCallback(r);
    });
  });
}

void FacebookLoginScript::share() {
  Guarded([&] {
    const std::string encoded = EncodedInvitation();
    dw::Log::Info("ssss " + encoded);
    const std::string link = InvitationLink(encoded);
    dw::Log::Info("Long dynamic link " + link);
    dw::Log::Info("uri " + link);
    dw::Log::Info("uri is fileFalse");
    Platform().device().Share(StringConstant::SHARE_TITLE, StringConstant::SHARE_MSG + "\n" + link);
    // The device's share call gives no result that is used here, so the invitation counts as sent
    // as soon as the call returns, even if the player then backs out.
    CustomAnalytics::Instance()->FriendInviteSent();
  });
}

void FacebookLoginScript::shareLinkCallback(const dw::SocialShareResult& result) {
  Guarded([&] {
    // A cancel is tested before the error and leaves no trace, neither an event nor a log line.
    if (result.cancelled) return;
    if (result.error.empty()) {
      CustomAnalytics::Instance()->FriendInviteSent();
      dw::Json data = dw::Json::object();
      data["postId"] = result.postId;
      dw::Log::Info("shareLinkCallback :" + data.dump());
    } else {
      dw::Log::Info("App request Error");
    }
  });
}

DISHWOLD_COMPONENT(FacebookLoginScript)
    .method("StartFacebookInit", &FacebookLoginScript::StartFacebookInit)
    .method("CallFBLogout", &FacebookLoginScript::CallFBLogout)
    .method("OnFBLogOut", &FacebookLoginScript::OnFBLogOut)
    .method("appRequest", &FacebookLoginScript::appRequest)
    .method("share", &FacebookLoginScript::share);
