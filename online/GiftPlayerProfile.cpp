#include "online/GiftPlayerProfile.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/Util.hpp"
#include "core/ZipUtil.hpp"
#include "engine/JsonRead.hpp"
#include "engine/Log.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "map/GameManager.hpp"
#include "online/GiftManager.hpp"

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

void GiftsData::setJson(const dw::Json& node) {
  userId = dw::json::Int64(node, "userId");
  timeSent = dw::json::Int64(node, "time");
}

void GiftsSentData::actualLoad(const std::string& data) {
  if (data.empty()) {
    dw::Log::Info("Gifts data not present");
    return;
  }
  dw::Json node;
  try {
    std::string error;
    if (!dw::json::TryParse(ZipUtil::DecompressToString(data), node, error)) throw std::runtime_error(error);
  } catch (const std::exception& e) {
    // A damaged copy from the backend costs the bookkeeping, not the reply it came with.
    dw::Log::Warning(std::string("Gifts data not present: ") + e.what());
    return;
  }
  setJsonData(node);
}

void GiftsSentData::setJsonData(const dw::Json& node) {
  dw::Log::Info("Gifts data loaded");
  if (node.is_object() && node.contains("coinsSentCount")) {
    coinsSentCount = dw::json::Int64(node, "coinsSentCount");
    coinsGiftSentTime = dw::json::Int64(node, "coinsGiftSentTime");
    energySentCount = dw::json::Int64(node, "energySentCount");
    energyGiftSentTime = dw::json::Int64(node, "energyGiftSentTime");
  }
  reset();
  for (const dw::Json& g : dw::json::Array(node, "coinsData")) {
    GiftsData d;
    d.setJson(g);
    coinsData.push_back(d);
  }
  for (const dw::Json& g : dw::json::Array(node, "EnergiesData")) {
    GiftsData d;
    d.setJson(g);
    EnergiesData.push_back(d);
  }
}

void GiftsSentData::reset() {
  const int64_t now = Util::getCurrentMillis();
  auto passed = [now](int64_t start) {
    int64_t left = 0;
    // A damaged time cannot overflow: it counts as passed.
    if (__builtin_add_overflow(start, GiftPlayerProfile::DAILY_GIFTS_TIME_LIMIT, &left)) return true;
    return left - now <= 0;
  };
  if (passed(coinsGiftSentTime)) coinsSentCount = 0;
  if (passed(energyGiftSentTime)) energySentCount = 0;
}

void GiftsRecievedData::setJson(const dw::Json& data) {
  giftAutoId = dw::json::Int(data, "giftAutoId");
  giftId = dw::json::Int(data, "giftId");
  const dw::Json& other = dw::json::Object(data, "giftOtherInformation");
  userID = dw::json::Int64(other, "userId");
  avtar = static_cast<AVTAR_ID>(dw::json::Int(other, "avtar"));
  if (dw::json::Present(other, "fb_id")) fbId = dw::json::ValueText(other, "fb_id");
  if (dw::json::Present(other, "name")) userName = dw::json::ValueText(other, "name");
  if (dw::json::Present(other, "picUrl")) picUrl = dw::json::ValueText(other, "picUrl");
}

void GiftPlayerProfile::setFriends(std::vector<FB_FREIND> list) {
  friends = std::move(list);
  if (friendsFetchCallback) friendsFetchCallback();
}

bool GiftPlayerProfile::containsGift(int autoId) const {
  for (const GiftsRecievedData& g : giftsRecieved)
    if (g.giftAutoId == autoId) return true;
  return false;
}

void GiftPlayerProfile::setGiftsReceieved(const dw::Json& array, bool clear) {
  if (clear) giftsRecieved.clear();
  if (!array.is_array()) return;
  for (const dw::Json& element : array) {
    if (containsGift(dw::json::Int(element, "giftAutoId"))) continue;
    GiftsRecievedData gift;
    gift.setJson(element);
    giftsRecieved.push_back(gift);
  }
}

void GiftPlayerProfile::consumeGifts(const dw::Json* array) {
  if (!array || !array->is_array()) return;
  std::vector<size_t> marked;
  int coins = 0, energies = 0, others = 0;
  for (const dw::Json& id : *array) {
    std::optional<int> autoId = dw::json::detail::AsInt(id);
    if (!autoId) continue;
    for (size_t i = 0; i < giftsRecieved.size(); ++i) {
      if (giftsRecieved[i].giftAutoId != *autoId) continue;
      if (std::find(marked.begin(), marked.end(), i) != marked.end()) break;
      marked.push_back(i);
      const int kind = giftsRecieved[i].giftId;
      (kind == GiftsSentData::Gift_Coins ? coins : kind == GiftsSentData::Gift_Energies ? energies : others) += 1;
      break;
    }
  }
  std::sort(marked.rbegin(), marked.rend());
  for (size_t i : marked) giftsRecieved.erase(giftsRecieved.begin() + static_cast<long>(i));
  GiftManager* screen = GiftManager::Instance.get();
  if (coins > 0 && screen) {
    screen->CollectGift(GiftsSentData::Gift_Coins, coinsGiftCount * coins);
    screen->reset();
  }
  if (energies > 0 && screen) {
    screen->CollectGift(GiftsSentData::Gift_Energies, energyGiftCount * energies);
    screen->reset();
  }
  if (others > 0) {
    GameManager* map = GameManager::Instance.get();
    GameHudEffect* flights = GameHudEffect::Insatnce.get();
    if (map && map->InvitePanel && flights)
      flights->AddEffect(&map->InvitePanel->transform(), nullptr, EFFECT_TYPE::ENERGY, InviteReward * others,
                         DIR_TYPE::Y_DIR);
  }
}
