/*
 * Keeps the running state of the game: the current and previous screen state, the level's coin and
 * combo counters, and the spending of supplies. Combo coins go to the target on coin levels and to
 * the level's coins on others, and both ways reach the daily task. Spending supplies also keeps
 * the refill countdown and its notification in step.
 */
#include "core/Constant.hpp"

#include "core/SoundManager.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "online/LocalNotificationManager.hpp"

namespace {
bool IsCoinLevel() { return Singleton<LevelDesigner>::Instance()->LevelTargetType() == LEVEL_TARGET_TYPE::COIN; }

void CountCoinsForDailyTask(int coin) {
  Singleton<TaskDesigner>::Instance()->IncrementObjectiveCount(TASK_ID::N_COINS, RECEIPE_ID::NONE, POWERUP_ID::None,
                                                               coin);
}

// Lowers a counter by an amount, stopping at 0.
void Lower(int& counter, int amount) { counter = counter < amount ? 0 : counter - amount; }
}  // namespace

void Constant::CurrentState(int value) {
  // Setting the state it already has keeps the previous one: a screen opened
  // twice must still lead back to where it came from.
  if (value != s_.currentState) {
    // Going from state 2 to 5 and setting 5 again leaves 2 as the previous state.
    s_.prevousState = s_.currentState;
    s_.currentState = value;
  }
  Singleton<SoundManager>::Instance()->UpdateSound(value);
}

void Constant::Reset() {
  CurrentDisplayLevelTarget = 0;
  CurrentLevelTarget = 0;
  CurrentLevelCoins = 0;
  CurrentLevelComboCoins = 0;
  CurrentLevelCombos = 0;
  ServedCustomerCount = 0;
  DishWasted = false;
  DishBurned = false;
}

void Constant::AddLevelCoins(int coin) {
  CountCoinsForDailyTask(coin);
  CurrentLevelCoins += coin;
}

void Constant::AddLevelComboCoins(int coin) {
  CurrentLevelComboCoins += coin;
  if (IsCoinLevel()) {
    CountCoinsForDailyTask(coin);
    CurrentDisplayLevelTarget += coin;
    CurrentLevelTarget += coin;
  } else {
    // AddLevelCoins reports to the daily task itself; reporting here as well would count the coins
    // twice.
    AddLevelCoins(coin);
  }
  CurrentLevelCombos++;
}

// Neither the daily task's count nor CurrentLevelComboCoins goes down here. Taking 50 from a
// counter at 30 leaves 0.
void Constant::SubLevelCoins(int coin) {
  if (IsCoinLevel()) {
    Lower(CurrentLevelTarget, coin);
    Lower(CurrentDisplayLevelTarget, coin);
  } else {
    Lower(CurrentLevelCoins, coin);
  }
}

void Constant::DeductSupply() {
  GameData* gameData = Singleton<GameData>::Instance();
  // Read before the spending: countdown 0 is restarted only when supplies drop from full, so one
  // already running is not set back.
  bool wasFull = gameData->IsEnergyFull();
  gameData->SubEnergy(gameData->EnergyToPlayLevel());
  if (wasFull) Singleton<TimerRewardsEngine>::Instance()->rewardClaimed(0);
  if (!gameData->IsEnergyFull()) {
    LocalNotificationManager* notifications = Singleton<LocalNotificationManager>::Instance();
    // The notification with id 1 is withdrawn and registered anew, because the time until supplies
    // are full has changed. A remaining time of 90000 becomes a delay of 90.
    notifications->CancelNotification(1);
    int delay = static_cast<int>(TimerRewardsEngine::getSupplyFullRemainingTime() / 1000);
    notifications->RegisterLocalNotification(
        delay, LocalNotificationManager::getMessegeForNotification(LocalNotificationType::SUPPLIES_FULL, ""),
        LocalNotificationManager::getTitleForNotification(LocalNotificationType::SUPPLIES_FULL), 1);
  }
}
