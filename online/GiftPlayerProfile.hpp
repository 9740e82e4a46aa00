#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"
#include "online/GiftsRecievedData.hpp"
#include "online/HttpRequestCallback.hpp"

namespace dw {
class Image;
}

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

  // Records a gift sent now to that user (coins or energy; other kinds nothing).
  void addGiftsData(int64_t userId, int giftId);
  // The wait left before this kind may go to that user again, or "-1" when
  // it may go now (an entry whose wait is over is dropped).
  std::string getCoinsSentTimeString(int64_t userId);
  std::string getEenergiesSentTimeString(int64_t userId);
  // Entries held for a kind: energy for any non-zero kind, coins for 0.
  size_t getCountOfGitsSent(int giftID) const;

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

// One friend as the backend reports it.
class FB_FREIND {
 public:
  FB_FREIND() = default;
  FB_FREIND(int64_t userID, std::string fbId, std::string userName, std::string picUrl, AVTAR_ID avtar)
      : userID(userID), fbId(std::move(fbId)), userName(std::move(userName)), picUrl(std::move(picUrl)), avtar(avtar) {}
  int64_t userID = 0;
  std::string fbId;
  std::string userName;
  std::string picUrl;
  AVTAR_ID avtar = AVTAR_ID::AVTAR_NONE;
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

  const std::string& Fb_Id() const { return fbId; }
  void Fb_Id(std::string v) { fbId = std::move(v); }
  int64_t FromUserId() const { return fromUserId; }
  void FromUserId(int64_t v) { fromUserId = v; }
  const std::string& PicUrl() const { return picUrl; }
  void PicUrl(std::string v) { picUrl = std::move(v); }
  const std::string& Type() const { return type; }
  void Type(std::string v) { type = std::move(v); }
  const std::string& Name() const { return name; }
  void Name(std::string v) { name = std::move(v); }
  int Avtar() const { return avtarId; }
  void Avtar(int v) { avtarId = v; }
  // The record as a text, for the log.
  std::string ToString() const;
};

// Shows a downloaded friend's picture in a screen's picture element and keeps it for the run.
class ImageDownloadCallback : public HttpRequestCallback {
 public:
  ImageDownloadCallback(dw::Ref<dw::Image> img, int64_t userId) : userId(userId), img(std::move(img)) {}
  int64_t userId;
  dw::Ref<dw::Image> img;

  void ImageDownloaded(const dw::Sprite& sprite) override;
  void ImageDownloadFailed() override;
};

// The in-memory store of the social features.
class GiftPlayerProfile {
 public:
  static inline std::unique_ptr<GiftPlayerProfile> Instance;
  static inline GiftsSentData giftsSentData;
  static inline std::vector<FBInvitationData> appInvites;
  static inline std::vector<GiftsRecievedData> giftsRecieved;
  static inline std::vector<FB_FREIND> friends;
  static inline std::map<int64_t, dw::Sprite> profileImages;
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
    profileImages.clear();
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
  bool isFreind(int64_t userID) const;
  void addFriendsFetchCallbackDelegate(std::function<void()> callback) { friendsFetchCallback = std::move(callback); }
  void removeFriendsFetchCallbackDelegate() { friendsFetchCallback = nullptr; }

  // Appends one gift read from the element, without a duplicate check.
  void addGift(const dw::Json& node);
  void removeGiftRecieved(int giftAutoId);
  // The held gifts of that kind from that Facebook id, in held order.
  std::vector<GiftsRecievedData> isCoinsRecieved(const std::string& fbid) const;
  std::vector<GiftsRecievedData> isEnergyRecieved(const std::string& fbid) const;
  // Per friend, one for held coin gifts and one for held energy gifts.
  int getGiftRecievedCount() const;
  int getGiftsCoinsRecievedCount() const;
  int getGiftsEnergyRecievedCount() const;
  std::optional<GiftsRecievedData> getInviteReturnGiftRecievedData() const;

  void addGiftsData(int64_t userId, int giftId) { giftsSentData.addGiftsData(userId, giftId); }
  std::string getCoinsSentTimeString(int64_t userId) { return giftsSentData.getCoinsSentTimeString(userId); }
  std::string getEenergiesSentTimeString(int64_t userId) { return giftsSentData.getEenergiesSentTimeString(userId); }
  std::string getGiftsData() const { return giftsSentData.getJsonData().dump(); }

  void addInvite(const FBInvitationData& invite);
  // Takes the first held return-gift invitation out of the list; none: nothing.
  std::optional<FBInvitationData> getAppInviteGiftData();

  // The first picture stored for a user stays.
  void addProfileImage(const dw::Sprite& sprite, int64_t userId);
  // The stored picture of a Facebook avatar; none otherwise.
  std::optional<dw::Sprite> getProfileImage(int64_t userId, AVTAR_ID avatar) const;
  // Adds the gifts of the array not yet held (with clear, after emptying the list).
  void setGiftsReceieved(const dw::Json& array, bool clear);
  bool containsGift(int autoId) const;
  // Removes the gifts a consume reply confirmed and pays them out.
  void consumeGifts(const dw::Json* array);

  // While the reward is not given: takes the first held app invitation out
  // of the list; otherwise, or when there is none, nothing.
  std::optional<FBInvitationData> getAppInviteData();
};
