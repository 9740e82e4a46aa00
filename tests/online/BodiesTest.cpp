/*
 * Checks the JSON bodies the HTTP client builds for its request kinds: key order, value types,
 * optional fields and the paths they go to. The fixture starts the game data and the client, and a
 * test then changes login, profile or gift state and queues a request. The fake backend records
 * the exchange, and the test compares the recorded body with literals or with the same game state.
 * Profile, gift and analytics data sit in singletons and statics shared with the client, so they
 * must be set before the request is added.
 */
#include <gmock/gmock.h>

#include "OnlineFixture.hpp"
#include "core/StringConstant.hpp"
#include "core/ZipUtil.hpp"
#include "data/SaveText.hpp"
#include "online/GenerateCheckSum.hpp"

namespace online {
namespace {

using dw::Json;
using V = VEXEL_HTTP_STATE;

// Lists the keys in the iteration order of the object. The ordered comparisons below work because
// this Json type keeps insertion order: "appId", "secretKey", "mode" is not alphabetical.
std::vector<std::string> Keys(const Json& obj) {
  std::vector<std::string> out;
  for (auto it = obj.begin(); it != obj.end(); ++it) out.push_back(it.key());
  return out;
}

// Returns a std::string so that raw string literals can be joined to it with + in the expected
// bodies.
std::string Secret() { return kSecret; }

class BodiesTest : public OnlineFixture {
 protected:
  // A player logged in with Facebook, known to the backend as user 1001.
  void LogIn(bool withToken = true) {
    // Both sides are prepared here: the client's social, game and profile state, and a backend
    // user with the same id and Facebook id. Calling it again restores the login, token and ids,
    // which the looping tests rely on after changing them.
    platform->social->loggedIn = true;
    // An empty string is how the tests express a missing token; the login flag stays true in that
    // case.
    gameData->accessToken = withToken ? "EAAB-token-7f3a" : "";
    gameData->facebookProfileName = "Ann Lee";
    gameData->picUrl = "https://pics.example/ann.png";
    PlayerProfile* pp = PlayerProfile::getInstance();
    pp->userid = "1001";
    pp->fbid = "fb-77";
    pp->mode = "FB";
    dwtest::TestBackend::User u;
    u.userId = 1001;
    u.fbId = "fb-77";
    backend.AddUser(u);
  }

  // The base set-up has to run first, and gameData must be filled here because LogIn writes
  // through it.
  void SetUp() override {
    OnlineFixture::SetUp();
    gameData = StartData();
    client = StartClient();
  }

  // Sends one request, expects the backend to report no problems with it, and returns a copy of
  // the recorded body. The copy stays valid while later requests are recorded. It suits requests
  // that reach the backend; the tests for dropped requests call addHttpRequest themselves.
  Json SendFor(V kind, std::shared_ptr<ExtraData> extra = nullptr) {
    Send(client, kind, std::move(extra));
    EXPECT_THAT(backend.problems(), ::testing::IsEmpty());
    return Sent().body;
  }

  GameData* gameData = nullptr;
  HttpRequestHandler* client = nullptr;
};

// The user id "-1" marks a player the backend does not know yet, and this is what makes the
// welcome carry a "data" object. Comparing the dumped text also pins types: the app id is a
// number, the user id a string.
TEST_F(BodiesTest, AFirstRunWelcomesANewUserWithItsEmptyProgress) {
  Json body = SendFor(V::WELCOME_API);
  EXPECT_EQ(body.dump(), R"({"appId":15,"secretKey":")" + Secret() +
                             R"(","mode":"Guest","userId":"-1","data":{"fb_id":"","area":0,"key":0,"level":0,"sublevel":0}})");
  EXPECT_EQ(Sent().kind, "WELCOME_API");
  EXPECT_EQ(Sent().path, "com/vexel/api/client/profile/WelcomeAPI.php");
}

// Only the user id is set, without LogIn, so the mode stays "Guest" while the known id is enough
// to leave "data" out.
TEST_F(BodiesTest, AKnownUsersWelcomeCarriesNoData) {
  PlayerProfile::getInstance()->userid = "1001";
  Json body = SendFor(V::WELCOME_API);
  EXPECT_EQ(body.dump(), R"({"appId":15,"secretKey":")" + Secret() + R"(","mode":"Guest","userId":"1001"})");
}

