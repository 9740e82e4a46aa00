#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/Json.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
struct SocialLoginResult;
struct SocialGraphResult;
struct SocialShareResult;
}  // namespace dw

// The player's Facebook login: initialisation once the device is online,
// the restore of a stored identity, login, name and picture, log-out, and
// the invitation link with its two ways of sharing. One object lives for the
// whole run; a later copy removes itself.
class FacebookLoginScript : public dw::Component {
 public:
  // The one live object; empty until it is created.
  static inline dw::Ref<FacebookLoginScript> instance;
  static void ResetStatics() { instance.reset(); }

  // The saved profile picture, as downloaded.
  static constexpr const char* kPictureFile = "Images";
  // Preference keys of the identity; the token goes to protected storage only.
  static constexpr const char* kNameKey = "FB_UserName";
  static constexpr const char* kUrlKey = "FB_URL";
  static constexpr const char* kTokenKey = "FB_AccessToken";

  std::filesystem::path savePath;
  bool Inited = false;
  // The last connectivity check failed; a later press may start again.
  bool InitAgain = false;

  void Awake() override;
  // Pictures made from bytes go with each scene: the profile picture is made again.
  void Update() override;

  // Facebook's own logged-in state, asked at every call.
  static bool IsFBLogin();

  // Creation and start-up.
  virtual void StartFacebookInit();
  // Tells `action` whether the device can reach the network: one GET of the
  // probe address (network.probeUrl, with backend.timeoutSeconds), or the
  // device's reachability when no probe address is set.
  void checkInternetConnection(std::function<void(bool)> action);
  void CallFBInit();
  void OnInitComplete();
  void PlayerProfileLoad();

  // Login and identity.
  virtual void FBLogin(bool FacebookAutoLoginEnable);
  void CallFBLogin();
  void LoginCallback(const dw::SocialLoginResult& result);
  void callApiToGetName();
  void displayReceivedName(const dw::SocialGraphResult& result);
  void getProfilePicture();
  static void saveImage(const std::filesystem::path& path, const std::string& imageBytes);
  static std::optional<std::string> loadImage(const std::filesystem::path& path);

  // Log-out.
  virtual void CallFBLogout();
  virtual void OnFBLogOut();

  // Invitation link and sharing.
  virtual void appRequest();
  virtual void share();
  void shareLinkCallback(const dw::SocialShareResult& result);

  // The invitation data of the current player, its encoded form and the link.
  static dw::Json InvitationData();
  static std::string EncodedInvitation();
  static std::string InvitationLink(const std::string& encoded);

  // The largest picture accepted from a download.
  static constexpr uint64_t kMaxPictureBytes = uint64_t{4} << 20;
  static constexpr int kMaxPictureSide = 2048;

 private:
  // The picture download ended (saved or not): the login from the start popup is over.
  void LoginStepsEnded();
  // A sprite of the picture bytes; empty when they are no picture.
  std::string MakeSprite(const std::string& bytes, std::string* error);
  int pictures_ = 0;
  // The bytes behind GameData's profile sprite.
  std::string pictureBytes_;
};
