/*
 * Manages the game record from configuration to shutdown and passes application events on. Awake
 * reads the configuration, and Start, which needs its path and level counts, builds the record,
 * lays the save over it and finishes the start-up. SetDefaultData repeats that build for a new
 * game without loading. The loadedGameData flag tells whether a complete record is in place; key
 * handling and the saves on focus loss, pause and quit wait for it.
 */
#include "data/GameData.hpp"

#include <algorithm>
#include <filesystem>
#include <string>

#include "bonus/BonusUIManager.hpp"
#include "core/Constant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameDataInternal.hpp"
#include "data/SaveText.hpp"
#include "economy/RewardManager.hpp"
#include "economy/SpinRewardScreen.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Preferences.hpp"
#include "level_ui/UIManager.hpp"
#include "map/GameManager.hpp"
#include "map/LevelManager.hpp"
#include "online/FacebookLoginScript.hpp"
#include "progression/DecorCurrencyManager.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/FlyObjectController.hpp"
#include "telemetry/CustomAnalytics.hpp"

using gamedata_detail::Guarded;
using gamedata_detail::PrefBool;
using gamedata_detail::PrefInt;

namespace {

// The save file and every copy of it: a reset must leave none behind, or the
// next start would bring the old game back from a copy.
void DeleteSaveFiles(const std::string& path) {
  for (const char* suffix : {"", GameData::kBackupSuffix, GameData::kDamagedSuffix, ".bak.bad"}) {
    // With an error_code, remove reports a failure instead of throwing, so the loop still reaches
    // the remaining copies. A file that does not exist is not an error and logs nothing.
    std::error_code ec;
    std::filesystem::remove(path + suffix, ec);
    if (ec) dw::Log::Error("Caught Exception :cannot delete " + path + suffix + ": " + ec.message());
  }
}

}  // namespace

// ------------------------------------------------------------------ creation

void GameData::Awake() {
  dataPath = (engine().dataDir() / kSaveFileName).string();
  // Without its table (a content set for other parts, as tests use) or with a
  // broken one, the game still runs on the record's creation values, with no areas.
  config_ = GameDataConfig{};
  if (!engine().content().Exists(GameDataConfig::kTable)) {
    dw::Log::Warning(std::string("Game data configuration not loaded: no ") + GameDataConfig::kTable);
  } else {
    try {
      // If Load throws, the assignment does not happen and config_ keeps the default values set
      // above, which ApplyConfig then uses.
      config_ = GameDataConfig::Load(engine().content());
    } catch (const std::exception& e) {
      dw::Log::Error(std::string("Game data configuration not loaded: ") + e.what());
    }
  }
  ApplyConfig();
}

void GameData::ApplyConfig() {
  DefaultProfileImage = config_.DefaultProfileImage;
  AllAreaUnlock = config_.AllAreaUnlock;
  FTUE = config_.FTUE;
  maxLevels = config_.maxLevels;
  maxUnlockedLevels = config_.maxUnlockedLevels;
  maxUnlockedSubLevels = config_.maxUnlockedSubLevels;
  // Replaces the whole record, areas and rooms included, so everything Start builds has to come
  // after this.
  gameData = config_.start;
}

// ------------------------------------------------------------------ start-up

void GameData::Start() {
  // Makes a second call harmless to a running game: without it the record would be set back to its
  // start balances and read again.
  if (loadedGameData) return;
  Guarded([&] {
    RewardManager* rewards = Singleton<RewardManager>::Instance();
    // Has to happen before loadData below, or the game that is to be cleared would be read in
    // first.
    if (rewards && rewards->CLEAR_DATA) DeleteSaveFiles(dataPath);
  });
  // The order of the next steps matters. Start balances, areas and rooms come first because
  // reading a save overwrites the balances and fills only areas and rooms that already exist.
  Guarded([&] { gameData.Init(); });
  Guarded([&] { ReadPreferences(); });
  Guarded([&] { CreateAreas(); });
  Guarded([&] { gameData.InitRoomDecorData(); });
  Guarded([&] {
    if (loadData()) dw::Log::Info("Loded Data " + SaveText(gameData));
  });
  // Called whether or not a save was loaded, so a first start also writes its record.
  saveData();
  FinishStartUp();
}

void GameData::ReadPreferences() {
  for (size_t n = 0; n < IsPurchasedArea.size(); ++n) PrefBool("IsPurchasedArea" + std::to_string(n), IsPurchasedArea[n]);
  PrefBool("PB_rate", rateNever);
  PrefBool("PB_rateactivated", rateActivated);
  PrefInt("PB_counter", rateCounter);
  PrefInt("PB_rateUsShownCounter", rateUsShownCounter);
}

