#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "data/AvatarTypes.hpp"
#include "economy/FortuneWheel.hpp"
#include "engine/Content.hpp"
#include "engine/Ref.hpp"
#include "progression/DecorativeId.hpp"
#include "progression/POWERUP_ID.hpp"


enum class GAME_REWARD_TYPE : int {
  NONE = -1,
  AVATAR = 0,
  BOOSTER = 1,
  COINS = 2,
  GEMS = 3,
  ENERGY = 4,
  LOllIPOP = 5,
  CUSTOMER = 6,
  TIME = 7,
};

enum class REWARD_POPUP_TYPE : int {
  NONE = -1,
  LEVEL = 0,
  COINS = 1,
  GEMS = 2,
  ENERGY = 3,
  Decorative = 4,
  Generic = 5,
};

// The extra rewards of one sub-level; an empty LevelRewardType gives none.
struct REWARD_DATA {
  std::vector<GAME_REWARD_TYPE> LevelRewardType;
  int CoinRewardValue = 0;
  int GemRewardValue = 0;
  int EnergyRewardValue = 0;
  DressIdType DressId = DressIdType::DEFAULT;  // DEFAULT: none
  HairIdType HairId = HairIdType::DEFAULT;     // DEFAULT: none
  HatIdType HatId = HatIdType::NONE;
  GoggleIdType GoggleId = GoggleIdType::NONE;
  POWERUP_ID BoosterId = POWERUP_ID::None;
};

struct LEVEL_REWARD_DATA {
  std::vector<REWARD_DATA> subLevelRewardData;
};

struct AREA_REWARD_DATA {
  std::vector<LEVEL_REWARD_DATA> levelRewardData;
};

// What a generic reward popup gives (a wheel spin, a gift, a task's prize)
// and the wheel that asked for it. The map's two reward popups hold one each.
struct GenericRewards {
  std::vector<GAME_REWARD_TYPE> GenericRewardsList;
  int GenericCoinRewardValue = 0;
  int GenericGemRewardValue = 0;
  POWERUP_ID GenericBoosterId = POWERUP_ID::None;
  int GenericBoosterCount = 0;
  int genericLollipopCount = 0;
  int genericEnergyCount = 0;
  int genericCustomerCount = 0;
  int genericTimeCount = 0;  // units of 15 seconds
  dw::Ref<FortuneWheel> fortuneListner;
  bool Ispremium = false;

  const std::vector<GAME_REWARD_TYPE>& GenericRewardList() const { return GenericRewardsList; }
  int GenericCoins() const { return GenericCoinRewardValue; }
  int GenericGems() const { return GenericGemRewardValue; }
  POWERUP_ID GenericBoostersId() const { return GenericBoosterId; }
  int GenericBoostesrCount() const { return GenericBoosterCount; }
  void SetGenericCoins(int value) { GenericCoinRewardValue = value; }
  void SetGenericGems(int value) { GenericGemRewardValue = value; }
  void SetGenericBoostersId(POWERUP_ID value, int count) {
    GenericBoosterId = value;
    GenericBoosterCount = count;
  }
  int GenericEnergyCount() const { return genericEnergyCount; }
  void GenericEnergyCount(int value) { genericEnergyCount = value; }
  int GenericCustomerCount() const { return genericCustomerCount; }
  void GenericCustomerCount(int value) { genericCustomerCount = value; }
  int GenericTimeCount() const { return genericTimeCount; }
  void GenericTimeCount(int value) { genericTimeCount = value; }
  int GenericLollipopCount() const { return genericLollipopCount; }
  void GenericLollipopCount(int value) { genericLollipopCount = value; }

  // Credits every reward of the list to the player (the caller saves).
  void CreditGenericRewards() const;
  // A generic popup closed: the wheel that asked for it hears of it.
  void OncloseGenricPopUp() {
    if (FortuneWheel* wheel = fortuneListner.get()) wheel->AfterReceivingReward(Ispremium);
  }
};

