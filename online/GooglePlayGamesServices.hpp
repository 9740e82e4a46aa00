#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Singleton.hpp"

// Process-wide state of the games service front.
struct GooglePlayGamesServicesState {
  std::array<bool, 12> isAchievemntAcquiry{};
  std::array<bool, 12> isAchievemnt_CompleteOffline{};
  bool isOfflineCheck = false;
  int64_t CustomerCount = 0;
  int64_t RichestChefScore = 0;
};

// The platform games service. No call reaches a service: the player is never
// signed in and nothing is reported or shown. What is kept are two counters
// in memory: the customers served in this process and the richest-chef
// score (the highest lifetime coin total offered).
class GooglePlayGamesServices : public Singleton<GooglePlayGamesServices> {
  static inline GooglePlayGamesServicesState s_;

 public:
  // Achievement ids, indexes into the achievement flags.
  static constexpr int Serve_10_Customers = 0;
  static constexpr int Serve_50_Customers = 1;
  static constexpr int Serve_100_Customers = 2;
  static constexpr int Serve_500_Customers = 3;
  static constexpr int Serve_750_Customers = 4;
  static constexpr int Serve_1000_Customers = 5;
  static constexpr int BeachCafeWin = 6;
  static constexpr int PizorellaWin = 7;
  static constexpr int SealoungeWin = 8;
  static constexpr int BeachCafeAllStarWin = 9;
  static constexpr int PizorellaAllStarWin = 10;
  static constexpr int SealoungeAllStarWin = 11;
  static constexpr int TotalAchievemnt = 12;

  static constexpr const char* STORAGE_NAME = "AchievemntAcquire";
  static constexpr const char* STORAGE_NAME_OFFLINE = "AchievemntAcquire_Offline";
  static constexpr const char* CustomerCountStorage = "Customer_Count";
  static constexpr const char* RichestChefStorage = "RichestChefScore";

  static inline std::array<bool, 12>& isAchievemntAcquiry = s_.isAchievemntAcquiry;
  static inline std::array<bool, 12>& isAchievemnt_CompleteOffline = s_.isAchievemnt_CompleteOffline;
  static inline bool& isOfflineCheck = s_.isOfflineCheck;
  // Customers served in this process.
  static inline int64_t& CustomerCount = s_.CustomerCount;
  // The highest lifetime coin total offered in this process.
  static inline int64_t& RichestChefScore = s_.RichestChefScore;
  static void ResetStatics() { s_ = GooglePlayGamesServicesState{}; }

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
  static void ShowAchievementsUI() {}
  static void ShowLeaderboardUI() {}
  static void ShowSpecificLeaderboardUI(const std::string&) {}
  static void UnlockAchievement(int) {}
  static void addNewAchievement(int) {}
  static void checkOfflineAchivement() {}
  static void loadRms() {}
  // Whether an achievement was obtained; false for an id outside 0 to 11.
  static bool isAchievmentGetAlradey(int ID);
  // One more served customer, here and in the level's counters; nothing is sent.
  static void IncrementCustomerCount();

  // Stored in the preferences; nothing reads them back.
  static void saveCustomerCount();
  static void saveRichestChefScore();
  static void saveOnlineRms();
  static void saveOfflineRms();
};
