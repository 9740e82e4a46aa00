#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.hpp"

// One gift sent to a friend.
class GiftsData {
 public:
  int64_t userId = 0;
  int64_t timeSent = -1;  // server-corrected milliseconds

  dw::Json getJson() const;
  // "userId" and "time" as 64-bit integers (0 when missing).
  void setJson(const dw::Json& node);
};

// The bookkeeping of the gifts this player sent; it travels, compressed, with
// the profile requests.
class GiftsSentData {
 public:
  static constexpr int Gift_Coins = 0;
  static constexpr int Gift_Energies = 1;
  static constexpr int Gift_Return_Gift_Energies = 2;

  int64_t coinsGiftSentTime = 0;
  int64_t energyGiftSentTime = 0;
  int64_t coinsSentCount = 0;
  int64_t energySentCount = 0;
  std::vector<GiftsData> coinsData;
  std::vector<GiftsData> EnergiesData;

  dw::Json getJsonData() const;
  // Base64 of the zlib-compressed JSON text.
  std::string getCompressedGiftData() const;
  // Adds the backend's copy (the text of getCompressedGiftData) to what is
  // held; empty or unreadable text is logged and changes nothing.
  void actualLoad(const std::string& data);
  void setJsonData(const dw::Json& node);
  // A daily window that has passed sets its count back to 0.
  void reset();
};

// Where a person's picture comes from.
enum class AVTAR_ID : int { AVTAR_NONE = -1, AVTAR_FB = 0 };

// One friend as the backend reports it.
class FB_FREIND {
 public:
  FB_FREIND(int64_t userID, std::string fbId, std::string userName, std::string picUrl, AVTAR_ID avtar)
      : userID(userID), fbId(std::move(fbId)), userName(std::move(userName)), picUrl(std::move(picUrl)), avtar(avtar) {}
  int64_t userID;
  std::string fbId;
  std::string userName;
  std::string picUrl;
  AVTAR_ID avtar;
};

// One gift waiting to be collected.
class GiftsRecievedData {
 public:
  int64_t userID = 0;
  std::string fbId;
  std::string userName;
  AVTAR_ID avtar = AVTAR_ID::AVTAR_NONE;
  int giftId = 0;
  std::string picUrl;
  int giftAutoId = 0;

  // One element of the backend's gift arrays.
  void setJson(const dw::Json& data);
  int64_t UserID() const { return userID; }
  const std::string& FbId() const { return fbId; }
  const std::string& UserName() const { return userName; }
  AVTAR_ID Avtar() const { return avtar; }
  int GiftId() const { return giftId; }
  const std::string& PicUrl() const { return picUrl; }
  int GiftAutoId() const { return giftAutoId; }
};

// An invitation held for a reward.
class FBInvitationData {
 public:
  static constexpr const char* Type_Return_Gift = "ReturnGift";
  static constexpr const char* Type_App_Invite = "AppInvite";

  std::string fbId;
  int64_t fromUserId = 0;
  std::string picUrl;
  std::string type;
  std::string name;
  int avtarId = 0;
};

// The in-memory store of the social features.
class GiftPlayerProfile {
 public:
  static inline std::unique_ptr<GiftPlayerProfile> Instance;
  static inline GiftsSentData giftsSentData;
  static inline std::vector<FBInvitationData> appInvites;
  static inline std::vector<GiftsRecievedData> giftsRecieved;
  static inline std::vector<FB_FREIND> friends;
  // Energy per collected energy gift, coins per coin gift, energy per invitation gift.
  static constexpr int energyGiftCount = 1;
  static constexpr int coinsGiftCount = 10;
  static constexpr int InviteReward = 1;
  static constexpr int maxGift = 5;
  static constexpr int64_t DAILY_GIFTS_TIME_LIMIT = 86400000;
  static void ResetStatics() {
    Instance.reset();
    giftsSentData = GiftsSentData{};
    appInvites.clear();
    giftsRecieved.clear();
    friends.clear();
  }

  static GiftPlayerProfile* getInstance();

  // The invitation reward has been given to this player.
  bool inviteRewardGiven = false;
  bool InviteRewardGiven() const { return inviteRewardGiven; }
  void InviteRewardGiven(bool v) { inviteRewardGiven = v; }

  // Called when a new friend list arrives; none at first.
  std::function<void()> friendsFetchCallback;

  // The friend list is replaced; the callback is told.
  void setFriends(std::vector<FB_FREIND> list);
  // Adds the gifts of the array not yet held (with clear, after emptying the list).
  void setGiftsReceieved(const dw::Json& array, bool clear);
  bool containsGift(int autoId) const;
  // Removes the gifts a consume reply confirmed and pays them out.
  void consumeGifts(const dw::Json* array);

  // While the reward is not given: takes the first held app invitation out
  // of the list; otherwise, or when there is none, nothing.
  std::optional<FBInvitationData> getAppInviteData();
};