// Process-wide state of the reward popup, with its process-start values.
struct GameRewardState {
  int areaIndex = 0;
  int levelIndex = 0;
  int subLevelIndex = 0;
  bool createPopUp = false;
  bool PopUpOpened = false;
  bool OpenObjectiveScreen = false;
  bool OpeningDecorativePurchasePopUp = false;
  float waitTime = 0;
  bool TransitKey = false;
  bool TransitingKey = false;
};

// The table of extra rewards of single sub-levels, and the map's reward
// popup: a request describes the reward, and the popup opens once the map
// can show it, after a short delay counted in map states only.
class GameRewardDesigner : public Singleton<GameRewardDesigner>, public GenericRewards {
  static inline GameRewardState s_;

 public:
  static constexpr const char* kTable = "tables/rewards.json";

  REWARD_POPUP_TYPE popUpType = REWARD_POPUP_TYPE::NONE;
  std::string popUpText;
  int giftValue = -1;
  DecorativeId decorativeId = DecorativeId::None;
  std::vector<AREA_REWARD_DATA> areaRewardData;
  // The pending reward is the player's already: credited when announced (by
  // this designer or by whoever announced it), its popup only shows it.
  bool GenericRewardsPaid = false;

  static inline int& areaIndex = s_.areaIndex;
  static inline int& levelIndex = s_.levelIndex;
  static inline int& subLevelIndex = s_.subLevelIndex;
  static inline bool& createPopUp = s_.createPopUp;
  static inline bool& PopUpOpened = s_.PopUpOpened;
  static inline bool& OpenObjectiveScreen = s_.OpenObjectiveScreen;
  static inline bool& OpeningDecorativePurchasePopUp = s_.OpeningDecorativePurchasePopUp;
  static inline float& waitTime = s_.waitTime;
  static inline bool& TransitKey = s_.TransitKey;
  static inline bool& TransitingKey = s_.TransitingKey;
  static void ResetStatics() { s_ = GameRewardState{}; }

  // Reads the reward table. Throws dw::ContentError naming the file and the
  // entry of a row that breaks the table's rules.
  static std::vector<AREA_REWARD_DATA> Load(dw::Content& content);

  // Takes the content's table; a missing or refused table leaves it empty.
  void Awake() override;
  // The deferred popup.
  void Update() override;

  // Requests; each replaces any pending one. A level or generic reward is
  // credited and saved here, when announced: the announcer has marked it
  // given already, so a quit before the popup's OK loses only the display.
  void CreateLevelPopUp(int AreaIndex, int LevelIndex, int SubLevelIndex, bool transitKey);
  void CreateGenericPopUp(float wait, const std::string& text);
  // The same for a generic reward already credited (GenericRewardsPaid).
  void CreatePaidGenericPopUp(float wait, const std::string& text);
  void CreateFortunePopUp(float wait, const std::string& text, dw::Ref<FortuneWheel> listner, bool ispremium);
  void CreatePopUp(REWARD_POPUP_TYPE type, int Value, float wait, const std::string& text);
  void CreateDecorativePopUp(REWARD_POPUP_TYPE type, DecorativeId Value);

  // Read-back for the popup screen. The row at the static indices; a
  // position without a row reads as an empty row (logged once).
  std::vector<GAME_REWARD_TYPE> LevelRewardList() const { return GetLevelInfo().LevelRewardType; }
  REWARD_DATA GetLevelInfo() const;
  REWARD_POPUP_TYPE PopUpType() const { return popUpType; }
  const std::string& PopUpText() const { return popUpText; }
  int GiftValue() const { return giftValue; }
  DecorativeId DecorId() const { return decorativeId; }
  // Credits the announced level or generic reward (once) and saves.
  void GrantAnnounced();

  static bool IsCreatePopUpAllowed();
  // The map's reward popups wait while a decorative panel or the other
  // reward popup is open, and outside the map's states.
  static bool PopUpHeld(bool otherPopUpOpened);
  // A map help is showing or about to show (false on a map without its tutorial).
  static bool MapHelpDue(dw::Engine& engine);

 private:
  const REWARD_DATA* Row(int area, int level, int subLevel) const;
  // A generic request; a paid one is only shown (GrantAnnounced passes it by).
  void AnnounceGeneric(float wait, const std::string& text, bool paid);
};