TEST_F(BodiesTest, AFacebookLinkCarriesTheProfileFieldsAndTheLoginPairInOrder) {
  LogIn();
  Json body = SendFor(V::UPDATE_PROFILE_FBID);
  EXPECT_THAT(Keys(body), ::testing::ElementsAre("appId", "secretKey", "mode", "userId", "fb_id",
                                                 "android_notificaion_id", "name", "picUrl", "accessToken",
                                                 "GiftsSentData"));
  EXPECT_EQ(body["mode"], "FB");
  EXPECT_EQ(body["userId"], "1001");
  EXPECT_EQ(body["fb_id"], "fb-77");
  EXPECT_EQ(body["android_notificaion_id"], "None");
  EXPECT_EQ(body["name"], "Ann Lee");
  EXPECT_EQ(body["picUrl"], "https://pics.example/ann.png");
  EXPECT_EQ(body["accessToken"], "EAAB-token-7f3a");
  // The field holds compressed text, so it is unpacked and parsed before being compared as JSON
  // with the gifts in memory.
  EXPECT_EQ(Json::parse(ZipUtil::DecompressToString(body["GiftsSentData"].get<std::string>())),
            GiftPlayerProfile::giftsSentData.getJsonData());
  // Unset profile fields are left out.
  gameData->picUrl.clear();
  // An empty string counts as unset. The earlier notification id "None" is an ordinary value and
  // was sent; once cleared, its key disappears along with "name" and "picUrl".
  gameData->facebookProfileName.clear();
  CustomAnalytics::android_notificaion_id.clear();
  EXPECT_THAT(Keys(SendFor(V::UPDATE_PROFILE_FBID)),
              ::testing::ElementsAre("appId", "secretKey", "mode", "userId", "fb_id", "accessToken", "GiftsSentData"));
}

TEST_F(BodiesTest, TheLoginPairNeedsALoginAndAToken) {
  struct Case {
    bool loggedIn;
    bool token;
  };
  // Three of the four combinations are run against four kinds, which gives twelve requests. Just
  // the first combination should produce the pair.
  for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
    for (V kind : {V::WELCOME_API, V::UPDATE_PROFILE_FBID, V::UPDATE_PROFILE_GAMEDATA, V::UPDATE_FB_DATA}) {
      SCOPED_TRACE(std::string(ToString(kind)) + (c.loggedIn ? " logged in" : " logged out") +
                   (c.token ? " with a token" : " without a token"));
      LogIn(c.token);
      // This must follow LogIn, which sets the flag to true.
      platform->social->loggedIn = c.loggedIn;
      // The welcome of a new player carries the pair inside its "data".
      if (kind == V::WELCOME_API) PlayerProfile::getInstance()->userid = "-1";
      Json body = SendFor(kind);
      const Json& holder = kind == V::WELCOME_API ? body["data"] : body;
      const bool pair = c.loggedIn && c.token;
      EXPECT_EQ(holder.contains("accessToken"), pair);
      EXPECT_EQ(holder.contains("GiftsSentData"), pair);
      if (pair) {
        EXPECT_EQ(holder["accessToken"], "EAAB-token-7f3a");
      }
    }
  }
}

TEST_F(BodiesTest, TheProgressUpdateCarriesTheLocalSummary) {
  LogIn();
  Json body = SendFor(V::UPDATE_PROFILE_GAMEDATA);
  EXPECT_THAT(Keys(body), ::testing::ElementsAre("appId", "secretKey", "mode", "userId", "area", "key", "level",
                                                 "sublevel", "accessToken", "GiftsSentData",
                                                 "android_notificaion_id"));
  // The last unlocked area card: its won keys, open levels and the sub-level of the last.
  const int area = gameData->GetUnlockedAreaCardCount();
  // The area is a count, while the lookups below take zero-based indexes, so it must be at least
  // 1. With a count of 1 the keys and levels come from index 0, and with 3 open levels the
  // sub-level is read at index 2.
  EXPECT_GE(area, 1);
  EXPECT_EQ(body["area"], area);
  EXPECT_EQ(body["key"], Singleton<LevelDesigner>::Instance()->GetAreaWinKeyCount(area - 1));
  const int levels = gameData->GetUnlockedLevel(area - 1);
  EXPECT_EQ(body["level"], levels);
  EXPECT_EQ(body["sublevel"], gameData->getUnlockedSubLevel(area - 1, levels - 1));
}

