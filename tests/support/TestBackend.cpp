/*
 * Plays the game's server over real HTTP: it checks requests against a table of expected shapes,
 * keeps users, saves and gifts in memory and answers from them. A POST reaches Answer, which picks
 * the request kind that fits best, records the exchange with its problems, and takes the reply
 * from a script, an error or the model. A hostile rule may then spoil the reply on its way out.
 * Tests reach the same model through the public methods, so it is touched under mutex_ from both
 * sides.
 */
#include "support/TestBackend.hpp"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <set>

namespace dwtest {

namespace {

using Json = dw::Json;

// ------------------------------------------------------------ the protocol

enum class T { Text, Number, Bool, Object, Array, Any, ArrayOrNull };

// One expected member of a JSON object. Its position in the Schema counts as much as its name,
// because CheckFields walks both in step.
struct Field {
  const char* name;
  T type;
  bool required = true;
  // When set, the member must equal this value exactly, on top of the type check.
  std::optional<Json> equals = std::nullopt;
};
using Schema = std::vector<Field>;

struct KindSchema {
  // Two names joined by "|" share one request shape and cannot be told apart by the body. The
  // joined text is the kind, so a script or comparison has to use it whole, as in
  // "GET_FRIENDS|GET_FRIENDS_BACKGROUND".
  const char* kind;
  Schema fields;  // after "appId" and "secretKey"
};

Field Req(const char* name, T type) { return {name, type, true, std::nullopt}; }
Field Opt(const char* name, T type) { return {name, type, false, std::nullopt}; }
// The type is Any because the comparison with `value` already settles it; a wrong type then gives
// one problem and not two.
Field Is(const char* name, Json value) { return {name, T::Any, true, std::move(value)}; }

const char* TypeName(T t) {
  switch (t) {
    case T::Text: return "a text";
    case T::Number: return "a number";
    case T::Bool: return "a bool";
    case T::Object: return "an object";
    case T::Array: return "an array";
    case T::ArrayOrNull: return "an array or null";
    case T::Any: return "anything";
  }
  return "?";
}

bool HasType(const Json& v, T t) {
  switch (t) {
    case T::Text: return v.is_string();
    case T::Number: return v.is_number();
    case T::Bool: return v.is_boolean();
    case T::Object: return v.is_object();
    case T::Array: return v.is_array();
    // Lets giftAutoIds be null, which Answer treats as a request that consumes nothing.
    case T::ArrayOrNull: return v.is_array() || v.is_null();
    case T::Any: return true;
  }
  return false;
}

// The members of `obj` against the fields of `schema`, in order: required
// fields present, optional ones only in their place, no others.
void CheckFields(const Json& obj, const Schema& schema, const std::string& where, std::vector<std::string>& out) {
  if (!obj.is_object()) {
    out.push_back(where + " is not an object");
    return;
  }
  // Index of the first schema field not yet passed. It only moves forward, which is what enforces
  // the order. For a schema a, b, c and an object with a and c: after a it is 1, c is found at 2,
  // a required b is reported as lacking, and it becomes 3. This needs Json to keep members in the
  // order received.
  size_t next = 0;
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    const std::string& name = it.key();
    size_t at = next;
    while (at < schema.size() && name != schema[at].name) ++at;
    // Not found from `next` on, so the name was either passed already or is unknown. `next` stays
    // put, and one stray field does not upset the checks of those after it. With a and b required,
    // the object b, a gives two problems: a lacking before b, then a out of order.
    if (at == schema.size()) {
      bool earlier = std::any_of(schema.begin(), schema.begin() + static_cast<long>(next),
                                 [&](const Field& f) { return name == f.name; });
      out.push_back(where + (earlier ? " has \"" + name + "\" out of order" : " has an unknown field \"" + name + "\""));
      continue;
    }
    for (size_t m = next; m < at; ++m)
      if (schema[m].required) out.push_back(where + " lacks \"" + schema[m].name + "\" before \"" + name + "\"");
    const Field& f = schema[at];
    if (!HasType(*it, f.type)) out.push_back(where + " \"" + name + "\" is not " + TypeName(f.type) + ": " + it->dump());
    if (f.equals && *it != *f.equals)
      out.push_back(where + " \"" + name + "\" is " + it->dump() + ", not " + f.equals->dump());
    next = at + 1;
  }
  // Whatever the object never reached is reported here; for an empty object that is each required
  // field.
  for (size_t m = next; m < schema.size(); ++m)
    if (schema[m].required) out.push_back(where + " lacks \"" + schema[m].name + "\"");
}

// Strict decoder: nullopt for a length that is not a multiple of four, a foreign character or
// misplaced padding. Empty text gives an empty string.
std::optional<std::string> FromBase64(const std::string& text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  // Collects six bits per character; `bits` counts those not yet written out. For "TW" the values
  // 19 and 22 give 19 * 64 + 22 = 1238 with 12 bits, and 1238 >> 4 = 77 is the byte "M", leaving 4
  // bits. Older bits fall off the top of the unsigned value without harm.
  uint32_t acc = 0;
  int bits = 0;
  size_t pad = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '=') {
      // Padding may stand only in the last two places: in a text of 8 characters, at index 6 or 7.
      if (i + 2 < text.size()) return std::nullopt;
      ++pad;
      continue;
    }
    // Once padding has begun no other character may follow, so "AB=C" is refused.
    if (pad) return std::nullopt;
    size_t v = alphabet.find(c);
    if (v == std::string::npos) return std::nullopt;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  return out;
}

