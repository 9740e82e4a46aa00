/*
 * Handles the consumable side of GameData: energy, extra customers and time, chef coins, video
 * gems, tickets and the login reward, and what the player sees when something runs short. Amounts
 * live in gameData and are clamped so that subtracting customers or time stops at zero. The
 * shortage methods share two helpers that send a shop or a message to the level's interface during
 * play and to the map otherwise. If neither is present, nothing is shown.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "core/Constant.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameDataInternal.hpp"
#include "engine/Math.hpp"
#include "engine/platform/Preferences.hpp"
#include "level_ui/UIManager.hpp"
#include "map/GameManager.hpp"
#include "map/Toaster.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/GooglePlayGamesServices.hpp"
#include "progression/DecorConstants.hpp"

double GameData::EnergyMaxValue() { return gameData.GAME_ENERGY_MAX_VALUE; }

// A running unlimited supply counts as full whatever the stored energy is.
bool GameData::IsEnergyFull() { return IsUnlimitedSupplyAvailable() || ENERGY() >= EnergyMaxValue(); }

int GameData::EnergyToPlayLevel() { return gameData.GAME_ENERGY_TO_PLAY; }

void GameData::SubEnergy(double amount) { gameData.SubEnergy(amount); }

void GameData::AddExtraCustomers(int amount) {
  gameData.GAME_EXTRA_CUSTOMERS = dw::math::SaturatingAdd(gameData.GAME_EXTRA_CUSTOMERS, amount);
}

void GameData::SubExtraCustomer(int amount) {
  // The lowest int has no positive counterpart, so negating it would overflow; it is treated as
  // the largest possible gain instead. Otherwise the amount is subtracted and the result floored:
  // 3 customers less 5 gives -2, stored as 0.
  const int left = amount == std::numeric_limits<int>::min()
                       ? std::numeric_limits<int>::max()
                       : dw::math::SaturatingAdd(gameData.GAME_EXTRA_CUSTOMERS, -amount);
  gameData.GAME_EXTRA_CUSTOMERS = std::max(0, left);
}

void GameData::SubExtraTime(float seconds) {
  const float left = gameData.GAME_EXTRA_TIME - seconds;
  gameData.GAME_EXTRA_TIME = left <= 0 ? 0 : left;
}

void GameData::AddRichestChefCoins(int64_t amount) {
  gameData.AddRichestChefCoins(amount);
  // The service is handed the total after the addition, not the amount just earned.
  Singleton<GooglePlayGamesServices>::Instance()->AddCoins(gameData.RichestChefCoins);
}

int GameData::WatchedVideoIndex() const {
  const int last = static_cast<int>(gameData.WATCH_VIDEO_GEM_VALUE.size()) - 1;
  // Stays on the last value once the list is used up: with 4 values, a count of 7 gives index 3.
  // For an empty list last is -1 and the result is 0, which is no valid index, so
  // WatchVideoGemValue tests for empty first.
  return std::clamp(gameData.WatchedVideoCount, 0, std::max(0, last));
}

int GameData::WatchVideoGemValue() const {
  if (gameData.WATCH_VIDEO_GEM_VALUE.empty()) return 0;
  return gameData.WATCH_VIDEO_GEM_VALUE[static_cast<size_t>(WatchedVideoIndex())];
}

bool GameData::IsUnlimitedSupplyAvailable() const {
  auto running = [](int countdown) {
    return TimerRewardsEngine::CURRENCY_STATUS[static_cast<size_t>(countdown)] == TimerRewardsEngine::STATUS_PROGRESS;
  };
  // A supply counts when its open flag is set and its countdown is in progress; either alone is
  // not enough. One such supply out of the four suffices.
  return (Constant::IS_UNLIMITED_SUPPLY_1H_OPEN && running(TimerRewardsEngine::UNLIMITED_SUPPLY_1H)) ||
         (Constant::IS_UNLIMITED_SUPPLY_2H_OPEN && running(TimerRewardsEngine::UNLIMITED_SUPPLY_2H)) ||
         (Constant::IS_UNLIMITED_SUPPLY_3H_OPEN && running(TimerRewardsEngine::UNLIMITED_SUPPLY_3H)) ||
         (Constant::IS_UNLIMITED_SUPPLY_4H_OPEN && running(TimerRewardsEngine::UNLIMITED_SUPPLY_4H));
}

bool GameData::GetRequiredTicketIsAvailable() {
  gamedata_detail::PrefInt("ReuiredTicket", DecorConstants::ReuiredTicket);
  // A requirement of 0 means there is nothing to be met and gives false, although the comparison
  // below would hold for a ticket count of 0.
  if (DecorConstants::ReuiredTicket == 0) return false;
  return TICKET() >= DecorConstants::ReuiredTicket;
}

void GameData::setFBReward() {
  if (!FacebookLoginScript::IsFBLogin()) return;
  if (!IsFacebookRewardGiven() && !VexelConstant::GiveFbReward) {
    // The gems are credited with the flag that says they were given, so a
    // run that ends before the map's chain shows the reward loses neither;
    // the chain only announces them and clears GiveFbReward.
    AddGems(kFacebookRewardGems);
    IsFacebookRewardGiven(true);
    VexelConstant::CheckFbReward = false;
    VexelConstant::GiveFbReward = true;
    saveData();
    return;
  }
  // Reached when the reward was given before or is still waiting to be shown. Clearing the flag
  // keeps the toast to one per check.
  if (VexelConstant::CheckFbReward) {
    Singleton<Toaster>::Instance()->ShowToastMessage(StringConstant::FB_DATA_SYNC);
    VexelConstant::CheckFbReward = false;
  }
}

// ------------------------------------------------------------------ shortages

namespace {

constexpr int kGemShop = 1;
constexpr int kCoinShop = 2;
constexpr int kBoosterShop = 3;

// Without a level and without a map object the request is dropped, so callers get no sign that no
// shop opened.
void OpenShop(int page) {
  if (GameData::IsInGame()) {
    Singleton<UIManager>::Instance()->OpenShopPanel(page);
  } else if (GameManager* map = GameManager::Instance.get()) {
    map->OpenShopPanel(page);
  }
}

// In a level a toast, on the map an alert without advertisement.
void Tell(const std::string& title, const std::string& message) {
  if (GameData::IsInGame()) {
    Singleton<Toaster>::Instance()->ShowToastMessage(message);
  } else if (GameManager* map = GameManager::Instance.get()) {
    map->OpenAlertPanel(title, message, StringConstant::getFont(), false);
  }
}

}  // namespace

void GameData::NotEnoughCoins() {
  // With the coin shop switched off, the player is told to earn coins in levels instead.
  if (VexelConstant::COIN_SHOP_ENABELED()) {
    OpenShop(kCoinShop);
    return;
  }
  Tell(StringConstant::Less_Coins, StringConstant::Play_levels_to_earn_more_coins);
}

void GameData::NotEnoughGems() { OpenShop(kGemShop); }

void GameData::NotEnoughBoosters() { OpenShop(kBoosterShop); }

void GameData::NotEnoughEnergy() {
  if (IsInGame()) {
    Singleton<UIManager>::Instance()->OpenGetEnergyPanel();
  } else if (GameManager* map = GameManager::Instance.get()) {
    map->OpenGetEnergyPanel();
  }
}

void GameData::OnLockObjectPressed(BOOSTER_PACK_ID PackId) {
  char digit = 0;
  switch (PackId) {
    case BOOSTER_PACK_ID::INSTANT_COOK:
      digit = '7';
      break;
    case BOOSTER_PACK_ID::NOBURN:
      digit = '5';
      break;
    case BOOSTER_PACK_ID::EXTRA_TIP:
      digit = '6';
      break;
    default:
      return;
  }
  // '0' in the text is the placeholder. With fewer than 2 unlocked area cards it becomes '2' and
  // the digit chosen above is unused; otherwise NOBURN, for example, puts in '5'. std::replace
  // changes every '0', so the texts may hold that character only as the placeholder.
  std::string message;
  if (Singleton<GameData>::Instance()->GetUnlockedAreaCardCount() < 2) {
    message = StringConstant::Unlocks_in_loc1;
    std::replace(message.begin(), message.end(), '0', '2');
  } else {
    message = StringConstant::Unlocks_in_loc2;
    std::replace(message.begin(), message.end(), '0', digit);
  }
  Tell(StringConstant::Locked_Booster, message);
}