TEST_F(BodiesTest, TheCloudSaveIsTheCompressedSaveTextWithTheCrcOfTheTextSent) {
  LogIn();
  // Changes the save before sending, so the payload has to reflect the state at the moment of the
  // request.
  gameData->AddCoins(4321);
  Json body = SendFor(V::STORE_DATA_API);
  EXPECT_THAT(Keys(body), ::testing::ElementsAre("appId", "secretKey", "userId", "data"));
  ASSERT_EQ(body["data"].size(), 1u);
  const Json& entry = body["data"][0];
  EXPECT_THAT(Keys(entry), ::testing::ElementsAre("key", "data", "checksum"));
  EXPECT_EQ(entry["key"], "gameData");
  const std::string payload = entry["data"];
  // zlib's own CRC-32 of the Base64 characters, in plain decimal.
  EXPECT_EQ(entry["checksum"], dwtest::TestBackend::Crc32Text(payload));
  // The game's own checksum must agree with zlib's. Both run over the encoded payload, not over
  // the save text inside it, and the result travels as a string.
  EXPECT_EQ(entry["checksum"], std::to_string(GenerateCheckSum::ComputeChecksum(payload)));
  EXPECT_EQ(ZipUtil::DecompressToString(payload), SaveText(gameData->gameData));
  EXPECT_EQ(backend.StoredSave(1001), payload);
}

// Gift id 2 selects the "accepted your invite" text, while 0 and 1 both give "has sent you gift!".
// The top-level userId is the recipient taken from the notice, 1002, not the sender 1001. The
// outgoing additionalData repeats type and giftId and nests the whole notice once more inside
// itself.
TEST_F(BodiesTest, APushNoticeNamesTheSenderAndSaysWhatCameByGiftId) {
  LogIn();
  auto notice = [](int giftId) {
    return std::make_shared<ExtraData>("additionalData", Json{{"type", 100}, {"userId", 1002}, {"giftId", giftId}});
  };
  Json accepted = SendFor(V::SEND_NOTIFICATION_FOR_FRIEND_GIFT, notice(2));
  EXPECT_EQ(accepted.dump(),
            R"({"appId":15,"secretKey":")" + Secret() +
                R"(","userId":1002,"title":"Dishwold","body":"Ann Lee has accepted your invite! Please collect your gift.",)"
                R"("type":"silent_others","soundType":"sound_me","sendOtherUsers":false,)"
                R"("additionalData":{"type":100,"giftId":2,"additionalData":{"type":100,"userId":1002,"giftId":2}}})");
  // Without a Facebook name the sender is the guest word and the user id.
  gameData->facebookProfileName = "  ";
  Json sent = SendFor(V::SEND_NOTIFICATION_FOR_FRIEND_GIFT, notice(0));
  EXPECT_EQ(sent["body"], StringConstant::Guest_Non_Loclaised + std::string("1001 has sent you gift!"));
  EXPECT_EQ(SendFor(V::SEND_NOTIFICATION_FOR_FRIEND_GIFT, notice(1))["body"],
            StringConstant::Guest_Non_Loclaised + std::string("1001 has sent you gift!"));
}

// A request added without its ExtraData must leave the client idle, so the drop does not block
// later requests.
TEST_F(BodiesTest, APushNoticeWithoutItsNoticeIsDroppedWithALogLine) {
  const size_t before = backend.exchanges().size();
  client->addHttpRequest(V::SEND_NOTIFICATION_FOR_FRIEND_GIFT);
  // There is no exchange to wait for, so a fixed number of frames is stepped before checking that
  // nothing went out.
  StepFrames(5);
  EXPECT_TRUE(log().Contains("Exception SEND_NOTIFICATION_FOR_FRIEND_GIFT needs its additionalData"));
  EXPECT_EQ(backend.exchanges().size(), before);
  EXPECT_TRUE(Idle(client));
  EXPECT_EQ(client->requestList.size(), 3u);
}

TEST_F(BodiesTest, AnAppleDataRequestIsDroppedAndNeverSent) {
  const size_t before = backend.exchanges().size();
  client->addHttpRequest(V::UPDATE_APPLE_DATA);
  StepFrames(5);
  EXPECT_TRUE(log().Contains("UPDATE_APPLE_DATA has no body: the request is dropped"));
  EXPECT_EQ(backend.exchanges().size(), before);
}