// Unpacks one complete zlib stream. Input that breaks off makes inflate return something other
// than Z_OK or Z_STREAM_END, which ends the loop and gives nullopt instead of a partial text.
std::optional<std::string> Inflate(const std::string& bytes) {
  // Zeroed, so zlib uses its own allocators and inflateInit sees no input yet.
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  // The cast is there because zlib may declare next_in without const; inflate does not write to
  // its input.
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char buffer[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    rc = inflate(&z, Z_NO_FLUSH);
    // Appends just the bytes produced this round, which is the buffer size less the room still
    // left.
    out.append(buffer, sizeof buffer - z.avail_out);
    // Stops at 16 MiB of output so that a small input cannot grow without bound. Overwriting rc
    // ends the loop and also makes the check below fail, even when the stream had just ended.
    if (out.size() > (size_t{16} << 20)) rc = Z_MEM_ERROR;
  }
  inflateEnd(&z);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

// The zlib-and-Base64 form of a JSON object, as the save and the gift bookkeeping travel.
std::optional<Json> DecodePacked(const std::string& text) {
  auto bytes = FromBase64(text);
  if (!bytes) return std::nullopt;
  auto plain = Inflate(*bytes);
  if (!plain) return std::nullopt;
  // Parses with exceptions off, so bad text comes back as a discarded value and is turned into
  // nullopt below.
  Json doc = Json::parse(*plain, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  return doc;
}

// Both are optional one by one; CheckDeeper adds the rule that they come together or not at all.
const Schema kLoginPair = {Opt("accessToken", T::Text), Opt("GiftsSentData", T::Text)};

// The order of the parts is the order the fields must have on the wire, so swapping two parts
// changes the protocol.
Schema Concat(std::initializer_list<Schema> parts) {
  Schema out;
  for (const Schema& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Built at the first call and constant afterwards, so Answer can read it without holding the
// mutex.
const std::map<std::string, std::vector<KindSchema>>& Protocol() {
  static const Schema profileFields = {Opt("android_notificaion_id", T::Text), Opt("name", T::Text),
                                       Opt("picUrl", T::Text)};
  static const Schema gift = {Opt("toUserId", T::Array), Opt("giftId", T::Number),
                              Opt("giftOtherInformation", T::Object)};
  // Where a path lists several kinds, Answer prefers the earlier one on a tie. Types can be the
  // sole difference: the two kinds of DeleteProfile.php are told apart by userId being a number or
  // a text. A kind added here also needs a branch in Answer.
  static const std::map<std::string, std::vector<KindSchema>> protocol = {
      {"com/vexel/api/client/profile/WelcomeAPI.php",
       {{"WELCOME_API", {Req("mode", T::Text), Req("userId", T::Text), Opt("data", T::Object)}}}},
      {"util/GetCountry.php", {{"GET_COUNTRY|GET_VEXEL_CURRENT_TIME", {}}}},
      {"com/vexel/api/client/storage/StoreData.php",
       {{"STORE_DATA_API", {Req("userId", T::Text), Req("data", T::Array)}}}},
      {"com/vexel/api/client/storage/FetchDataMultiple.php",
       {{"FETCH_DATA_API", {Req("userId", T::Text), Is("keys", Json::array({"gameData"}))}}}},
      {"com/vexel/api/client/profile/UpdateProfile.php",
       {{"UPDATE_PROFILE_FBID",
         Concat({{Req("mode", T::Text), Req("userId", T::Text), Req("fb_id", T::Text)}, profileFields, kLoginPair})},
        {"UPDATE_PROFILE_GAMEDATA",
         Concat({{Req("mode", T::Text), Req("userId", T::Text), Req("area", T::Number), Req("key", T::Number),
                  Req("level", T::Number), Req("sublevel", T::Number)},
                 kLoginPair,
                 {Opt("android_notificaion_id", T::Text)}})},
        {"UPDATE_FB_DATA", Concat({{Req("userId", T::Text), Req("mode", T::Text), Req("fb_id", T::Text)},
                                   profileFields,
                                   kLoginPair,
                                   {Req("InviteRewardGiven", T::Bool)}})},
        {"UPDATE_PROFILE_APPLEID", {Req("mode", T::Text), Req("userId", T::Text), Req("g_id", T::Text),
                                    Req("name", T::Text), Opt("android_notificaion_id", T::Text)}}}},
      {"com/vexel/api/client/profile/GetProfile.php",
       {{"GET_PROFILE_API", {Req("mode", T::Text), Req("userId", T::Number)}}}},
      {"com/vexel/api/client/profile/DeleteProfile.php",
       {{"DELETE_PROFILE_API|DELETE_USER_DATA", {Req("userId", T::Number)}}, {"DELETE_ACC", {Req("userId", T::Text)}}}},
      {"com/vexel/api/client/profile/SendGift.php",
       {{"SEND_GIFT", Concat({gift, {Req("userId", T::Text), Is("idType", "fb_id"), Req("fb_id", T::Text)}})},
        {"SEND_GIFT_WITH_USER_ID", Concat({gift, {Req("userId", T::Text), Is("idType", "userId")}})}}},
      {"com/vexel/api/client/profile/ReceiveGifts.php",
       {{"RECIEVE_GIFTS|RECIEVE_GIFTS_BACKGROUND",
         {Is("idType", "fb_id"), Req("fb_id", T::Text), Req("userId", T::Text)}},
        {"RECIEVE_GIFTS_WITH_USER_ID|RECIEVE_GIFTS_WITH_USER_ID_BACKROUND",
         {Is("idType", "userId"), Req("userId", T::Text)}}}},
      {"com/vexel/api/client/profile/ConsumeGift.php",
       {{"CONSUME_GIFTS",
         {Is("idType", "fb_id"), Req("fb_id", T::Text), Req("userId", T::Text), Req("giftAutoIds", T::ArrayOrNull)}},
        {"CONSUME_APP_INVITE_GIFTS", {Is("idType", "userId"), Opt("fb_id", T::Text), Req("userId", T::Text),
                                      Req("giftAutoIds", T::ArrayOrNull)}}}},
      {"com/vexel/api/client/social/SendPushNotification.php",
       {{"SEND_NOTIFICATION_FOR_FRIEND_GIFT",
         {Req("userId", T::Any), Is("title", "Dishwold"), Req("body", T::Text), Is("type", "silent_others"),
          Is("soundType", "sound_me"), Is("sendOtherUsers", false), Req("additionalData", T::Object)}}}},
      {"com/vexel/api/client/social/FetchFriendsProfile.php",
       {{"GET_FRIENDS|GET_FRIENDS_BACKGROUND", {Req("userId", T::Text)}}}},
  };
  return protocol;
}

// Checks beyond the members' names, kinds and order.
void CheckDeeper(const std::string& kind, const Json& b, std::vector<std::string>& out) {
  // Shared by the body and by the "data" of a welcome, since the pair can travel in either. Answer
  // calls CheckDeeper only after the field checks found nothing, so members have their declared
  // types by now.
  auto loginPair = [&](const Json& obj, const std::string& where) {
    // Comparing the two answers with != is true when exactly one of the fields is there.
    if (obj.contains("accessToken") != obj.contains("GiftsSentData"))
      out.push_back(where + " carries only half of the login pair");
    if (obj.contains("GiftsSentData") && obj["GiftsSentData"].is_string()) {
      auto doc = DecodePacked(obj["GiftsSentData"].get<std::string>());
      if (!doc) {
        out.push_back(where + " \"GiftsSentData\" is not compressed JSON");
      } else {
        CheckFields(*doc,
                    {Req("coinsSentCount", T::Number), Req("energySentCount", T::Number),
                     Req("coinsGiftSentTime", T::Number), Req("energyGiftSentTime", T::Number),
                     Req("coinsData", T::Array), Req("EnergiesData", T::Array)},
                    where + " GiftsSentData", out);
      }
    }
  };
  loginPair(b, "the body");
  if (kind == "WELCOME_API") {
    // The text "-1" marks a user who has no id yet. "data" is optional in the schema because
    // whether it must be there depends on this value, which a Field cannot express.
    const bool newUser = b.value("userId", "") == "-1";
    if (newUser && !b.contains("data")) out.push_back("a first welcome lacks \"data\"");
    if (!newUser && b.contains("data")) out.push_back("a known user's welcome carries \"data\"");
    if (b.contains("data")) {
      CheckFields(b["data"],
                  Concat({{Req("fb_id", T::Text), Req("area", T::Number), Req("key", T::Number),
                           Req("level", T::Number), Req("sublevel", T::Number)},
                          kLoginPair}),
                  "\"data\"", out);
      loginPair(b["data"], "\"data\"");
    }
  } else if (kind == "STORE_DATA_API" && b.contains("data") && b["data"].is_array()) {
    const Json& data = b["data"];
    if (data.size() != 1) out.push_back("\"data\" holds " + std::to_string(data.size()) + " entries, not one");
    // Only the first entry is looked into, the same one Answer stores; more entries are already
    // reported by the size check.
    if (!data.empty()) {
      const Json& entry = data[0];
      CheckFields(entry, {Is("key", "gameData"), Req("data", T::Text), Req("checksum", T::Text)}, "the save entry",
                  out);
      if (entry.is_object() && entry.contains("data") && entry["data"].is_string()) {
        const std::string payload = entry["data"].get<std::string>();
        // The checksum is taken over the Base64 text as it was sent, not over the JSON packed
        // inside it.
        if (entry.value("checksum", "") != TestBackend::Crc32Text(payload))
          out.push_back("the checksum " + entry.value("checksum", "") + " is not the CRC-32 " +
                        TestBackend::Crc32Text(payload) + " of the save sent");
        if (!DecodePacked(payload)) out.push_back("the save is not compressed JSON in Base64");
      }
    }
  } else if (kind == "UPDATE_PROFILE_GAMEDATA") {
    if (b.value("area", 0) < 1) out.push_back("the progress summary counts no unlocked area");
  } else if (kind == "SEND_NOTIFICATION_FOR_FRIEND_GIFT" && b.contains("additionalData")) {
    CheckFields(b["additionalData"], {Req("type", T::Any), Req("giftId", T::Any), Req("additionalData", T::Object)},
                "\"additionalData\"", out);
    const std::string text = b.value("body", "");
    if (!text.ends_with(" has sent you gift!") && !text.ends_with(" has accepted your invite! Please collect your gift."))
      out.push_back("the notice text \"" + text + "\" is none of the two");
  } else if (kind == "SEND_GIFT" || kind == "SEND_GIFT_WITH_USER_ID") {
    // Answer reads the receivers of a SEND_GIFT as texts, and get would throw on a number, so this
    // check also keeps the handler working. Lists of user ids must hold numbers.
    if (b.contains("toUserId") && b["toUserId"].is_array())
      for (const Json& r : b["toUserId"])
        if (kind == "SEND_GIFT" ? !r.is_string() : !r.is_number())
          out.push_back("a receiver " + r.dump() + " is not " + (kind == "SEND_GIFT" ? "a Facebook id text" : "a user id number"));
  }
}

// Draws from the model's generator, so callers hold the mutex.
std::string RandomHex(std::mt19937_64& rng, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) s += digits[rng() % 16];
  return s;
}

const unsigned char kFriendPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00, 0x00, 0xa9, 0xf1, 0x9e, 0x7e, 0x00, 0x00, 0x00, 0x12, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x38, 0x51, 0xa1, 0xf1, 0x1f, 0x19, 0x33, 0x90, 0x2e, 0x00, 0x00, 0x18, 0xc7,
    0x26, 0x71, 0x37, 0xc6, 0x1e, 0x5a, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The starting value of `config`, sent inside a welcome reply. Parsing throws on bad text here, so
// a slip in this literal shows as soon as a backend is built.
Json DefaultConfig() {
  return Json::parse(R"({
    "APP_VERSION": 1.0, "SUPPLY_TIME": 600000, "SUPPLY_VALUE": 1, "SUPPLY_MAX_LIMIT": -1,
    "CONTRY_IDS": [{"CN": "India", "RVC": 5, "SocloseRVC": 3}],
    "ASSET_BUNDLE_VERSION": [1, 1, 1],
    "AD_COUNT": 3, "INHOUSE_ADS": false, "RESULT_SCREEN_SERVER_VIDEO_ADS_COUNT": 2,
    "IAP_PRICE": [], "IAP_GIFT": [],
    "ANALYTICS_ENABLE": false, "COIN_SHOP_ENABELED_NEW": true, "COMMING_SOON_TEXT": "Coming Soon..."})");
}

}  // namespace

// ----------------------------------------------------------------- the model

struct TestBackend::Model {
  // Nodes of a std::map do not move, so a User pointer from Find or ByFacebook survives the adding
  // of other users; erasing that user ends it.
  std::map<int64_t, User> users;
  // Kept apart from the users, so SetSave can store a payload for an id that has no user.
  std::map<int64_t, std::string> saves;
  std::map<int64_t, std::vector<Json>> gifts;  // by receiver
  int64_t nextUserId = 1001;
  int64_t nextGiftId = 1;
  int sessions = 0;
  std::vector<Exchange> exchanges;
  struct HostileRule {
    Hostile hostile;
    std::string path;
    // Above 0 it is the number of uses left, 0 is used up, and below 0 it has no limit. ScriptRule
    // counts in the same way.
    int count;
  };
  std::vector<HostileRule> hostile;
  struct ScriptRule {
    std::string kind;
    std::string text;
    int count;
  };
  std::vector<ScriptRule> scripts;
  std::function<void(const Exchange&)> listener;
  // A fixed seed, so the same sequence of calls yields the same session ids and deletion keys on
  // each run.
  std::mt19937_64 rng{20240611};

  // Requests carry ids as numbers in some kinds and as texts in others, so both are read. What
  // cannot be read becomes -1.
  static int64_t IdOf(const Json& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_string()) {
      try {
        size_t used = 0;
        int64_t id = std::stoll(v.get<std::string>(), &used);
        // The whole text must be the number: "12ab" uses 2 of 4 characters and gives -1. Text
        // without digits or out of range makes stoll throw, which ends in -1 as well.
        return used == v.get<std::string>().size() ? id : -1;
      } catch (...) {
      }
    }
    return -1;
  }
  User* Find(const Json& id) {
    auto it = users.find(IdOf(id));
    return it == users.end() ? nullptr : &it->second;
  }
  User* ByFacebook(const std::string& fb) {
    // An empty id matches nobody; without that test, a search for "" would find the first user who
    // is not linked.
    for (auto& [id, u] : users)
      if (!fb.empty() && u.fbId == fb) return &u;
    return nullptr;
  }
  // The id goes out as a text here; the GET_PROFILE_API branch replaces it with a number. Empty
  // fb_id and GiftsSentData are left out and not sent as "".
  static Json Profile(const User& u) {
    Json p = Json::object();
    p["userId"] = std::to_string(u.userId);
    p["secretKeyDataDeletion"] = u.secretKeyDataDeletion;
    p["area"] = u.area;
    p["key"] = u.key;
    p["level"] = u.level;
    p["sublevel"] = u.sublevel;
    if (!u.fbId.empty()) p["fb_id"] = u.fbId;
    if (!u.giftsSentData.empty()) p["GiftsSentData"] = u.giftsSentData;
    p["InviteRewardGiven"] = u.inviteRewardGiven;
    return p;
  }
};

