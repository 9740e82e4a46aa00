#pragma once
#include <cstdint>

#include "core/Singleton.hpp"

// The platform games service; only the richest-chef score is kept, nothing is submitted.
class GooglePlayGamesServices : public Singleton<GooglePlayGamesServices> {
 public:
  // The highest lifetime coin total offered in this process.
  static inline int64_t RichestChefScore = 0;
  // Customers served in this process.
  static inline int CustomerCount = 0;
  static void ResetStatics() {
    RichestChefScore = 0;
    CustomerCount = 0;
  }

  virtual void AddCoins(int64_t score);
  // The reports made once per level result; the service keeps none of them.
  virtual void addCustomerCount();
  virtual void CheckAreaAchievement();
  virtual void AddScoreToLeaderBoard();
  // The service is never signed in; asking for it does nothing.
  virtual bool IsSignIn();
  virtual void SignIn();
  virtual void SignOut();
  // The service's own views of the achievements and the leaderboard.
  virtual void ShowAchievements();
  virtual void ShowLeaderBoard();
  // One more served customer, here and in the level's counters; nothing is sent.
  static void IncrementCustomerCount();
};
