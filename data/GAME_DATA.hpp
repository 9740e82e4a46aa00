#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/AreaRecord.hpp"
#include "data/AvatarTypes.hpp"
#include "engine/Json.hpp"

// The player's saved state: wallet, booster stocks, outfit items, one-time
// help flags, the record of every area and the decoration rooms. Coins, gems,
// tickets, energy and the three booster stocks are held masked (through the
// game's one Currency, Constant::currecy), in memory and in the file.
class GAME_DATA {
 public:
  // One outfit item; only the purchased flag and FirstTimeUsedCount are saved,
  // everything else is configured content.
  template <class IdType>
  struct AvatarItem {
    int UnLockAtArea = 1;      // counted from 1
    int UnLockAtLevel = 1;     // from 1
    int UnLockAtSubLevel = 1;  // 1 = A, 2 = B, 3 = C
    int PurchasePrice = 0;
    int FirstTimeMaxUsageCount = 0;
    IdType id{};
    AVATAR_PURCHASE_TYPE FirstpurchaseType = AVATAR_PURCHASE_TYPE::NONE;
    AVATAR_PURCHASE_TYPE purchaseType = AVATAR_PURCHASE_TYPE::NONE;
    AVATAR_USAGE_TYPE usageType = AVATAR_USAGE_TYPE::NONE;
    int FirstTimeUsedCount = 0;

    // The title of the area whose progress unlocks the item.
    std::string UnlockedTittle() const;
    // "4-B" for level 4, sub-level 2; empty for a sub-level other than 1 to 3.
    std::string UnlockedLevel() const;
    // Its area card open and its level and sub-level reached and won.
    bool IsUnlocked() const;
    int WatchVideoCount() const { return FirstTimeUsedCount; }
    void WatchVideoCount(int value) { FirstTimeUsedCount = value; }
    bool FirstTimeUssageCompleted() const {
      return FirstpurchaseType == AVATAR_PURCHASE_TYPE::NONE || FirstTimeUsedCount >= FirstTimeMaxUsageCount;
    }
  };

  struct DressData : AvatarItem<DressIdType> {
    static constexpr const char* kPurchasedKey = "IsDressPurchased";
    bool IsDressPurchased = false;
    bool& purchasedFlag() { return IsDressPurchased; }
    bool purchasedFlag() const { return IsDressPurchased; }
    // The default dress is always owned (and marked so on the way).
    bool Purchased() {
      if (id == DressIdType::DEFAULT) IsDressPurchased = true;
      return IsDressPurchased;
    }
    void Purchased(bool value) { IsDressPurchased = value; }
    void SetFirstTimeUssageCompleted() {
      if (FirstpurchaseType != AVATAR_PURCHASE_TYPE::NONE && FirstTimeUsedCount < FirstTimeMaxUsageCount)
        FirstTimeUsedCount = FirstTimeMaxUsageCount;
    }
  };
  struct HairData : AvatarItem<HairIdType> {
    static constexpr const char* kPurchasedKey = "IsHairPurchased";
    bool IsHairPurchased = false;
    bool& purchasedFlag() { return IsHairPurchased; }
    bool purchasedFlag() const { return IsHairPurchased; }
    bool Purchased() {
      if (id == HairIdType::DEFAULT) IsHairPurchased = true;
      return IsHairPurchased;
    }
    void Purchased(bool value) { IsHairPurchased = value; }
  };
  struct GoggleData : AvatarItem<GoggleIdType> {
    static constexpr const char* kPurchasedKey = "IsGogglePurchased";
    bool IsGogglePurchased = false;
    bool& purchasedFlag() { return IsGogglePurchased; }
    bool purchasedFlag() const { return IsGogglePurchased; }
    bool Purchased() const { return IsGogglePurchased; }
    void Purchased(bool value) { IsGogglePurchased = value; }
  };
  struct HatData : AvatarItem<HatIdType> {
    static constexpr const char* kPurchasedKey = "IsHatPurchased";
    bool IsHatPurchased = false;
    bool& purchasedFlag() { return IsHatPurchased; }
    bool purchasedFlag() const { return IsHatPurchased; }
    bool Purchased() const { return IsHatPurchased; }
    void Purchased(bool value) { IsHatPurchased = value; }
  };

  // The outfit shop's items, in configured order; a saved item is matched to
  // the configured one at the same position.
  struct AvatarData {
    std::vector<DressData> DressList;
    std::vector<HairData> HairList;
    std::vector<GoggleData> GoggleList;
    std::vector<HatData> HatList;

    // The first item of the kind with that id, or nullptr.
    DressData* getCard(DressIdType id);
    HairData* getCard(HairIdType id);
    HatData* getCard(HatIdType id);
    GoggleData* getCard(GoggleIdType id);
    // Its position, or -1.
    int getDressDataObjectIndex(DressIdType id) const;
    int getHairDataObjectIndex(HairIdType id) const;
    int getHatDataObjectIndex(HatIdType id) const;
    int getGoggleDataObjectIndex(GoggleIdType id) const;
  };

  // One decoration room. data is the room's own JSON, stored without looking
  // into it; null while the room has none.
  struct RoomData {
    bool RoomIntroduced = false;
    bool RoomDataRewarded = false;
    dw::Json data;
  };

