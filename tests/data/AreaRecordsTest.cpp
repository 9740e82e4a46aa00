// The common area record, its levels and sub-levels, and the set-up of a new game.
#include <gtest/gtest.h>

#include "RecordTestSupport.hpp"
#include "data/AREA_LEVEL_DATA.hpp"
#include "data/GameData.hpp"
#include "data/SaveJson.hpp"

namespace {

using S = LEVEL_STATUS;

// The level count belongs to the record and is not taken from the text, so it has to be set before
// reading. Entries beyond it are ignored, and the level numbers are limited by it.
AREA_LEVEL_DATA AreaWithLevels(int levels) {
  AREA_LEVEL_DATA a;
  a.levelInfo.resize(static_cast<size_t>(levels));
  return a;
}

class AreaRecordTest : public RecordTest {};

TEST_F(AreaRecordTest, WritesTheLevelTreeInFileOrder) {
  AREA_LEVEL_DATA a = AreaWithLevels(2);
  a.areaId = 3;
  a.userCurrentLevel = 1;
  a.unlockedLevel = 2;
  a.CustomerPatience = 4;
  a.ExtraTip = 5;
  a.levelInfo[0].levelStatus = S::UNLOCKED_PLAYED;
  a.levelInfo[0].userCurrentSubLevel = 2;
  // The values follow the order status, stars, coins, times played, which is also the order in
  // which they are written. GOING_TO_UNLOCKED appears in the JSON as 3.
  a.levelInfo[0].subLevelInfo[1] = {S::GOING_TO_UNLOCKED, 1, 250, 7};
  a.usedRecipeIds = {static_cast<RECEIPE_ID>(40), static_cast<RECEIPE_ID>(36)};

  // This is a sub-level in its default state. A level has three of them, and they are written out
  // even when untouched, so the expected text repeats this piece five times around the one that
  // was changed.
  const std::string sub0 = R"({"subLevelStatus":0,"starValue":0,"coinsEarned":0,"levelPlayedCount":0})";
  const std::string subs0 = "[" + sub0 +
                            R"(,{"subLevelStatus":3,"starValue":1,"coinsEarned":250,"levelPlayedCount":7},)" +
                            sub0 + "]";
  const std::string expected =
      R"({"areaId":3,"userCurrentLevel":1,"unlockedLevel":2,"CustomerPatience":4,"ExtraTip":5,)"
      R"("levelInfo":[{"levelStatus":2,"userCurrentSubLevel":2,"subLevelInfo":)" +
      subs0 + R"(},{"levelStatus":0,"userCurrentSubLevel":0,"subLevelInfo":[)" + sub0 + "," + sub0 + "," +
      sub0 + R"(]}],"usedRecipeIds":[40,36]})";
  // Comparing the dumped text instead of the objects also fixes the order of the members. The
  // recipe ids stay in list order, 40 before 36, and are not sorted.
  EXPECT_EQ(a.getJsonObject().dump(), expected);
}

TEST_F(AreaRecordTest, ReadsBackWhatItWrote) {
  AREA_LEVEL_DATA a = AreaWithLevels(3);
  a.areaId = 6;
  a.userCurrentLevel = 2;
  a.unlockedLevel = 3;
  a.ExtraTip = 2;
  a.levelInfo[2].levelStatus = S::UNLOCKED_NOT_PLAYED;
  a.levelInfo[2].userCurrentSubLevel = 1;
  a.levelInfo[2].subLevelInfo[0] = {S::UNLOCKED_PLAYED, 1, 99, 3};
  a.usedRecipeIds = {static_cast<RECEIPE_ID>(119)};

  // The receiving record needs the same number of levels as the one written. With two levels, the
  // entry at index 2 would be dropped and unlockedLevel 3 reduced to 2.
  AREA_LEVEL_DATA b = AreaWithLevels(3);
  b.setJsonObject(a.getJsonObject().dump());
  EXPECT_EQ(b.getJsonObject(), a.getJsonObject());
}

TEST_F(AreaRecordTest, AbsentMembersReadAsZeroAndEmptyListsKeepTheirEntries) {
  AREA_LEVEL_DATA a = AreaWithLevels(2);
  a.areaId = 4;
  a.userCurrentLevel = 1;
  a.unlockedLevel = 2;
  a.CustomerPatience = 3;
  a.levelInfo[1].levelStatus = S::UNLOCKED_PLAYED;
  a.levelInfo[1].subLevelInfo[2].starValue = 1;
  a.usedRecipeIds = {static_cast<RECEIPE_ID>(5), static_cast<RECEIPE_ID>(6)};

  // An empty list is treated like an absent one and leaves the old entries in place, while absent
  // numbers go back to 0. An empty usedRecipeIds therefore cannot clear the list.
  a.setJsonObject(R"({"levelInfo":[],"usedRecipeIds":[]})");
  EXPECT_EQ(a.areaId, 0);
  EXPECT_EQ(a.userCurrentLevel, 0);
  EXPECT_EQ(a.unlockedLevel, 0);
  EXPECT_EQ(a.CustomerPatience, 0);
  EXPECT_EQ(a.levelInfo[1].levelStatus, S::UNLOCKED_PLAYED);
  EXPECT_EQ(a.levelInfo[1].subLevelInfo[2].starValue, 1);
  EXPECT_EQ(a.usedRecipeIds,
            (std::vector<RECEIPE_ID>{static_cast<RECEIPE_ID>(5), static_cast<RECEIPE_ID>(6)}));

  // A list with entries replaces the old one completely: {5, 6} becomes {9}, not {9, 6}. This
  // differs from levelInfo, whose entries are filled in place.
  a.setJsonObject(R"({"usedRecipeIds":[9]})");
  EXPECT_EQ(a.usedRecipeIds, std::vector<RECEIPE_ID>{static_cast<RECEIPE_ID>(9)});
}

TEST_F(AreaRecordTest, ListsOfOtherLengthsReadOnlyTheEntriesThatFit) {
  AREA_LEVEL_DATA a = AreaWithLevels(2);
  a.levelInfo[1].levelStatus = S::UNLOCKED_PLAYED;

  // One level in the file: level 1 keeps its value. Five sub-levels: three read.
  a.setJsonObject(R"({"levelInfo":[{"levelStatus":1,"subLevelInfo":[)"
                  R"({"starValue":1},{"starValue":1},{"starValue":1},{"starValue":1},{"starValue":1}]}]})");
  EXPECT_EQ(a.levelInfo[0].levelStatus, S::UNLOCKED_NOT_PLAYED);
  for (const SUB_LEVEL_INFO& s : a.levelInfo[0].subLevelInfo) EXPECT_EQ(s.starValue, 1);
  EXPECT_EQ(a.levelInfo[1].levelStatus, S::UNLOCKED_PLAYED);

  // Three levels in the file for a record of two: the third is ignored.
  a.setJsonObject(R"({"levelInfo":[{"levelStatus":2},{"levelStatus":3},{"levelStatus":1}]})");
  // The length stays at two although the text has three levels. The check is fatal because the
  // next lines index both entries.
  ASSERT_EQ(a.levelInfo.size(), 2u);
  EXPECT_EQ(a.levelInfo[0].levelStatus, S::UNLOCKED_PLAYED);
  EXPECT_EQ(a.levelInfo[1].levelStatus, S::GOING_TO_UNLOCKED);
}

// The numbers are the values expected after reading, and those whose member is absent from the
// text are 0. The logged text is the part after the common prefix, with the raw value as it stood
// in the save.
struct ClampCase {
  const char* text;
  const char* logged;
  int areaId, userCurrentLevel, unlockedLevel, patience, levelStatus, currentSub, subStatus;
};

// GoogleTest finds this function through the argument's namespace and uses it to show a case by
// its JSON text instead of the bytes of the struct.
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.text; }

