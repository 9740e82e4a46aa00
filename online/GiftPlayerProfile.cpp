/*
 * Holds friends, gifts and invitations in static lists and moves them between backend JSON and the
 * player's balance. Received gifts enter through setGiftsReceieved or addGift and leave through
 * removeGiftRecieved or, paid out, through consumeGifts, which uses the gift screen when there is
 * one. Sent gifts live apart in GiftsSentData: addGiftsData records them, the wait texts are
 * worked out from the recorded times, and the record goes out compressed and comes back through
 * actualLoad. Downloaded pictures arrive through ImageDownloadCallback and are looked up by user
 * id. Because the lists are static, a new GiftPlayerProfile object sees the same data; the reward
 * flag and the friends callback belong to the object.
 */
#include "online/GiftPlayerProfile.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/Util.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/MapScreen.hpp"
#include "core/ZipUtil.hpp"
#include "engine/Engine.hpp"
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

// The key names, including the capital in "EnergiesData", must match what setJsonData reads;
// renaming one on one side alone loses that part on the next load.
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
  // Once the reward is given, held app invitations stay in the list untouched.
  if (inviteRewardGiven) return std::nullopt;
  for (auto it = appInvites.begin(); it != appInvites.end(); ++it) {
    if (it->type == FBInvitationData::Type_App_Invite) {
      // Copied before the erase, which invalidates the iterator and destroys the element.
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
    // A parse failure is thrown so that it shares one exit with an exception from decompression;
    // nothing held has been changed by then.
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
  // The four counters are taken together, with "coinsSentCount" standing for the whole set;
  // without it the held values stay.
  if (node.is_object() && node.contains("coinsSentCount")) {
    coinsSentCount = dw::json::Int64(node, "coinsSentCount");
    coinsGiftSentTime = dw::json::Int64(node, "coinsGiftSentTime");
    energySentCount = dw::json::Int64(node, "energySentCount");
    energyGiftSentTime = dw::json::Int64(node, "energyGiftSentTime");
  }
  // Runs after the counters are read, so a daily window that ended while the copy was stored does
  // not bring its old count back.
  reset();
  // Loaded entries are appended behind the held ones, while the counters above are overwritten.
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
    // Exactly zero left counts as passed: a window begun at 1,000 ends at 86,401,000, and at that
    // millisecond the count is cleared.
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
  // The three texts are replaced only when present, so on a fresh object a missing one stays
  // empty. A gift without "fb_id" is therefore not matched to a friend's id by HeldOf.
  if (dw::json::Present(other, "fb_id")) fbId = dw::json::ValueText(other, "fb_id");
  if (dw::json::Present(other, "name")) userName = dw::json::ValueText(other, "name");
  if (dw::json::Present(other, "picUrl")) picUrl = dw::json::ValueText(other, "picUrl");
}

void GiftPlayerProfile::setFriends(std::vector<FB_FREIND> list) {
  friends = std::move(list);
  // Called after the list is replaced, so the callback already sees the new friends.
  if (friendsFetchCallback) friendsFetchCallback();
}

bool GiftPlayerProfile::containsGift(int autoId) const {
  for (const GiftsRecievedData& g : giftsRecieved)
    if (g.giftAutoId == autoId) return true;
  return false;
}

void GiftPlayerProfile::setGiftsReceieved(const dw::Json& array, bool clear) {
  // Clearing comes before the type check: with clear set, a reply that is not an array still
  // empties the list.
  if (clear) giftsRecieved.clear();
  if (!array.is_array()) return;
  for (const dw::Json& element : array) {
    // Each gift is stored before the next is checked, so repeats inside the array are skipped too:
    // with 5 held, the ids 5, 6, 6 add a single gift.
    if (containsGift(dw::json::Int(element, "giftAutoId"))) continue;
    GiftsRecievedData gift;
    gift.setJson(element);
    giftsRecieved.push_back(gift);
  }
  // The count on the map is refreshed only outside a level and once game data is loaded; the map
  // object may still be absent.
  if (!GameData::IsInGame() && GameData::loadedGameData)
    if (MapScreen* map = dw::Engine::Current().FindObjectOfType<MapScreen>()) map->SetGiftCount();
}

void GiftPlayerProfile::consumeGifts(const dw::Json* array) {
  if (!array || !array->is_array()) return;
  // Indexes into giftsRecieved are collected first and erased later, so the positions stay valid
  // during the search.
  std::vector<size_t> marked;
  int coins = 0, energies = 0, others = 0;
  for (const dw::Json& id : *array) {
    std::optional<int> autoId = dw::json::detail::AsInt(id);
    if (!autoId) continue;
    for (size_t i = 0; i < giftsRecieved.size(); ++i) {
      if (giftsRecieved[i].giftAutoId != *autoId) continue;
      // An id repeated in the reply finds its gift already marked and is not paid a second time.
      if (std::find(marked.begin(), marked.end(), i) != marked.end()) break;
      marked.push_back(i);
      const int kind = giftsRecieved[i].giftId;
      (kind == GiftsSentData::Gift_Coins ? coins : kind == GiftsSentData::Gift_Energies ? energies : others) += 1;
      break;
    }
  }
  // Sorted from highest to lowest, because erasing an element shifts those behind it: for marks 0
  // and 2, erasing 2 first leaves index 0 correct.
  std::sort(marked.rbegin(), marked.rend());
  for (size_t i : marked) giftsRecieved.erase(giftsRecieved.begin() + static_cast<long>(i));
  // A confirmed gift is paid whether or not its screen is still there.
  GiftManager* screen = GiftManager::Instance.get();
  auto pay = [screen](int kind, int amount) {
    if (screen) {
      // The gifts are already out of the list here, so the redraw that follows no longer shows
      // them.
      screen->CollectGift(kind, amount);
      screen->reset();
    } else {
      GiftManager::RewardGift(kind, amount);
    }
  };
  // Gifts of one kind are paid as one sum: three coin gifts give 10 * 3 = 30 coins in a single
  // call.
  if (coins > 0) pay(GiftsSentData::Gift_Coins, coinsGiftCount * coins);
  if (energies > 0) pay(GiftsSentData::Gift_Energies, energyGiftCount * energies);
  // Covers each kind other than coins and energy, not just the return gift; all are paid as
  // invitation energy.
  if (others > 0) {
    // Credited now; the flight from the invitation popup only shows it.
    GameData* game = GameData::Instance();
    game->AddEnergy(InviteReward * others);
    GameManager* map = GameManager::Instance.get();
    GameHudEffect* flights = GameHudEffect::Insatnce.get();
    if (map && map->InvitePanel && flights)
      flights->ShowEffect(&map->InvitePanel->transform(), EFFECT_TYPE::ENERGY, InviteReward * others, DIR_TYPE::Y_DIR);
    if (map) map->CloseInvitePopUpPanel();
  }
  // One save after all payments; a reply that matched no held gift saves nothing.
  if (coins > 0 || energies > 0 || others > 0) GameData::Instance()->saveData();
}

bool GiftPlayerProfile::isFreind(int64_t userID) const {
  for (const FB_FREIND& f : friends)
    if (f.userID == userID) return true;
  return false;
}

void GiftPlayerProfile::addGift(const dw::Json& node) {
  GiftsRecievedData gift;
  gift.setJson(node);
  giftsRecieved.push_back(gift);
}

void GiftPlayerProfile::removeGiftRecieved(int giftAutoId) {
  for (auto it = giftsRecieved.begin(); it != giftsRecieved.end(); ++it)
    if (it->giftAutoId == giftAutoId) {
      // Returns at once, since the erase invalidates the loop's iterator; an unknown id changes
      // nothing.
      giftsRecieved.erase(it);
      return;
    }
}

namespace {
// Returns copies, so a caller may keep them while the held list changes.
std::vector<GiftsRecievedData> HeldOf(const std::string& fbid, int kind) {
  std::vector<GiftsRecievedData> out;
  for (const GiftsRecievedData& g : GiftPlayerProfile::giftsRecieved)
    if (g.fbId == fbid && g.giftId == kind) out.push_back(g);
  return out;
}
int CountOf(int kind) {
  int n = 0;
  for (const GiftsRecievedData& g : GiftPlayerProfile::giftsRecieved)
    if (g.giftId == kind) ++n;
  return n;
}
}  // namespace

std::vector<GiftsRecievedData> GiftPlayerProfile::isCoinsRecieved(const std::string& fbid) const {
  return HeldOf(fbid, GiftsSentData::Gift_Coins);
}

std::vector<GiftsRecievedData> GiftPlayerProfile::isEnergyRecieved(const std::string& fbid) const {
  return HeldOf(fbid, GiftsSentData::Gift_Energies);
}

int GiftPlayerProfile::getGiftRecievedCount() const {
  int n = 0;
  // A friend adds at most 2: three coin gifts and one energy gift from the same friend count as 2.
  // Gifts from people outside the friend list are left out, unlike in the per-kind counts below.
  for (const FB_FREIND& f : friends) {
    if (!isCoinsRecieved(f.fbId).empty()) ++n;
    if (!isEnergyRecieved(f.fbId).empty()) ++n;
  }
  return n;
}

int GiftPlayerProfile::getGiftsCoinsRecievedCount() const { return CountOf(GiftsSentData::Gift_Coins); }
int GiftPlayerProfile::getGiftsEnergyRecievedCount() const { return CountOf(GiftsSentData::Gift_Energies); }

std::optional<GiftsRecievedData> GiftPlayerProfile::getInviteReturnGiftRecievedData() const {
  for (const GiftsRecievedData& g : giftsRecieved)
    if (g.giftId == GiftsSentData::Gift_Return_Gift_Energies) return g;
  return std::nullopt;
}

void GiftPlayerProfile::addInvite(const FBInvitationData& invite) {
  appInvites.push_back(invite);
  dw::Log::Info("addInvite data " + invite.ToString());
}

std::optional<FBInvitationData> GiftPlayerProfile::getAppInviteGiftData() {
  for (auto it = appInvites.begin(); it != appInvites.end(); ++it) {
    if (!it->type.empty() && it->type == FBInvitationData::Type_Return_Gift) {
      FBInvitationData found = *it;
      appInvites.erase(it);
      return found;
    }
  }
  return std::nullopt;
}

void GiftPlayerProfile::addProfileImage(const dw::Sprite& sprite, int64_t userId) {
  // emplace does nothing when the user id is already there.
  profileImages.emplace(userId, sprite);
}

std::optional<dw::Sprite> GiftPlayerProfile::getProfileImage(int64_t userId, AVTAR_ID avatar) const {
  if (avatar != AVTAR_ID::AVTAR_FB) return std::nullopt;
  auto it = profileImages.find(userId);
  if (it == profileImages.end()) return std::nullopt;
  return it->second;
}

std::string FBInvitationData::ToString() const {
  dw::Json j = dw::Json::object();
  j["fbId"] = fbId;
  j["fromUserId"] = fromUserId;
  j["picUrl"] = picUrl;
  j["type"] = type;
  j["name"] = name;
  j["avtarId"] = avtarId;
  return j.dump();
}

// ------------------------------------------------------------------ sent gifts

void GiftsSentData::addGiftsData(int64_t userId, int giftId) {
  const int64_t now = Util::getCurrentMillis();
  GiftsData gift;
  gift.userId = userId;
  gift.timeSent = now;
  if (giftId == Gift_Coins) {
    coinsData.push_back(gift);
    // The first gift of a window starts its clock; later ones only raise the count. Gifts sent at
    // hours 0 and 5 share a window that ends at hour 24, while each entry keeps its own time for
    // WaitText.
    if (coinsSentCount == 0) coinsGiftSentTime = now;
    coinsSentCount += 1;
  } else if (giftId == Gift_Energies) {
    EnergiesData.push_back(gift);
    if (energySentCount == 0) energyGiftSentTime = now;
    energySentCount += 1;
  }
}

namespace {
std::string WaitText(std::vector<GiftsData>& list, int64_t userId) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    // Only the first entry found for the user decides the answer.
    if (it->userId != userId) continue;
    int64_t end = 0;
    // A damaged time cannot overflow: its wait counts as over.
    const bool overflow = __builtin_add_overflow(it->timeSent, GiftPlayerProfile::DAILY_GIFTS_TIME_LIMIT, &end);
    const int64_t remaining = overflow ? -1 : end - Util::getCurrentMillis();
    if (remaining >= 0) return VexelConstant::GetTimeStringfromMilliseconnds(static_cast<double>(remaining));
    // The finished entry is dropped during the query, which is why the list is passed by a
    // non-const reference; returning right away avoids the invalid iterator.
    list.erase(it);
    return "-1";
  }
  return "-1";
}
}  // namespace

std::string GiftsSentData::getCoinsSentTimeString(int64_t userId) { return WaitText(coinsData, userId); }
std::string GiftsSentData::getEenergiesSentTimeString(int64_t userId) { return WaitText(EnergiesData, userId); }

size_t GiftsSentData::getCountOfGitsSent(int giftID) const {
  // Counts list entries, not the daily counters, so a finished entry still counts until WaitText
  // drops it.
  return giftID != Gift_Coins ? EnergiesData.size() : coinsData.size();
}

// ------------------------------------------------------------------ pictures

void ImageDownloadCallback::ImageDownloaded(const dw::Sprite& sprite) {
  if (img) img->sprite(sprite ? sprite : dw::Sprite(GameData::Instance()->DefaultProfileImage));
  // A real picture is stored even when the element is empty, so a later row can use it; the
  // default picture is not stored.
  if (sprite) GiftPlayerProfile::getInstance()->addProfileImage(sprite, userId);
}

void ImageDownloadCallback::ImageDownloadFailed() {
  if (img) img->sprite(dw::Sprite(GameData::Instance()->DefaultProfileImage));
}
