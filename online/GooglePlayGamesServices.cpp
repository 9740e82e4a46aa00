#include "online/GooglePlayGamesServices.hpp"

void GooglePlayGamesServices::AddCoins(int64_t score) {
  if (score > RichestChefScore) RichestChefScore = score;
}

DISHWOLD_COMPONENT(GooglePlayGamesServices);