// The first row meets all conditions and sends the gift. The other six break one condition apiece,
// and the client then asks for the received gifts instead.
TEST_F(BodiesTest, TheInvitationReturnGiftNeedsEveryCondition) {
  struct Case {
    const char* missing;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"nothing", [] {}},
      {"the invitation", [] { GiftPlayerProfile::appInvites.clear(); }},
      {"an app invitation",
       [] { GiftPlayerProfile::appInvites.front().type = FBInvitationData::Type_Return_Gift; }},
      {"the wish to send", [] {}},
      {"a reward still due", [] { GiftPlayerProfile::getInstance()->inviteRewardGiven = true; }},
      {"the Facebook login", [this] { platform->social->loggedIn = false; }},
      {"the Facebook id", [] { PlayerProfile::getInstance()->fbid.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("missing ") + c.missing);
    LogIn();
    // An earlier row may have set this flag, so it is reset before the row's own change; LogIn and
    // the fresh invitation list restore the rest.
    GiftPlayerProfile::getInstance()->inviteRewardGiven = false;
    FBInvitationData invite;
    invite.fromUserId = 555;
    invite.type = FBInvitationData::Type_App_Invite;
    GiftPlayerProfile::appInvites = {invite};
    c.spoil();
    // Taken after the set-up and before the call, so it is the index of the first exchange the
    // call causes.
    const size_t before = backend.exchanges().size();
    client->SendInviteGift(std::string(c.missing) != "the wish to send");
    ASSERT_TRUE(StepUntil([&] { return backend.exchanges().size() > before && Idle(client); }));
    // The request itself, whatever its reply sent after it.
    const auto sent = backend.exchanges()[before];
    EXPECT_THAT(backend.problems(), ::testing::IsEmpty());
    if (std::string(c.missing) == "nothing") {
      // The recipient 555 comes from the invitation's fromUserId. The sender appears twice with
      // different types: the number 1001 in giftOtherInformation and the string "1001" at the top
      // level.
      EXPECT_EQ(sent.kind, "SEND_GIFT_WITH_USER_ID");
      EXPECT_EQ(sent.body.dump(),
                R"({"appId":15,"secretKey":")" + Secret() +
                    R"(","toUserId":[555],"giftId":2,"giftOtherInformation":{"userId":1001,"avtar":0,"fb_id":"fb-77",)"
                    R"("name":"Ann Lee","picUrl":"https://pics.example/ann.png"},"userId":"1001","idType":"userId"})");
    } else {
      // Two kinds share this path, so the recorded kind is both names joined by a bar.
      EXPECT_EQ(sent.kind, "RECIEVE_GIFTS_WITH_USER_ID|RECIEVE_GIFTS_WITH_USER_ID_BACKROUND");
      EXPECT_EQ(sent.body.dump(),
                R"({"appId":15,"secretKey":")" + Secret() + R"(","idType":"userId","userId":"1001"})");
    }
  }
}

TEST_F(BodiesTest, EveryKindSendsItsBodyToItsPath) {
  LogIn();
  const Json gift = {{"toUserId", Json::array({"fb-2"})},
                     {"giftId", 0},
                     {"giftOtherInformation", {{"userId", 1001}, {"toUserId", 1002}, {"avtar", 0}}}};
  const Json giftToUser = {{"toUserId", Json::array({1002})}, {"giftId", 2}, {"giftOtherInformation", {{"userId", 1001}}}};
  const Json consume = {{"giftAutoIds", Json::array({4, 5})}};
  HttpRequest::FoundUserid = 1001;
  // The loop follows the client's own path table, so a newly added kind is tested too. If its body
  // needs ExtraData, it needs a branch below to supply it.
  for (const auto& [kind, path] : HttpRequestHandler::Paths()) {
    if (kind == V::UPDATE_APPLE_DATA) continue;
    SCOPED_TRACE(ToString(kind));
    std::shared_ptr<ExtraData> extra;
    if (kind == V::SEND_GIFT) extra = std::make_shared<ExtraData>("Gift", gift);
    if (kind == V::SEND_GIFT_WITH_USER_ID) extra = std::make_shared<ExtraData>("Gift", giftToUser);
    if (kind == V::CONSUME_GIFTS || kind == V::CONSUME_APP_INVITE_GIFTS)
      extra = std::make_shared<ExtraData>("Gift", consume);
    if (kind == V::SEND_NOTIFICATION_FOR_FRIEND_GIFT)
      extra = std::make_shared<ExtraData>("additionalData", Json{{"type", 100}, {"userId", 1002}, {"giftId", 0}});
    Json body = SendFor(kind, extra);
    EXPECT_EQ(Sent().path, path);
    // Bars are put round both sides so that whole names match. Without them SEND_GIFT would also
    // be found inside SEND_GIFT_WITH_USER_ID.
    EXPECT_NE(("|" + Sent().kind + "|").find(std::string("|") + ToString(kind) + "|"), std::string::npos)
        << Sent().kind;
    if (kind == V::SEND_GIFT) {
      EXPECT_EQ(body["toUserId"], gift["toUserId"]);
      EXPECT_EQ(body["giftOtherInformation"], gift["giftOtherInformation"]);
    }
    if (kind == V::CONSUME_GIFTS) {
      EXPECT_EQ(body["giftAutoIds"], consume["giftAutoIds"]);
    }
    // The type matters: these two kinds send the id as a number, while DELETE_ACC below sends it
    // as a string.
    if (kind == V::GET_PROFILE_API || kind == V::DELETE_PROFILE_API) {
      EXPECT_EQ(body["userId"], 1001);
    }
    if (kind == V::DELETE_ACC) {
      EXPECT_EQ(body["userId"], "1001");
    }
    if (kind == V::UPDATE_PROFILE_APPLEID) {
      EXPECT_EQ(body["name"], gameData->appleProfileName);
    }
  }
  // Adding or removing a service changes this count, so it has to be updated together with the
  // map.
  EXPECT_EQ(HttpRequestHandler::SERVICE_MAP.size(), 25u);
}