class AreaClampTest : public RecordTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(AreaClampTest, OutOfRangeValuesAreBroughtIntoRangeAndLogged) {
  const ClampCase& c = GetParam();
  // Four levels set the limits for the cases: unlockedLevel is a count and ends at 4, while
  // userCurrentLevel is an index and ends at 3.
  AREA_LEVEL_DATA a = AreaWithLevels(4);
  a.setJsonObject(c.text);
  EXPECT_EQ(a.areaId, c.areaId);
  EXPECT_EQ(a.userCurrentLevel, c.userCurrentLevel);
  EXPECT_EQ(a.unlockedLevel, c.unlockedLevel);
  EXPECT_EQ(a.CustomerPatience, c.patience);
  EXPECT_EQ(static_cast<int>(a.levelInfo[0].levelStatus), c.levelStatus);
  EXPECT_EQ(a.levelInfo[0].userCurrentSubLevel, c.currentSub);
  EXPECT_EQ(static_cast<int>(a.levelInfo[0].subLevelInfo[0].subLevelStatus), c.subStatus);
  EXPECT_EQ(log().Count(std::string("Save value out of range: ") + c.logged), 1u) << log().Dump();
}

// Values move to the nearest limit: areaId 12 becomes 7, a status of 7 becomes 3, a sub-level
// index of 3 becomes 2, and negative values become 0. The second case also carries a valid
// unlockedLevel, which must come through unchanged beside the corrected areaId.
INSTANTIATE_TEST_SUITE_P(
    Values, AreaClampTest,
    ::testing::Values(
        ClampCase{R"({"areaId":12})", "areaId 12", 7, 0, 0, 0, 0, 0, 0},
        ClampCase{R"({"areaId":-1,"unlockedLevel":2})", "areaId -1", 0, 0, 2, 0, 0, 0, 0},
        ClampCase{R"({"userCurrentLevel":99,"unlockedLevel":4})", "userCurrentLevel 99", 0, 3, 4, 0, 0, 0, 0},
        ClampCase{R"({"userCurrentLevel":-5})", "userCurrentLevel -5", 0, 0, 0, 0, 0, 0, 0},
        ClampCase{R"({"unlockedLevel":40})", "unlockedLevel 40", 0, 0, 4, 0, 0, 0, 0},
        ClampCase{R"({"CustomerPatience":-2})", "CustomerPatience -2", 0, 0, 0, 0, 0, 0, 0},
        ClampCase{R"({"levelInfo":[{"levelStatus":7}]})", "levelStatus 7", 0, 0, 0, 0, 3, 0, 0},
        ClampCase{R"({"levelInfo":[{"levelStatus":-2}]})", "levelStatus -2", 0, 0, 0, 0, 0, 0, 0},
        ClampCase{R"({"levelInfo":[{"userCurrentSubLevel":3}]})", "userCurrentSubLevel 3", 0, 0, 0, 0, 0, 2,
                  0},
        ClampCase{R"({"levelInfo":[{"subLevelInfo":[{"subLevelStatus":4}]}]})", "subLevelStatus 4", 0, 0, 0,
                  0, 0, 0, 3}));