void GameData::CreateAreas() {
  // The three tables belong together by index, and the shortest one decides: with 8, 8 and 7
  // entries only seven areas are created, and no table is read past its end.
  const size_t areas = std::min({maxLevels.size(), maxUnlockedLevels.size(), maxUnlockedSubLevels.size()});
  for (size_t i = 0; i < areas; ++i)
    AddArea(static_cast<int>(i), maxLevels[i], maxUnlockedLevels[i], maxUnlockedSubLevels[i]);
}

// Shared by Start and SetDefaultData. It expects a finished record, as it replaces the energy cap
// in it and then starts the services around it.
void GameData::FinishStartUp() {
  Guarded([&] { gameData.GAME_ENERGY_MAX_VALUE = VexelConstant::SetSuppliesMaxLimit(); });
  Guarded([&] { Singleton<CustomAnalytics>::Instance()->GameStarted(); });
  Guarded([&] { Singleton<TimerRewardsEngine>::Instance()->LoadTimerRewardEngine(); });
  Guarded([&] {
    if (TaskDesigner::SetTaskFirstTime) Singleton<TaskDesigner>::Instance()->Init();
  });
  // From here on Update reacts to keys and the application events save. SetDefaultData clears the
  // flag while it rebuilds, so it must be set again at this point.
  loadedGameData = true;
  Guarded([&] { decorCurrencyManager = std::make_shared<DecorCurrencyManager>(); });
  Guarded([&] {
    if (FacebookLoginScript* facebook = FacebookLoginScript::instance.get()) facebook->StartFacebookInit();
  });
  Guarded([&] { IncrementHintCounter(); });
  Guarded([&] { CheckLadlecoveInfo(); });
  Guarded([&] { PrefBool("socloseHelpShown", socloseHelpShown); });
}

void GameData::AddArea(int areaId, int levels, int unlockedLevels, int unlockedSubLevels) {
  std::vector<AreaRecord>& areas = gameData.areas;
  std::optional<AreaRecord> record = AreaRecord::ForArea(areaId);
  // An area's id is also its position in the list, so areas can only be added in order without
  // gaps: with one area present, id 1 is accepted and id 2 refused.
  if (!record || static_cast<size_t>(areaId) != areas.size()) {
    dw::Log::Error("AddArea: area " + std::to_string(areaId) + " cannot follow " + std::to_string(areas.size()) +
                   " areas");
    return;
  }
  // The configured counts are checked with the content; keep the record sound anyway.
  levels = std::max(0, levels);
  // levels is made non-negative first because it is the upper limit here, and std::clamp is
  // undefined when the upper limit lies below the lower one.
  unlockedLevels = std::clamp(unlockedLevels, 0, levels);
  unlockedSubLevels = std::clamp(unlockedSubLevels, 0, LEVEL_INFO::kSubLevels);

  AREA_LEVEL_DATA& area = record->base();
  area.areaId = areaId;
  area.levelInfo.resize(static_cast<size_t>(levels));
  for (int i = 0; i < unlockedLevels; ++i) {
    LEVEL_INFO& level = area.levelInfo[static_cast<size_t>(i)];
    level.levelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
    // Only the last unlocked level may be partly open. With 3 unlocked levels and 2 unlocked
    // sub-levels, levels 0 and 1 open completely and level 2 opens its sub-levels 0 and 1.
    const int open = (i == unlockedLevels - 1) ? unlockedSubLevels : LEVEL_INFO::kSubLevels;
    for (int s = 0; s < open; ++s)
      level.subLevelInfo[static_cast<size_t>(s)].subLevelStatus = LEVEL_STATUS::UNLOCKED_NOT_PLAYED;
  }
  area.unlockedLevel = unlockedLevels;
  // The record is moved in once it is complete, so a refused area leaves the list unchanged. The
  // area reference must not be used after this.
  areas.push_back(std::move(*record));
}

// ------------------------------------------------------------------ reset and server save

void GameData::SetDefaultData() {
  loadedGameData = false;
  dataPath = (engine().dataDir() / kSaveFileName).string();
  DeleteSaveFiles(dataPath);
  // A new game from the configured start values: no progress, no purchases.
  gameData = config_.start;
  gameData.Init();
  ReadPreferences();
  // AddArea takes area 0 only into an empty list, so any area left over from the start values
  // would make it refuse the new ones.
  gameData.areas.clear();
  CreateAreas();
  gameData.InitRoomDecorData();
  saveData();
  FinishStartUp();
}

bool GameData::SetGameData(const std::string& text) {
  bool taken = false;
  Guarded([&] {
    // A text that cannot be taken over whole leaves the record, and the file, as they were.
    if (!gameData.setJsonObject(text)) {
      dw::Log::Error("Fetched save not taken over; the local game is kept");
      return;
    }
    // Set as soon as the record has been replaced, before the reward, the level reset and the
    // save, so the answer speaks only of the takeover.
    taken = true;
    dw::Log::Info("Fetched User Start Game     ----");
    setFBReward();
    if (LevelManager* levels = LevelManager::instance.get()) levels->Reset();
    FacebookAutoGameStartEnable = false;
    AppleAutoGameStartEnable = false;
    saveData();
  });
  return taken;
}

