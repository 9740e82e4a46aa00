/*
 * Checks the flags that record which help screens a player has seen, along with room data and two
 * counters. Two tables pair a flag's save key with its getter, its setter and whether setting it
 * writes the save file at once. The tests walk through these tables and compare the getter, the
 * record's JSON and the file on disk. The fixture starts a game and selects area 5, so a flag kept
 * in area 0 can't pass by following the area being played.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GameDataFixture.hpp"

namespace gdtest {
namespace {

// One flag reached through plain member functions. The saves member says whether setting the flag
// to true has to write the file at once.
struct FlagRow {
  const char* key;  // the flag's key in the save
  bool inAreaZero;  // else in the save record itself
  bool (GameData::*get)();
  void (GameData::*set)(bool);
  bool saves;
};

// The save record's getters are const; one adapter per flag keeps the table plain.
#define DW_RECORD_GET(Getter) [](GameData& g) { return g.Getter(); }

const FlagRow kAreaZeroFlags[] = {
    {"GameStartHelpCompleted", true, &GameData::IsGameStartHelpCompleted, &GameData::setGameStartHelpCompleted, false},
    {"GameUpgradeHelpCompleted", true, &GameData::IsGameUpgradeHelpCompleted, &GameData::setGameUpgradeHelpCompleted,
     true},
    {"StorageHelpCompleted", true, &GameData::IsStorageHelpCompleted, &GameData::setStorageHelpCompleted, false},
    {"DustbinHelpCompleted", true, &GameData::IsDustbinHelpCompleted, &GameData::setDustbinHelpCompleted, false},
    {"TimerHelpCompleted", true, &GameData::IsTimerHelpCompleted, &GameData::setTimerHelpCompleted, false},
    {"HeartHelpCompleted", true, &GameData::IsHeartHelpCompleted, &GameData::setHeartHelpCompleted, false},
    {"LolliPopHelpCompleted", true, &GameData::IsLolliPopHelpCompleted, &GameData::setLolliPopHelpCompleted, false},
    {"AvatarHelpCompleted", true, &GameData::IsAvatarHelpCompleted, &GameData::setAvtarHelpCompleted, true},
    {"CardSelectionHelpCompleted", true, &GameData::IsCardSelectionHelpCompleted,
     &GameData::setCardSelectionHelpCompleted, true},
};

// Uses function objects because some accessors need more than the flag: the booster flags take a
// pack id as well. The keys here lie at the top level of the save.
struct RecordFlagRow {
  const char* key;
  std::function<bool(GameData&)> get;
  std::function<void(GameData&, bool)> set;
  bool saves;
};

const RecordFlagRow kRecordFlags[] = {
    {"EnergyRefillCompleted", DW_RECORD_GET(IsEnergyRefillCompleted),
     [](GameData& g, bool v) { g.setEnergyRefillCompleted(v); }, false},
    {"InstantCookBoosterHelpCompleted", [](GameData& g) { return g.IsBoosterHelpCompleted(BOOSTER_PACK_ID::INSTANT_COOK); },
     [](GameData& g, bool v) { g.setBoosterHelpCompleted(BOOSTER_PACK_ID::INSTANT_COOK, v); }, false},
    {"ExtraTipBoosterHelpCompleted", [](GameData& g) { return g.IsBoosterHelpCompleted(BOOSTER_PACK_ID::EXTRA_TIP); },
     [](GameData& g, bool v) { g.setBoosterHelpCompleted(BOOSTER_PACK_ID::EXTRA_TIP, v); }, false},
    {"NoBurnBoosterHelpCompleted", [](GameData& g) { return g.IsBoosterHelpCompleted(BOOSTER_PACK_ID::NOBURN); },
     [](GameData& g, bool v) { g.setBoosterHelpCompleted(BOOSTER_PACK_ID::NOBURN, v); }, false},
    {"DailyTaskHelpCompleted", DW_RECORD_GET(IsDailyTaskHelpCompleted),
     [](GameData& g, bool v) { g.setDailyTaskHelpCompleted(v); }, true},
    {"RoomHelpCompleted", DW_RECORD_GET(IsRoomHelpCompleted), [](GameData& g, bool v) { g.setRoomHelpCompleted(v); },
     true},
    {"RoomGenericHelpCompleted", DW_RECORD_GET(IsRoomGenericHelpCompleted),
     [](GameData& g, bool v) { g.setRoomGenericHelpCompleted(v); }, true},
    {"RoomSecondHelpCompleted", DW_RECORD_GET(IsRoomSecondHelpCompleted),
     [](GameData& g, bool v) { g.setRoomSecondHelpCompleted(v); }, true},
};

#undef DW_RECORD_GET

class HelpFlagsTest : public GameDataFixture {
 protected:
  void SetUp() override {
    GameDataFixture::SetUp();
    g = StartGame();
    SetArea(5);  // the flags do not follow the area being played
  }
  // The flag's stored value, and whether setting it wrote the file.
  dw::Json Stored(const char* key, bool inAreaZero) {
    // Taken from the record in memory, so it works for flags that don't write the file too.
    dw::Json j = g->gameData.getJsonObject();
    return inAreaZero ? j["areas"][0][key] : j[key];
  }
  bool WroteFile(const std::function<void()>& change) {
    // With the file removed first, a write shows as the file being there again, and neither time
    // stamps nor contents need comparing.
    std::filesystem::remove(SavePath());
    change();
    return std::filesystem::exists(SavePath());
  }
  GameData* g = nullptr;
};

TEST_F(HelpFlagsTest, AreaZeroFlagsAreReadAndSetThereWhateverTheArea) {
  for (const FlagRow& row : kAreaZeroFlags) {
    SCOPED_TRACE(row.key);
    // Checked before the flag is set: it shows the value of a new game, and that no earlier row
    // has set this flag by mistake.
    EXPECT_FALSE((g->*row.get)());
    EXPECT_EQ(WroteFile([&] { (g->*row.set)(true); }), row.saves);
    EXPECT_TRUE((g->*row.get)());
    EXPECT_EQ(Stored(row.key, true), true);
    // The file is read as well, because a setter that saved first and changed the flag afterwards
    // would write a file with the old value.
    if (row.saves) {
      EXPECT_TRUE(ReadSave(SavePath())["areas"][0][row.key].get<bool>());
    }
    EXPECT_FALSE(WroteFile([&] { (g->*row.set)(false); })) << "storing false never saves";
    EXPECT_FALSE((g->*row.get)());
  }
}

TEST_F(HelpFlagsTest, SaveRecordFlags) {
  for (const RecordFlagRow& row : kRecordFlags) {
    SCOPED_TRACE(row.key);
    EXPECT_FALSE(row.get(*g));
    EXPECT_EQ(WroteFile([&] { row.set(*g, true); }), row.saves);
    EXPECT_TRUE(row.get(*g));
    // The same stored-value check as for area 0, but with the key at the top level of the record.
    EXPECT_EQ(Stored(row.key, false), true);
    EXPECT_FALSE(WroteFile([&] { row.set(*g, false); }));
    EXPECT_FALSE(row.get(*g));
  }
}

TEST_F(HelpFlagsTest, PacksWithoutAHelpCountAsHelped) {
  // The whole record is kept for comparison, so a setter that wrote to the flag of another pack
  // would be noticed.
  const dw::Json before = g->gameData.getJsonObject();
  for (BOOSTER_PACK_ID pack : {BOOSTER_PACK_ID::NONE, BOOSTER_PACK_ID::CUSTOMER, BOOSTER_PACK_ID::TIME,
                               BOOSTER_PACK_ID::SUPPLY, BOOSTER_PACK_ID::LOLLIPOP, BOOSTER_PACK_ID::COMBOPACK1,
                               BOOSTER_PACK_ID::COMBOPACK2}) {
    EXPECT_TRUE(g->IsBoosterHelpCompleted(pack));
    g->setBoosterHelpCompleted(pack, true);
  }
  EXPECT_EQ(g->gameData.getJsonObject(), before);
}

TEST_F(HelpFlagsTest, RoomFlagsSaveAndTheRoomsOwnDataWaitsForItsCaller) {
  EXPECT_EQ(g->MAX_ROOM_COUNT(), 3);
  EXPECT_TRUE(g->IsRoomAvailable());
  // Decor data goes into memory alone. It reaches the file with the next write, here the one made
  // by SetRoomIntroduced.
  EXPECT_FALSE(WroteFile([&] { g->SetRoomDecorData(1, {{"LoveBar", 4}}); }));
  EXPECT_EQ(g->GetRoomDecorData(1)["LoveBar"], 4);
  EXPECT_TRUE(WroteFile([&] { g->SetRoomIntroduced(2, true); }));
  EXPECT_TRUE(g->IsRoomIntroduced(2));
  // There are three rooms, so one is still available with 0, 1 or 2 of them rewarded. The check
  // comes before the reward in the loop for that reason, and the answer turns false after the
  // third.
  for (int room = 0; room < 3; ++room) {
    EXPECT_TRUE(g->IsRoomAvailable());
    EXPECT_TRUE(WroteFile([&] { g->SetRoomDataRewarded(room, true); }));
  }
  EXPECT_TRUE(g->IsRoomDataRewarded(0));
  EXPECT_FALSE(g->IsRoomAvailable()) << "every room rewarded";
  // The value set at the top without a save has come along with the later writes, under the entry
  // of its own room.
  EXPECT_EQ(ReadSave(SavePath())["roomDecorData1"]["RoomData"]["LoveBar"], 4);
}

TEST_F(HelpFlagsTest, CountersStoreWhatIsWritten) {
  // The accessors share one name: with an argument they store, without one they read.
  g->PlayedLevelCount(11);
  g->WatchedVideoCount(3);
  EXPECT_EQ(g->PlayedLevelCount(), 11);
  EXPECT_EQ(g->WatchedVideoCount(), 3);
  EXPECT_EQ(g->gameData.PlayedlevelCount, 11);
  EXPECT_EQ(g->WatchVideoGemValue(), 8);
}

TEST_F(HelpFlagsTest, ASaveFromBeforeAFlagExistedShowsTheHelpAgain) {
  // Both flags are set to true first, or a false after the restart would look the same whether or
  // not the keys had been removed.
  g->setHeartHelpCompleted(true);
  g->setRoomHelpCompleted(true);
  dw::Json old = g->gameData.getJsonObject();
  // Taking the keys out imitates a save from before they existed. Loading has to treat a missing
  // flag as false and not refuse the file.
  old.erase("RoomHelpCompleted");
  old["areas"][0].erase("HeartHelpCompleted");
  WriteBytes(SavePath(), ZipUtil::CompressToString(old.dump()));

  Restart();
  // The earlier pointer belongs to the engine that Restart replaced.
  g = StartGame();
  EXPECT_FALSE(g->IsHeartHelpCompleted());
  EXPECT_FALSE(g->IsRoomHelpCompleted());
}

}  // namespace
}  // namespace gdtest
