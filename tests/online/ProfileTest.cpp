/*
 * Saves, damages and reloads the player profile, checking whether the main file, its backup or the
 * default ends up in use. getInstance loads once and then returns the same object, so a test
 * restarts or resets the statics to force a new read, while the files stay in the data folder. The
 * last test turns the test backend on and checks that a request carries the stored values.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "OnlineFixture.hpp"
#include "economy/RewardManager.hpp"

namespace online {
namespace {

namespace fs = std::filesystem;

class ProfileTest : public OnlineFixture {
 protected:
  void SetUp() override { RestartOnline(false); }
  fs::path File() const { return dataDir() / "PlayerProfile.txt"; }
  fs::path Backup() const { return dataDir() / "PlayerProfile.txt.bak"; }
  // Damaged files are moved here instead of being deleted; a damaged backup gets the same suffix,
  // as PlayerProfile.txt.bak.bad.
  fs::path Damaged() const { return dataDir() / "PlayerProfile.txt.bad"; }

  // Gives all ten fields values that differ from the defaults, so a field lost on the way to disk
  // and back shows up.
  static void Fill(PlayerProfile& p, const std::string& user) {
    p.dataGlobalVersion = 2;
    p.fbid = "fb-" + user;
    p.apple_id = "apple-" + user;
    p.userid = user;
    p.secretKeyForDataDeletion = "del-" + user;
    p.mode = "FB";
    p.area = 3;
    p.key = 11;
    p.level = 7;
    p.subLevel = 2;
  }
  static void ExpectDefault(const PlayerProfile& p) {
    EXPECT_EQ(p.dataGlobalVersion, 0);
    EXPECT_EQ(p.fbid, "");
    EXPECT_EQ(p.apple_id, "");
    EXPECT_EQ(p.userid, "-1");
    EXPECT_EQ(p.secretKeyForDataDeletion, "-1");
    EXPECT_EQ(p.mode, "Guest");
    // One sum checks four numbers; after Fill it would be 3 + 11 + 7 + 2 = 23.
    EXPECT_EQ(p.area + p.key + p.level + p.subLevel, 0);
    EXPECT_FALSE(p.isUserPresent());
  }
  static void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
};

TEST_F(ProfileTest, NoFileGivesTheDefaultProfileAndWritesNothing) {
  PlayerProfile* p = PlayerProfile::getInstance();
  ExpectDefault(*p);
  EXPECT_EQ(PlayerProfile::getInstance(), p) << "one per run";
  EXPECT_EQ(PlayerProfile::fileName, File().string());
  EXPECT_FALSE(fs::exists(File()));
  // A missing file is an ordinary first run, not an error.
  EXPECT_EQ(log().Errors(), 0u);
}

TEST_F(ProfileTest, TheProfileReadsBackAfterARestart) {
  PlayerProfile* p = PlayerProfile::getInstance();
  Fill(*p, "1001");
  p->saveData();
  EXPECT_FALSE(fs::exists(Backup())) << "nothing to keep yet";
  RestartOnline(false);
  PlayerProfile* back = PlayerProfile::getInstance();
  EXPECT_EQ(back->dataGlobalVersion, 2);
  EXPECT_EQ(back->fbid, "fb-1001");
  EXPECT_EQ(back->apple_id, "apple-1001");
  EXPECT_EQ(back->UserID(), "1001");
  EXPECT_EQ(back->SecretKeyDataDeletion(), "del-1001");
  EXPECT_EQ(back->Mode(), "FB");
  EXPECT_EQ(back->Area(), 3);
  EXPECT_EQ(back->Key(), 11);
  EXPECT_EQ(back->Level(), 7);
  EXPECT_EQ(back->SubLevel(), 2);
  EXPECT_TRUE(back->isUserPresent());
  // The data-deletion key stays the owner's.
  EXPECT_EQ(fs::status(File()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  // Each save keeps the one before.
  back->userid = "1002";
  // This save leaves user 1001 in the backup and 1002 in the main file.
  back->saveData();
  RestartOnline(false);
  EXPECT_EQ(PlayerProfile::getInstance()->userid, "1002");
  auto previous = Util::ReadFromBinaryFile<PlayerProfile>(Backup());
  ASSERT_TRUE(previous);
  EXPECT_EQ(previous->userid, "1001");
}

TEST_F(ProfileTest, ADamagedFileIsSetAsideAndTheBackupTaken) {
  PlayerProfile* p = PlayerProfile::getInstance();
  Fill(*p, "1001");
  p->saveData();
  p->saveData();  // the backup now holds user 1001 too
  struct Case {
    const char* what;
    std::string bytes;
  };
  // A well-formed record of another type, which must still be refused as a profile.
  dw::Record foreign("GAME_DATA", 1);
  // The shortened bytes are taken here while the saved file is still whole; the loop overwrites
  // it.
  const Case cases[] = {
      {"garbage", "not a profile at all"},
      {"cut short", dw::ReadFileBytes(File())->substr(0, 20)},
      {"another record", foreign.Encode()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's copy, so the one found below comes from this load.
    fs::remove(Damaged());
    Write(File(), c.bytes);
    RestartOnline(false);
    EXPECT_EQ(PlayerProfile::getInstance()->userid, "1001");
    EXPECT_TRUE(log().Contains("Caught Exception :"));
    EXPECT_TRUE(log().Contains("set aside as " + Damaged().string()));
    EXPECT_TRUE(log().Contains("Player profile restored from the backup"));
    EXPECT_EQ(*dw::ReadFileBytes(Damaged()), c.bytes) << "kept for a look";
    EXPECT_FALSE(fs::exists(File())) << "written again only by the next save";
    // Brings the main file back; the backup must still hold user 1001, because the next case is
    // restored from it.
    PlayerProfile::getInstance()->saveData();
  }
}

TEST_F(ProfileTest, ADamagedFileWithoutABackupGivesTheDefault) {
  Write(File(), "DWRC broken");
  PlayerProfile* p = PlayerProfile::getInstance();
  ExpectDefault(*p);
  EXPECT_TRUE(fs::exists(Damaged()));
  EXPECT_TRUE(log().Contains("No readable player profile: a new one starts"));
  // A damaged backup is set aside as well.
  PlayerProfile::ResetStatics();
  // The load above set the first broken file aside, so a new one is needed.
  Write(File(), "DWRC broken");
  Write(Backup(), "DWRC broken too");
  ExpectDefault(*PlayerProfile::getInstance());
  EXPECT_TRUE(fs::exists(dataDir() / "PlayerProfile.txt.bak.bad"));
}

TEST_F(ProfileTest, SetDefaultRemovesTheFileAndItsBackup) {
  PlayerProfile* p = PlayerProfile::getInstance();
  Fill(*p, "1001");
  p->saveData();
  // The first save finds nothing to back up, so only the second one creates the backup.
  p->saveData();
  ASSERT_TRUE(fs::exists(Backup()));
  p->setDefault();
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_FALSE(fs::exists(Backup()));
  ExpectDefault(*p);
  ExpectDefault(*PlayerProfile::getInstance());
  // A detached profile is reset, and the one of the run starts over too.
  PlayerProfile copy = *PlayerProfile::getInstance();
  // User 1003 is never saved and lives only in memory; resetting the detached copy must still
  // clear it.
  Fill(*PlayerProfile::getInstance(), "1003");
  copy.setDefault();
  ExpectDefault(*PlayerProfile::getInstance());
  RestartOnline(false);
  ExpectDefault(*PlayerProfile::getInstance());
}

TEST_F(ProfileTest, TheClearSwitchStartsEveryRunFromTheDefault) {
  PlayerProfile* p = PlayerProfile::getInstance();
  Fill(*p, "1001");
  p->saveData();
  p->saveData();
  RestartOnline(false);
  // Has to be set before the first getInstance call of the run, which is when the files are read
  // or dropped.
  Place<RewardManager>("RewardManager")->CLEAR_DATA = true;
  ExpectDefault(*PlayerProfile::getInstance());
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_FALSE(fs::exists(Backup()));
}

TEST_F(ProfileTest, TheRecordKeepsTheTenFieldsByName) {
  PlayerProfile* p = PlayerProfile::getInstance();
  Fill(*p, "77");
  dw::Record r = p->ToRecord();
  std::vector<std::string> names;
  for (const auto& f : r.fields()) names.push_back(f.name);
  // ElementsAre also checks order and count, so a renamed, moved or added field fails.
  EXPECT_THAT(names, ::testing::ElementsAre("dataGlobalVersion", "fbid", "apple_id", "userid",
                                            "secretKeyForDataDeletion", "mode", "area", "key", "level", "subLevel"));
  EXPECT_EQ(r.type(), "PlayerProfile");
  // A record without some fields keeps their defaults; one of another kind is refused.
  dw::Record partial("PlayerProfile", 1);
  partial.SetString("userid", "12");
  PlayerProfile fromPartial = PlayerProfile::FromRecord(partial);
  EXPECT_EQ(fromPartial.userid, "12");
  EXPECT_EQ(fromPartial.mode, "Guest");
  dw::Record wrong("PlayerProfile", 1);
  // The record type matches but userid holds an integer; a field of the wrong kind throws instead
  // of falling back to its default.
  wrong.SetInt("userid", 12);
  EXPECT_THROW(PlayerProfile::FromRecord(wrong), dw::RecordError);
}

TEST_F(ProfileTest, TheRequestBodiesReadTheStoredProfile) {
  PlayerProfile* p = PlayerProfile::getInstance();
  Fill(*p, "1001");
  p->saveData();
  // The restart drops the profile in memory, so the values sent below have to come from the saved
  // file.
  RestartOnline();
  StartData();
  HttpRequestHandler* h = StartClient();
  Send(h, VEXEL_HTTP_STATE::WELCOME_API);
  // The whole body is compared as text: appId is a number, while userId stays the string "1001".
  EXPECT_EQ(Last().body.dump(), std::string(R"({"appId":15,"secretKey":")") + kSecret +
                                    R"(","mode":"FB","userId":"1001"})");
}

}  // namespace
}  // namespace online
