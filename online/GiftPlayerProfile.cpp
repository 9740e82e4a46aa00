#include "online/GiftPlayerProfile.hpp"

#include "core/ZipUtil.hpp"

dw::Json GiftsData::getJson() const {
  dw::Json j = dw::Json::object();
  j["userId"] = userId;
  j["time"] = timeSent;
  return j;
}

dw::Json GiftsSentData::getJsonData() const {
  dw::Json j = dw::Json::object();
  j["coinsSentCount"] = coinsSentCount;
  j["energySentCount"] = energySentCount;
  j["coinsGiftSentTime"] = coinsGiftSentTime;
  j["energyGiftSentTime"] = energyGiftSentTime;
  j["coinsData"] = dw::Json::array();
  for (const GiftsData& g : coinsData) j["coinsData"].push_back(g.getJson());
  j["EnergiesData"] = dw::Json::array();
  for (const GiftsData& g : EnergiesData) j["EnergiesData"].push_back(g.getJson());
  return j;
}

std::string GiftsSentData::getCompressedGiftData() const { return ZipUtil::CompressToString(getJsonData().dump()); }

GiftPlayerProfile* GiftPlayerProfile::getInstance() {
  if (!Instance) Instance = std::make_unique<GiftPlayerProfile>();
  return Instance.get();
}

std::optional<FBInvitationData> GiftPlayerProfile::getAppInviteData() {
  if (inviteRewardGiven) return std::nullopt;
  for (auto it = appInvites.begin(); it != appInvites.end(); ++it) {
    if (it->type == FBInvitationData::Type_App_Invite) {
      FBInvitationData found = *it;
      appInvites.erase(it);
      return found;
    }
  }
  return std::nullopt;
}
