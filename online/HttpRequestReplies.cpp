// The reply handler of the game-services client: the frame every reply
// passes through and the step of each request kind.
#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/RewardEngine.hpp"
#include "core/Singleton.hpp"
#include "core/VexelConstant.hpp"
#include "core/ZipUtil.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/SaveText.hpp"
#include "economy/Purchaser.hpp"
#include "economy/RewardManager.hpp"
#include "engine/JsonRead.hpp"
#include "engine/Log.hpp"
#include "map/GameManager.hpp"
#include "map/LevelManager.hpp"
#include "online/AboutUs.hpp"
#include "online/AccountMerge.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/GiftManager.hpp"
#include "online/GiftPlayerProfile.hpp"
#include "online/HttpRequest.hpp"
#include "online/HttpRequestHandler.hpp"
#include "online/LocalDataBackup.hpp"
#include "online/OrbwellConstants.hpp"
#include "online/PlayerProfile.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

using V = VEXEL_HTTP_STATE;
using O = OrbwellConstants;
using dw::Json;
using dw::json::JsonError;

namespace {

namespace jr = dw::json;

// Queues a follow-up request with no callback and an empty string argument, so anything its reply
// or failure will need later has to travel in extra.
void Queue(V kind, std::shared_ptr<ExtraData> extra = nullptr) {
  Singleton<HttpRequestHandler>::Instance()->addHttpRequest(kind, nullptr, "", std::move(extra));
}

// The result may be null, which callers take as an absent key; test it before reading through it.
const Json* Member(const Json& obj, const char* key) { return jr::detail::Member(obj, key); }

void Info(const std::string& text) { dw::Log::Info(text); }

// The profile is written where the replies change it; a failed write is
// logged and the reply's handling goes on.
void WriteProfile(PlayerProfile& pp) {
  try {
    pp.saveData();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

// ------------------------------------------------------------ server time, country

void OnServerTime(const Json& doc) {
  // "Time" may come as digits in a string or as a JSON number: "1500" and 1500 both give 1500. Any
  // other type leaves time empty.
  const Json* t = Member(doc, "Time");
  std::optional<int64_t> time;
  if (t && t->is_string()) time = jr::detail::DigitsToInt64(t->get_ref<const std::string&>());
  else if (t && t->is_number()) time = jr::detail::AsInt64(*t);
  // Thrown before any clock state changes, so a bad reply leaves the earlier difference and both
  // flags as they were.
  if (!time) throw JsonError("the server time \"Time\" is not a whole number of milliseconds");
  RewardManager::DifferenceTime = static_cast<double>(RewardEngine::getDiffernceFromServerTime(*time));
  // Raised after the difference is stored, so code that finds the flag set also finds an offset to
  // go with it.
  RewardManager::SERVER_TIME_READY = true;
  Info("Server Time : " + std::to_string(*time) + " Local Time : " +
       std::to_string(RewardEngine::getSystemCurrentMillis()) +
       " Difference : " + std::to_string(static_cast<int64_t>(RewardManager::DifferenceTime)));
  VexelConstant::IS_SERVER_ACTIVE = true;
}

void OnCountry(const Json& doc) {
  // No country (or none as text) leaves none: no country list can match it.
  VexelConstant::CountryName = jr::String(doc, "Country");
  Info("CountryName ------ " + VexelConstant::CountryName);
  // Queued after the name is stored, because ApplyCountryCaps matches the welcome reply's country
  // list against it.
  Queue(V::WELCOME_API);
}

// ------------------------------------------------------------ welcome

// "Data"."<part>"."Data": null when absent; a JsonError when it is there but no object.
const Json* WelcomePart(const Json& data, const char* part) {
  const Json* holder = Member(data, part);
  if (!holder) return nullptr;
  if (!holder->is_object()) throw JsonError(std::string("the welcome reply's \"") + part + "\" is not an object");
  // A part without its inner "Data" also gives null, so callers cannot tell it from a missing
  // part. OnWelcome treats both alike: no profile, or an empty config.
  const Json* inner = Member(*holder, O::Data_ATTRIBUTE);
  if (inner && !inner->is_object())
    throw JsonError(std::string("the welcome reply's \"") + part + "\".\"Data\" is not an object");
  return inner;
}

// Takes the server's profile into the stored one. Without a profile, a known user is flagged for
// wiping and a new one is left alone; a profile without a user id changes nothing. OnWelcome must
// set isFirstTimeUser first, since the flag separates a new player from one the server has lost.
void ApplyProfile(const Json* P, PlayerProfile& pp) {
  const bool firstTime = HttpRequest::isFirstTimeUser;
  if (!P) {
    if (!firstTime) {
      // Only the flag is raised here; this function removes no local data itself.
      HttpRequest::IsDataDeletedFromServer = true;
      dw::Log::Warning("The server has no profile of user " + pp.userid + ": its local data is to be wiped");
    }
    return;
  }
  const std::string userId = jr::ValueText(*P, O::ATTRIBUTE_USER_ID);
  if (userId.empty()) {
    // Not a profile the player could take: the stored identity stays.
    dw::Log::Warning("The welcome profile carries no user id; the stored profile is kept");
    return;
  }
  // Compared before userid is overwritten below. With "12" stored and "15" in the reply, the flag
  // goes up and "15" becomes the stored id. A first-time user has no earlier identity to disagree
  // with, so a different id is expected there.
  if (!firstTime && userId != pp.userid) {
    HttpRequest::IsDataDeletedFromServer = true;
    dw::Log::Warning("The server answers user " + userId + " for user " + pp.userid +
                     ": the local data is to be wiped");
  }
  pp.userid = userId;
  pp.secretKeyForDataDeletion = jr::ValueText(*P, O::ATTRIBUTE_SECRET_KEY_DATA_DELETION);
  pp.area = jr::Int(*P, O::AREA_ATTRIBUTE_STRING);
  pp.key = jr::Int(*P, O::KEY_ATTRIBUTE_STRING);
  pp.level = jr::Int(*P, O::LEVEL_ATTRIBUTE_STRING);
  pp.subLevel = jr::Int(*P, O::SUBLEVEL_ATTRIBUTE_STRING);
  // Read only when present, so a reply without the field keeps the linked Facebook id. The
  // assignments above are made whether or not their keys are there.
  if (jr::Present(*P, O::FB_ID_ATTRIBUTE_STRING)) pp.fbid = jr::ValueText(*P, O::FB_ID_ATTRIBUTE_STRING);
  if (jr::Present(*P, O::ATTRIBUTE_GiftsSentData))
    GiftPlayerProfile::giftsSentData.actualLoad(jr::ValueText(*P, O::ATTRIBUTE_GiftsSentData));
  GiftPlayerProfile::getInstance()->inviteRewardGiven = jr::Bool(*P, O::ATTRIBUTE_InviteRewardGiven);
}

void ApplyCountryCaps(const Json& C) {
  // Only a known country can match, and only its first entry counts.
  const std::string& country = VexelConstant::CountryName;
  for (const Json& entry : jr::Array(C, O::CONTRY_IDS_ATTRIBUTE)) {
    const Json* name = Member(entry, "CN");
    // The match is exact, case included: "us" does not match "US". An empty country is refused
    // explicitly, because it would otherwise match an entry whose name is empty.
    if (country.empty() || !name || !name->is_string() || name->get_ref<const std::string&>() != country) continue;
    // Stored unchecked at this point; ApplyConfig has to call VC::SaveData afterwards for the
    // range check.
    VexelConstant::CountryWiseRewardedVideoCount = jr::Int(entry, "RVC");
    VexelConstant::SoCloseCountryWiseRewardedVideoCount = jr::Int(entry, "SocloseRVC");
    Info("CONTRY_IDS : " + country + " RVC " + std::to_string(VexelConstant::CountryWiseRewardedVideoCount) +
         " SocloseRVC " + std::to_string(VexelConstant::SoCloseCountryWiseRewardedVideoCount));
    return;
  }
}

void ApplyBundleVersions(const Json& C) {
  const Json& versions = jr::Array(C, O::ASSET_BUNDLE_VERSION_ATTRIBUTE);
  // An empty list changes nothing, while a list with at least one entry replaces every slot.
  if (versions.empty()) return;
  auto& to = VexelConstant::CafeServerAssetBundleVersion;
  // Slots past the end of the list, and entries that give no int, become 0: [3, 4] yields 3, 4, 0,
  // 0 in the four slots logged below. Surplus entries are ignored. An announced 0 never makes a
  // stored version of 0 or more look outdated to LoadAssetBundle.
  for (size_t i = 0; i < to.size(); ++i)
    to[i] = i < versions.size() ? jr::detail::AsInt(versions[i]).value_or(0) : 0;
  Info("ASSET_BUNDLE_VERSION : " + std::to_string(to[0]) + ", " + std::to_string(to[1]) + ", " +
       std::to_string(to[2]) + ", " + std::to_string(to[3]));
}

// A gift of a pack: a whole number above 0, or nothing.
std::optional<int> PackGift(const Json* v) {
  if (!v || !v->is_number()) return std::nullopt;
  if (v->is_number_float()) {
    const double d = v->get<double>();
    // 5.0 passes this test and 5.5 does not. The range is tested before the cast, because
    // converting a double that does not fit int64_t is undefined; the negated form also turns away
    // NaN, for which each comparison is false.
    if (!(d >= 1 && d <= 2147483647.0) || d != static_cast<double>(static_cast<int64_t>(d))) return std::nullopt;
  }
  std::optional<int> gift = jr::detail::AsInt(*v);
  return gift && *gift > 0 ? gift : std::nullopt;
}

// A price the shop button can show: some text, and not more than a price takes.
bool ShowablePrice(const Json& v) {
  // Counted in bytes, not characters: in UTF-8 a euro sign takes three of them. A text of 48 bytes
  // passes, one of 49 does not.
  constexpr size_t kMaxPriceBytes = 48;
  if (!v.is_string()) return false;
  const std::string& text = v.get_ref<const std::string&>();
  return !text.empty() && text.size() <= kMaxPriceBytes;
}

// Entry i of the price and gift lists belongs to the product with id i, so the lists must follow
// the catalogue's order. Price and gift are judged separately: an unusable price does not hold
// back a good gift.
void ApplyShopValues(const Json& C) {
  const Json& prices = jr::Array(C, O::IAP_PRICE_ATTRIBUTE);
  // The price list leads: when it is empty, the gifts are not applied either.
  if (prices.empty()) return;
  Purchaser* shop = Purchaser::Instance();
  if (!shop) {
    dw::Log::Warning("No product catalogue: the backend's prices are not applied");
    return;
  }
  const Json& gifts = jr::Array(C, O::IAP_GIFT_ATTRIBUTE);
  const size_t products = shop->prodcuts.size();
  if (prices.size() < products)
    dw::Log::Warning("IAP_PRICE lists " + std::to_string(prices.size()) + " prices for " + std::to_string(products) +
                     " products; the others keep theirs");
  // Stops at the shorter of catalogue and price list. With 6 products and 4 prices, only ids 0 to
  // 3 are touched, for gifts as well, and prices beyond the catalogue are ignored.
  for (size_t i = 0; i < products && i < prices.size(); ++i) {
    const int id = static_cast<int>(i);
    std::string price = "(kept)";
    if (ShowablePrice(prices[i])) {
      price = prices[i].get<std::string>();
      shop->setProductPrice(id, price);
    }
    // A paid pack never becomes worth nothing.
    std::optional<int> gift = PackGift(i < gifts.size() ? &gifts[i] : nullptr);
    if (gift) shop->setProductGift(id, *gift);
    Info("IAP PURCHASE ID : " + std::to_string(i) + " Price : " + price +
         " Gift : " + (gift ? std::to_string(*gift) : std::string("(kept)")));
  }
}

// Applies the config in a fixed order: country caps before SaveData checks them, the analytics
// switch before analytics starts, and the loaded flag last. It also runs with an empty object when
// the reply has no config, so new reads must cope with missing keys.
void ApplyConfig(const Json& C, PlayerProfile& pp) {
  using VC = VexelConstant;
  VC::ServerAppVersion = jr::Float(C, O::APP_VERSION);
  Info("APP_VERSION : " + std::to_string(VC::ServerAppVersion));
  VC::SUPPLIES_TIME = jr::Int64(C, O::SUPPLY_TIME_ATTRIBUTE);
  Info("SUPPLY_TIME : " + std::to_string(VC::SUPPLIES_TIME));
  VC::SUPPLIES_REWARD = jr::Int(C, O::SUPPLY_VALUE_ATTRIBUTE);
  Info("SUPPLY_VALUE : " + std::to_string(VC::SUPPLIES_REWARD));
  VC::SUPPLIES_MAX_LIMIT = jr::Double(C, O::SUPPLY_MAX_LIMIT_ATTRIBUTE);
  Info("SUPPLY_MAX_LIMIT : " + std::to_string(VC::SUPPLIES_MAX_LIMIT));
  ApplyCountryCaps(C);
  ApplyBundleVersions(C);
  // The current count is both guarded by the presence test and passed as the fallback, so a reply
  // without this key leaves it alone.
  if (jr::Present(C, O::SERVER_ADS_COUNT)) {
    AdMobSdkManager* ads = Singleton<AdMobSdkManager>::Instance();
    ads->serverAdCount = jr::Int(C, O::SERVER_ADS_COUNT, ads->serverAdCount);
    Info("AD_COUNT : " + std::to_string(ads->serverAdCount));
  }
  VC::IN_HOUSE_AD_ENABLED = jr::Bool(C, O::INHOUSE_ADS);
  Info(std::string("INHOUSE_ADS : ") + (VC::IN_HOUSE_AD_ENABLED ? "true" : "false"));
  if (jr::Present(C, O::RESULT_SCREEN_SERVER_VIDEO_ADS_COUNT)) {
    VC::ResultScreenServerRewardedVideoCount =
        jr::Int(C, O::RESULT_SCREEN_SERVER_VIDEO_ADS_COUNT, VC::ResultScreenServerRewardedVideoCount);
    Info("RESULT_SCREEN_SERVER_VIDEO_ADS_COUNT : " + std::to_string(VC::ResultScreenServerRewardedVideoCount));
  }

  // Keeps only values in range, falling back to the last accepted ones.
  VC::SaveData();
  Info("CountryWiseRewardedVideoCount : " + std::to_string(VC::CountryWiseRewardedVideoCount) +
       " SoCloseCountryWiseRewardedVideoCount : " + std::to_string(VC::SoCloseCountryWiseRewardedVideoCount));
  // ApplyProfile changes the profile without writing it, so this is also where those fields are
  // written.
  WriteProfile(pp);

  ApplyShopValues(C);

  VC::VEXEL_ANALYTICS_ENABELED = jr::Bool(C, O::ANALYTICS_ENABLE);
  VC::COIN_SHOP_ACTIVE = jr::Bool(C, O::COIN_SHOP_ENABELED_NEW);
  if (jr::Present(C, O::COMMING_SOON_TEXT)) VC::CommingSoonText = jr::ValueText(C, O::COMMING_SOON_TEXT);
  Info(std::string("ANALYTICS_ENABLE : ") + (VC::VEXEL_ANALYTICS_ENABELED ? "true" : "false") +
       " COIN_SHOP_ENABELED_NEW : " + (VC::COIN_SHOP_ACTIVE ? "true" : "false"));

  // Started after the switches above are set, so whatever it reads from them comes from this
  // reply.
  Singleton<CustomAnalytics>::Instance()->InitVexelAnalytics();
  // Raised last: an exception in an earlier step leaves it as it was, so a first welcome that
  // fails halfway does not count as loaded.
  VC::ServerDataLoaded = true;
}

void OnWelcome(const Json& doc) {
  // Checked whole before anything changes: a reply of another shape wipes nothing.
  const Json* data = Member(doc, O::Data_ATTRIBUTE);
  if (!data || !data->is_object()) throw JsonError("the welcome reply's \"Data\" is not an object");
  const Json* P = WelcomePart(*data, O::Profile_ATTRIBUTE);
  const Json* config = WelcomePart(*data, O::Config_ATTRIBUTE);
  // Stands in for an absent config, so that ApplyConfig needs no null case of its own.
  static const Json kNoConfig = Json::object();

  HttpRequest::GlobalVersion = jr::Int(doc, "GlobalVersion");
  PlayerProfile& pp = *PlayerProfile::getInstance();
  // Decided before ApplyProfile stores a user id, and read there to judge a missing or different
  // profile.
  HttpRequest::isFirstTimeUser = !pp.isUserPresent();
  ApplyProfile(P, pp);
  ApplyConfig(config ? *config : kNoConfig, pp);
}

// ------------------------------------------------------------ identity and the account merge

void RedrawMapAfterLogin(bool& autoStart) {
  // autoStart is the caller's own flag, passed by reference. A link reply that arrives while it is
  // down redraws nothing.
  if (!autoStart) return;
  Info("Updated Profile Start Game     ----");
  if (LevelManager* levels = LevelManager::instance.get()) levels->Reset();
  else dw::Log::Warning("No level list to redraw after the login");
  // Cleared even when there was no level list, so one login asks for at most one redraw and a
  // missed one is not made up later.
  autoStart = false;
}

void OnFacebookLinked() {
  // Until the game data is loaded nothing happens: no reward is set, and the auto-start flag stays
  // as it is.
  if (!GameData::loadedGameData) return;
  const PlayerProfile& pp = *PlayerProfile::getInstance();
  Info("NonError Updated FbId " + pp.fbid);
  Info("Updated UserId " + pp.userid);
  Singleton<GameData>::Instance()->setFBReward();
  RedrawMapAfterLogin(GameData::FacebookAutoGameStartEnable);
}

// Follows the same course as the Facebook link, except that no reward is set.
void OnAppleLinked() {
  if (!GameData::loadedGameData) return;
  const PlayerProfile& pp = *PlayerProfile::getInstance();
  Info("NonError Updated Apple_id " + pp.apple_id);
  Info("Updated UserId " + pp.userid);
  Info(std::string("Updated AppleAutoGameStartEnable ") + (GameData::AppleAutoGameStartEnable ? "True" : "False"));
  RedrawMapAfterLogin(GameData::AppleAutoGameStartEnable);
}

// The login belongs to another server user (code 208): that user's profile is asked for.
void OnLinkRefused(const Json& doc) {
  const int code = jr::RequireInt(doc, "Code");
  const int found = jr::RequireInt(doc, "User Id Found");
  // Stored before the code is looked at, so refusals other than 208 update it too.
  HttpRequest::FoundUserid = found;
  Info("Error Updated FbId " + PlayerProfile::getInstance()->fbid);
  Info("Error FoundUserid " + std::to_string(found));
  Info(std::to_string(code) + " ****************** ");
  if (code != 208) return;
  Info("enter the log found Exiting user ");
  // The merge has to be under way before this returns: responce calls ExchangeFailed for the same
  // refused reply, and that ends the automatic login when no merge phase is active.
  AccountMerge::Begin();
  Queue(V::GET_PROFILE_API);
}

// A whole JSON number that fits an int.
std::optional<int> WholeNumber(const Json& obj, const char* key) {
  const Json* v = Member(obj, key);
  // Stricter than a plain read: both "3" as text and 3.0 give nothing, so progress is not compared
  // on converted values.
  if (!v || !v->is_number_integer()) return std::nullopt;
  return jr::detail::AsInt(*v);
}

// For refusals that come before the stored identity is replaced. It restores nothing, so a caller
// that has already changed the profile must call RestoreIdentity itself, as the cloud-save step
// does.
void StopMerge(const std::string& why) {
  dw::Log::Warning("Account merge stopped: " + why + "; nothing changed");
  AccountMerge::Finish(true);
}

// The other user's profile: the further progress keeps the account.
void OnOtherProfile(const Json& doc) {
  // All checks come before the first change, because the numbers index the area list and may
  // become the player's own profile. Each failed check ends the merge with the local account as it
  // was.
  const Json* data = Member(doc, O::Data_ATTRIBUTE);
  if (!data || !data->is_object()) return StopMerge("the other user's profile is not an object");
  const Json& d = *data;
  Info("Other user's profile : " + HttpRequest::CutForLog(HttpRequest::Redacted(d).dump()));

  const std::optional<int> A = WholeNumber(d, O::AREA_ATTRIBUTE_STRING), K = WholeNumber(d, O::KEY_ATTRIBUTE_STRING),
                           L = WholeNumber(d, O::LEVEL_ATTRIBUTE_STRING),
                           S = WholeNumber(d, O::SUBLEVEL_ATTRIBUTE_STRING);
  // A key or sub-level of 0 is a real value, which is why a missing number is an empty optional
  // and not 0.
  if (!A || !K || !L || !S) return StopMerge("the other user's progress is not four whole numbers");
  std::string otherId;
  // The id is kept as text, like pp.userid: the number 42 and the string "42" both give "42". A
  // string has to read as a whole number but is stored as it was sent.
  if (const Json* id = Member(d, O::ATTRIBUTE_USER_ID); id && id->is_number_integer()) {
    otherId = id->dump();
  } else if (id && id->is_string() && jr::detail::DigitsToInt64(id->get_ref<const std::string&>())) {
    otherId = id->get<std::string>();
  } else {
    return StopMerge("the other user's id is not a number");
  }
  GameData& gd = *Singleton<GameData>::Instance();
  // The upper bound is the number of areas in the local save, but at most 8; with 5 areas, 1 to 5
  // are accepted.
  const int areas = std::min<int>(8, static_cast<int>(gd.gameData.areas.size()));
  if (*A < 1 || *A > areas)
    return StopMerge("the other user's area " + std::to_string(*A) + " is not one of 1 to " + std::to_string(areas));
  // Areas and levels count from 1 in the reply and from 0 in the save, so the area check above
  // must come before this index.
  const int levels = static_cast<int>(gd.gameData.areas[static_cast<size_t>(*A - 1)].base().levelInfo.size());
  if (*L < 1 || *L > levels)
    return StopMerge("the other user's level " + std::to_string(*L) + " is not one of 1 to " + std::to_string(levels));

  // OnLinkRefused has normally begun the merge; this covers a profile reply that arrives with none
  // active, before any identity field is touched.
  if (!AccountMerge::Active()) AccountMerge::Begin();
  GiftPlayerProfile* gifts = GiftPlayerProfile::getInstance();
  // Goes one way only: the invite reward counts as given if either account had it, whichever
  // account is kept.
  if (jr::Bool(d, O::ATTRIBUTE_InviteRewardGiven) && !gifts->inviteRewardGiven) gifts->inviteRewardGiven = true;

  const int index = *A - 1;
  const int C = gd.GetUnlockedAreaCardCount();
  // Keys, level and sub-level are read in the other user's area, not in the player's furthest one.
  // The comparison below reaches them only when both area numbers are equal, and then the two are
  // the same area.
  const int k = Singleton<LevelDesigner>::Instance()->GetAreaWinKeyCount(index);
  const int l = gd.GetUnlockedLevel(index);
  const int s = gd.getUnlockedSubLevel(index, *L - 1);
  // Tuples compare from the left: area, then keys, level, sub-level. A server account at 2,3,1,1
  // beats a local 2,2,9,3, because the keys decide before the level is looked at. On a full tie
  // the strict comparison keeps the local account.
  const bool otherAhead = std::make_tuple(*A, *K, *L, *S) > std::make_tuple(C, k, l, s);
  Info("Account merge : server " + std::to_string(*A) + "," + std::to_string(*K) + "," + std::to_string(*L) + "," +
       std::to_string(*S) + " local " + std::to_string(C) + "," + std::to_string(k) + "," + std::to_string(l) + "," +
       std::to_string(s) + (otherAhead ? ": the server account is taken over" : ": the local account is kept"));

  PlayerProfile& pp = *PlayerProfile::getInstance();
  if (otherAhead) {
    // The identity changes before the other save has arrived. If that save fails to come or is
    // refused, RestoreIdentity has to undo this.
    pp.userid = otherId;
    pp.secretKeyForDataDeletion = jr::ValueText(d, O::ATTRIBUTE_SECRET_KEY_DATA_DELETION);
    pp.area = *A;
    pp.key = *K;
    pp.level = *L;
    pp.subLevel = *S;
    // The phase is set before the request is queued; OnCloudSave and ExchangeFailed recognise a
    // merge's fetch by it.
    AccountMerge::EnterPhase(AccountMerge::Phase::Fetching);
    Queue(V::FETCH_DATA_API);
  } else {
    gd.IsFacebookRewardGiven(true);
    // Here the login must leave the other user: that server profile is deleted first, and
    // OnOtherProfileDeleted then links again and stores the local save.
    AccountMerge::EnterPhase(AccountMerge::Phase::Relinking);
    Queue(V::DELETE_PROFILE_API);
  }
  WriteProfile(pp);
}

// Marks the store request whose outcome ends a merge. Ordinary stores lack it, so their success or
// failure leaves a running merge alone.
constexpr const char* kMergeStore = "AccountMergeStore";

// Only the presence of the entry counts, not its value; a store without any extra is an ordinary
// one.
bool IsMergeStore(const std::shared_ptr<ExtraData>& extra) { return extra && extra->Get(kMergeStore); }

void OnOtherProfileDeleted() {
  Info("DELETE_PROFILE_API");
  Queue(V::UPDATE_PROFILE_FBID);
  // The merge ends with this store's outcome.
  Queue(V::STORE_DATA_API, std::make_shared<ExtraData>(kMergeStore, true));
}

// The cloud save: taken over whole, after a copy of the local one, or not at all.
void OnCloudSave(const Json& doc) {
  // Sampled once at the start, because the last line still needs the answer after Finish has ended
  // the merge. A fetch outside a merge takes the same path but never touches the identity.
  const bool merging = AccountMerge::phase() == AccountMerge::Phase::Fetching;
  // Each refusal happens before the game data is replaced. During a merge it also puts back the
  // identity that OnOtherProfile changed, so that profile and save belong to the same user again.
  auto refuse = [&](const std::string& why) {
    dw::Log::Error("Cloud save not taken (" + why + "); the local game is kept");
    if (merging) {
      AccountMerge::RestoreIdentity();
      AccountMerge::Finish(true);
    }
  };
  std::string payload = jr::String(jr::Object(jr::Object(doc, O::Data_ATTRIBUTE), O::SAVE_STORAGE_KEY),
                                   O::data_ATTRIBUTE);
  // Drops backslashes still standing in the payload, so ab\/cd becomes ab/cd before it is
  // decompressed.
  payload.erase(std::remove(payload.begin(), payload.end(), '\\'), payload.end());
  if (payload.empty()) return refuse("the reply holds no save");
  std::string text;
  try {
    text = ZipUtil::DecompressToString(payload);
  } catch (const std::exception& e) {
    return refuse(std::string("not a compressed save: ") + e.what());
  }
  Info("Fetched Data " + HttpRequest::CutForLog(text));
  GameData& gd = *Singleton<GameData>::Instance();
  // The save is first read into a copy, so text that turns out broken halfway cannot leave the
  // running game half replaced.
  GAME_DATA scratch = gd.gameData;
  if (!scratch.setJsonObject(text)) return refuse("its JSON is not a whole save");
  // Made only once the fetched save has been read, so a bad reply causes no backup; without a
  // backup the replacement is given up.
  if (!LocalDataBackup::BeforeCloudSave(ZipUtil::CompressToString(SaveText(gd.gameData))))
    return refuse("the local save could not be backed up");
  // The identity is the fetched save's now: its save may be uploaded again.
  if (merging) AccountMerge::Finish(false);
  // A failure here comes after the merge has ended, so refuse is not used: the identity goes back
  // without a second Finish.
  if (!gd.SetGameData(text) && merging) AccountMerge::RestoreIdentity();
}

// ------------------------------------------------------------ friends and gifts

const Json& GiftOf(const std::shared_ptr<ExtraData>& extra, V kind) {
  // The sent gift is taken from the extra that travelled with the request, not from the reply. The
  // returned reference points into extra, so extra must outlive its use.
  const Json* gift = extra ? extra->Get(O::ATTRIBUTE_Gift) : nullptr;
  if (!gift || !gift->is_object()) throw JsonError(std::string(ToString(kind)) + " came back without its gift");
  return *gift;
}

// Nests the fields under the additional-data key of a new extra. Both ids are raw JSON, so they
// keep the type they came with, or are null when the gift had none.
std::shared_ptr<ExtraData> Notice(Json userId, Json giftId) {
  Json notice = Json::object();
  notice[O::ATTRIBUTE_type] = 100;
  notice[O::ATTRIBUTE_USER_ID] = std::move(userId);
  notice[O::ATTRIBUTE_giftId] = std::move(giftId);
  return std::make_shared<ExtraData>(O::ATTRIBUTE_additionalData, std::move(notice));
}

void OnFriends(const Json& doc) {
  const Json* list = Member(doc, O::Data_ATTRIBUTE);
  if (!list || !list->is_array()) throw JsonError("the friend list is not an array");
  // Built apart from the stored list: an exception while reading one entry leaves the earlier
  // friends in place.
  std::vector<FB_FREIND> friends;
  for (const Json& f : *list)
    friends.emplace_back(jr::Int64(f, O::ATTRIBUTE_USER_ID), jr::String(f, O::ATTRIBUTE_fb_id),
                         jr::String(f, O::ATTRIBUTE_name), jr::String(f, O::ATTRIBUTE_picUrl),
                         static_cast<AVTAR_ID>(jr::Int(f, O::ATTRIBUTE_avtar)));
  GiftPlayerProfile::getInstance()->setFriends(std::move(friends));
}

// Checks the array before it is handed on, and passes clear through; of the four gift replies only
// RECIEVE_GIFTS_WITH_USER_ID sets it.
void TakeGifts(const Json& doc, bool clear) {
  const Json* gifts = Member(doc, O::ATTRIBUTE_gifts);
  if (!gifts || !gifts->is_array()) throw JsonError("the received gifts are not an array");
  GiftPlayerProfile::getInstance()->setGiftsReceieved(*gifts, clear);
}

bool LoggedInWithFacebookId() {
  // An open Facebook session alone is not enough: the profile must also hold the linked id.
  return FacebookLoginScript::IsFBLogin() && !PlayerProfile::getInstance()->fbid.empty();
}

void OnGiftsInBackground(const Json& doc) {
  TakeGifts(doc, false);
  GameManager* map = GameManager::Instance.get();
  // The gifts are stored by now in any case; only the refresh of the gift screen depends on being
  // on the map with its social panel showing.
  if (GameData::IsInGame() || !map || !map->SocialPanel || !map->SocialPanel->activeInHierarchy()) return;
  if (GiftManager* screen = GiftManager::Instance.get()) screen->reset();
}

void OnGiftSent(const std::shared_ptr<ExtraData>& extra) {
  const Json& G = GiftOf(extra, V::SEND_GIFT);
  const Json& other = jr::Object(G, O::ATTRIBUTE_giftOtherInformation);
  const Json* to = Member(other, O::ATTRIBUTE_toUserId);
  // A gift without a recipient still queues its notice, with JSON null as the user id.
  Queue(V::SEND_NOTIFICATION_FOR_FRIEND_GIFT, Notice(to ? *to : Json(), jr::Int(G, O::ATTRIBUTE_giftId)));
}

void OnReturnGiftSent(const std::shared_ptr<ExtraData>& extra) {
  // Only a player with a linked Facebook id has the invite reward marked as given here; the
  // notices below go out either way.
  if (LoggedInWithFacebookId()) {
    GiftPlayerProfile::getInstance()->inviteRewardGiven = true;
    Queue(V::UPDATE_PROFILE_FBID);
  }
  const Json& G = GiftOf(extra, V::SEND_GIFT_WITH_USER_ID);
  const Json* giftId = Member(G, O::ATTRIBUTE_giftId);
  // One notice per recipient: [7, 9] queues two requests that carry the same gift id.
  for (const Json& receiver : jr::Array(G, O::ATTRIBUTE_toUserId))
    Queue(V::SEND_NOTIFICATION_FOR_FRIEND_GIFT, Notice(receiver, giftId ? *giftId : Json()));
}

void OnGiftsConsumed(const std::shared_ptr<ExtraData>& extra) {
  const Json* gift = extra ? extra->Get(O::ATTRIBUTE_Gift) : nullptr;
  const Json* ids = gift ? Member(*gift, O::ATTRIBUTE_giftAutoIds) : nullptr;
  // ids is null when the extra, the gift or its id list is missing. Unlike GiftOf, this step does
  // not treat that as an error and leaves the null to consumeGifts.
  GiftPlayerProfile::getInstance()->consumeGifts(ids);
}

void OnAccountDeleted() {
  AboutUs* about = AboutUs::Instance.get();
  if (!about) {
    dw::Log::Warning("The account is deleted on the server, but no about panel is open to wipe the local data");
    return;
  }
  about->OnDeleteSucessFull();
}

// The step of a kind whose reply said "OK".
void OnSuccess(V kind, const Json& doc, const std::shared_ptr<ExtraData>& extra) {
  // Some replies queue the next request: received gifts ask for friends, and background friends
  // ask for background gifts. Neither second step queues anything, so the chains end; a new
  // follow-up must not close them into a loop.
  switch (kind) {
    case V::WELCOME_API: return OnWelcome(doc);
    case V::STORE_DATA_API:
      Info("Data store on Server");
      if (IsMergeStore(extra)) AccountMerge::Finish(true);
      return;
    case V::FETCH_DATA_API: return OnCloudSave(doc);
    case V::UPDATE_PROFILE_FBID: return OnFacebookLinked();
    case V::UPDATE_PROFILE_APPLEID: return OnAppleLinked();
    case V::GET_PROFILE_API: return OnOtherProfile(doc);
    case V::DELETE_PROFILE_API: return OnOtherProfileDeleted();
    case V::DELETE_USER_DATA: return Info("DELETE USER DATA Manually");
    case V::DELETE_ACC: return OnAccountDeleted();
    case V::GET_FRIENDS: return OnFriends(doc);
    case V::GET_FRIENDS_BACKGROUND:
      OnFriends(doc);
      return Queue(V::RECIEVE_GIFTS_BACKGROUND);
    case V::RECIEVE_GIFTS:
      TakeGifts(doc, false);
      return Queue(V::GET_FRIENDS);
    case V::RECIEVE_GIFTS_BACKGROUND: return OnGiftsInBackground(doc);
    case V::RECIEVE_GIFTS_WITH_USER_ID:
      TakeGifts(doc, true);
      if (LoggedInWithFacebookId()) Queue(V::UPDATE_FB_DATA);
      return;
    case V::RECIEVE_GIFTS_WITH_USER_ID_BACKROUND: return TakeGifts(doc, false);
    case V::CONSUME_GIFTS:
    case V::CONSUME_APP_INVITE_GIFTS: return OnGiftsConsumed(extra);
    case V::SEND_GIFT: return OnGiftSent(extra);
    case V::SEND_GIFT_WITH_USER_ID: return OnReturnGiftSent(extra);
    default: return;  // UPDATE_PROFILE_GAMEDATA, SEND_NOTIFICATION_FOR_FRIEND_GIFT, UPDATE_FB_DATA
  }
}

}  // namespace

// Parses a reply and routes it. The time and country services answer without a "Result"; other
// kinds reach OnSuccess only when theirs is "OK". A step may throw to drop its reply: the
// exception ends here as a log line, and ExchangeFailed then settles whatever was waiting on it.
void HttpRequest::responce(const std::string& json, VEXEL_HTTP_STATE kind, const std::shared_ptr<ExtraData>& extra) {
  dw::Log::Info(ReplyLogText(json) + " : " + ToString(kind));
  // Whether a merge step has taken its course; otherwise the merge is settled below.
  bool stepTaken = false;
  try {
    const Json doc = dw::json::Parse(json);
    if (kind == V::GET_VEXEL_CURRENT_TIME) {
      OnServerTime(doc);
    } else if (kind == V::GET_COUNTRY) {
      OnCountry(doc);
    } else {
      // Time and country replies do not pass here, so status keeps the text of an earlier reply
      // after them.
      status = dw::json::ValueText(doc, "Result");
      if (status == "OK") {
        OnSuccess(kind, doc, extra);
        // Set after the step returns, so a step that throws counts as failed: a profile reply that
        // breaks off during a merge still gets the merge ended below.
        stepTaken = true;
      } else if (kind == V::UPDATE_PROFILE_FBID || kind == V::UPDATE_PROFILE_APPLEID) {
        // stepTaken stays false here, so ExchangeFailed runs after each refused link.
        OnLinkRefused(doc);
      }
    }
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Caught Exception :") + e.what());
  }
  // Time and country replies arrive here too, even good ones; no branch of ExchangeFailed matches
  // their kinds.
  if (!stepTaken) ExchangeFailed(kind, extra);
}

// Settles what waited on a request that brought no result. Merge branches ask for the matching
// phase, or the store marker, as well as the kind, so that an unrelated request of the same kind
// cannot end a merge in another stage.
void HttpRequest::ExchangeFailed(VEXEL_HTTP_STATE kind, const std::shared_ptr<ExtraData>& extra) {
  using P = AccountMerge::Phase;
  const P phase = AccountMerge::phase();
  // A link that came to nothing (and started no merge) ends the login the player started.
  if (kind == V::UPDATE_PROFILE_FBID && phase == P::None) GameData::FacebookAutoGameStartEnable = false;
  if (kind == V::DELETE_ACC) {
    AboutUs::DeleteRequestFailed();
  } else if (kind == V::GET_PROFILE_API && phase == P::AskingProfile) {
    StopMerge("the other user's profile did not come");
  } else if (kind == V::DELETE_PROFILE_API && phase == P::Relinking) {
    dw::Log::Warning("Account merge: the other user's profile was not deleted; the login stays with it");
    AccountMerge::Finish(true);
  } else if (kind == V::STORE_DATA_API && IsMergeStore(extra)) {
    dw::Log::Warning("Account merge: the local save did not reach the server; the next save sends it");
    AccountMerge::Finish(true);
  } else if (kind == V::FETCH_DATA_API && phase == P::Fetching) {
    dw::Log::Warning("Account merge: the other account's save did not come");
    // This is the one failure here that restores the identity: in the other merge branches
    // OnOtherProfile had not replaced it.
    AccountMerge::RestoreIdentity();
    AccountMerge::Finish(true);
  }
}
