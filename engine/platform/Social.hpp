#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dw {

struct SocialLoginResult {
  std::string error;       // set when the login failed
  bool cancelled = false;  // the player closed the login
};

struct SocialAccessToken {
  std::string userId;
  std::string token;  // a secret: never logged, kept only in protected storage
};

struct SocialGraphResult {
  std::string error;    // set when the request failed
  std::string rawText;  // the reply's JSON text
};

struct SocialShareContent {
  std::string link;
  std::string title;
  std::string caption;
  std::string description;
};

struct SocialShareResult {
  std::string error;
  bool cancelled = false;
  std::string postId;
};

// The social-network login. Callbacks run on the main thread, never inside
// the call that asked for them.
class SocialLogin {
 public:
  virtual ~SocialLogin() = default;
  virtual void Initialize(std::function<void()> onInitComplete,
                          std::function<void(bool shown)> onVisibility = {}) = 0;
  virtual bool IsInitialized() const = 0;
  // Asked fresh at every call.
  virtual bool IsLoggedIn() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const SocialLoginResult&)> done) = 0;
  virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
  // A request of the social network's graph ("me?fields=name").
  virtual void GraphRequest(const std::string& query, const std::string& method,
                            std::function<void(const SocialGraphResult&)> done) = 0;
  // The address of a user's profile picture.
  virtual std::string ProfilePictureUrl(const std::string& userId) const = 0;
  virtual void ShareLink(const SocialShareContent& content,
                         std::function<void(const SocialShareResult&)> done) = 0;
  virtual void LogOut() = 0;
  // The network's app events.
  virtual void ActivateApp() = 0;
  virtual void LogPurchase(double amount, const std::string& currency, const std::string& eventName) = 0;
};

}  // namespace dw