// Four bad statuses in two reads give a single log line, so a damaged save does not flood the log.
// The correction itself still happens for the values that are not logged: 8 becomes 3 and -1
// becomes 0.
TEST_F(AreaRecordTest, AClampIsLoggedOncePerKindOfValue) {
  AREA_LEVEL_DATA a = AreaWithLevels(3);
  a.setJsonObject(R"({"levelInfo":[{"levelStatus":9},{"levelStatus":8},{"levelStatus":-1}]})");
  a.setJsonObject(R"({"levelInfo":[{"levelStatus":9}]})");
  EXPECT_EQ(log().Count("Save value out of range: levelStatus"), 1u) << log().Dump();
  EXPECT_EQ(a.levelInfo[1].levelStatus, S::GOING_TO_UNLOCKED);
  EXPECT_EQ(a.levelInfo[2].levelStatus, S::LOCKED);
}

// These texts throw instead of being clamped. Besides wrong kinds they include numbers too large
// for a 32-bit integer, such as 4294967296, a top-level array and a text that breaks off. The
// boolean true does not count as 1.
TEST_F(AreaRecordTest, AMemberOfTheWrongKindIsAFault) {
  const char* const texts[] = {
      R"({"areaId":"1"})",
      R"({"unlockedLevel":true})",
      R"({"levelInfo":{}})",
      R"({"levelInfo":[3]})",
      R"({"levelInfo":[{"subLevelInfo":[[]]}]})",
      R"({"levelInfo":[{"subLevelInfo":[{"starValue":"x"}]}]})",
      R"({"usedRecipeIds":["a"]})",
      R"({"usedRecipeIds":[1e12]})",
      R"({"userCurrentLevel":4294967296})",
      R"([1,2])",
      R"({"areaId":)",
  };
  for (const char* text : texts) {
    // A new record for each text keeps a partly finished read from affecting the next case.
    AREA_LEVEL_DATA a = AreaWithLevels(1);
    EXPECT_THROW(a.setJsonObject(text), SaveFormatError) << text;
  }
}

// Null is not a value of the wrong kind: it does not throw, and the recipe list keeps its entry
// just as it does when the member is absent.
TEST_F(AreaRecordTest, NullMembersReadAsAbsent) {
  AREA_LEVEL_DATA a = AreaWithLevels(1);
  a.usedRecipeIds = {static_cast<RECEIPE_ID>(3)};
  a.setJsonObject(R"({"areaId":null,"levelInfo":null,"usedRecipeIds":null})");
  EXPECT_EQ(a.areaId, 0);
  EXPECT_EQ(a.usedRecipeIds.size(), 1u);
}

// --- a new game's areas

class AddAreaTest : public RecordTest {
 protected:
  GameData data;
  // Converting the statuses to numbers lets a whole level be compared in one line. In the expected
  // lists 0 is LOCKED and 1 is UNLOCKED_NOT_PLAYED.
  std::vector<int> Statuses(const LEVEL_INFO& level) {
    std::vector<int> s;
    for (const SUB_LEVEL_INFO& sub : level.subLevelInfo) s.push_back(static_cast<int>(sub.subLevelStatus));
    return s;
  }
};

