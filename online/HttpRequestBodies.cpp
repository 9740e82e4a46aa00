// The body of every request kind, built from the game state at the moment
// the request is queued.
#include <stdexcept>
#include <string>

#include "core/Util.hpp"
#include "core/ZipUtil.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/SaveText.hpp"
#include "engine/JsonRead.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/GenerateCheckSum.hpp"
#include "online/GiftPlayerProfile.hpp"
#include "online/HttpRequest.hpp"
#include "online/HttpRequestHandler.hpp"
#include "online/PlayerProfile.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

using O = OrbwellConstants;
using V = VEXEL_HTTP_STATE;

bool IsSet(const std::string& text) { return !text.empty(); }

// An unknown user id goes out as the text "-1", so bodies that use this carry the id as a string,
// unlike the kinds that send the numeric FoundUserid.
std::string UserIdText(const PlayerProfile& pp) { return pp.userid.empty() ? "-1" : pp.userid; }

// "fb_id", "mode" and the user id as the bodies carry them.
void PutMode(dw::Json& b, const PlayerProfile& pp) { b[O::ModeAtrribute] = pp.mode; }
void PutUserId(dw::Json& b, const PlayerProfile& pp) { b[O::ATTRIBUTE_USER_ID] = UserIdText(pp); }

// The access token and the sent-gift bookkeeping, only with a Facebook login that has a token.
void PutLoginPair(dw::Json& b, const GameData& gd) {
  // Both fields go together or not at all: a login without a token leaves out the gift data as
  // well.
  if (!FacebookLoginScript::IsFBLogin() || gd.accessToken.empty()) return;
  b[O::ATTRIBUTE_ACCESS_TOKEN] = gd.accessToken;
  b[O::ATTRIBUTE_GiftsSentData] = GiftPlayerProfile::giftsSentData.getCompressedGiftData();
}

void PutNotificationId(dw::Json& b) {
  // With no id the key is left out of the body instead of being sent as empty text.
  if (IsSet(CustomAnalytics::android_notificaion_id))
    b[O::ATTRIBUTE_Android_Notification_Id] = CustomAnalytics::android_notificaion_id;
}

// Kinds 4 and 17.
void PutProfileFields(dw::Json& b, const GameData& gd) {
  PutNotificationId(b);
  if (IsSet(gd.facebookProfileName)) b[O::ATTRIBUTE_name] = gd.facebookProfileName;
  if (IsSet(gd.picUrl)) b[O::picUrlAtrribute] = gd.picUrl;
}

// The progress the account merge compares: unlocked area cards, then the
// last of them's won keys, unlocked levels and the current sub-level of its
// last unlocked level.
void PutProgressSummary(dw::Json& b, GameData& gd) {
  // The calls build on each other, so their order matters. Counts become zero-based indexes by
  // subtracting one: with 3 unlocked cards the index is 2, and if that card has 5 unlocked levels,
  // the sub-level is read at (2, 4). The body itself carries the counts, here area 3 and level 5.
  const int area = gd.GetUnlockedAreaCardCount();
  const int index = area - 1;
  const int key = Singleton<LevelDesigner>::Instance()->GetAreaWinKeyCount(index);
  const int level = gd.GetUnlockedLevel(index);
  const int sublevel = gd.getUnlockedSubLevel(index, level - 1);
  b[O::AREA_ATTRIBUTE_STRING] = area;
  b[O::KEY_ATTRIBUTE_STRING] = key;
  b[O::LEVEL_ATTRIBUTE_STRING] = level;
  b[O::SUBLEVEL_ATTRIBUTE_STRING] = sublevel;
}

// Null stands both for a request without extra data and for extra data without a gift, so callers
// need a single check.
const dw::Json* GiftOf(const ExtraData* extra) {
  return extra ? extra->Get(O::ATTRIBUTE_Gift) : nullptr;
}

