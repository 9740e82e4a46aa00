#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "data/GAME_DATA.hpp"
#include "data/GameDataConfig.hpp"
#include "data/DesignIds.hpp"
#include "progression/BOOSTER_PACK_ID.hpp"
#include "progression/DecorativeId.hpp"

class DecorCurrencyManager;

// Process-wide state of GameData, with its process-start values.
struct GameDataState {
  bool isDebugOn = false;
  bool FacebookEnable = true;
  bool EnableWatchVideo = false;
  bool IsPaused = false;
  bool RemoveScaleDown = false;
  bool FacebookAutoGameStartEnable = false;
  bool AppleAutoGameStartEnable = false;
  int SelectionLevel = 0;
  std::string dataPath;
  bool loadedGameData = false;
  std::shared_ptr<DecorCurrencyManager> decorCurrencyManager;
  int rateCounter = 0;
  int rateUsShownCounter = 0;
  bool rateActivated = false;
  bool rateNever = false;
  bool PurchaseHelpShown = false;
  std::array<bool, 6> IsPurchasedArea = {true, true, true, false, false, false};
  float OpeningTime = 1.5f;
  float ClosingTime = 0.5f;
  bool AllowDataSaving = true;
  int CrossPromoCounter = 0;
  std::string _CrossPromoCounter = "CrossPromoCounter";
};

// The save-data facade: the one owner of the player's saved state. It loads
// and saves "Dishwold.json" in the data folder, runs the data start-up once
// per process, and holds the wallet, the per-area upgrades and purchases and
// the help flags.
class GameData : public Singleton<GameData> {
  static inline GameDataState s_;

 public:
  static constexpr const char* kSaveFileName = "Dishwold.json";
  // The last good save, kept when a new one replaces it.
  static constexpr const char* kBackupSuffix = ".bak";
  // An unreadable save is set aside under this suffix, never overwritten by a new game.
  static constexpr const char* kDamagedSuffix = ".bad";

  // --- configured values (content table) and the record
  std::string DefaultProfileImage;
  bool AllAreaUnlock = false;  // test switch of the star query
  bool FTUE = true;            // first-time tutorials on
  // One entry per area; the length of maxLevels is the number of areas a new game creates.
  std::vector<int> maxLevels;
  std::vector<int> maxUnlockedLevels;     // levels open in a new game
  std::vector<int> maxUnlockedSubLevels;  // sub-levels open in the last open level
  GAME_DATA gameData;

  // --- social profile cache, filled by the social code and never saved here
  std::string facebookProfileName = "User Name";
  std::string appleProfileName = "User Name";
  std::string picUrl;
  std::string accessToken;
  std::string facebookProfileSprite;  // sprite name

  bool socloseHelpShown = false;
  bool IsLadlecoveGamePresent = false;
  bool IsTillbrookGamePresent = false;
  int hintCounter = 0;
  bool HintEnabeled = true;
  bool CheckForHint = false;
  bool IncrementHint = true;

  // --- statics
  static inline bool& isDebugOn = s_.isDebugOn;
  static inline bool& FacebookEnable = s_.FacebookEnable;
  static inline bool& EnableWatchVideo = s_.EnableWatchVideo;
  static inline bool& IsPaused = s_.IsPaused;
  static inline bool& RemoveScaleDown = s_.RemoveScaleDown;
  static inline bool& FacebookAutoGameStartEnable = s_.FacebookAutoGameStartEnable;
  static inline bool& AppleAutoGameStartEnable = s_.AppleAutoGameStartEnable;
  static inline int& SelectionLevel = s_.SelectionLevel;
  static inline std::string& dataPath = s_.dataPath;
  static inline bool& loadedGameData = s_.loadedGameData;
  static inline std::shared_ptr<DecorCurrencyManager>& decorCurrencyManager = s_.decorCurrencyManager;
  static inline int& rateCounter = s_.rateCounter;
  static inline int& rateUsShownCounter = s_.rateUsShownCounter;
  static inline bool& rateActivated = s_.rateActivated;
  static inline bool& rateNever = s_.rateNever;
  static inline bool& PurchaseHelpShown = s_.PurchaseHelpShown;
  static inline std::array<bool, 6>& IsPurchasedArea = s_.IsPurchasedArea;
  static inline float& OpeningTime = s_.OpeningTime;
  static inline float& ClosingTime = s_.ClosingTime;
  static inline bool& AllowDataSaving = s_.AllowDataSaving;
  static inline int& CrossPromoCounter = s_.CrossPromoCounter;
  static inline std::string& _CrossPromoCounter = s_._CrossPromoCounter;

