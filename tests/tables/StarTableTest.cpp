/*
 * Tests the star table, which keeps three percentages for each level of each area. Load reads a
 * table and checks it against the number of levels per area, GetStarPositionData picks the row of
 * the current position, and InsertLevel moves a row within one area's list. The tests either
 * assign StarList by hand or write a small table into a temporary folder; one reads the built
 * content instead.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TablesFixture.hpp"
#include "data/StarPositionSystem.hpp"
#include "engine/BuildPaths.hpp"
#include "engine/Content.hpp"

namespace {

STAR_POSITION_DATA Stars(int first, int second, int third) { return {first, second, third}; }

// Reduces rows to their first percentage. The insertion test numbers its rows 0 to 4 there, so the
// result spells out their order.
std::vector<int> Firsts(const std::vector<STAR_POSITION_DATA>& list) {
  std::vector<int> out;
  for (const auto& r : list) out.push_back(r.FirtStarPercentage);
  return out;
}

class StarTable : public TablesFixture {
 protected:
  // Puts the component on a new object and registers it as the instance. The test content has no
  // star table, so StarList is empty on return and one refusal is in the log; tests that need rows
  // assign them afterwards.
  StarPositionSystem& MakeTable() {
    auto* o = engine().CreateGameObject("Stars");
    auto* t = o->AddComponent<StarPositionSystem>();
    StarPositionSystem::Instance(t);
    return *t;
  }
  // A content folder holding only a star table.
  std::filesystem::path StarFile(const dw::Json& table) {
    // Opening an output stream does not create missing folders, so the folder has to be there
    // first.
    std::filesystem::create_directories(dir_.path() / "tables");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before a Content reads it. A later call replaces the earlier table.
    std::ofstream(dir_.path() / StarPositionSystem::kFile) << table.dump();
    return dir_.path();
  }
  dwtest::TempDir dir_;
};

TEST_F(StarTable, TheShippedTableHasARowForEveryLevelOfEveryArea) {
  dw::Content shipped(dw::BuiltContentDir());
  std::vector<size_t> levels;
  for (int area = 0; area < 8; ++area) {
    auto json = shipped.ReadJson("tables/levels/area" + std::to_string(area) + ".json");
    // The counts come from the level files themselves, so a level added there without a star row
    // makes this test fail.
    levels.push_back((*json)["levelData"].size());
  }
  const std::vector<STAR_DATA> list = StarPositionSystem::Load(shipped, levels);
  ASSERT_EQ(list.size(), 8u);
  for (size_t a = 0; a < list.size(); ++a) EXPECT_EQ(list[a].StarPositionList.size(), levels[a]) << a;
  EXPECT_EQ(list[0].StarPositionList[0].ThirdStarPercentage, 100);
}

TEST_F(StarTable, TheRowIsTheCurrentAreasAndLevelsAndAMissingOneIsZero) {
  // Position stores the area and level in the saved game, so the areas must exist before it is
  // called.
  NewGame();
  StarPositionSystem& t = MakeTable();
  t.StarList = {{{Stars(10, 20, 30), Stars(40, 50, 60)}}, {{Stars(70, 80, 90)}}};
  Position(0, 1, 2);
  STAR_POSITION_DATA r = t.GetStarPositionData();
  EXPECT_EQ(r.FirtStarPercentage, 40);
  EXPECT_EQ(r.SecondStarPercentage, 50);
  EXPECT_EQ(r.ThirdStarPercentage, 60);
  Position(1, 1, 0);  // area 1 has a second level in the tables, not in the star list
  r = t.GetStarPositionData();
  EXPECT_EQ(r.FirtStarPercentage, 0);
  EXPECT_EQ(r.ThirdStarPercentage, 0);
  EXPECT_EQ(log().Count("StarList[1].StarPositionList has no entry 1"), 1u) << log().Dump();
}

TEST_F(StarTable, InsertLevelMovesARowOnlyWhenAllowedAndInRange) {
  struct Case {
    const char* name;
    bool enabled;
    int area, copy, insert;
    std::vector<int> after;
  };
  // InsertLevelId is a place in the list as it was before the move, and the row lands in front of
  // whatever stood there. Moving 1 to 4 puts it before old row 4, giving 0 2 3 1 4. With five
  // rows, 5 therefore means the end and 6 is out of range, while the row to move must be 0 to 4.
  const Case cases[] = {
      {"switched off", false, 0, 3, 0, {0, 1, 2, 3, 4}},
      {"a negative id", true, 0, -1, 0, {0, 1, 2, 3, 4}},
      {"to an earlier place", true, 0, 3, 1, {0, 3, 1, 2, 4}},
      {"to a later place", true, 0, 1, 4, {0, 2, 3, 1, 4}},
      {"to the end", true, 0, 0, 5, {1, 2, 3, 4, 0}},
      {"onto itself", true, 0, 2, 2, {0, 1, 2, 3, 4}},
      {"a row past the list", true, 0, 5, 0, {0, 1, 2, 3, 4}},
      {"a place past the list", true, 0, 0, 6, {0, 1, 2, 3, 4}},
      {"an area past the list", true, 1, 0, 1, {0, 1, 2, 3, 4}},
  };
  StarPositionSystem& t = MakeTable();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // InsertLevel changes the list in place, so each case starts from a fresh one. It has one
    // area, which makes area 1 the one past the list.
    t.StarList = {{{Stars(0, 50, 100), Stars(1, 50, 100), Stars(2, 50, 100), Stars(3, 50, 100), Stars(4, 50, 100)}}};
    t.EnableInsertion = k.enabled;
    t.InsertAreaId = k.area;
    t.CopyLevelId = k.copy;
    t.InsertLevelId = k.insert;
    t.InsertLevel();
    EXPECT_EQ(Firsts(t.StarList[0].StarPositionList), k.after);
  }
}

TEST_F(StarTable, ATableThatBreaksARuleIsRefusedNamingTheEntry) {
  auto row = [](int a, int b, int c) {
    return dw::Json{{"FirtStarPercentage", a}, {"SecondStarPercentage", b}, {"ThirdStarPercentage", c}};
  };
  struct Case {
    const char* name;
    dw::Json table;
    const char* message;
  };
  const Case cases[] = {
      {"a percentage over 100", {{"StarList", {{{"StarPositionList", {row(50, 80, 120)}}}}}},
       "StarList[0].StarPositionList[0].ThirdStarPercentage: is 120"},
      {"falling stars", {{"StarList", {{{"StarPositionList", {row(80, 50, 100)}}}}}}, "must not fall"},
      {"a level too few", {{"StarList", {{{"StarPositionList", dw::Json::array()}}}}}, "holds 0 levels; area 0 has 1"},
      {"an area too many", {{"StarList", {{{"StarPositionList", {row(1, 2, 3)}}}, {{"StarPositionList", {row(1, 2, 3)}}}}}},
       "holds 2 areas"},
      {"an unknown member", {{"StarList", {{{"StarPositionList", {{{"FourthStar", 1}}}}}}}}, "unknown member FourthStar"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    dw::Content content(StarFile(k.table));
    try {
      // The counts describe one area with one level. Both the table with no level and the one with
      // two areas fail against that.
      StarPositionSystem::Load(content, {1});
      // Reached only if Load accepts the table. The failure is recorded without leaving the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const dw::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(StarPositionSystem::kFile), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
    }
  }
}

// A direct Load throws on a table that breaks a rule, whereas creating the component logs the
// refusal and carries on without rows.
TEST_F(StarTable, WithoutATableTheRowsAreEmptyAndTheFaultIsLogged) {
  NewGame();
  StarPositionSystem& t = MakeTable();  // the test content has no star table
  EXPECT_TRUE(t.StarList.empty());
  EXPECT_EQ(log().Count("Star table refused"), 1u) << log().Dump();
  EXPECT_EQ(t.GetStarPositionData().ThirdStarPercentage, 0);
}

}  // namespace