// "toUserId", "giftId" and "giftOtherInformation" of the caller's gift, those it has.
void PutGift(dw::Json& b, const ExtraData* extra) {
  const dw::Json* gift = GiftOf(extra);
  // Without a gift object the body stays as it is and the request still goes out; names the gift
  // lacks are skipped, not sent as null.
  if (!gift || !gift->is_object()) return;
  for (const char* name : {O::ATTRIBUTE_toUserId, O::ATTRIBUTE_giftId, O::ATTRIBUTE_giftOtherInformation})
    if (auto it = gift->find(name); it != gift->end()) b[name] = *it;
}

// The ids to consume; JSON null without them.
void PutGiftAutoIds(dw::Json& b, const ExtraData* extra) {
  const dw::Json* gift = GiftOf(extra);
  dw::Json ids = nullptr;
  if (gift && gift->is_object())
    if (auto it = gift->find(O::ATTRIBUTE_giftAutoIds); it != gift->end()) ids = *it;
  // Unlike the fields of PutGift, this key is written in every case, with null when the caller
  // gave no ids.
  b[O::ATTRIBUTE_giftAutoIds] = std::move(ids);
}

// A gift id as a whole number, whether the notice carries it as a number or as digits.
int GiftIdOf(const dw::Json& notice) {
  // A missing, unreadable or out-of-range id ends as 0, so a malformed notice still gets a message
  // text instead of failing.
  auto it = notice.find(O::ATTRIBUTE_giftId);
  if (it == notice.end()) return 0;
  if (it->is_string()) {
    auto v = dw::json::detail::DigitsToInt64(it->get_ref<const std::string&>());
    // The range is checked on the 64-bit value before narrowing: "12" gives 12, while "3000000000"
    // lies above INT32_MAX and gives 0 instead of a wrapped number.
    return v && *v >= INT32_MIN && *v <= INT32_MAX ? static_cast<int>(*v) : 0;
  }
  return dw::json::detail::AsInt(*it).value_or(0);
}

// Fails before adding any field when the notice is absent or no object; addHttpRequestRoutine
// catches the exception, logs it and sends nothing.
void PutPushNotice(dw::Json& b, const ExtraData* extra, const PlayerProfile& pp, const GameData& gd) {
  const dw::Json* notice = extra ? extra->Get(O::ATTRIBUTE_additionalData) : nullptr;
  if (!notice || !notice->is_object())
    throw std::runtime_error("SEND_NOTIFICATION_FOR_FRIEND_GIFT needs its additionalData: the notice is dropped");
  const dw::Json& n = *notice;
  // This id comes from the notice, not from the player's profile; the player's own id only serves
  // to form the sender name below. A notice without an id sends null.
  b[O::ATTRIBUTE_USER_ID] = n.contains(O::ATTRIBUTE_USER_ID) ? n[O::ATTRIBUTE_USER_ID] : dw::Json();
  b[O::ATTRIBUTE_Title] = "Dishwold";
  const std::string sender = Util::getUserName(UserIdText(pp), gd.facebookProfileName);
  // The one gift id that answers an invitation gets its own wording; other ids, including the
  // fallback 0, read as an ordinary gift.
  b[O::ATTRIBUTE_Body] = sender + " " +
                         (GiftIdOf(n) == GiftsSentData::Gift_Return_Gift_Energies
                              ? "has accepted your invite! Please collect your gift."
                              : "has sent you gift!");
  b[O::ATTRIBUTE_type] = "silent_others";
  b[O::ATTRIBUTE_soundType] = "sound_me";
  b[O::ATTRIBUTE_sendOtherUsers] = false;
  dw::Json inner = dw::Json::object();
  inner[O::ATTRIBUTE_type] = n.contains(O::ATTRIBUTE_type) ? n[O::ATTRIBUTE_type] : dw::Json();
  inner[O::ATTRIBUTE_giftId] = n.contains(O::ATTRIBUTE_giftId) ? n[O::ATTRIBUTE_giftId] : dw::Json();
  // The complete notice is nested once more inside the inner object, so type and gift id appear
  // both beside it and within it.
  inner[O::ATTRIBUTE_additionalData] = n;
  b[O::ATTRIBUTE_additionalData] = std::move(inner);
}