  // Back to the process-start values.
  static void ResetStatics() { s_ = GameDataState{}; }

  // --- lifecycle
  // Creation: the save path and the configured values.
  void Awake() override;
  // The data start-up, once per process.
  void Start() override;
  // The device back key, for every scene.
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationQuit() override;

  // Loads the save (or, when it cannot be read, its backup) into gameData;
  // true when one was taken over.
  bool loadData();
  // Writes the save file and queues the cloud upload.
  void saveData();
  // The account reset after an account deletion.
  void SetDefaultData();
  // Takes over a save fetched from the backend (plain JSON text); false when
  // the text could not be taken over whole (the game is then unchanged).
  bool SetGameData(const std::string& text);
  // The current screen state belongs to a running level.
  static bool IsInGame();
  // min <= value < max.
  static int getRandom(int min, int max);
  void setEnergyMaxVAlue(double value) { gameData.setEnergyMaxVAlue(value); }

  const std::string& FacebookProfileName() const { return facebookProfileName; }
  void FacebookProfileName(std::string value) { facebookProfileName = std::move(value); }
  const std::string& AppleProfileName() const { return appleProfileName; }
  void AppleProfileName(std::string value) { appleProfileName = std::move(value); }
  const std::string& FacebookProfileUrl() const { return picUrl; }
  void FacebookProfileUrl(std::string value) { picUrl = std::move(value); }
  const std::string& FacebookProfileSprite() const { return facebookProfileSprite; }
  void FacebookProfileSprite(std::string value) { facebookProfileSprite = std::move(value); }
  const std::string& AccessToken() const { return accessToken; }
  void AccessToken(std::string value) { accessToken = std::move(value); }
  static bool IsPurchaseHelpShown() { return PurchaseHelpShown; }
  static void IsPurchaseHelpShown(bool value) { PurchaseHelpShown = value; }

  // The configured values this object was made with.
  const GameDataConfig& config() const { return config_; }

  // --- wallet (adders and subtractors neither save nor report: the caller does)
  double COIN() const { return gameData.Coin(); }
  double GEM() const { return gameData.Gem(); }
  double TICKET() const { return gameData.TICKETS(); }
  double ENERGY() const { return gameData.Energy(); }
  int EXTRA_CUTOMERS() const { return gameData.GAME_EXTRA_CUSTOMERS; }
  float EXTRA_TIME() const { return gameData.GAME_EXTRA_TIME; }
  int LOLLIPOP() const { return gameData.GAME_LOLLIPOP_COUNT; }
  void LOLLIPOP(int value) { gameData.GAME_LOLLIPOP_COUNT = value; }
  virtual double EnergyMaxValue();
  // True while an unlimited-energy period runs, else when the energy is at its cap.
  virtual bool IsEnergyFull();
  bool IsTicketFull() const { return TICKET() >= gameData.GAME_TICKET_MAX_VALUE; }
  int EnergyRefillGemsValue() const { return gameData.GAME_ENERGY_REFILL_GEMS_VALUE; }
  int SupplyGemsValue() const { return gameData.SINGLE_ENERGY_GEMS_VALUE; }
  int CutomerPurchaseGemsValue() const { return gameData.GAME_CUSTOMER_PURCHASE_GEMS_VALUE; }
  int TimePurchaseGemsValue() const { return gameData.GAME_TIME_PURCHASE_GEMS_VALUE; }
  virtual int EnergyToPlayLevel();
  int WatchVideoCoinValue() const { return gameData.WATCH_VIDEO_COIN_VALUE; }
  // Videos watched so far, at most the last entry of the gem values.
  int WatchedVideoIndex() const;
  // Gems the next rewarded video pays; 0 while no gem values are configured.
  int WatchVideoGemValue() const;
  int64_t GetRichestChefCoins() const { return gameData.RichestChefCoins; }
  int XpLevel() const { return 0; }
  bool IsFacebookRewardGiven() const { return gameData.IsFacebookRewardGiven; }
  void IsFacebookRewardGiven(bool value) { gameData.IsFacebookRewardGiven = value; }

