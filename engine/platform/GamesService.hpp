/*
 * An abstract interface without state: apart from IsSignedIn its calls return nothing, so a caller
 * learns no outcome from the call itself.
 */
#pragma once
#include <cstdint>
#include <string>

namespace dw {

// The platform games service (sign-in, achievements, leaderboards).
class GamesService {
 public:
  virtual ~GamesService() = default;
  virtual void SignIn() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignOut() = 0;
  virtual void UnlockAchievement(const std::string& id) = 0;
  virtual void ReportScore(const std::string& leaderboard, int64_t score) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard(const std::string& leaderboard) = 0;
};

}  // namespace dw
