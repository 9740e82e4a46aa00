/*
 * Writes decorative tables to disk and loads them through the manager, to check that a good one is
 * read in order and that a bad one is refused with a message saying where the fault lies. The
 * refusal cases start from the same good table and change one thing, so the message can only be
 * about that. A last fixture starts the engine without a table and checks that the manager still
 * wakes and answers.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "DecorativesFixture.hpp"
#include "engine/Content.hpp"

namespace decortest {
namespace {

// The smallest table with something to break. SandCastle sits on the highest values allowed, level
// 3 and sub-level 2, so adding one to either crosses the limit. The second area has no decoratives
// and zero caps, which is valid.
dw::Json Good() {
  return dw::Json::parse(R"({"AreaDecoratives": [
    {"MaxCustomerPatienceLevel": 1, "MaxCustomerPatienceValue": 2, "MaxExtraTipLevel": 1, "MaxExtraTipValue": 3,
     "decoratives": [
       {"decorativeId": "SurfBoard", "CoinValue": 8, "UnlockLevel": 1, "UnlockSubLevel": 1, "barType": "CustomerPatience"},
       {"decorativeId": "SandCastle", "CoinValue": 9, "UnlockLevel": 3, "UnlockSubLevel": 2, "barType": "ExtraTip"}]},
    {"MaxCustomerPatienceLevel": 0, "MaxCustomerPatienceValue": 0, "MaxExtraTipLevel": 0, "MaxExtraTipValue": 0,
     "decoratives": []}]})");
}

class Table : public ::testing::Test {
 protected:
  dwtest::TempDir dir_;
  // Gives back the error text, or an empty string when the table is accepted. Only a content error
  // is caught; another exception fails the test. It can be called repeatedly in one test, since
  // creating an existing directory is no error and the file is overwritten each time.
  std::string Load(const dw::Json& table) {
    std::filesystem::create_directories(dir_.path() / "tables");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the content is read.
    std::ofstream(dir_.path() / DecorativeAndPowerUpManager::kFile) << table.dump();
    dw::Content content(dir_.path());
    try {
      // The numbers are the levels in each area, three in the first and two in the second. Unlock
      // levels are checked against them, and their count against the number of areas.
      DecorativeAndPowerUpManager::Load(content, {3, 2});
    } catch (const dw::ContentError& e) {
      return e.what();
    }
    return "";
  }
};

// Loads directly and not through the helper, which drops the areas it reads.
TEST_F(Table, AGoodTableReadsBackInOrder) {
  std::filesystem::create_directories(dir_.path() / "tables");
  std::ofstream(dir_.path() / DecorativeAndPowerUpManager::kFile) << Good().dump();
  dw::Content content(dir_.path());
  const auto areas = DecorativeAndPowerUpManager::Load(content, {3, 2});
  ASSERT_EQ(areas.size(), 2u);
  ASSERT_EQ(areas[0].decoratives.size(), 2u);
  const DECORATIVE_DATA& sand = areas[0].decoratives[1];
  EXPECT_EQ(sand.decorativeId, DecorativeId::SandCastle);
  EXPECT_EQ(sand.CoinValue, 9);
  EXPECT_EQ(sand.UnlockLevel, 3);
  EXPECT_EQ(sand.UnlockSubLevel, 2);
  EXPECT_EQ(sand.barType, DecorativeBarType::ExtraTip);
  // The flag is not in the file and starts as false.
  EXPECT_FALSE(sand.StausChecked);
  EXPECT_EQ(areas[0].MaxExtraTipValue, 3);
}

// Pairs each change with the place the message must name. A wrong value is reported at its own
// member, while a missing or unknown member is reported at the row.
TEST_F(Table, AFaultNamesTheFileAndTheRow) {
  const std::string row = "AreaDecoratives[0].decoratives[1]";
  struct Case {
    const char* what;
    std::function<void(dw::Json&)> change;
    std::string where;
  };
  // The reference return type is needed: without it the lambda would return a copy and the changes
  // would never reach the table.
  auto at = [](dw::Json& j) -> dw::Json& { return j["AreaDecoratives"][0]["decoratives"][1]; };
  const std::vector<Case> cases = {
      {"unknown id", [&](dw::Json& j) { at(j)["decorativeId"] = "Piano"; }, row + ".decorativeId"},
      {"id as a number", [&](dw::Json& j) { at(j)["decorativeId"] = 1; }, row + ".decorativeId"},
      {"repeated id", [&](dw::Json& j) { at(j)["decorativeId"] = "SurfBoard"; }, row + ".decorativeId"},
      {"repeated in another area",
       [&](dw::Json& j) {
         dw::Json copy = at(j);
         // SandCastle's level 3 would be too high for the second area, which has two levels.
         // Lowering it to 1 leaves the repeated id as the only fault.
         copy["UnlockLevel"] = 1;
         j["AreaDecoratives"][1]["decoratives"].push_back(copy);
       },
       "AreaDecoratives[1].decoratives[0].decorativeId"},
      {"unlock level 0", [&](dw::Json& j) { at(j)["UnlockLevel"] = 0; }, row + ".UnlockLevel"},
      {"unlock level past the area", [&](dw::Json& j) { at(j)["UnlockLevel"] = 4; }, row + ".UnlockLevel"},
      {"sub-level no level reaches", [&](dw::Json& j) { at(j)["UnlockSubLevel"] = 3; }, row + ".UnlockSubLevel"},
      {"negative sub-level", [&](dw::Json& j) { at(j)["UnlockSubLevel"] = -1; }, row + ".UnlockSubLevel"},
      {"bad bar type", [&](dw::Json& j) { at(j)["barType"] = "Speed"; }, row + ".barType"},
      {"negative price", [&](dw::Json& j) { at(j)["CoinValue"] = -5; }, row + ".CoinValue"},
      {"missing price", [&](dw::Json& j) { at(j).erase("CoinValue"); }, row},
      {"unknown member", [&](dw::Json& j) { at(j)["Colour"] = 1; }, row},
      {"negative cap", [](dw::Json& j) { j["AreaDecoratives"][0]["MaxExtraTipLevel"] = -1; },
       "AreaDecoratives[0].MaxExtraTipLevel"},
      {"negative value", [](dw::Json& j) { j["AreaDecoratives"][0]["MaxCustomerPatienceValue"] = -2; },
       "AreaDecoratives[0].MaxCustomerPatienceValue"},
      {"area count", [](dw::Json& j) { j["AreaDecoratives"].erase(1); }, "AreaDecoratives"},
      {"no list", [](dw::Json& j) { j = dw::Json::object(); }, "(top)"},
  };
  for (const Case& c : cases) {
    // Built afresh for each case, so one fault cannot carry over into the next.
    dw::Json table = Good();
    c.change(table);
    const std::string error = Load(table);
    // Looks for the file name and the place together. An accepted table gives an empty message,
    // finds nothing and fails here. The match may end early, so a case that names only the row
    // also accepts a longer path below it.
    EXPECT_NE(error.find(std::string(DecorativeAndPowerUpManager::kFile) + ": " + c.where), std::string::npos)
        << c.what << ": " << error;
  }
}

// The small test content has no decorative table: the manager is left
// without decoratives, says so once, and every query answers its default.
class TableMissing : public dwtest::EngineFixture {
 protected:
  void SetUp() override { StartEngine(FixtureContent()); }
  // Clears the singletons and design tables on top of the base reset, so that a manager or table
  // from an earlier test cannot fill in for the missing one.
  void ResetStatics() override {
    dwtest::EngineFixture::ResetStatics();
    SingletonRegistry::ResetStatics();
    DesignTables::ResetStatics();
  }
};

TEST_F(TableMissing, TheManagerWakesEmptyAndLogsIt) {
  // Adding the component is enough to wake the manager, so the empty list and the single log entry
  // are checked straight afterwards, before any query could add to the log.
  auto* decor = engine().CreateGameObject("Decor")->AddComponent<DecorativeAndPowerUpManager>();
  EXPECT_TRUE(decor->AreaDecoratives.empty());
  EXPECT_EQ(log().Count("Decorative table refused"), 1u);
  EXPECT_FALSE(decor->IsDecorativeUnlocked(DecorativeId::SurfBoard));
  EXPECT_EQ(decor->GetMaxCustomerPatienceLevel(), 0);
}

}  // namespace
}  // namespace decortest
