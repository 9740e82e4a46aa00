#include "online/GooglePlayGamesServices.hpp"

#include "core/Constant.hpp"
#include "engine/Registry.hpp"

void GooglePlayGamesServices::AddCoins(int64_t score) {
  if (score > RichestChefScore) RichestChefScore = score;
}

void GooglePlayGamesServices::addCustomerCount() {}
void GooglePlayGamesServices::CheckAreaAchievement() {}
void GooglePlayGamesServices::AddScoreToLeaderBoard() {}
bool GooglePlayGamesServices::IsSignIn() { return false; }
void GooglePlayGamesServices::SignIn() {}
void GooglePlayGamesServices::SignOut() {}
void GooglePlayGamesServices::ShowAchievements() {}
void GooglePlayGamesServices::ShowLeaderBoard() {}
void GooglePlayGamesServices::IncrementCustomerCount() {
  CustomerCount += 1;
  Constant::ServedCustomerCount += 1;
}

DISHWOLD_COMPONENT(GooglePlayGamesServices);
