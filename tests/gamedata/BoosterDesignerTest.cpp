/*
 * Checks the booster price table from two sides. The table that comes with the game content must
 * give a usable record for ids 0 to 8, and hand-built JSON tables holding one error must be
 * refused. The refusal cases start from a valid table, apply a single edit and compare the thrown
 * text with the expected place and reason.
 */
#include <gmock/gmock.h>

#include "GameDataFixture.hpp"
#include "economy/BoosterDesigner.hpp"

namespace gdtest {
namespace {

using dw::Json;
using ::testing::HasSubstr;

using BoosterTable = GameDataFixture;

TEST_F(BoosterTable, TheShippedTableHoldsEveryPackOnce) {
  BoosterDesigner* table = Place<BoosterDesigner>("BoosterDesigner");
  ASSERT_EQ(table->boosterProducts.size(), 9u);
  for (int id = 0; id < 9; ++id) {
    const BoosterProduct p = table->getProduct(id);
    EXPECT_EQ(static_cast<int>(p.purchaseID), id);
    EXPECT_GT(p.Price(), 0) << id;
    EXPECT_GT(p.GiftValue(), 0) << id;
    EXPECT_GE(p.Multiplyer(), 1) << id;
  }
  // No record: zeros, and the table is left as it was.
  const BoosterProduct none = table->getProduct(9);
  EXPECT_EQ(none.price + none.giftValue + none.multiplyer, 0);
  // A look-up that inserted a blank record for the unknown id would show here as a size of 10.
  EXPECT_EQ(table->boosterProducts.size(), 9u);
  EXPECT_EQ(BoosterDesigner::getProductTittle(4), "Instant Cook");
  EXPECT_EQ(BoosterDesigner::getProductTittle(7), "");
}

TEST_F(BoosterTable, BadTablesAreRefusedWithWhereAndWhy) {
  // Builds a new valid table per call, so the edit of one case can't reach the next.
  auto table = [] {
    Json rows = Json::array();
    for (int id = 0; id < 9; ++id) rows.push_back({{"purchaseID", id}, {"price", 5}, {"giftValue", 1}, {"multiplyer", 1}});
    return Json{{"boosters", rows}};
  };
  // The message is a fragment of the error text. Where it names a row, that is the row that broke
  // the rule: row 3 changed to id 2 is reported at boosters[3], not at row 2, which held the id
  // first.
  struct Case {
    const char* name;
    std::function<void(Json&)> edit;
    const char* message;
  } cases[] = {
      {"an id twice", [](Json& t) { t["boosters"][3]["purchaseID"] = 2; }, "boosters[3].purchaseID: 2 is listed twice"},
      {"an id missing", [](Json& t) { t["boosters"].erase(8); }, "no pack 8"},
      {"an id out of range", [](Json& t) { t["boosters"][0]["purchaseID"] = 9; }, "outside 0 to 8"},
      {"a negative price", [](Json& t) { t["boosters"][1]["price"] = -1; }, "boosters[1].price"},
      {"no multiplier", [](Json& t) { t["boosters"][1]["multiplyer"] = 0; }, "boosters[1].multiplyer"},
      {"an unknown member", [](Json& t) { t["boosters"][1]["gems"] = 3; }, "boosters[1].gems: unknown member"},
      {"a price that is text", [](Json& t) { t["boosters"][1]["price"] = "5"; }, "boosters[1].price"},
  };
  // The unedited table has to pass, or the refusals below would say nothing about the edits.
  EXPECT_EQ(BoosterDesigner::Parse(table()).size(), 9u);
  for (const Case& c : cases) {
    Json t = table();
    c.edit(t);
    try {
      BoosterDesigner::Parse(t);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const dw::ContentError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.name;
    }
  }
}

}  // namespace
}  // namespace gdtest
