#include "online/GooglePlayGamesServices.hpp"

void GooglePlayGamesServices::AddCoins(int64_t score) {
  if (score > RichestChefScore) RichestChefScore = score;
}

void GooglePlayGamesServices::addCustomerCount() {}
void GooglePlayGamesServices::CheckAreaAchievement() {}
void GooglePlayGamesServices::AddScoreToLeaderBoard() {}

DISHWOLD_COMPONENT(GooglePlayGamesServices);
