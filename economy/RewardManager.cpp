/*
 * Runs the daily login bonus from the amounts in a table to the payment. checkReward lets the
 * shared RewardEngine count the login, showReward keeps the day it is given, and showRewardMenu
 * turns a day into the offer in presentDay and opens the panel. CollectReward pays that offer and
 * clears it. The engine is static and is made by whichever of Start and checkReward needs it
 * first.
 */
#include "economy/RewardManager.hpp"

#include <algorithm>

#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "map/GameManager.hpp"
#include "online/HttpRequestHandler.hpp"
#include "telemetry/CustomAnalytics.hpp"

std::vector<int> RewardManager::Load(dw::Content& content) {
  auto fail = [](const std::string& where, const std::string& message) {
    throw dw::ContentError(std::string(kTable) + ": " + where + ": " + message);
  };
  std::shared_ptr<const dw::Json> file = content.ReadJson(kTable);
  const dw::Json& top = *file;
  if (!top.is_object() || top.size() != 1 || !top.contains("RewardsDaily") || !top["RewardsDaily"].is_array())
    fail("(top)", "expected an object with the one list RewardsDaily");
  const dw::Json& list = top["RewardsDaily"];
  // Days are capped at 6 when shown, so the table needs exactly one amount for each day up to
  // there.
  if (list.size() != 6) fail("RewardsDaily", "expected 6 amounts, found " + std::to_string(list.size()));
  std::vector<int> amounts;
  for (size_t i = 0; i < list.size(); ++i) {
    const dw::Json& v = list[i];
    if (!v.is_number_integer() || v.get<int64_t>() < 1 || v.get<int64_t>() > 1000000)
      fail("RewardsDaily[" + std::to_string(i) + "]", v.dump() + " is not a coin amount from 1 to 1000000");
    amounts.push_back(v.get<int>());
  }
  return amounts;
}

void RewardManager::Awake() {
  dw::Content& content = engine().content();
  if (!content.Exists(kTable)) {
    dw::Log::Warning(std::string("Daily bonus amounts not loaded: no ") + kTable);
    return;
  }
  // A faulty table is logged and the list stays as it was; when that is empty, AmountOf gives 0
  // for every day.
  try {
    RewardsDaily = Load(content);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Daily bonus amounts not loaded: ") + e.what());
  }
}

void RewardManager::Start() {
  if (rewardEngine) return;
  rewardEngine = std::make_shared<RewardEngine>();
  Singleton<HttpRequestHandler>::Instance()->addHttpRequest(VEXEL_HTTP_STATE::GET_VEXEL_CURRENT_TIME);
}

void RewardManager::Update() {
  // The request waits until the counted day is 1, then is cleared before the menu opens so that it
  // opens once.
  if (!ShowFirstReward || rewardDay != 1) return;
  ShowFirstReward = false;
  showRewardMenu(1);
}

void RewardManager::checkReward(bool store) {
  // This can run before Start has made the engine.
  if (!rewardEngine) rewardEngine = std::make_shared<RewardEngine>();
  rewardEngine->checkReward(this, store);
}

void RewardManager::showReward(int day) {
  dw::Log::Info("Show Day = " + std::to_string(day));
  rewardDay = day;
}

void RewardManager::nothingRetured() {}

void RewardManager::showRewardMenu(int day) {
  // Day 9 is offered as day 6, whose amount serves every later day.
  presentDay = std::min(day, 6);
  if (GameManager* map = GameManager::Instance.get()) map->OpenDailyBounsPanel();
}

int RewardManager::AmountOf(int day) const {
  // Days count from 1 and the list from 0, so day 3 reads entry 2. Day 0 or 7 gives 0.
  if (day < 1 || static_cast<size_t>(day) > RewardsDaily.size()) return 0;
  return RewardsDaily[static_cast<size_t>(day - 1)];
}

void RewardManager::CollectReward(dw::Transform* source) {
  // A second claim finds -1 and pays nothing.
  if (presentDay == -1) return;
  // The offer is cleared after the amount is worked out from it; 200 coins become 400 with
  // REWARD_2X set.
  const int amount = AmountOf(presentDay) * (REWARD_2X ? 2 : 1);
  presentDay = -1;
  GameData* game = GameData::Instance();
  game->AddCoins(amount);
  game->saveData();
  // The coins are already saved, so a missing effect object costs only the animation. Without a
  // source the flight starts from this object.
  if (GameHudEffect* flights = GameHudEffect::Insatnce.get())
    flights->ShowEffect(source ? source : &transform(), EFFECT_TYPE::COINS, amount, DIR_TYPE::Y_DIR);
  CustomAnalytics::Instance()->logSourceEvent(CustomAnalytics::Coins_Key, amount, "DailyBonus");
}

void RewardManager::EffectOver() { GameData::Instance()->saveData(); }

DISHWOLD_COMPONENT(RewardManager).field("CLEAR_DATA", &RewardManager::CLEAR_DATA);
