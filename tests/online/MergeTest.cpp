/*
 * Tests what happens when a player's login already belongs to another server account. Linking
 * makes the client fetch that account's progress and compare it with the local one: if the other
 * is ahead, its identity and cloud save are taken over; otherwise it is deleted and the login is
 * linked to the local account. Saves made meanwhile are written locally but held back from upload
 * until the merge has ended. The tests follow the order of requests the backend saw and compare
 * identity, save and files afterwards. The last tests cover the cloud save's decoding and the
 * backups made before a local save is replaced or wiped.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "RepliesFixture.hpp"
#include "core/ZipUtil.hpp"
#include "data/SaveText.hpp"

namespace online {
namespace {

namespace fs = std::filesystem;
using dw::Json;
using Hostile = dwtest::TestBackend::Hostile;
using V = VEXEL_HTTP_STATE;

constexpr int64_t kOther = 2002;
// The backend's faults are set by path, so a test can hold up one step of the merge and let the
// others pass.
constexpr const char* kFetchPath = "com/vexel/api/client/storage/FetchDataMultiple.php";
constexpr const char* kDeletePath = "com/vexel/api/client/profile/DeleteProfile.php";

// A player logged in with Facebook on the shipped tables, whose login
// already belongs to another server user with a cloud save of its own.
class MergeTest : public RepliesFixture {
 protected:
  void SetUp() override {
    RepliesFixture::SetUp();
    Begin();
  }

  // The four values are the other account's area, key, level and sub-level. With the defaults it
  // is ahead of the local 2, 5, 7, 1 by the sub-level alone. Tests call this again to start over
  // with other values.
  void Begin(int A = 2, int K = 5, int L = 7, int S = 2) {
    RestartOnline();
    // A fresh installation each time; the backend keeps its users.
    for (const char* name : {"Dishwold.json", "Dishwold.json.bak", "PlayerProfile.txt", "PlayerProfile.txt.bak"})
      fs::remove(dataDir() / name);
    // Several tests check that no backup was made, so one left by an earlier case would mislead
    // them.
    fs::remove_all(dataDir() / LocalDataBackup::kFolder);
    // The shipped tables have levels and keys enough for the progress below.
    engine().content().RemoveRoot(Fixtures());
    // Tables already read from the fixtures would stay in use after their root is removed, so they
    // are dropped and read again.
    DesignTables::ResetStatics();
    game = StartGame();
    SetLocalProgress(2, 5, 7, 1);
    game->saveData();
    client = StartClient(3, true);
    // The client's start gives this player a server user; the check makes sure it is not the one
    // used for the other account.
    me = std::stoll(Profile()->userid);
    ASSERT_NE(me, kOther);
    // The login id is put into the local profile alone. On the backend it belongs to the other
    // user, and that clash is what starts the merge.
    Profile()->fbid = "fb-shared";
    Profile()->mode = "FB";
    platform->social->loggedIn = true;
    dwtest::TestBackend::User other;
    other.userId = kOther;
    other.fbId = "fb-shared";
    other.secretKeyDataDeletion = "del-other";
    other.area = A;
    other.key = K;
    other.level = L;
    other.sublevel = S;
    other.inviteRewardGiven = true;
    backend.AddUser(other);
    // The other account's save: richer than the local one.
    GAME_DATA cloud = game->gameData;
    // AddCoins changes by an amount, so the difference brings the total to exactly 7777. The
    // record is a copy, and the running game keeps its own coins.
    cloud.AddCoins(7777 - cloud.Coin());
    cloudSave = ZipUtil::CompressToString(SaveText(cloud));
    backend.SetSave(kOther, cloudSave);
    localCoins = game->COIN();
    ASSERT_NE(localCoins, 7777);
    localSaveBytes = ReadBytes(SavePath());
    // The start-up traffic lies before this mark, so the lists of requests begin with the link
    // itself.
    mark_ = backend.exchanges().size();
  }

  // Area cards, won keys of the last card's area, its open levels and the
  // current sub-level of the last of them.
  void SetLocalProgress(int cards, int keys, int levels, int sub) {
    auto& areas = game->gameData.areas;
    LevelDesigner* table = Singleton<LevelDesigner>::Instance();
    // Areas before the last are fully opened and won. With 2 cards, area 0 gets its whole list of
    // levels and area 1 gets only the given number.
    for (int a = 0; a < cards; ++a) {
      AREA_LEVEL_DATA& area = areas[static_cast<size_t>(a)].base();
      const bool last = a == cards - 1;
      area.unlockedLevel = last ? levels : static_cast<int>(area.levelInfo.size());
      // Counted afresh for each area, since the key count asked for applies to the last one.
      int won = 0;
      for (int l = 0; l < area.unlockedLevel; ++l) {
        LEVEL_INFO& level = area.levelInfo[static_cast<size_t>(l)];
        level.levelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
        for (int s = 0; s < LEVEL_INFO::kSubLevels; ++s) {
          SUB_LEVEL_INFO& info = level.subLevelInfo[static_cast<size_t>(s)];
          info.subLevelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
          const SUB_LEVEL_DATA* row = table->GetSubLevelData(a, l, s);
          const bool key = row && row->IsKeyAvailable;
          // In the last area a star goes only to sub-levels that hold a key, and only until enough
          // are won. With keys at 5, a sixth key sub-level stays without a star.
          if (!last || (key && won < keys)) {
            info.starValue = 1;
            won += key;
          }
        }
      }
      if (last) area.levelInfo[static_cast<size_t>(levels - 1)].userCurrentSubLevel = sub;
    }
    // Read back through the game's own getters: a table with too few keys or levels stops here
    // instead of giving a wrong comparison later.
    ASSERT_EQ(game->GetUnlockedAreaCardCount(), cards);
    ASSERT_EQ(table->GetAreaWinKeyCount(cards - 1), keys);
    ASSERT_EQ(game->GetUnlockedLevel(cards - 1), levels);
    ASSERT_EQ(game->getUnlockedSubLevel(cards - 1, levels - 1), sub);
  }

  // The login link that the backend answers with code 208, and all that follows.
  void Link() {
    Send(client, V::UPDATE_PROFILE_FBID);
    // The merge sends its follow-up requests from the replies, so the handler is idle only when
    // the whole chain is done.
    ASSERT_TRUE(StepUntil([&] { return Idle(client); }));
    EXPECT_THAT(backend.problems(), ::testing::IsEmpty());
  }

  // Gathers the values a merge may replace, so one comparison shows whether the identity changed
  // at all.
  std::tuple<std::string, std::string, int, int, int, int> Identity() const {
    return {Profile()->userid, Profile()->secretKeyForDataDeletion, Profile()->area, Profile()->key, Profile()->level, Profile()->subLevel};
  }
  // The identity in the profile file, as the next run reads it.
  std::string StoredUser() {
    // Reads the file and not the profile in memory, because a change that was not saved would be
    // lost at the next start. An unreadable file gives a text that matches no user id.
    auto record = dw::ReadRecordFile((dataDir() / PlayerProfile::kFileName).string(), PlayerProfile::kRecordType);
    return record ? PlayerProfile::FromRecord(*record).userid : "(none)";
  }
  fs::path CloudBackup() const {
    return dataDir() / LocalDataBackup::kFolder / LocalDataBackup::kBeforeCloudSave / GameData::kSaveFileName;
  }
  // Keeps the uploads of whole saves and leaves out profile updates, which carry no save text.
  std::vector<dwtest::TestBackend::Exchange> Stores() {
    std::vector<dwtest::TestBackend::Exchange> out;
    for (const auto& e : Exchanges())
      if (e.kind == "STORE_DATA_API") out.push_back(e);
    return out;
  }

  dw::Ref<GameData> game;
  dw::Ref<HttpRequestHandler> client;
  // Looked up at each use: the profile is the process's, made again on a restart.
  static PlayerProfile* Profile() { return PlayerProfile::getInstance(); }
  std::string cloudSave;
  std::string localSaveBytes;
  double localCoins = 0;
  int64_t me = 0;
};

TEST_F(MergeTest, AServerAccountAheadIsTakenOverWithItsSave) {
  Link();
  const auto kinds = KindsSince();
  // At least two uploads follow the first three requests. The exact number is left open, as the
  // login reward saves again.
  ASSERT_GE(kinds.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 3),
            (std::vector<std::string>{"UPDATE_PROFILE_FBID", "GET_PROFILE_API", "FETCH_DATA_API"}));
  // Then only the uploads of the taken-over save (the login reward saves it once more).
  for (size_t i = 3; i < kinds.size(); ++i)
    EXPECT_THAT(kinds[i], ::testing::AnyOf("STORE_DATA_API", "UPDATE_PROFILE_GAMEDATA")) << i;
  // The profile request carries the user id as a number and the fetch carries it as text, so the
  // two checks differ in type.
  EXPECT_EQ(Exchanges()[1].body["userId"], kOther);
  EXPECT_EQ(Exchanges()[2].body["userId"], std::to_string(kOther));
  EXPECT_EQ(Identity(), std::make_tuple(std::to_string(kOther), std::string("del-other"), 2, 5, 7, 2));
  EXPECT_EQ(StoredUser(), std::to_string(kOther));
  EXPECT_EQ(game->COIN(), 7777);
  EXPECT_TRUE(GiftPlayerProfile::getInstance()->inviteRewardGiven) << "a true flag on either side wins";
  // The taken-over save goes back up under its own account, and the local one is kept aside.
  ASSERT_FALSE(Stores().empty());
  for (const auto& store : Stores()) {
    EXPECT_EQ(store.body["userId"], std::to_string(kOther));
    // Compared after decompression with the save the game holds now, so a local save sent under
    // the other account would show.
    EXPECT_EQ(ZipUtil::DecompressToString(std::string(store.body["data"][0]["data"])), SaveText(game->gameData));
  }
  ASSERT_TRUE(fs::exists(CloudBackup()));
  // The backup holds the save as it was before the take-over, not the one that replaced it.
  EXPECT_EQ(ZipUtil::DecompressToString(ReadBytes(CloudBackup())), ZipUtil::DecompressToString(localSaveBytes));
  EXPECT_FALSE(AccountMerge::Active());
}

TEST_F(MergeTest, EqualProgressKeepsTheLocalAccountAndRelinksTheLogin) {
  // Starts over with the other account at exactly the local progress; a tie must not cost the
  // player the local save.
  Begin(2, 5, 7, 1);
  ASSERT_FALSE(game->IsFacebookRewardGiven());
  Link();
  auto kinds = KindsSince();
  ASSERT_EQ(kinds.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 3),
            (std::vector<std::string>{"UPDATE_PROFILE_FBID", "GET_PROFILE_API", "DELETE_PROFILE_API|DELETE_USER_DATA"}));
  // The relink and the store are sent together.
  EXPECT_THAT(std::vector<std::string>(kinds.begin() + 3, kinds.end()),
              ::testing::UnorderedElementsAre("UPDATE_PROFILE_FBID", "STORE_DATA_API"));
  // Here the other account is the one deleted. Its user has to be gone before the login can be
  // linked to the local one.
  EXPECT_EQ(Exchanges()[2].body["userId"], kOther);
  EXPECT_FALSE(backend.FindUser(kOther));
  EXPECT_EQ(backend.FindUser(me)->fbId, "fb-shared");
  EXPECT_EQ(Profile()->userid, std::to_string(me));
  EXPECT_EQ(StoredUser(), std::to_string(me));
  EXPECT_TRUE(game->IsFacebookRewardGiven());
  EXPECT_EQ(game->COIN(), localCoins);
  // The local save, with the reward flag, is the account's cloud save now.
  ASSERT_TRUE(backend.StoredSave(me));
  // The flag in the stored text shows that the upload was made after the reward was given, not
  // before.
  EXPECT_EQ(Json::parse(ZipUtil::DecompressToString(*backend.StoredSave(me)))["IsFacebookRewardGiven"], true);
  // No cloud save was taken over, so there was no reason to set the local one aside.
  EXPECT_FALSE(fs::exists(CloudBackup()));
  EXPECT_FALSE(AccountMerge::Active());
}

TEST_F(MergeTest, AreaFirstThenKeysLevelAndSubLevelDecide) {
  struct Case {
    int A, K, L, S;
    bool otherAhead;
  };
  // Local progress 2, 5, 7, 1.
  const Case cases[] = {
      {3, 0, 1, 0, true},   {1, 99, 20, 2, false}, {2, 6, 1, 0, true},  {2, 4, 24, 2, false},
      {2, 5, 8, 0, true},   {2, 5, 6, 2, false},   {2, 5, 7, 2, true},  {2, 5, 7, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.A) + "," + std::to_string(c.K) + "," + std::to_string(c.L) + "," +
                 std::to_string(c.S));
    Begin(c.A, c.K, c.L, c.S);
    Link();
    const auto kinds = KindsSince();
    ASSERT_GE(kinds.size(), 3u);
    // The third request shows the decision: a fetch when the other account wins, a deletion when
    // the local one stays.
    EXPECT_EQ(kinds[2], c.otherAhead ? "FETCH_DATA_API" : "DELETE_PROFILE_API|DELETE_USER_DATA");
    EXPECT_EQ(Profile()->userid, std::to_string(c.otherAhead ? kOther : me));
    EXPECT_EQ(game->COIN(), c.otherAhead ? 7777 : localCoins);
  }
}

TEST_F(MergeTest, AMergeReplyOutsideTheLocalTablesStopsBeforeAnyChange) {
  // The level limit depends on the area: area 1 refuses 21 and area 2 refuses 25, while the
  // comparison test above has 20 and 24 accepted. The remaining cases have a fraction, a text for
  // a number, a missing key and a user id that is no number.
  const char* cases[] = {
      R"({"area":9,"key":0,"level":1,"sublevel":0})",  R"({"area":0,"key":0,"level":1,"sublevel":0})",
      R"({"area":2,"key":5,"level":0,"sublevel":0})",  R"({"area":2,"key":5,"level":25,"sublevel":0})",
      R"({"area":1,"key":5,"level":21,"sublevel":0})", R"({"area":2.5,"key":5,"level":7,"sublevel":0})",
      R"({"area":"3","key":5,"level":7,"sublevel":0})", R"({"area":3,"level":7,"sublevel":0})",
      R"({"area":3,"key":5,"level":7,"sublevel":0,"userId":"x"})",
  };
  for (const char* data : cases) {
    SCOPED_TRACE(data);
    Begin();
    Json d = Json::parse(data);
    // A valid user id is filled in unless the case brings its own, so each reply is refused for
    // the one fault it is meant to show.
    if (!d.contains("userId")) d["userId"] = kOther;
    d["secretKeyDataDeletion"] = "del-other";
    d["InviteRewardGiven"] = true;
    backend.ScriptReply("GET_PROFILE_API", Json{{"Result", "OK"}, {"Data", d}}.dump(), 1);
    const auto before = Identity();
    Link();
    // Neither a fetch nor a deletion may follow: a reply that cannot be compared must not decide
    // which account goes.
    EXPECT_EQ(KindsSince(), (std::vector<std::string>{"UPDATE_PROFILE_FBID", "GET_PROFILE_API"}));
    EXPECT_EQ(Identity(), before);
    EXPECT_FALSE(game->IsFacebookRewardGiven());
    EXPECT_FALSE(GiftPlayerProfile::getInstance()->inviteRewardGiven);
    EXPECT_FALSE(AccountMerge::Active());
    EXPECT_TRUE(log().Contains("Account merge stopped:"));
  }
}

TEST_F(MergeTest, ASaveMadeWhileTheOtherAccountIsFetchedUploadsNothing) {
  // Long enough that the held request is still waiting while the test saves and steps frames; a
  // timeout would end the merge early.
  settings().Set("backend.timeoutSeconds", "20");
  backend.SetHostile(Hostile::Stall, kFetchPath, 1);
  // Queued without waiting for idle, since the test has to act in the middle of the merge.
  client->addHttpRequest(V::UPDATE_PROFILE_FBID);
  ASSERT_TRUE(StepUntil([&] {
    // The list is tested for being empty first, because back() on an empty vector is undefined.
    auto k = KindsSince();
    return !k.empty() && k.back() == "FETCH_DATA_API";
  }));
  ASSERT_EQ(AccountMerge::phase(), AccountMergePhase::Fetching);
  game->AddCoins(5);
  const size_t saves = SaveCount();
  game->saveData();
  // Holding back the upload must not hold back the local file, or progress would be lost if the
  // game closed now.
  EXPECT_EQ(SaveCount(), saves + 1) << "the local file is written";
  EXPECT_NE(ReadBytes(SavePath()), localSaveBytes);
  StepFrames(5);
  backend.ReleaseStalls();
  ASSERT_TRUE(StepUntil([&] { return Idle(client); }));
  // Every upload follows the fetch and is the taken-over save, under the other account.
  const auto kinds = KindsSince();
  const auto fetch = std::find(kinds.begin(), kinds.end(), "FETCH_DATA_API");
  ASSERT_NE(fetch, kinds.end());
  // The search stops at the fetch and returns that position when nothing is found, so equality
  // means that no upload came before it.
  EXPECT_EQ(std::find(kinds.begin(), fetch, "STORE_DATA_API"), fetch);
  ASSERT_FALSE(Stores().empty());
  for (const auto& store : Stores()) {
    EXPECT_EQ(store.body["userId"], std::to_string(kOther));
    // Only the coins are compared, since the login reward changes other parts of the save after
    // the take-over.
    EXPECT_EQ(Json::parse(ZipUtil::DecompressToString(std::string(store.body["data"][0]["data"])))["GAME_COINS"],
              Json::parse(ZipUtil::DecompressToString(cloudSave))["GAME_COINS"]);
  }
  EXPECT_EQ(game->COIN(), 7777);
  EXPECT_TRUE(log().Contains("Account merge under way: the save is not uploaded"));
}

TEST_F(MergeTest, ASaveMadeWhileTheLoginIsRelinkedIsUploadedOnceTheStoreHasEnded) {
  Begin(2, 5, 7, 1);
  settings().Set("backend.timeoutSeconds", "20");
  // Stalls the deletion, the point where the local account has won but the login is not linked
  // yet.
  backend.SetHostile(Hostile::Stall, kDeletePath, 1);
  client->addHttpRequest(V::UPDATE_PROFILE_FBID);
  ASSERT_TRUE(StepUntil([&] {
    auto k = KindsSince();
    return !k.empty() && k.back() == "DELETE_PROFILE_API|DELETE_USER_DATA";
  }));
  game->AddCoins(5);
  game->saveData();
  StepFrames(5);
  // The save made above must still be waiting: an upload now would run in the middle of the
  // relink.
  EXPECT_TRUE(Stores().empty());
  backend.ReleaseStalls();
  ASSERT_TRUE(StepUntil([&] { return Idle(client); }));
  // The relink and its store, then the held save's two uploads (sent together, seen in either order).
  auto kinds = KindsSince();
  // Three requests of the merge, then the relink and its store, then the two of the held save: 3 +
  // 2 + 2.
  ASSERT_EQ(kinds.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 3),
            (std::vector<std::string>{"UPDATE_PROFILE_FBID", "GET_PROFILE_API", "DELETE_PROFILE_API|DELETE_USER_DATA"}));
  EXPECT_THAT(std::vector<std::string>(kinds.begin() + 3, kinds.begin() + 5),
              ::testing::UnorderedElementsAre("UPDATE_PROFILE_FBID", "STORE_DATA_API"));
  EXPECT_THAT(std::vector<std::string>(kinds.begin() + 5, kinds.end()),
              ::testing::UnorderedElementsAre("UPDATE_PROFILE_GAMEDATA", "STORE_DATA_API"));
  for (const auto& e : Stores()) EXPECT_EQ(e.body["userId"], std::to_string(me));
  // The stored save contains the five coins added during the stall, so the later upload came last
  // and was not overwritten by the relink's own.
  EXPECT_EQ(ZipUtil::DecompressToString(*backend.StoredSave(me)), SaveText(game->gameData));
  EXPECT_FALSE(AccountMerge::Active());
}

TEST_F(MergeTest, AFailedFetchPutsThePreviousIdentityBack) {
  struct Case {
    const char* name;
    std::function<void(dwtest::TestBackend&)> arrange;
  };
  // The failures come at different depths: no answer, an error answer, an answer that is not JSON,
  // and a proper answer whose payload is not accepted. All of them have to end in the same state.
  const Case cases[] = {
      {"network failure", [](dwtest::TestBackend& b) { b.SetHostile(Hostile::Stall, kFetchPath, 1); }},
      {"no save on the server", [](dwtest::TestBackend& b) { b.SetSave(kOther, ""); b.ScriptReply("FETCH_DATA_API", R"({"Result":"Error","Error":"no data"})", 1); }},
      {"garbage", [](dwtest::TestBackend& b) { b.SetHostile(Hostile::NotJson, kFetchPath, 1); }},
      {"payload refused", [](dwtest::TestBackend& b) {
         b.ScriptReply("FETCH_DATA_API", R"({"Result":"OK","Data":{"gameData":{"data":"bm90IGEgc2F2ZQ=="}}})", 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin();
    // Short, so the stalled case fails quickly by timeout; the fault is released only after the
    // merge has ended.
    settings().Set("backend.timeoutSeconds", "0.5");
    const auto before = Identity();
    c.arrange(backend);
    client->addHttpRequest(V::UPDATE_PROFILE_FBID);
    ASSERT_TRUE(StepUntil([&] {
      auto k = KindsSince();
      return !k.empty() && k.back() == "FETCH_DATA_API";
    }));
    // A save while the fetch is out is held back...
    game->AddCoins(1);
    game->saveData();
    // Both conditions are needed: the merge ends first, and the held save is uploaded after that.
    ASSERT_TRUE(StepUntil([&] { return !AccountMerge::Active() && Idle(client); }, 10));
    backend.ReleaseStalls();
    EXPECT_EQ(Identity(), before);
    // The file is checked as well as the memory, since otherwise the next run could start as the
    // other user.
    EXPECT_EQ(StoredUser(), std::to_string(me));
    // The coin added during the fetch is still there, so the failure did not bring back an older
    // save.
    EXPECT_EQ(game->COIN(), localCoins + 1);
    EXPECT_FALSE(fs::exists(CloudBackup()));
    // ...and goes up under the player's own account once the merge has failed.
    ASSERT_EQ(Stores().size(), 1u);
    EXPECT_EQ(Stores()[0].body["userId"], std::to_string(me));
    EXPECT_TRUE(log().Contains("the player keeps user " + std::to_string(me)));
  }
}

// ------------------------------------------------------------------ the cloud save itself

// A save text whose Base64 form holds "/", as the backend may send it escaped.
std::string PayloadWithSlash(GAME_DATA record) {
  // Changing the coins changes the compressed text, so counts are tried until one gives a "/". If
  // none does, the result is empty and the caller's assertion stops the test.
  for (int coins = 1; coins < 5000; ++coins) {
    record.AddCoins(coins - record.Coin());
    std::string payload = ZipUtil::CompressToString(SaveText(record));
    if (payload.find('/') != std::string::npos) return payload;
  }
  return {};
}

// Wraps a payload in the nesting a fetch reply has: Data, then gameData, then data.
std::string FetchReply(const std::string& payload) {
  return Json{{"Result", "OK"}, {"Data", {{"gameData", {{"data", payload}}}}}}.dump();
}

TEST_F(MergeTest, AnEscapedPayloadDecodesToTheStoredSave) {
  // Logged out: the fetched save is taken as it is, with no login reward on top.
  platform->social->loggedIn = false;
  const std::string payload = PayloadWithSlash(game->gameData);
  ASSERT_FALSE(payload.empty());
  const std::string expected = ZipUtil::DecompressToString(payload);
  // "\/" as JSON writes it, and backslashes left in the text by a second escaping.
  std::string jsonEscaped = FetchReply(payload), doubled = FetchReply(payload);
  for (std::string* text : {&jsonEscaped, &doubled}) {
    // The first form is one backslash and a slash, which the JSON parser already turns into "/".
    // The second has two backslashes, so one is left in the parsed text and the payload decoder
    // has to drop it.
    const std::string with = text == &jsonEscaped ? "\\/" : "\\\\/";
    // The search goes on behind the inserted text; starting at the same place would find the same
    // slash again without end.
    for (size_t at = text->find('/'); at != std::string::npos; at = text->find('/', at + with.size()))
      text->replace(at, 1, with);
  }
  for (const std::string& reply : {jsonEscaped, doubled}) {
    SCOPED_TRACE(reply.substr(0, 120));
    // After the first reply the game already equals the expected save, so a coin is added to make
    // the second reply do its own work.
    game->AddCoins(1);
    backend.ScriptReply("FETCH_DATA_API", reply, 1);
    Send(client, V::FETCH_DATA_API);
    EXPECT_EQ(SaveText(game->gameData), expected);
  }
}

TEST_F(MergeTest, ACloudSaveThatIsNotAWholeSaveLeavesTheSaveAndItsFileUntouched) {
  const std::string good = ZipUtil::CompressToString(SaveText(game->gameData));
  Json half = Json::parse(SaveText(game->gameData));
  // The coins are changed in a valid part and the second area is broken, so a reader that applies
  // fields as it goes would leave the new coins behind.
  half["GAME_COINS"] = 1;
  half["areas"][1] = "broken";
  {
    // Tried on a copy, because a refused text may already have changed part of the record.
    GAME_DATA probe = game->gameData;
    ASSERT_FALSE(probe.setJsonObject(half.dump())) << "the probe must be refused halfway";
  }
  // The spaces alone fill the permitted size and the JSON around them adds eight more characters,
  // so the text is just over the limit once inflated.
  const std::string bomb = ZipUtil::CompressToString("{\"a\":\"" + std::string(ZipUtil::kMaxInflatedBytes, ' ') + "\"}");
  const std::pair<const char*, std::string> cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"not Base64", "!!!! not base64 !!!!"},
      {"not zlib", ZipUtil::ToBase64(reinterpret_cast<const uint8_t*>("hello world"), 11)},
      {"huge", bomb},
      {"half-valid JSON", ZipUtil::CompressToString(half.dump())},
      {"JSON but no object", ZipUtil::CompressToString("[1,2,3]")},
      {"empty", ""},
  };
  const std::string record = SaveText(game->gameData);
  for (const auto& [name, payload] : cases) {
    SCOPED_TRACE(name);
    backend.ScriptReply("FETCH_DATA_API", FetchReply(payload), 1);
    Send(client, V::FETCH_DATA_API);
    // The record in memory and the bytes on disk are compared separately, as a refused save could
    // damage either one.
    EXPECT_EQ(SaveText(game->gameData), record);
    EXPECT_EQ(ReadBytes(SavePath()), localSaveBytes);
    EXPECT_FALSE(fs::exists(CloudBackup()));
    EXPECT_TRUE(log().Contains("Cloud save not taken"));
  }
}

TEST_F(MergeTest, OnlyTheNextTakeOverReplacesTheLocalSavesBackup) {
  // A plain fetch outside a merge takes the save over as well, and makes the same backup first.
  backend.ScriptReply("FETCH_DATA_API", FetchReply(cloudSave), 1);
  Send(client, V::FETCH_DATA_API);
  ASSERT_EQ(game->COIN(), 7777);
  const std::string first = ReadBytes(CloudBackup());
  EXPECT_EQ(ZipUtil::DecompressToString(first), ZipUtil::DecompressToString(localSaveBytes));
  // Saves and refused cloud saves leave it as it is.
  game->AddCoins(3);
  game->saveData();
  backend.ScriptReply("FETCH_DATA_API", FetchReply("garbage"), 1);
  Send(client, V::FETCH_DATA_API);
  // Neither an ordinary save nor a refused payload may touch the backup, or the save from before
  // the take-over would be lost.
  EXPECT_EQ(ReadBytes(CloudBackup()), first);
  const std::string before = SaveText(game->gameData);
  backend.ScriptReply("FETCH_DATA_API", FetchReply(cloudSave), 1);
  Send(client, V::FETCH_DATA_API);
  // The backup now holds the save from just before the second take-over, with the three added
  // coins.
  EXPECT_EQ(ZipUtil::DecompressToString(ReadBytes(CloudBackup())), before);
}

// ------------------------------------------------------------------ the wipe the server asks for

TEST_F(MergeTest, TheWipeBackupCopiesTheThreeFilesAndIsReplacedWhole) {
  const fs::path folder = dataDir() / LocalDataBackup::kFolder / LocalDataBackup::kBeforeServerWipe;
  WriteBytes(dataDir() / LocalDataBackup::kDailyTaskFileName, "tasks-1");
  // The profile as a welcome leaves it: written again, the last version kept beside it.
  Profile()->saveData();
  ASSERT_TRUE(LocalDataBackup::BeforeServerWipe());
  for (const char* name : {"Dishwold.json", "Dishwold.json.bak", "DishwoldDailyTask.json", "PlayerProfile.txt",
                           "PlayerProfile.txt.bak"}) {
    // Existence is checked first, so the comparison below cannot pass on two missing files.
    ASSERT_TRUE(fs::exists(dataDir() / name)) << name;
    EXPECT_EQ(ReadBytes(folder / name), ReadBytes(dataDir() / name)) << name;
  }
  // Masks out the one permission bit: the profile holds the deletion key, so other users of the
  // machine must not be able to read its copy.
  EXPECT_EQ(fs::status(folder / PlayerProfile::kFileName).permissions() & fs::perms::others_read, fs::perms::none);
  // The next wipe's copy replaces it: a file gone since is not kept.
  fs::remove(dataDir() / LocalDataBackup::kDailyTaskFileName);
  game->AddCoins(9);
  game->saveData();
  ASSERT_TRUE(LocalDataBackup::BeforeServerWipe());
  EXPECT_EQ(ReadBytes(folder / GameData::kSaveFileName), ReadBytes(SavePath()));
  // The file was in the first backup, so its absence shows that the folder was replaced and not
  // written over file by file.
  EXPECT_FALSE(fs::exists(folder / LocalDataBackup::kDailyTaskFileName));
  // No working folder with this ending may be left beside the finished backup.
  EXPECT_FALSE(fs::exists(folder.string() + ".new"));
}

TEST_F(MergeTest, AWipeBackupThatCannotBeMadeSaysSoAndKeepsTheLastOne) {
  const fs::path folder = dataDir() / LocalDataBackup::kFolder / LocalDataBackup::kBeforeServerWipe;
  ASSERT_TRUE(LocalDataBackup::BeforeServerWipe());
  // The content is read before the failing attempt, so that a damaged or emptied backup can be
  // told from the old one.
  const std::string kept = ReadBytes(folder / GameData::kSaveFileName);
  // A daily-task "file" that cannot be read.
  fs::create_directories(dataDir() / LocalDataBackup::kDailyTaskFileName / "inside");
  const bool made = LocalDataBackup::BeforeServerWipe();
  EXPECT_FALSE(made);
  // A failed attempt must leave the last complete backup in place, even though other files could
  // have been copied.
  EXPECT_EQ(ReadBytes(folder / GameData::kSaveFileName), kept);
  EXPECT_TRUE(log().Contains("could not be backed up before the wipe"));
}

}  // namespace
}  // namespace online
