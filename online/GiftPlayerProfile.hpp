#pragma once
#include <cstdint>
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
  static void ResetStatics() {
    Instance.reset();
    giftsSentData = GiftsSentData{};
    appInvites.clear();
  }

  static GiftPlayerProfile* getInstance();

  // The invitation reward has been given to this player.
  bool inviteRewardGiven = false;
  bool InviteRewardGiven() const { return inviteRewardGiven; }
  void InviteRewardGiven(bool v) { inviteRewardGiven = v; }

  // While the reward is not given: takes the first held app invitation out
  // of the list; otherwise, or when there is none, nothing.
  std::optional<FBInvitationData> getAppInviteData();
};
