/*
 * Checks that the checksum matches the common CRC-32 and that secrets never reach the log. The
 * checksum part compares fixed values and random bytes with zlib. The redaction part calls
 * HttpRequest::ReplyLogText directly with nested JSON, with text that is not JSON and with a very
 * long reply. The last test then drives a whole client run against the test backend and searches
 * each log line for the secrets that really travelled.
 */
#include <gmock/gmock.h>

#include <zlib.h>

#include <random>

#include "OnlineFixture.hpp"
#include "online/GenerateCheckSum.hpp"

namespace online {
namespace {

using dw::Json;
using V = VEXEL_HTTP_STATE;

TEST(GenerateCheckSum, IsTheCommonCrc32) {
  // 3421780262 is 0xCBF43926, the well-known CRC-32 check value for the nine digits. Both
  // overloads, text and byte vector, must give it, and empty input gives 0.
  EXPECT_EQ(GenerateCheckSum::ComputeChecksum(std::string_view("123456789")), 3421780262u);
  EXPECT_EQ(GenerateCheckSum::ComputeChecksum(std::string_view("")), 0u);
  EXPECT_EQ(GenerateCheckSum::ComputeChecksum(std::vector<uint8_t>{}), 0u);
  const std::vector<uint8_t> digits = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(GenerateCheckSum::ComputeChecksum(digits), 3421780262u);
  GenerateCheckSum::Crc32();
  // Entry 1 is what the reflected polynomial 0xEDB88320 gives after eight shifts; entry 0 stays 0
  // because no set bit ever triggers an xor.
  EXPECT_EQ(GenerateCheckSum::table[0], 0u);
  EXPECT_EQ(GenerateCheckSum::table[1], 0x77073096u);
  EXPECT_EQ(GenerateCheckSum::table[255], 0x2D02EF8Du);
  // Any bytes, against zlib's own.
  std::mt19937 rng(7);
  for (int n : {1, 2, 255, 4096}) {
    std::string bytes(static_cast<size_t>(n), '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    // With Z_NULL zlib's crc32 returns the starting value, which is then fed with the bytes. The
    // fixed seed makes a failing length repeatable.
    uLong z = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(n));
    EXPECT_EQ(GenerateCheckSum::ComputeChecksum(bytes), static_cast<uint32_t>(z)) << n;
  }
}

TEST(Redaction, SecretsAreLeftOutAtEveryDepthAndGarbageIsCutShort) {
  const std::string reply =
      R"({"Result":"OK","secretKey":"k1","Data":{"Profile":{"Data":{"userId":"7","secretKeyDataDeletion":"del-1"}},)"
      R"("list":[{"accessToken":"t1"},{"inner":{"accessToken":"t2"}}]}})";
  const std::string shown = HttpRequest::ReplyLogText(reply);
  for (const char* secret : {"k1", "del-1", "t1", "t2"}) EXPECT_EQ(shown.find(secret), std::string::npos) << shown;
  // Only secret fields are masked: the user id beside a deletion key stays readable.
  EXPECT_NE(shown.find("\"userId\":\"7\""), std::string::npos);
  // The masked text must still parse, with the key kept and just its value replaced.
  EXPECT_EQ(Json::parse(shown)["Data"]["Profile"]["Data"]["secretKeyDataDeletion"], "***");
  // Text that is no JSON cannot be searched for secrets: only its start is shown.
  const std::string garbage = "<html>" + std::string(5000, 'x') + "secretKey=k1</html>";
  // The secret sits behind 5000 filler characters, so a cut below 200 leaves it out by position
  // alone.
  const std::string cut = HttpRequest::ReplyLogText(garbage);
  EXPECT_LT(cut.size(), 200u);
  EXPECT_EQ(cut.find("k1"), std::string::npos);
  EXPECT_NE(cut.find("characters)"), std::string::npos);
  // A long JSON reply is cut too, after its secrets are gone.
  Json big = {{"secretKey", "k1"}, {"padding", std::string(100000, 'p')}};
  const std::string longShown = HttpRequest::ReplyLogText(big.dump());
  // The 100 spare characters leave room for the note that is added after a cut.
  EXPECT_LT(longShown.size(), HttpRequest::kMaxLoggedChars + 100);
  EXPECT_EQ(longShown.find("k1"), std::string::npos);
}

class SecretsTest : public OnlineFixture {};

TEST_F(SecretsTest, ALogOfAWholeRunHoldsNoSecretTokenOrDeletionKey) {
  const std::string token = "EAAB-token-SECRET-4242";
  GameData* g = StartData();
  g->accessToken = token;
  g->facebookProfileName = "Ann";
  platform->social->loggedIn = true;
  HttpRequestHandler* h = StartClient();
  // A first run: the welcome carries the token inside its "data"; the reply, a deletion key.
  Send(h, V::WELCOME_API);
  const auto user = backend.FindUser(1001);
  ASSERT_TRUE(user);
  PlayerProfile* pp = PlayerProfile::getInstance();
  pp->userid = "1001";
  pp->fbid = "fb-1";
  pp->mode = "FB";
  // A second account with the same Facebook id gives the run another deletion key to look for.
  dwtest::TestBackend::User other;
  other.userId = 2002;
  other.fbId = "fb-1";
  other.secretKeyDataDeletion = "del-OTHER-SECRET";
  backend.AddUser(other);
  HttpRequest::FoundUserid = 2002;
  for (V kind : {V::UPDATE_PROFILE_FBID, V::GET_PROFILE_API, V::UPDATE_PROFILE_GAMEDATA, V::UPDATE_FB_DATA,
                 V::STORE_DATA_API, V::FETCH_DATA_API, V::DELETE_ACC})
    Send(h, kind);
  g->saveData();  // the cloud upload of a logged-in player
  ASSERT_TRUE(StepUntil([&] { return Idle(h); }));
  // One reply that is no JSON takes the run through the cut-short logging as well.
  backend.SetHostile(dwtest::TestBackend::Hostile::NotJson, "", 1);
  Send(h, V::WELCOME_API);
  ASSERT_TRUE(StepUntil([&] { return Idle(h); }));

  std::vector<std::string> secrets = {kSecret, token, "del-OTHER-SECRET"};
  secrets.push_back(user->secretKeyDataDeletion);
  // A nearly empty log would pass the search below without proving anything.
  EXPECT_GE(log().lines().size(), 20u);
  for (const auto& line : log().lines())
    for (const std::string& s : secrets) EXPECT_EQ(line.text.find(s), std::string::npos) << line.text;
  // The secrets did travel.
  bool tokenSent = false, deletionKeyReceived = false;
  // Without this proof a run that never sent the token would look just like one that masked it.
  for (const auto& e : backend.exchanges()) tokenSent |= e.body.dump().find(token) != std::string::npos;
  for (const auto& c : RecordingRequest::calls)
    deletionKeyReceived |= c.json.find(user->secretKeyDataDeletion) != std::string::npos;
  EXPECT_TRUE(tokenSent);
  EXPECT_TRUE(deletionKeyReceived);
  EXPECT_TRUE(log().Contains("\"secretKey\":\"***\""));
  EXPECT_TRUE(log().Contains("\"accessToken\":\"***\""));
  EXPECT_TRUE(log().Contains("\"secretKeyDataDeletion\":\"***\""));
}

}  // namespace
}  // namespace online