// Without gift data, SEND_GIFT omits the gift's keys, while the consuming kinds keep
// "giftAutoIds". For CONSUME_GIFTS its value is null. An empty Facebook id drops "fb_id" from the
// invite request.
TEST_F(BodiesTest, MissingGiftsLeaveTheirFieldsOutOrNull) {
  LogIn();
  Json send = SendFor(V::SEND_GIFT);
  EXPECT_THAT(Keys(send), ::testing::ElementsAre("appId", "secretKey", "userId", "idType", "fb_id"));
  Json consume = SendFor(V::CONSUME_GIFTS);
  EXPECT_TRUE(consume["giftAutoIds"].is_null());
  Json invite = SendFor(V::CONSUME_APP_INVITE_GIFTS);
  EXPECT_THAT(Keys(invite), ::testing::ElementsAre("appId", "secretKey", "idType", "fb_id", "userId", "giftAutoIds"));
  PlayerProfile::getInstance()->fbid.clear();
  EXPECT_THAT(Keys(SendFor(V::CONSUME_APP_INVITE_GIFTS)),
              ::testing::ElementsAre("appId", "secretKey", "idType", "userId", "giftAutoIds"));
}

TEST_F(BodiesTest, RequestsAreBuiltAtOnceInTheOrderOfTheCalls) {
  LogIn();
  PlayerProfile* pp = PlayerProfile::getInstance();
  const size_t before = backend.exchanges().size();
  client->addHttpRequest(V::UPDATE_PROFILE_FBID);
  // Changed between the two calls with no frame stepped. The first body must still hold "fb-77",
  // which shows that it was built inside addHttpRequest and not when it was sent.
  pp->fbid = "fb-78";
  client->addHttpRequest(V::UPDATE_FB_DATA);
  ASSERT_TRUE(StepUntil([&] { return backend.exchanges().size() >= before + 2 && Idle(client); }));
  std::map<std::string, std::string> fbByKind;
  // Looked up by kind because the exchanges may be recorded in either order; bodies without the
  // field give an empty string.
  for (const auto& e : Exchanges()) fbByKind[e.kind] = e.body.value("fb_id", "");
  EXPECT_EQ(fbByKind["UPDATE_PROFILE_FBID"], "fb-77");
  EXPECT_EQ(fbByKind["UPDATE_FB_DATA"], "fb-78");
  // Built in the order of the calls, whatever order the replies come in.
  size_t first = 0, second = 0;
  // Finds the log lines that begin with the kind followed by an opening brace. If a kind was
  // logged more than once, the last line counts.
  for (size_t i = 0; i < log().lines().size(); ++i) {
    const std::string& t = log().lines()[i].text;
    if (t.rfind("UPDATE_PROFILE_FBID {", 0) == 0) first = i;
    if (t.rfind("UPDATE_FB_DATA {", 0) == 0) second = i;
  }
  // Index 0 doubles as "not found", so the first body's line must come after some other log line.
  // If the second line is missing, its index stays 0 and the next check fails.
  EXPECT_GT(first, 0u);
  EXPECT_LT(first, second);
}

}  // namespace
}  // namespace online