  void AddCoins(double amount) { gameData.AddCoins(amount); }
  void AddGems(double amount) { gameData.AddGems(amount); }
  void AddTicket(double amount) { gameData.AddTickets(amount); }
  void AddEnergy(double amount) { gameData.AddEnergy(amount); }
  void AddExtraCustomers(int amount);
  void AddExtraTime(float seconds) { gameData.GAME_EXTRA_TIME += seconds; }
  // Lifetime coins; the new total is offered to the richest-chef ranking.
  void AddRichestChefCoins(int64_t amount);
  void SubCoins(double amount) { gameData.SubCoins(amount); }
  void SubGems(double amount) { gameData.SubGems(amount); }
  void SubTicket(double amount) { gameData.SubTickets(amount); }
  virtual void SubEnergy(double amount);
  void SubExtraCustomer(int amount);
  void SubExtraTime(float seconds);

  bool IsUnlimitedSupplyAvailable() const;
  // Enough tickets for the open room items (none needed: false).
  bool GetRequiredTicketIsAvailable();
  // The one-time Facebook login reward.
  void setFBReward();
  // The gems of the Facebook login reward.
  static constexpr int kFacebookRewardGems = 50;

  // A shortage: the matching shop page, panel, alert or toast, in a level or on the map.
  void NotEnoughCoins();
  void NotEnoughGems();
  void NotEnoughBoosters();
  void NotEnoughEnergy();
  // A press on a booster the player has yet to unlock: where it unlocks.
  static void OnLockObjectPressed(BOOSTER_PACK_ID PackId);

  // --- progress
  virtual int GetUnlockedAreaCardCount();
  virtual int GetAreaUnlockedLevel(int areaIndex);
  virtual bool IsDecorRoomUnlocked();
  virtual bool IsRoomAvailable();
  // Start counters, run by the start-up.
  void IncrementHintCounter();
  void CheckLadlecoveInfo();
  bool SocloseHelpShown() const { return socloseHelpShown; }
  void SocloseHelpShown(bool value);

  // Position and status on the current area. A level or sub-level the record
  // lacks reads as 0 or LOCKED (logged once) and is never written.
  int CurrentArea() const { return gameData.CurrentArea; }
  void CurrentArea(int value) { gameData.CurrentArea = value; }
  int UserCurrentLevel();
  void UserCurrentLevel(int value);
  int UserCurrentSubLevel();
  void UserCurrentSubLevel(int value);
  int UnlockedLevel();
  void UnlockedLevel(int value);
  int MaxLevels();
  LEVEL_STATUS LevelStatus();
  void LevelStatus(LEVEL_STATUS value);
  LEVEL_STATUS SubLevelStatus();
  void SubLevelStatus(LEVEL_STATUS value);
  int StarCount();
  void StarCount(int value);
  int TargetEarned();
  void TargetEarned(int value);
  int LevelPlayedCount();
  void IncrementLevelPlayedCount();
  std::vector<RECEIPE_ID> UsedReceipeList();
  // False when the current area's list already holds the recipe; else appends it.
  bool AddReceipeToList(RECEIPE_ID recId);
  LEVEL_STATUS GetLevelStatus(int level);
  LEVEL_STATUS getLevelStatus(int level) { return GetLevelStatus(level); }
  void setLevelStatus(int level, LEVEL_STATUS levelstatus);
  LEVEL_STATUS GetSubLevelStatus(int level, int subLevel);
  void SetSubLevelStatus(int level, LEVEL_STATUS levelstatus, int subLevel);
  int GetSubLevelStarCount(int level, int sublevel);
  // Of the current level.
  int GetSubLevelStarCount(int sublevel);
  int GetSubLevelCoinEarned(int sublevel);