TEST_F(AddAreaTest, TwentyLevelsWithTheFirstLevelAndSubLevelOpen) {
  // The arguments are the area index, the number of levels, the number of open levels and the
  // number of open sub-levels in the last open level.
  data.AddArea(0, 20, 1, 1);
  ASSERT_EQ(data.gameData.areas.size(), 1u);
  const AREA_LEVEL_DATA& a = data.gameData.areas[0].base();
  EXPECT_EQ(a.areaId, 0);
  EXPECT_EQ(a.unlockedLevel, 1);
  ASSERT_EQ(a.levelInfo.size(), 20u);
  EXPECT_EQ(a.levelInfo[0].levelStatus, S::UNLOCKED_NOT_PLAYED);
  EXPECT_EQ(Statuses(a.levelInfo[0]), (std::vector<int>{1, 0, 0}));
  for (size_t i = 1; i < 20; ++i) {
    EXPECT_EQ(a.levelInfo[i].levelStatus, S::LOCKED);
    EXPECT_EQ(Statuses(a.levelInfo[i]), (std::vector<int>{0, 0, 0}));
  }
}

TEST_F(AddAreaTest, ThirtyLockedLevels) {
  // Areas must be added in index order, so 0 and 1 have to exist before area 2 can be tested.
  data.AddArea(0, 20, 1, 1);
  data.AddArea(1, 15, 1, 3);
  data.AddArea(2, 30, 0, 0);
  const AREA_LEVEL_DATA& a = data.gameData.areas[2].base();
  EXPECT_EQ(a.areaId, 2);
  EXPECT_EQ(a.unlockedLevel, 0);
  ASSERT_EQ(a.levelInfo.size(), 30u);
  for (const LEVEL_INFO& l : a.levelInfo) {
    EXPECT_EQ(l.levelStatus, S::LOCKED);
    EXPECT_EQ(Statuses(l), (std::vector<int>{0, 0, 0}));
  }
}

TEST_F(AddAreaTest, ThreeOpenLevelsWithTwoSubLevelsInTheLast) {
  // Levels before the last open one get all three sub-levels opened; the count of 2 applies just
  // to the third level, giving {1, 1, 0}.
  data.AddArea(0, 5, 3, 2);
  const AREA_LEVEL_DATA& a = data.gameData.areas[0].base();
  EXPECT_EQ(a.unlockedLevel, 3);
  EXPECT_EQ(Statuses(a.levelInfo[0]), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Statuses(a.levelInfo[1]), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Statuses(a.levelInfo[2]), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(a.levelInfo[2].levelStatus, S::UNLOCKED_NOT_PLAYED);
  EXPECT_EQ(a.levelInfo[3].levelStatus, S::LOCKED);
}

TEST_F(AddAreaTest, EachAreaGetsItsOwnRecordClass) {
  for (int i = 0; i < 8; ++i) data.AddArea(i, 2, 1, 1);
  ASSERT_EQ(data.gameData.areas.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(data.gameData.areas[static_cast<size_t>(i)].recordArea(), i);
    EXPECT_EQ(data.gameData.areas[static_cast<size_t>(i)]->areaId, i);
  }
  EXPECT_NE(data.gameData.areas[0].As<BROTHMERE1_DATA>(), nullptr);
  EXPECT_NE(data.gameData.areas[7].As<BROTHMERE8_DATA>(), nullptr);
  // Asking for a class other than the record's own gives null, so callers can use As() to test the
  // class.
  EXPECT_EQ(data.gameData.areas[7].As<BROTHMERE1_DATA>(), nullptr);
}

TEST_F(AddAreaTest, CallsOutOfOrderOrBeyondTheEightAreasChangeNothing) {
  // Area 1 is refused while the list is empty. Further down, 8 lies past the last area and 3
  // already exists, keeping its one level instead of getting 10. Each refused call logs one error,
  // which makes three.
  data.AddArea(1, 10, 1, 1);
  EXPECT_TRUE(data.gameData.areas.empty());
  for (int i = 0; i < 8; ++i) data.AddArea(i, 1, 1, 1);
  data.AddArea(8, 10, 1, 1);
  data.AddArea(3, 10, 1, 1);
  EXPECT_EQ(data.gameData.areas.size(), 8u);
  EXPECT_EQ(data.gameData.areas[3]->levelInfo.size(), 1u);
  EXPECT_EQ(log().Errors(), 3u) << log().Dump();
}

TEST_F(AddAreaTest, CountsBeyondTheLevelsAreKeptInside) {
  // Five open levels are reduced to the two that exist, and seven open sub-levels to the three in
  // a level.
  data.AddArea(0, 2, 5, 7);
  const AREA_LEVEL_DATA& a = data.gameData.areas[0].base();
  EXPECT_EQ(a.levelInfo.size(), 2u);
  EXPECT_EQ(a.unlockedLevel, 2);
  EXPECT_EQ(Statuses(a.levelInfo[1]), (std::vector<int>{1, 1, 1}));
}

}  // namespace