// ------------------------------------------------------------------ application events

bool GameData::IsInGame() {
  switch (Constant::CurrentState()) {
    case Constant::GAMEPLAY:
    case Constant::OBJECTIVE_SCREEN:
    case Constant::PAUSE_SCREEN:
    case Constant::RESULT_SCREEN:
    case Constant::SO_CLOSE_SCREEN:
    case Constant::INGAME_UPGRADE_SCREEN:
    case Constant::RATE_US_SCREEN:
    case Constant::LEAVE_LEVEL_POPUP_SCREEN:
    case Constant::INGAME_ENERGY_SCREEN:
    case Constant::RECBOOK_SCREEN:
      return true;
    default:
      return false;
  }
}

int GameData::getRandom(int min, int max) { return dw::Random::Range(min, max); }

void GameData::Update() {
  if (!loadedGameData) return;
  Guarded([&] {
    if (!engine().GetKeyDown(dw::KeyCode::Escape)) return;
    if (!IsInGame()) {
      // The map's handler also serves the decoration rooms; a room opened
      // without the map behind it takes the key itself.
      if (GameManager* map = GameManager::Instance.get()) map->OnBackPressed();
      else if (DecorUIHandler* room = DecorUIHandler::Current();
               room && Constant::CurrentState() == Constant::LIVING_DECOR_ROOM)
        room->BackPressed();
    } else if (VexelConstant::IsBonusLevel) {
      Singleton<BonusUIManager>::Instance()->OnBackPressed();
    } else {
      Singleton<UIManager>::Instance()->OnBackPressed();
    }
  });
}

void GameData::CheckGameFocus() {
  // Narrower than IsInGame: on the pause or result screen, for example, no manager is told about
  // the lost focus.
  if (Constant::CurrentState() != Constant::GAMEPLAY) return;
  if (VexelConstant::IsBonusLevel)
    Singleton<BonusUIManager>::Instance()->CheckGameFocus();
  else
    Singleton<UIManager>::Instance()->CheckGameFocus();
}

void GameData::OnApplicationFocus(bool hasFocus) {
  try {
    IsPaused = !hasFocus;
    // Gaining focus only clears IsPaused; everything below is for losing it.
    if (hasFocus) return;
    // A room's flight in the air lands first: its price is taken, its unlock comes on landing.
    FlyObjectController::LandAll();
    // Saved after the landing, so that the file holds the unlock together with the price already
    // paid for it.
    if (loadedGameData) saveData();
    if (!IsInGame() && Constant::CurrentState() != Constant::LIVING_DECOR_ROOM) {
      GameManager* map = GameManager::Instance.get();
      dw::GameObject* panel = map ? map->SpinRewardPanel.get() : nullptr;
      // A spin reward panel still open is confirmed as if the player had pressed OK. This applies
      // only outside levels and decoration rooms.
      if (panel && panel->activeInHierarchy())
        if (SpinRewardScreen* screen = SpinRewardScreen::Instance.get()) screen->OkPressed();
    }
    CheckGameFocus();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Exception in GameData OnApplicationFocus:") + e.what() + "\n");
  }
}

void GameData::OnApplicationPause(bool pauseStatus) {
  try {
    // The stored id counts as present only if it differs from -1, which is also the default for a
    // missing key, so without a user nothing is sent.
    if (CustomAnalytics::IsAnalyticsStarted && !CustomAnalytics::IsShowingAd &&
        dw::PlayerPrefs::GetInt("gameAliveUserID", -1) != -1) {
      CustomAnalytics* analytics = Singleton<CustomAnalytics>::Instance();
      if (pauseStatus)
        analytics->CloseSession(false);
      else
        analytics->addHttpRequest(ANALYTICS_STATE::UPDATE_OR_GET_ANALYTICS_PROFILE, dw::Json::object());
    }
    IsPaused = pauseStatus;
    if (pauseStatus) {
      if (loadedGameData) saveData();
      CheckGameFocus();
      return;
    }
    // Cleared only after the test above, so the return from an ad sends no profile request, while
    // the next pause and return are reported again.
    CustomAnalytics::IsShowingAd = false;
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Exception in GameData OnApplicationPause:") + e.what() + "\n");
  }
}

void GameData::OnApplicationQuit() {
  try {
    // As on focus loss, flights land before the save, because their unlock comes only on landing
    // and the game is about to end.
    FlyObjectController::LandAll();
    if (loadedGameData) saveData();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Exception in GameData  OnApplicationQuit:") + e.what() + "\n");
  }
}

DISHWOLD_COMPONENT(GameData);