namespace {
Json Ok() { return Json{{"Result", "OK"}}; }
Json Error(const std::string& why) { return Json{{"Result", "Error"}, {"Error", why}}; }
}  // namespace

TestBackend::TestBackend(std::string secret, int port)
    : server_(std::make_unique<HttpTestServer>(port)), model_(std::make_unique<Model>()), secret_(std::move(secret)) {
  config = DefaultConfig();
  // The clock in milliseconds since the epoch. It is a replaceable function, so a test can supply
  // its own time for replies and gifts.
  now = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  // A route for each path of the table. The path is captured by copy because the handler outlives
  // the loop, and `this` is captured too, which is why the destructor takes the server down first.
  for (const std::string& path : Paths())
    server_->On("POST", "/" + path, [this, path](const RecordedRequest& r) { return Answer(path, r); });
  ScriptedReply png;
  png.body.assign(reinterpret_cast<const char*>(kFriendPng), sizeof kFriendPng);
  png.contentType = "image/png";
  server_->On("GET", "/pictures/friend.png", png);
  ScriptedReply huge = png;
  // Patches the width (bytes 16 to 19) and height (20 to 23) of the PNG header, both stored high
  // byte first: 0x27 * 256 + 0x10 = 39 * 256 + 16 = 10000. The rest of the bytes stay those of the
  // small picture.
  huge.body[16] = huge.body[20] = 0;
  huge.body[18] = huge.body[22] = 0x27;  // 10000 = 0x2710
  huge.body[19] = huge.body[23] = 0x10;
  server_->On("GET", "/pictures/huge.png", huge);
  ScriptedReply broken = png;
  // Served as image/png, but 200 equal bytes carry no PNG signature, so a loader has to cope with
  // a picture it cannot decode.
  broken.body = std::string(200, '\x42');
  server_->On("GET", "/pictures/broken.png", broken);
}