  int MAX_ROOM_COUNT = 0;
  int CurrentArea = 0;
  int UnlockedAreaCount = 0;
  double D_GAME_COINS = 0;
  double D_GAME_GEMS = 0;
  double D_GAME_TICKETS = 0;
  int D_GAME_ENERGY = 0;
  double GAME_COINS = 0;    // masked
  double GAME_GEMS = 0;     // masked
  double GAME_TICKETS = 0;  // masked
  double GAME_ENERGY = 0;   // masked
  double GAME_TICKET_MAX_VALUE = 100;
  double GAME_ENERGY_MAX_VALUE = 100;
  int GAME_ENERGY_REFILL_GEMS_VALUE = 10;
  int GAME_ENERGY_TO_PLAY = 1;
  int GAME_EXTRA_CUSTOMERS = 1;
  int GAME_MAX_EXTRA_CUSTOMERS = 3;
  int GAME_CUSTOMER_PURCHASE_GEMS_VALUE = 10;
  float GAME_EXTRA_TIME = 10;  // seconds
  float GAME_MAX_EXTRA_TIME = 30;
  int GAME_TIME_PURCHASE_GEMS_VALUE = 10;
  std::vector<int> WATCH_VIDEO_GEM_VALUE;
  int SINGLE_ENERGY_GEMS_VALUE = 20;
  int GAME_LOLLIPOP_COUNT = 1;
  int64_t RichestChefCoins = 0;
  int WATCH_VIDEO_COIN_VALUE = 100;
  bool EnergyRefillCompleted = false;
  bool InstantCookBoosterHelpCompleted = false;
  bool ExtraTipBoosterHelpCompleted = false;
  bool NoBurnBoosterHelpCompleted = false;
  bool IsFacebookRewardGiven = false;
  DressIdType DressId = DressIdType::DEFAULT;
  HairIdType HairId = HairIdType::DEFAULT;
  HatIdType HatId = HatIdType::NONE;
  GoggleIdType GoggleId = GoggleIdType::NONE;
  AvatarData avatardata;
  double D_PowerDontBurnCount = 0;
  double D_PowerDoubleMoneyCount = 0;
  double D_PowerInstantCookCount = 0;
  double PowerDontBurnCount = 0;     // masked
  double PowerDoubleMoneyCount = 0;  // masked
  double PowerInstantCookCount = 0;  // masked
  bool PowerDontBurnIsActive = false;
  bool PowerDoubleMoneyIsActive = false;
  bool PowerInstantCookIsActive = false;
  bool DailyTaskHelpCompleted = false;
  bool IsLadlecoveGameRewarded = false;
  bool IsTillbrookGameRewarded = false;
  bool RoomHelpCompleted = false;
  bool RoomGenericHelpCompleted = false;
  bool RoomSecondHelpCompleted = false;
  int PlayedlevelCount = 0;
  int WatchedVideoCount = 0;
  std::vector<AreaRecord> areas;  // element i is area i's record
  std::vector<RoomData> roomDecorData;

  // Every balance and booster stock takes its start value through the mask.
  void Init();
  // MAX_ROOM_COUNT new, empty rooms.
  void InitRoomDecorData();

  // One field of room roomId (0 to MAX_ROOM_COUNT - 1); another index reads
  // as an empty room and changes nothing.
  dw::Json getRoomDecorData(int roomId) const;
  void setRoomDecorData(int roomId, dw::Json node);
  bool IsRoomDataRewarded(int roomId) const;
  void SetRoomDataRewarded(int roomId, bool flag);
  bool IsRoomIntroduced(int roomId) const;
  void SetRoomIntroduced(int roomId, bool flag);

  std::vector<AreaRecord>& Areas() { return areas; }
  const std::vector<AreaRecord>& Areas() const { return areas; }

  // Unmasked amounts.
  double Coin() const;
  double Gem() const;
  double TICKETS() const;
  double Energy() const;
  double PowerDontBurn() const;
  double PowerDoubleMoney() const;
  double PowerInstantCook() const;

  // Add n to a booster stock through the mask (negative n takes away).
  void SetPowerDontBurnCount(int n);
  void SetPowerDoubleMoneyCount(int n);
  void SetPowerInstantCookCount(int n);

  // The wallet through the mask. The adders of tickets and energy stop at
  // their caps, the subtractors at 0; coins and gems have no cap.
  void AddCoins(double amount);
  void AddGems(double amount);
  void AddTickets(double amount);
  void AddEnergy(double amount);
  void AddRichestChefCoins(int64_t amount);
  void SubCoins(double amount);
  void SubGems(double amount);
  void SubTickets(double amount);
  void SubEnergy(double amount);
  void setEnergyMaxVAlue(double value) { GAME_ENERGY_MAX_VALUE = value; }

  bool IsDontBurnActive() const { return PowerDontBurnIsActive; }
  void IsDontBurnActive(bool value) { PowerDontBurnIsActive = value; }
  bool IsDoubleMoneyActive() const { return PowerDoubleMoneyIsActive; }
  void IsDoubleMoneyActive(bool value) { PowerDoubleMoneyIsActive = value; }
  bool IsInstantCookActive() const { return PowerInstantCookIsActive; }
  void IsInstantCookActive(bool value) { PowerInstantCookIsActive = value; }

  // The record as the save file's JSON object; its member order is the file format.
  dw::Json getJsonObject() const;
  // Takes a save text over. The text is read into a copy of this record and
  // the copy replaces this record only when the whole text was read; on any
  // fault (not JSON, a member of the wrong kind, nesting too deep) the record
  // is left as it was, the fault is logged and the answer is false.
  bool setJsonObject(const std::string& text);
  // The same from a parsed node; throws SaveFormatError and may leave the
  // record half read, so only a scratch copy is read this way.
  void setJsonNode(const dw::Json& node);
};