  // Progress of any area.
  int GetUnlockedLevel(int AreaIndex) { return GetAreaUnlockedLevel(AreaIndex); }
  int getUnlockedSubLevel(int areaIndex, int levelIndex);
  LEVEL_STATUS GetLevelStatus(int areaIndex, int level);
  LEVEL_STATUS GetSubLevelStatus(int areaIndex, int level, int subLevel);
  // Always 1 while AllAreaUnlock is set.
  int GetSubLevelStarCount(int areaIndex, int level, int sublevel);
  int LevelStartCount(int areaIndex, int levelIndex, int subLevelIndex);
  int GetAreaStarCount(int areaIndex);
  int GetAreaMaxStarCount(int areaIndex);
  bool IsAllLevelCompleted(int areaIndex) { return GetAreaStarCount(areaIndex) >= GetAreaMaxStarCount(areaIndex); }
  int MaxUnlockedLevel();
  int GetUnlockedAreaCount() const { return gameData.UnlockedAreaCount; }
  bool isAllGameover() const { return false; }

  // Unlock rules.
  bool IsAreaUnlocked(int AreaIndex);
  bool IsDailyTaskUnlocked();
  bool IsAvtarUnlocked();
  // A level (from 0) of the current area that the daily tasks hold fixed.
  bool IsHardCodedLevel(int levelNumber);
  // The rule of every outfit item: its area card, level and sub-level reached and won.
  bool IsAvatarItemUnlocked(int unLockAtArea, int unLockAtLevel, int unLockAtSubLevel);
  int GetUnlockedRoomCount();
  void PurchaseArea(int AreaIndex);
  // After a won sub-level: opens the next sub-level and level and sets the position.
  void MoveToNextLevel();
  bool isRateUsAvailable();
  void SetRateNever();
  bool IsHintPopUpAvailable() const { return HintEnabeled && CheckForHint && hintCounter % 2 == 0; }
  bool IsLadlecoveGameRewarded() const { return gameData.IsLadlecoveGameRewarded; }
  bool IsTillbrookGameRewarded() const { return gameData.IsTillbrookGameRewarded; }
  void SaveLadlecoveInfo(bool rewarded);
  void SaveTillbrookInfo(bool rewarded);
  void setLadlecoveGameRewarded(bool value) { gameData.IsLadlecoveGameRewarded = value; }
  void setTillbrookGameRewarded(bool value) { gameData.IsTillbrookGameRewarded = value; }

  // Appends area areaId's record for a new game: maxLevels locked levels, the
  // first maxUnlockedLevels of them open, all three sub-levels open in each
  // but the last open level, which opens maxUnlockedSubLevels of them.
  // Areas are added in order 0, 1, 2, ...; any other call changes nothing.
  void AddArea(int areaId, int maxLevels, int maxUnlockedLevels, int maxUnlockedSubLevels);

  // --- upgrade levels, purchases and decoratives of the current area
  int GetIngredientUpgradeLevel(INGREDIENTS_IDS ingId);
  int GetIngredientUpgradeLevel(INGREDIENTS_IDS ingId, int areaIndex);
  bool IsIngredientMaxUpgraded(INGREDIENTS_IDS ingId);
  void upgradeIngredientUpgradeLevel(INGREDIENTS_IDS ingId);
  int GetMachineUpgradeLevel(MACHINE_IDS machine);
  int GetMachineUpgradeLevel(MACHINE_IDS machine, int areaIndex);
  bool IsMachineMaxUpgraded(MACHINE_IDS machine);
  void UpgradeMachineUpgradeLevel(MACHINE_IDS machine);
  bool IsMachinePurChased(MACHINE_IDS machine);
  void PurChaseMachine(MACHINE_IDS machine);
  // Grants a purchasable machine of areas 0 to 4 again when it is not owned.
  void RestorePurchase(MACHINE_IDS machineId);
  bool IsDecorativePurChased(DecorativeId id);
  void PurChaseDecorative(DecorativeId id);
  bool IsDecorativeUnlockPopUpShown(DecorativeId id);
  // Marks the pop-up shown and saves.
  void SetDecorativeUnlockPopUpShown(DecorativeId id);
  bool IsAreaUnlockEffectShown(int areaIndex);
  void setAreaUnlockEffectShown(int areaIndex);
  int CustomerPatience();
  void CustomerPatience(int value);
  int ExtraTip();
  void ExtraTip(int value);