TestBackend::~TestBackend() {
  // Lets go of the replies held back by Hostile::Stall before the server is taken down.
  server_->ReleaseStalls();
  // Done by hand before the members go, because handlers use model_ and mutex_ and must not run
  // once those are destroyed.
  server_.reset();
}

std::string TestBackend::BaseUrl() const { return server_->Url("/"); }

std::string TestBackend::PictureUrl(const std::string& name) const { return server_->Url("/pictures/" + name); }

const std::vector<std::string>& TestBackend::Paths() {
  // Taken from the protocol table, so the routes and the checked paths cannot drift apart.
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> out;
    for (const auto& [path, kinds] : Protocol()) out.push_back(path);
    return out;
  }();
  return paths;
}

// The CRC-32 as unsigned decimal text: "123456789" gives "3421780262". The cast to 32 bits fixes
// the width, since uLong may be wider.
std::string TestBackend::Crc32Text(const std::string& bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
  return std::to_string(static_cast<uint32_t>(crc));
}

void TestBackend::SetHostile(Hostile hostile, const std::string& path, int count) {
  std::lock_guard lock(mutex_);
  // Rules are tried in the order they were added, and the first that matches and has uses left
  // applies. A later rule for the same path waits until the earlier one is used up.
  model_->hostile.push_back({hostile, path, count});
}

