#include "economy/RewardManager.hpp"

#include "online/HttpRequestHandler.hpp"

void RewardManager::Start() {
  if (rewardEngine) return;
  rewardEngine = std::make_shared<RewardEngine>();
  Singleton<HttpRequestHandler>::Instance()->addHttpRequest(VEXEL_HTTP_STATE::GET_VEXEL_CURRENT_TIME);
}

void RewardManager::checkReward(bool) {}
void RewardManager::showRewardMenu(int) {}

DISHWOLD_COMPONENT(RewardManager).field("CLEAR_DATA", &RewardManager::CLEAR_DATA);