  // --- decoration rooms (0 to MAX_ROOM_COUNT - 1); the two setters of flags save
  int MAX_ROOM_COUNT() const { return gameData.MAX_ROOM_COUNT; }
  dw::Json GetRoomDecorData(int roomId) const { return gameData.getRoomDecorData(roomId); }
  void SetRoomDecorData(int roomId, dw::Json node) { gameData.setRoomDecorData(roomId, std::move(node)); }
  bool IsRoomIntroduced(int roomId) const { return gameData.IsRoomIntroduced(roomId); }
  bool IsRoomDataRewarded(int roomId) const { return gameData.IsRoomDataRewarded(roomId); }
  void SetRoomDataRewarded(int roomId, bool flag);
  void SetRoomIntroduced(int roomId, bool flag);

  // --- help flags (area 0's record and the save record) and play counters
  bool IsGameStartHelpCompleted();
  void setGameStartHelpCompleted(bool objectValue);
  bool IsGameUpgradeHelpCompleted();
  void setGameUpgradeHelpCompleted(bool objectValue);
  bool IsStorageHelpCompleted();
  void setStorageHelpCompleted(bool objectValue);
  bool IsDustbinHelpCompleted();
  void setDustbinHelpCompleted(bool objectValue);
  bool IsTimerHelpCompleted();
  void setTimerHelpCompleted(bool objectValue);
  bool IsHeartHelpCompleted();
  void setHeartHelpCompleted(bool objectValue);
  bool IsLolliPopHelpCompleted();
  void setLolliPopHelpCompleted(bool objectValue);
  bool IsAvatarHelpCompleted();
  void setAvtarHelpCompleted(bool objectValue);
  bool IsCardSelectionHelpCompleted();
  void setCardSelectionHelpCompleted(bool objectValue);
  bool IsEnergyRefillCompleted() const { return gameData.EnergyRefillCompleted; }
  void setEnergyRefillCompleted(bool objectValue) { gameData.EnergyRefillCompleted = objectValue; }
  bool IsBoosterHelpCompleted(BOOSTER_PACK_ID boosterId) const;
  void setBoosterHelpCompleted(BOOSTER_PACK_ID boosterId, bool objectValue);
  bool IsDailyTaskHelpCompleted() const { return gameData.DailyTaskHelpCompleted; }
  void setDailyTaskHelpCompleted(bool objectValue);
  bool IsRoomHelpCompleted() const { return gameData.RoomHelpCompleted; }
  void setRoomHelpCompleted(bool objectValue);
  bool IsRoomGenericHelpCompleted() const { return gameData.RoomGenericHelpCompleted; }
  void setRoomGenericHelpCompleted(bool objectValue);
  bool IsRoomSecondHelpCompleted() const { return gameData.RoomSecondHelpCompleted; }
  void setRoomSecondHelpCompleted(bool objectValue);
  int PlayedLevelCount() const { return gameData.PlayedlevelCount; }
  void PlayedLevelCount(int value) { gameData.PlayedlevelCount = value; }
  int WatchedVideoCount() const { return gameData.WatchedVideoCount; }
  void WatchedVideoCount(int value) { gameData.WatchedVideoCount = value; }

 private:
  // The current area (0 to 7), as the level table holds it.
  static int CurrentAreaIndex();
  // Start-up steps 8 to 16, each guarded on its own so that the flag the map
  // waits for is always set.
  void FinishStartUp();
  void ReadPreferences();
  void CreateAreas();
  void ApplyConfig();
  // The record of an area, or nullptr (logged once) when there is none.
  AreaRecord* AreaAt(int areaIndex);
  AreaRecord* CurrentAreaRecord();
  // A level or sub-level of an area's record, or nullptr (logged once).
  LEVEL_INFO* LevelAt(int areaIndex, int level);
  SUB_LEVEL_INFO* SubLevelAt(int areaIndex, int level, int subLevel);
  // Takes over one save file; false when it cannot be read, decoded or taken over.
  bool TakeOver(const std::string& path, std::string* why);
  // The in-level or map handler of a lost focus during play.
  void CheckGameFocus();

  GameDataConfig config_;
  // The file at dataPath was read cleanly by this process or written by it: only
  // such a file may become the backup when the next save replaces it.
  bool saveInPlaceIsGood_ = false;
};