void TestBackend::ClearHostile() {
  std::lock_guard lock(mutex_);
  model_->hostile.clear();
}

void TestBackend::ScriptReply(const std::string& kind, std::string text, int count) {
  std::lock_guard lock(mutex_);
  model_->scripts.push_back({kind, std::move(text), count});
}

void TestBackend::ClearScripts() {
  std::lock_guard lock(mutex_);
  model_->scripts.clear();
}

int64_t TestBackend::AddUser(User user) {
  std::lock_guard lock(mutex_);
  // Id 0 asks for the next free one. A caller's own id is kept, and the counter moves past it:
  // after adding 5000 the next is 5001. Adding an id that exists replaces that user.
  if (user.userId == 0) user.userId = model_->nextUserId++;
  model_->nextUserId = std::max(model_->nextUserId, user.userId + 1);
  if (user.secretKeyDataDeletion.empty()) user.secretKeyDataDeletion = "del-" + RandomHex(model_->rng, 16);
  model_->users[user.userId] = user;
  return user.userId;
}

std::optional<TestBackend::User> TestBackend::FindUser(int64_t userId) const {
  std::lock_guard lock(mutex_);
  auto it = model_->users.find(userId);
  if (it == model_->users.end()) return std::nullopt;
  // A copy, so the caller holds nothing of the model once the lock is released; a later change is
  // seen by asking again.
  return it->second;
}

std::optional<std::string> TestBackend::StoredSave(int64_t userId) const {
  std::lock_guard lock(mutex_);
  auto it = model_->saves.find(userId);
  if (it == model_->saves.end()) return std::nullopt;
  return it->second;
}