// The cloud copy: the save's JSON text, zlib-compressed and in Base64, with
// the CRC-32 of exactly the Base64 text sent.
void PutCloudSave(dw::Json& b, const GameData& gd) {
  // Keep this one string for both the data and the checksum below. Compressing again or altering
  // the text after the checksum is taken would break the match between them.
  const std::string payload = ZipUtil::CompressToString(SaveText(gd.gameData));
  dw::Json entry = dw::Json::object();
  entry[O::key_ATTRIBUTE] = O::SAVE_STORAGE_KEY;
  entry[O::data_ATTRIBUTE] = payload;
  entry["checksum"] = std::to_string(GenerateCheckSum::ComputeChecksum(payload));
  // The entry is wrapped in a list even though there is just one save. Its key is the same one
  // FETCH_DATA_API asks for in "keys".
  b[O::data_ATTRIBUTE] = dw::Json::array({std::move(entry)});
}

}  // namespace

// The result comes in two parts, the returned address and the body left in jc. Since jc is a
// member that the next build replaces, the caller has to hand it on before another request is
// built.
std::string HttpRequestHandler::BuildRequest(VEXEL_HTTP_STATE state, const std::string& url,
                                             const ExtraData* extra) {
  if (state == V::DOWNLOAD_FRIENDS_IMAGE) {
    // Emptying jc keeps the body of an earlier request from travelling with the picture download.
    jc.reset();
    return url;
  }
  jc.reset();
  // Without a usable backend address nothing is sent, so nothing is built.
  std::string address = getAbsoluteUrl(getUrl(state));
  if (address.empty()) return address;

  jc = dw::Json::object();
  dw::Json& b = *jc;
  b[O::ATTRIBUTE_APP_ID] = O::AppId_VexelService;
  b[O::ATTRIBUTE_SECRET_KEY] = O::SecretKey_VexelService();
  // These kinds need no more than the application fields, and leaving here means neither the
  // profile nor the game data is touched for them.
  if (state == V::GET_COUNTRY || state == V::GET_VEXEL_CURRENT_TIME) return address;

  PlayerProfile& pp = *PlayerProfile::getInstance();
  GameData& gd = *Singleton<GameData>::Instance();
  switch (state) {
    case V::WELCOME_API:
      PutMode(b, pp);
      PutUserId(b, pp);
      // Progress and login data are added only while the profile reports no present user. They sit
      // in a nested object, so the login pair goes there too and not at the top level.
      if (!pp.isUserPresent()) {
        dw::Json data = dw::Json::object();
        data[O::FB_ID_ATTRIBUTE_STRING] = pp.fbid;
        data[O::AREA_ATTRIBUTE_STRING] = pp.area;
        data[O::KEY_ATTRIBUTE_STRING] = pp.key;
        data[O::LEVEL_ATTRIBUTE_STRING] = pp.level;
        data[O::SUBLEVEL_ATTRIBUTE_STRING] = pp.subLevel;
        PutLoginPair(data, gd);
        b[O::data_ATTRIBUTE] = std::move(data);
      }
      break;
    case V::STORE_DATA_API:
      PutUserId(b, pp);
      PutCloudSave(b, gd);
      break;
    case V::FETCH_DATA_API:
      PutUserId(b, pp);
      b["keys"] = dw::Json::array({O::SAVE_STORAGE_KEY});
      break;
    case V::UPDATE_PROFILE_FBID:
      PutMode(b, pp);
      PutUserId(b, pp);
      b[O::FB_ID_ATTRIBUTE_STRING] = pp.fbid;
      PutProfileFields(b, gd);
      PutLoginPair(b, gd);
      break;
    case V::UPDATE_PROFILE_GAMEDATA:
      PutMode(b, pp);
      PutUserId(b, pp);
      PutProgressSummary(b, gd);
      PutLoginPair(b, gd);
      PutNotificationId(b);
      break;
    case V::GET_PROFILE_API:
      PutMode(b, pp);
      // The profile asked for is the one the server found for a linked account, sent as a number,
      // not the player's current id.
      b[O::ATTRIBUTE_USER_ID] = HttpRequest::FoundUserid;
      break;
    // Both kinds delete the found account; DELETE_ACC below is the one that names the player's own
    // id. Mixing them up would delete the wrong profile.
    case V::DELETE_PROFILE_API:
    case V::DELETE_USER_DATA:
      b[O::ATTRIBUTE_USER_ID] = HttpRequest::FoundUserid;
      break;
    case V::SEND_GIFT:
      PutGift(b, extra);
      PutUserId(b, pp);
      // The value of this field is itself a field name: it says which id identifies the player,
      // here the Facebook id, and in the user-id kinds further down the user id.
      b[O::ATTRIBUTE_idType] = O::ATTRIBUTE_fb_id;
      b[O::ATTRIBUTE_fb_id] = pp.fbid;
      break;
    // The background variant has the same body and path; only the state passed along with the
    // request tells the two apart.
    case V::RECIEVE_GIFTS:
    case V::RECIEVE_GIFTS_BACKGROUND:
      b[O::ATTRIBUTE_idType] = O::ATTRIBUTE_fb_id;
      b[O::ATTRIBUTE_fb_id] = pp.fbid;
      PutUserId(b, pp);
      break;
    case V::CONSUME_GIFTS:
      b[O::ATTRIBUTE_idType] = O::ATTRIBUTE_fb_id;
      b[O::ATTRIBUTE_fb_id] = pp.fbid;
      PutUserId(b, pp);
      PutGiftAutoIds(b, extra);
      break;
    case V::SEND_NOTIFICATION_FOR_FRIEND_GIFT:
      PutPushNotice(b, extra, pp, gd);
      break;
    case V::GET_FRIENDS:
    case V::GET_FRIENDS_BACKGROUND:
      PutUserId(b, pp);
      break;
    // Carries the same fields as UPDATE_PROFILE_FBID plus the flag for the invitation reward.
    case V::UPDATE_FB_DATA:
      PutUserId(b, pp);
      PutMode(b, pp);
      b[O::FB_ID_ATTRIBUTE_STRING] = pp.fbid;
      PutProfileFields(b, gd);
      PutLoginPair(b, gd);
      b[O::ATTRIBUTE_InviteRewardGiven] = GiftPlayerProfile::getInstance()->inviteRewardGiven;
      break;
    case V::SEND_GIFT_WITH_USER_ID:
      PutGift(b, extra);
      PutUserId(b, pp);
      b[O::ATTRIBUTE_idType] = O::ATTRIBUTE_USER_ID;
      break;
    case V::RECIEVE_GIFTS_WITH_USER_ID:
    case V::RECIEVE_GIFTS_WITH_USER_ID_BACKROUND:
      b[O::ATTRIBUTE_idType] = O::ATTRIBUTE_USER_ID;
      PutUserId(b, pp);
      break;
    case V::CONSUME_APP_INVITE_GIFTS:
      b[O::ATTRIBUTE_idType] = O::ATTRIBUTE_USER_ID;
      // The user id identifies the player here, so the Facebook id is an extra that is left out
      // when empty.
      if (IsSet(pp.fbid)) b[O::ATTRIBUTE_fb_id] = pp.fbid;
      PutUserId(b, pp);
      PutGiftAutoIds(b, extra);
      break;
    case V::DELETE_ACC:
      PutUserId(b, pp);
      break;
    case V::UPDATE_PROFILE_APPLEID:
      PutMode(b, pp);
      PutUserId(b, pp);
      b[O::APPLE_ID_ATTRIBUTE_STRING] = pp.apple_id;
      // The name is written even when empty, whereas PutProfileFields leaves an empty one out.
      b[O::ATTRIBUTE_name] = gd.appleProfileName;
      PutNotificationId(b);
      break;
    default:
      // A new kind needs a case here as well as a path in Paths(); with only the path it ends in
      // this exception, which the calling routine logs without sending anything.
      throw std::runtime_error(std::string("no body is defined for ") + ToString(state));
  }
  return address;
}
