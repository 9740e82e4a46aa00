/*
 * Holds the game's global flags, server-driven settings and counters in one static state object,
 * and offers the queries, storage and platform calls that work on them. Each public field is a
 * reference to the member of the same name in s_, so callers and methods read and write the same
 * value. New server values are written straight to those fields and are unchecked until SaveData
 * compares them with the ranges and the accepted copies. loadData brings stored values back, and
 * ResetStatics returns the whole state to the defaults below.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>

// Process-wide state of VexelConstant, with its built-in defaults.
struct VexelConstantState {
  bool GrillmoorPopOpen = false;
  bool VEXEL_ANALYTICS_ENABELED = false;
  bool IN_HOUSE_AD_ENABLED = false;
  bool DAILY_TASK_READY_TO_SET = false;
  bool FREE_SPIN_AVAILABLE = false;
  bool FREE_SPIN_OPENED = false;
  bool SPIN_PACK_PURCHASED = false;
  bool IsReviveVideoApplicable = false;
  bool IS_ROOM_OPENED = false;
  // A switch in front of CheckRoomAvailable: when false, the answer is no without asking GameData.
  bool IS_ROOM_AB_AVAILABLE = true;
  bool IsRoomAvailable = false;
  bool isAppFlyerInited = false;
  bool isAppFlayerDataRecevice = false;
  bool FirebaseAppFlyerEventFired = false;
  int LIVING_ROOM_1 = 7;
  int ContinuesPlayedLevelCount = 0;
  int MATCH_COUNT = 0;
  bool AvatarShopOpened = false;
  bool DecorListOpened = false;
  bool IS_CROSS_PROMO_ENABLE = false;
  bool IS_SALE_ACTIVE = true;
  // COIN_SHOP_ENABELED needs this and COIN_SHOP_ACTIVE together, so with these defaults the shop
  // starts disabled.
  bool COIN_SHOP_AB_TESTING_ACTIVE = true;
  bool COIN_SHOP_ACTIVE = false;
  bool IS_SERVER_ACTIVE = false;
  int64_t DailyTaskTime = 43200000;
  bool CheckFbReward = true;
  bool GiveFbReward = false;
  int ServerStartAreaIndex = 5;
  int MaxAreaOpen = 8;
  int CROSS_PROMO_ID = 0;
  bool IsBonusLevel = false;
  bool IS_GOLDEN_SERVE = false;
  bool DAILY_SERVE_OPENDED = false;
  bool FREE_BONUS_LEVEL_AVAILABLE = false;
  bool CHECK_SALE_ON_GAME_START = false;
  // The size is part of the type and is repeated in the reference further down; adding a text
  // means changing both.
  std::array<std::string, 6> NON_REWARD_BASED_ALERTS_TEXT = {
      "Customers are hungry. Please come back.",
      "People miss your food a lot, come and feed them.",
      "Customers are hungry without your delicious food.",
      "Customers are waiting for you to open your cafe.",
      "Come back! Customers don't want anything but your food.",
      "The Cafe is flooding with customers, come back to attend them.",
  };
  int SUPPLIES_REWARD = 1;
  // In milliseconds, so the default is one minute. Zero and negative periods are refused by
  // SaveData and loadData.
  int64_t SUPPLIES_TIME = 60000;
  // -1 means that no server cap is set, and SetSuppliesMaxLimit then answers with GameData's
  // EnergyMaxValue.
  double SUPPLIES_MAX_LIMIT = -1;
  // The server's allowance, with -1 for none. While it is -1, SaveData doesn't store it and
  // ResetVideoCount does nothing.
  int CountryWiseRewardedVideoCount = -1;
  // The count in use. -1 marks it as not yet filled, which lets SaveData seed it from the
  // allowance once one arrives; the two pairs below follow the same scheme.
  int CurrentRewardedVideoCount = -1;
  int SoCloseCountryWiseRewardedVideoCount = -1;
  int SoCloseCurrentRewardedVideoCount = -1;
  int ResultScreenServerRewardedVideoCount = -1;
  int ResultScreenCurrentRewardedVideoCount = -1;
  std::string CountryName = "Default";
  // Chooses which of the two flags below CheckForForceUpdate consults, so it should be set only
  // once the server's values are in place.
  bool ServerDataLoaded = false;
  bool CheckForceUpdateLocal = false;
  bool CheckForceUpdateOnline = false;
  std::string CommingSoonText = "Coming Soon...";
  // Compared as a number with the installed version; an update is forced only when this one is
  // greater.
  float ServerAppVersion = 0.2f;
  // loadData reads this with GetInt, unlike the settings stored as text, and SaveData does not
  // write it.
  int GRILLMOOR_ADS_COUNT = -1;
  // Each entry is stored under its own key, numbered 0 to 3. The loops that save and load them use
  // a fixed bound of 4.
  std::array<int, 4> CafeServerAssetBundleVersion = {0, 0, 0, 0};
  // Neither saved nor loaded by this class, so these values come back at each process start.
  std::array<int, 4> CafeServerLocalAssetBundleVersion = {6, 2, 2, 0};

  // The last server-driven values that passed the range checks; an
  // override out of range falls back to them.
  struct Accepted {
    // These defaults must repeat those of the outer fields and lie within the ranges themselves:
    // Gate restores them without checking. Otherwise a bad first value from the server would put a
    // different default in force.
    int SUPPLIES_REWARD = 1;
    int64_t SUPPLIES_TIME = 60000;
    double SUPPLIES_MAX_LIMIT = -1;
    int CountryWiseRewardedVideoCount = -1;
    int SoCloseCountryWiseRewardedVideoCount = -1;
    int ResultScreenServerRewardedVideoCount = -1;
  } accepted;
};

// Game-wide switches, server-driven settings (stored in the preferences),
// run flags of the map and a few platform operations.
class VexelConstant {
  // The references below are bound to the members of this object for the whole run. ResetStatics
  // assigns into it, which changes the values but not the addresses, so the references stay valid.
  // A new setting needs a member in the state and a reference here.
  static inline VexelConstantState s_;

 public:
  // The 64-bit type keeps time arithmetic with these constants in 64 bits, as
  // GetTimeStringfromMilliseconnds needs for long spans.
  static constexpr int64_t MILLIES_IN_DAY = 86400000;
  static constexpr int64_t MILLIES_IN_HOUR = 3600000;
  static constexpr int64_t MILLIES_IN_MIN = 60000;
  static constexpr int64_t MILLIES_IN_SEC = 1000;
  // The same length as MILLIES_IN_HOUR, but 32 bits wide. Multiplied by an int it fits up to 596
  // hours; 597 would give 2149200000, above the int maximum of 2147483647, so widen one side
  // first.
  static constexpr int32_t HOURS_TO_MILLISECEOND = 3600000;

  static inline bool& GrillmoorPopOpen = s_.GrillmoorPopOpen;
  static inline bool& VEXEL_ANALYTICS_ENABELED = s_.VEXEL_ANALYTICS_ENABELED;
  static inline bool& IN_HOUSE_AD_ENABLED = s_.IN_HOUSE_AD_ENABLED;
  static inline bool& DAILY_TASK_READY_TO_SET = s_.DAILY_TASK_READY_TO_SET;
  static inline bool& FREE_SPIN_AVAILABLE = s_.FREE_SPIN_AVAILABLE;
  static inline bool& FREE_SPIN_OPENED = s_.FREE_SPIN_OPENED;
  static inline bool& SPIN_PACK_PURCHASED = s_.SPIN_PACK_PURCHASED;
  static inline bool& IsReviveVideoApplicable = s_.IsReviveVideoApplicable;
  static inline bool& IS_ROOM_OPENED = s_.IS_ROOM_OPENED;
  static inline bool& IS_ROOM_AB_AVAILABLE = s_.IS_ROOM_AB_AVAILABLE;
  static inline bool& IsRoomAvailable = s_.IsRoomAvailable;
  static inline bool& isAppFlyerInited = s_.isAppFlyerInited;
  static inline bool& isAppFlayerDataRecevice = s_.isAppFlayerDataRecevice;
  static inline bool& FirebaseAppFlyerEventFired = s_.FirebaseAppFlyerEventFired;
  static inline int& LIVING_ROOM_1 = s_.LIVING_ROOM_1;
  static inline int& ContinuesPlayedLevelCount = s_.ContinuesPlayedLevelCount;
  static inline int& MATCH_COUNT = s_.MATCH_COUNT;
  static inline bool& AvatarShopOpened = s_.AvatarShopOpened;
  static inline bool& DecorListOpened = s_.DecorListOpened;
  static inline bool& IS_CROSS_PROMO_ENABLE = s_.IS_CROSS_PROMO_ENABLE;
  static inline bool& IS_SALE_ACTIVE = s_.IS_SALE_ACTIVE;
  static inline bool& COIN_SHOP_AB_TESTING_ACTIVE = s_.COIN_SHOP_AB_TESTING_ACTIVE;
  static inline bool& COIN_SHOP_ACTIVE = s_.COIN_SHOP_ACTIVE;
  static inline bool& IS_SERVER_ACTIVE = s_.IS_SERVER_ACTIVE;
  static inline int64_t& DailyTaskTime = s_.DailyTaskTime;
  static inline bool& CheckFbReward = s_.CheckFbReward;
  static inline bool& GiveFbReward = s_.GiveFbReward;
  static inline int& ServerStartAreaIndex = s_.ServerStartAreaIndex;
  static inline int& MaxAreaOpen = s_.MaxAreaOpen;
  static inline int& CROSS_PROMO_ID = s_.CROSS_PROMO_ID;
  static inline bool& IsBonusLevel = s_.IsBonusLevel;
  static inline bool& IS_GOLDEN_SERVE = s_.IS_GOLDEN_SERVE;
  static inline bool& DAILY_SERVE_OPENDED = s_.DAILY_SERVE_OPENDED;
  static inline bool& FREE_BONUS_LEVEL_AVAILABLE = s_.FREE_BONUS_LEVEL_AVAILABLE;
  static inline bool& CHECK_SALE_ON_GAME_START = s_.CHECK_SALE_ON_GAME_START;
  static inline std::array<std::string, 6>& NON_REWARD_BASED_ALERTS_TEXT = s_.NON_REWARD_BASED_ALERTS_TEXT;
  // A write here takes effect at once, before any range check. Call SaveData after changing a
  // gated setting, or readers may see a value that would be refused.
  static inline int& SUPPLIES_REWARD = s_.SUPPLIES_REWARD;
  static inline int64_t& SUPPLIES_TIME = s_.SUPPLIES_TIME;
  static inline double& SUPPLIES_MAX_LIMIT = s_.SUPPLIES_MAX_LIMIT;
  static inline int& CountryWiseRewardedVideoCount = s_.CountryWiseRewardedVideoCount;
  // Writing this changes memory only; the stored copy is updated by ResetVideoCount.
  static inline int& CurrentRewardedVideoCount = s_.CurrentRewardedVideoCount;
  static inline int& SoCloseCountryWiseRewardedVideoCount = s_.SoCloseCountryWiseRewardedVideoCount;
  static inline int& SoCloseCurrentRewardedVideoCount = s_.SoCloseCurrentRewardedVideoCount;
  static inline int& ResultScreenServerRewardedVideoCount = s_.ResultScreenServerRewardedVideoCount;
  static inline int& ResultScreenCurrentRewardedVideoCount = s_.ResultScreenCurrentRewardedVideoCount;
  static inline std::string& CountryName = s_.CountryName;
  static inline bool& ServerDataLoaded = s_.ServerDataLoaded;
  static inline bool& CheckForceUpdateLocal = s_.CheckForceUpdateLocal;
  static inline bool& CheckForceUpdateOnline = s_.CheckForceUpdateOnline;
  static inline std::string& CommingSoonText = s_.CommingSoonText;
  static inline float& ServerAppVersion = s_.ServerAppVersion;
  static inline int& GRILLMOOR_ADS_COUNT = s_.GRILLMOOR_ADS_COUNT;
  static inline std::array<int, 4>& CafeServerAssetBundleVersion = s_.CafeServerAssetBundleVersion;
  static inline std::array<int, 4>& CafeServerLocalAssetBundleVersion = s_.CafeServerLocalAssetBundleVersion;

  // Back to the process-start values.
  static void ResetStatics() { s_ = VexelConstantState{}; }

  // Queries.
  static bool IsBonusLevelUnlocked();
  static bool COIN_SHOP_ENABELED() { return COIN_SHOP_AB_TESTING_ACTIVE && COIN_SHOP_ACTIVE; }
  // Sales run only once the backend has answered.
  static bool IS_SALE_ENABLE() { return IS_SALE_ACTIVE && IS_SERVER_ACTIVE; }
  // Returns the field as it stands, so between a server write and SaveData the value is not yet
  // checked.
  static int64_t GetSuppliesTime() { return SUPPLIES_TIME; }
  static bool CheckRoomAvailable();
  // The energy cap to use: the game's own unless the server set one.
  static double SetSuppliesMaxLimit();
  static bool IsWinnerSetPurchased(int areaIndex, int levelIndex, int subLevelIndex);
  static bool IsWinnerSetLevel(int areaIndex, int levelIndex, int subLevelIndex);
  static void setWinnerSetPurchased(int areaIndex, int levelIndex, int subLevelIndex);
  // "01d:02h", "01h:02m" or "01m:05s".
  static std::string GetTimeStringfromMilliseconnds(double millis);

  // Persistence. The backend's configuration reply writes the server-driven
  // fields and then calls SaveData, which keeps only values in range.
  static void SaveData();
  // Meant for a state that still holds its defaults: keys that are missing leave the present
  // values untouched instead of resetting them.
  static void loadData();
  static void ResetVideoCount();
  static void ResetSocloseVideoCount();
  static void ResetResultScreenVideoCount();
  static void saveSpinPack();

  // Platform operations.
  // Whether the installed application is older than the newest; answers once
  // before the remote configuration arrives and once after.
  static bool CheckForForceUpdate();
  // Quits, first closing an open analytics session (which then quits).
  static void CloseGame();
  // Ends the application with exit code 0 and does not close an analytics session; use CloseGame
  // when one may be open.
  static void Quit();
  // Opens the game's store page, or its web page when the store cannot be opened.
  static void RateUsPressed();
  static bool CheckPackageGameIsPresent(const std::string& package);
};