void TestBackend::SetSave(int64_t userId, std::string payload) {
  std::lock_guard lock(mutex_);
  model_->saves[userId] = std::move(payload);
}

std::vector<TestBackend::Exchange> TestBackend::exchanges() const {
  std::lock_guard lock(mutex_);
  return model_->exchanges;
}

// Gathers the problems of all exchanges so far, each led by its path. Requests answered by a
// script are included, since checking comes before the script is looked up.
std::vector<std::string> TestBackend::problems() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const Exchange& e : model_->exchanges)
    for (const std::string& p : e.problems) out.push_back(e.path + ": " + p);
  return out;
}

std::vector<std::string> TestBackend::kinds() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const Exchange& e : model_->exchanges) out.push_back(e.kind);
  return out;
}

void TestBackend::OnExchange(std::function<void(const Exchange&)> listener) {
  std::lock_guard lock(mutex_);
  model_->listener = std::move(listener);
}

// Works in three stages: check the request without the lock, choose and build the reply under it,
// then call the listener and shape the bytes to send. ex.kind decides which script and which
// branch below apply.
ScriptedReply TestBackend::Answer(const std::string& path, const RecordedRequest& request) {
  Exchange ex;
  ex.method = request.method;
  ex.path = path;
  ex.kind = "?";
  ex.cookie = request.Header("Cookie");
  std::vector<std::string> common;
  // rfind with position 0 tests how the text begins, so "application/json; charset=utf-8" passes.
  if (request.Header("Content-Type").rfind("application/json", 0) != 0)
    common.push_back("the content type is \"" + request.Header("Content-Type") + "\", not application/json");
  Json body = Json::parse(request.body, nullptr, false);
  const auto& candidates = Protocol().at(path);
  if (body.is_discarded() || !body.is_object()) {
    ex.body = nullptr;
    // The kind stays "?" here, so no branch for a known kind is reached, and the answer is an
    // error unless a script was set for "?".
    common.push_back("the body is no JSON object");
    ex.problems = common;
  } else {
    ex.body = body;
    // "appId" 15 and the secret come first, in that order.
    auto it = body.begin();
    // The second field is looked at only when the first is right, because ++it sits in the else
    // branch; a wrong appId therefore gives a single problem.
    if (it == body.end() || it.key() != "appId" || *it != Json(15))
      common.push_back("the first field is not \"appId\" 15");
    else if (++it == body.end() || it.key() != "secretKey" || !it->is_string() || it->get<std::string>() != secret_)
      common.push_back("the second field is not \"secretKey\" with the API secret");
    // Drops the two leading fields only if they bear the expected names. An appId or secretKey
    // found further back stays in and is reported as unknown, and a body that lacks them keeps its
    // own first fields for checking.
    Json rest = Json::object();
    size_t index = 0;
    for (auto m = body.begin(); m != body.end(); ++m, ++index)
      if (index >= 2 || (m.key() != "appId" && m.key() != "secretKey")) rest[m.key()] = *m;
    std::optional<std::vector<std::string>> best;
    // Tries each kind of the path and keeps the one with the fewest problems. A gift with idType
    // "userId" and no fb_id has two against SEND_GIFT, the wrong idType and the missing fb_id, and
    // none against SEND_GIFT_WITH_USER_ID.
    for (const KindSchema& k : candidates) {
      std::vector<std::string> found = common;
      CheckFields(rest, k.fields, "the body", found);
      // Runs only when the fields added no problem, as CheckDeeper reads members by their declared
      // types.
      if (found.size() == common.size()) CheckDeeper(k.kind, rest, found);
      // Strictly fewer, so on a tie the kind listed first stays.
      if (!best || found.size() < best->size()) {
        best = found;
        ex.kind = k.kind;
      }
      if (found.empty()) break;
    }
    ex.problems = *best;
  }

  std::function<void(const Exchange&)> listener;
  Hostile hostile = Hostile::None;
  Json reply;
  int status = 200;
  std::optional<std::string> scripted;
  std::string sessionCookie;
  {
    // Held until the exchange is recorded, so using up a rule, changing the model and noting the
    // request are one step for other threads.
    std::lock_guard lock(mutex_);
    Model& m = *model_;
    for (auto& rule : m.hostile) {
      // A used-up rule is skipped, and an empty path fits any request.
      if (rule.count == 0 || (!rule.path.empty() && rule.path != path)) continue;
      hostile = rule.hostile;
      if (rule.count > 0) --rule.count;
      break;
    }
    // A client that sends no session gets a new one; SecondCookie forces another on a client that
    // already has one.
    if (ex.cookie.find("PHPSESSID=") == std::string::npos || hostile == Hostile::SecondCookie)
      sessionCookie = "PHPSESSID=s" + std::to_string(++m.sessions) + RandomHex(m.rng, 12);

    for (auto& rule : m.scripts) {
      if (rule.count == 0 || rule.kind != ex.kind) continue;
      scripted = rule.text;
      if (rule.count > 0) --rule.count;
      break;
    }
    // A script also wins over a faulty request, which then gets status 200, while its problems
    // stay in the record.
    if (scripted) {
      // The script answers; the model is left as it is.
    } else if (!ex.problems.empty()) {
      // 401 only when the first problem is about the secret. A wrong content type or appId comes
      // earlier in the list and makes it 400.
      status = body.is_object() && !ex.problems.empty() &&
                       ex.problems.front().find("secretKey") != std::string::npos
                   ? 401
                   : 400;
      reply = Error(ex.problems.front());
    } else {
      const std::string& kind = ex.kind;
      const Json& b = body;
      // Read once, so the gifts made by one request share the same time.
      const int64_t time = now();
      if (kind == "GET_COUNTRY|GET_VEXEL_CURRENT_TIME") {
        reply = Ok();
        reply["Country"] = country;
        reply["Time"] = time;
      } else if (kind == "WELCOME_API") {
        User* user = nullptr;
        if (b["userId"] == "-1") {
          User u;
          u.userId = m.nextUserId++;
          u.mode = b["mode"];
          u.secretKeyDataDeletion = "del-" + RandomHex(m.rng, 16);
          // The member is sure to exist, because CheckDeeper reports a first welcome without it;
          // operator[] on a const Json requires that.
          const Json& d = b["data"];
          u.fbId = d.value("fb_id", "");
          u.area = d.value("area", 0);
          u.key = d.value("key", 0);
          u.level = d.value("level", 0);
          u.sublevel = d.value("sublevel", 0);
          user = &(m.users[u.userId] = u);
        } else {
          user = m.Find(b["userId"]);
        }
        reply = Ok();
        reply["GlobalVersion"] = globalVersion;
        reply["time"] = time;
        reply["Data"] = Json::object();
        // An unknown id still gets an OK with the config, just without a Profile, so the client
        // has to handle its absence.
        if (user) reply["Data"]["Profile"] = Json{{"Data", Model::Profile(*user)}};
        reply["Data"]["Config"] = Json{{"Data", config}};
      } else if (kind == "STORE_DATA_API") {
        if (User* u = m.Find(b["userId"])) {
          // Stores the packed text untouched, so FETCH_DATA_API gives back exactly what was sent.
          m.saves[u->userId] = b["data"][0]["data"];
          reply = Ok();
        } else {
          reply = Error("unknown user");
        }
      } else if (kind == "FETCH_DATA_API") {
        User* u = m.Find(b["userId"]);
        if (u && m.saves.count(u->userId)) {
          reply = Ok();
          reply["Data"] = Json{{"gameData", Json{{"data", m.saves[u->userId]}}}};
        } else {
          reply = Error("no data");
        }
      } else if (kind == "UPDATE_PROFILE_FBID" || kind == "UPDATE_FB_DATA") {
        User* u = m.Find(b["userId"]);
        // Looked up before anything changes: an id linked to someone else is refused with that
        // user's id and leaves the model alone, while sending one's own id again is accepted.
        User* owner = m.ByFacebook(b["fb_id"]);
        if (!u) {
          reply = Error("unknown user");
        } else if (owner && owner != u) {
          reply = Error("Facebook id already linked");
          reply["Code"] = 208;
          reply["User Id Found"] = owner->userId;
        } else {
          u->fbId = b["fb_id"];
          u->mode = b["mode"];
          // Optional fields overwrite the stored value only when sent; leaving one out does not
          // clear it.
          if (b.contains("name")) u->name = b["name"];
          if (b.contains("picUrl")) u->picUrl = b["picUrl"];
          if (b.contains("GiftsSentData")) u->giftsSentData = b["GiftsSentData"];
          if (b.contains("InviteRewardGiven")) u->inviteRewardGiven = b["InviteRewardGiven"];
          reply = Ok();
        }
      } else if (kind == "UPDATE_PROFILE_GAMEDATA") {
        if (User* u = m.Find(b["userId"])) {
          u->area = b["area"];
          u->key = b["key"];
          u->level = b["level"];
          u->sublevel = b["sublevel"];
          reply = Ok();
        } else {
          reply = Error("unknown user");
        }
      } else if (kind == "UPDATE_PROFILE_APPLEID") {
        User* u = m.Find(b["userId"]);
        User* owner = nullptr;
        // Skips users without an Apple id, so an empty g_id finds no owner.
        for (auto& [id, other] : m.users)
          if (other.appleId == b["g_id"] && !other.appleId.empty()) owner = &other;
        if (!u) {
          reply = Error("unknown user");
        } else if (owner && owner != u) {
          reply = Error("Apple id already linked");
          reply["Code"] = 208;
          reply["User Id Found"] = owner->userId;
        } else {
          u->appleId = b["g_id"];
          reply = Ok();
        }
      } else if (kind == "GET_PROFILE_API") {
        if (User* u = m.Find(b["userId"])) {
          Json p = Model::Profile(*u);
          p["userId"] = u->userId;  // a number here
          reply = Ok();
          reply["Data"] = p;
        } else {
          reply = Error("unknown user");
        }
      } else if (kind == "DELETE_PROFILE_API|DELETE_USER_DATA" || kind == "DELETE_ACC") {
        if (User* u = m.Find(b["userId"])) {
          // The user goes last because `u` points into m.users, and its id is still needed for the
          // two erases before.
          m.saves.erase(u->userId);
          m.gifts.erase(u->userId);
          m.users.erase(u->userId);
          reply = Ok();
        } else {
          reply = Error("unknown user");
        }
      } else if (kind == "SEND_GIFT" || kind == "SEND_GIFT_WITH_USER_ID") {
        for (const Json& to : b.value("toUserId", Json::array())) {
          User* receiver = kind == "SEND_GIFT" ? m.ByFacebook(to.get<std::string>()) : m.Find(to);
          // An unknown receiver is passed over and the reply is still OK, so a test has to look at
          // the receiver's gifts to see that one arrived.
          if (!receiver) continue;
          Json g = Json::object();
          // One counter for all receivers: a first gift sent to two friends makes the ids 1 and 2,
          // and each friend consumes their own copy.
          g["giftAutoId"] = m.nextGiftId++;
          g["giftId"] = b.value("giftId", 0);
          g["giftOtherInformation"] = b.value("giftOtherInformation", Json::object());
          g["time"] = time;
          m.gifts[receiver->userId].push_back(g);
        }
        reply = Ok();
      } else if (kind.rfind("RECIEVE_GIFTS", 0) == 0) {
        // Reading does not remove: the same gifts come back until a consume request names their
        // ids. The lookup goes by userId even in the kinds that carry fb_id, and an unknown user
        // gets an empty list.
        reply = Ok();
        reply["gifts"] = Json::array();
        if (User* u = m.Find(b["userId"]))
          for (const Json& g : m.gifts[u->userId]) reply["gifts"].push_back(g);
      } else if (kind == "CONSUME_GIFTS" || kind == "CONSUME_APP_INVITE_GIFTS") {
        if (User* u = m.Find(b["userId"])) {
          // Ids are accepted as numbers or texts. With null the set stays empty, nothing is
          // removed and the reply is still OK; an unreadable id becomes -1, which fits no gift
          // because their ids start at 1.
          std::set<int64_t> ids;
          if (b["giftAutoIds"].is_array())
            for (const Json& id : b["giftAutoIds"]) ids.insert(Model::IdOf(id));
          auto& list = m.gifts[u->userId];
          list.erase(std::remove_if(list.begin(), list.end(),
                                    [&](const Json& g) { return ids.count(g["giftAutoId"].get<int64_t>()) > 0; }),
                     list.end());
          reply = Ok();
        } else {
          reply = Error("unknown user");
        }
      } else if (kind == "SEND_NOTIFICATION_FOR_FRIEND_GIFT") {
        reply = Ok();
      } else if (kind == "GET_FRIENDS|GET_FRIENDS_BACKGROUND") {
        reply = Ok();
        reply["Data"] = Json::array();
        // A friend whose user was deleted is left out, since deleting a user does not touch the
        // friend lists of others.
        if (User* u = m.Find(b["userId"]))
          for (int64_t id : u->friends)
            if (auto f = m.users.find(id); f != m.users.end())
              reply["Data"].push_back(Json{{"userId", id},
                                           {"fb_id", f->second.fbId},
                                           {"picUrl", f->second.picUrl},
                                           {"name", f->second.name},
                                           {"avtar", 0}});
      } else {
        reply = Error("no such kind");
      }
    }
    m.exchanges.push_back(ex);
    // Copied under the lock and called after it, so a listener may call methods such as FindUser
    // that take the mutex themselves.
    listener = m.listener;
  }
  if (listener) listener(ex);

  // By now the model has changed, so a hostile rule spoils just the answer: a save whose reply is
  // cut short has still been stored, as when a connection fails after the server did its work.
  ScriptedReply out = ScriptedReply::Json(scripted ? *scripted : reply.dump(), status);
  switch (hostile) {
    case Hostile::None:
    case Hostile::SecondCookie:
      break;
    case Hostile::NotJson:
      out = ScriptedReply::Text(200, "<html><body>Service temporarily unavailable</body></html>");
      out.contentType = "text/html";
      break;
    case Hostile::Truncated:
      // Cuts the body in half: of 200 bytes, 100 go out.
      out.truncateAt = out.body.size() / 2;
      break;
    case Hostile::Huge: {
      // Valid JSON with an OK result and 6 MiB of padding, so a client meets a problem of size and
      // not of content.
      std::string big = "{\"Result\":\"OK\",\"padding\":\"" + std::string(size_t{6} << 20, 'x') + "\"}";
      out = ScriptedReply::Json(std::move(big));
      break;
    }
    case Hostile::Stall:
      out.stall = true;
      break;
    case Hostile::Status500:
      out = ScriptedReply::Text(500, "Internal Server Error \x01\x02 <<< not json");
      break;
    case Hostile::CookieWithoutSession:
      // Dropping the session leaves a Set-Cookie header that carries no PHPSESSID, so a client
      // cannot take just any cookie for its session.
      sessionCookie.clear();
      out.WithHeader("Set-Cookie", "lang=en; path=/");
      break;
  }
  // Added after the switch because several cases replace `out` as a whole and would lose a header
  // set earlier.
  if (!sessionCookie.empty()) out.WithHeader("Set-Cookie", sessionCookie + "; path=/; HttpOnly");
  return out;
}

}  // namespace dwtest
