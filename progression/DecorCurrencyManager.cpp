/*
 * Carries out the rooms' requests on the game's own managers. Balance calls go to GameData by
 * currency type, and a type other than tickets, gems or coins changes nothing and gives 0. A video
 * runs in two halves: watchVideo starts it, and OnWatchVideoComplete later passes the result to
 * the callback registered in the base class.
 */
#include "progression/DecorCurrencyManager.hpp"

#include "core/Constant.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Preferences.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorManager.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

void DecorCurrencyManager::OnDecorSceneClose() {
  const DecorManager* room = DecorManager::Current();
  // Without an open room this falls back to room 0. Analytics counts rooms from 1, so room 0 is
  // reported as 1.
  const int roomId = room ? room->RoomId : 0;
  Singleton<CustomAnalytics>::Instance()->RoomDecorLiving(roomId + 1, StringConstant::getRoomEnglishName(roomId));
  // The state and the origin flags are set before the load, so they already hold when the new
  // scene starts.
  Constant::CurrentState(Constant::MAP_SCREEN);
  Constant::FromLogo = false;
  Constant::FromIngame = false;
  Constant::FromLivingRoom = true;
  dw::Engine::Current().LoadScene(1);
}

void DecorCurrencyManager::saveDecorData(int roomId, const dw::Json& data) {
  GameData& game = *Singleton<GameData>::Instance();
  game.SetRoomDecorData(roomId, data);
  // The ticket count matters only until the room's reward is given. It is kept in the preferences
  // as well as in the static, apart from the GameData save below.
  if (!game.IsRoomDataRewarded(roomId)) {
    if (DecorManager* room = DecorManager::Current()) {
      DecorConstants::ReuiredTicket = room->GetRequiredTicketCount();
      dw::PlayerPrefs::SetString("ReuiredTicket", std::to_string(DecorConstants::ReuiredTicket));
      dw::PlayerPrefs::Save();
    } else {
      // The count comes from the open room's items, so with no room the previous value stays; the
      // room data is still saved.
      dw::Log::Warning("Room " + std::to_string(roomId) + " saved with no room open; ReuiredTicket kept");
    }
  }
  game.saveData();
}

double DecorCurrencyManager::GetCurrencyValue(UNLOCK_TYPE type) {
  GameData& game = *Singleton<GameData>::Instance();
  switch (type) {
    case UNLOCK_TYPE::TICKETS: return game.TICKET();
    case UNLOCK_TYPE::GEMS: return game.GEM();
    case UNLOCK_TYPE::COINS: return game.COIN();
    default: return 0;
  }
}

bool DecorCurrencyManager::isVideoAdAvailable() { return Singleton<AdMobSdkManager>::Instance()->IsRewardedAdAvailable(); }

double DecorCurrencyManager::subCurrencyValue(UNLOCK_TYPE type, int64_t amount) {
  GameData& game = *Singleton<GameData>::Instance();
  const double value = static_cast<double>(amount);
  switch (type) {
    // Returns the balance read back after the change, not the amount taken, so the caller can show
    // it directly.
    case UNLOCK_TYPE::TICKETS: game.SubTicket(value); return game.TICKET();
    case UNLOCK_TYPE::GEMS: game.SubGems(value); return game.GEM();
    case UNLOCK_TYPE::COINS: game.SubCoins(value); return game.COIN();
    default: return 0;
  }
}

double DecorCurrencyManager::addCurrencyValue(UNLOCK_TYPE type, int64_t amount) {
  GameData& game = *Singleton<GameData>::Instance();
  const double value = static_cast<double>(amount);
  switch (type) {
    case UNLOCK_TYPE::TICKETS: game.AddTicket(value); return game.TICKET();
    case UNLOCK_TYPE::GEMS: game.AddGems(value); return game.GEM();
    case UNLOCK_TYPE::COINS: game.AddCoins(value); return game.COIN();
    default: return 0;
  }
}

bool DecorCurrencyManager::watchVideo() {
  AdMobSdkManager& ads = *Singleton<AdMobSdkManager>::Instance();
  if (!ads.IsRewardedAdAvailable()) return false;
  // The reward kind is set before the ad is shown, so that it is in place when the ad ends.
  ads.setReward(RewardType::DECOR_UNLOCK, 0, nullptr);
  ads.ShowRewardedAd("LIVING ROOM");
  // True means that the video was requested, not that it was watched.
  return true;
}

void DecorCurrencyManager::OnWatchVideoComplete(bool completed) { callVideoComplete(completed); }
