/*
 * Tests the step from content files to a DesignTableSet, and the refusal of content that breaks a
 * rule. The refusal tests take a private copy of the test content, change one thing, open a
 * Content on that copy and look for the file and entry in the error text. The copy has to be
 * edited before it is opened. Later tests start the game on refused content to see which values it
 * falls back to, and load the shipped tables.
 */
#include <gtest/gtest.h>

#include "engine/BuildPaths.hpp"
#include "support/FixturesDir.hpp"
#include "TablesFixture.hpp"
#include "data/DesignCatalog.hpp"

namespace {

using dw::Json;

// Turns the outcome into text: the message of a ContentError, or an empty string when the content
// is accepted. An exception of another type is not caught, so it fails the calling test instead of
// passing for a refusal.
std::string LoadError(dw::Content& content, const std::vector<int>& counts) {
  try {
    DesignTables::Load(content, counts);
  } catch (const dw::ContentError& e) {
    return e.what();
  }
  return "";
}

TEST(DesignTableLoader, TestContentLoads) {
  dw::Content content(dwtest::FixturesDir() / "content");
  // The list holds the configured number of levels for each area, which must agree with the files:
  // three in area 0 and two in area 1.
  DesignTableSet set = DesignTables::Load(content, {3, 2});
  ASSERT_EQ(set.levels.areaData.size(), 2u);
  EXPECT_EQ(set.levels.areaData[0].levelData.size(), 3u);
  EXPECT_EQ(set.levels.areaData[1].levelData.size(), 2u);
  EXPECT_FLOAT_EQ(set.levels.ChefWalkSpeed, 12.5f);
  EXPECT_FLOAT_EQ(set.levels.CustomerSpawnDelayForExtraCustomer, 4.0f);
  ASSERT_EQ(set.levels.CustomerWalkSpeed.size(), 6u);
  // Index 5 is the last of the six customer looks, so a list cut short or shifted would show here.
  EXPECT_FLOAT_EQ(set.levels.CustomerWalkSpeed[5], 1.2f);

  // Positions count from zero, so this is the third sub-level of the second level in area 0.
  const SUB_LEVEL_DATA& row = set.levels.areaData[0].levelData[1].subLevelData[2];
  EXPECT_EQ(row.LevelTargetType, LEVEL_TARGET_TYPE::DISH);
  EXPECT_EQ(row.MaxLevelTarget, 112);
  EXPECT_TRUE(row.IsKeyAvailable);
  EXPECT_EQ(row.currentMachines,
            (std::vector<MACHINE_IDS>{MACHINE_IDS::COCONUT_MACHINE, MACHINE_IDS::POTATO_CHIP_FRYER,
                                      MACHINE_IDS::DUSTBIN}));
  ASSERT_EQ(row.currentCustomers.size(), 5u);
  EXPECT_EQ(row.currentCustomers[1].id, CUSTOMER_IDS::GIRL1);
  EXPECT_EQ(row.currentCustomers[1].locId, CUSTOMER_LOCATION_IDS::LOCATION_2);
  // The order of the list is compared as well, not just its members.
  EXPECT_EQ(row.currentCustomers[1].recipeList,
            (std::vector<RECEIPE_ID>{RECEIPE_ID::POTATO_CHIPS, RECEIPE_ID::POTATO_CHIPS_RED_SAUCE}));

  // Maxima the content sets override the creation values; the rest keep theirs.
  auto w = static_cast<size_t>(MACHINE_IDS::WAFFLE_FRYER);
  EXPECT_EQ(set.upgrades.machineMax[w], 3);
  EXPECT_EQ(set.upgrades.machineUnlock[w], 2);
  EXPECT_EQ(set.upgrades.foodUnlock[static_cast<size_t>(INGREDIENTS_IDS::Honey)], 2);
  EXPECT_EQ(set.upgrades.foodMax[static_cast<size_t>(INGREDIENTS_IDS::Honey)], 2);
  // A machine needs one row for each upgrade level including level 0, so six rows cover levels 0
  // to 5.
  EXPECT_EQ(set.upgrades.stoveRows[static_cast<size_t>(MACHINE_IDS::POTATO_CHIP_FRYER)].size(), 6u);
}

TEST(DesignTableLoader, IdsMayBeNumbersOrNames) {
  ContentCopy copy;
  copy.Edit("tables/levels/area0.json", [](Json& j) {
    auto& customer = j["levelData"][0]["subLevelData"][0]["currentCustomers"][0];
    // One list mixes both forms. The number 4 must be read as WAFFLE, as the comparison below
    // expects.
    customer["recipeList"] = Json::array({4, "WAFFLE_WITH_HONEY"});
    customer["id"] = "SENIOR_MAN";
  });
  dw::Content content(copy.root());
  DesignTableSet set = DesignTables::Load(content, {3, 2});
  const auto& customer = set.levels.areaData[0].levelData[0].subLevelData[0].currentCustomers[0];
  EXPECT_EQ(customer.recipeList,
            (std::vector<RECEIPE_ID>{RECEIPE_ID::WAFFLE, RECEIPE_ID::WAFFLE_WITH_HONEY}));
  EXPECT_EQ(customer.id, CUSTOMER_IDS::SENIOR_MAN);
}

// One way to break the content or its configuration, with the text the refusal must contain. When
// file is empty, edit is null and the fault lies in counts alone.
struct Breach {
  const char* name;
  const char* file;  // the file edited ("" when none)
  std::function<void(Json&)> edit;
  std::vector<int> counts;            // configured levels per area
  std::vector<std::string> expected;  // fragments of the message
};

// GoogleTest finds this overload by argument type and uses it to print a failing case. Without it
// the report would show the raw bytes of the struct.
void PrintTo(const Breach& b, std::ostream* os) { *os << b.name; }

// Returns a reference into the document, so an assignment through it changes the copy that is
// written back.
Json& SubRow(Json& area, int level, int sub) { return area["levelData"][level]["subLevelData"][sub]; }

class DesignTableBreach : public ::testing::TestWithParam<Breach> {};

// Each case gets its own ContentCopy, so one edit cannot leak into the next case. The edit runs
// first, then the content is opened and loaded with the counts of the case.
TEST_P(DesignTableBreach, IsRefusedNamingFileAndEntry) {
  const Breach& b = GetParam();
  ContentCopy copy;
  // An empty name means that no file is edited. The test also keeps the null edit from being
  // called.
  if (*b.file) copy.Edit(b.file, b.edit);
  dw::Content content(copy.root());
  std::string message = LoadError(content, b.counts);
  // Stops here when nothing was refused, so the fragment checks don't add a row of misleading
  // failures.
  ASSERT_FALSE(message.empty()) << b.name << ": the content was accepted";
  // All fragments must occur, but in any order and with any text between them, so the wording
  // around them may change freely.
  for (const auto& fragment : b.expected) EXPECT_NE(message.find(fragment), std::string::npos) << message;
}

const char* kArea0 = "tables/levels/area0.json";
const char* kUpgrades = "tables/upgrades.json";
const char* kRecipes = "tables/recipes.json";

// Each case breaks one rule and leaves the rest of the content valid, so the message can come only
// from that rule. Rows must reach the maximum level: with Oven_MAX_UPGRADE at 6 the Oven needs
// seven rows, for levels 0 to 6. Erasing row 5 of chipFryerData leaves five where six are needed.
// Counts are checked the same way: {5, 2} asks for five levels of area 0, which has three, and {3,
// 2, 20} asks for an area 2 that has none.
INSTANTIATE_TEST_SUITE_P(
    Invariants, DesignTableBreach,
    ::testing::Values(
        Breach{"two sub-levels",
               kArea0,
               [](Json& j) { j["levelData"][1]["subLevelData"].erase(2); },
               {3, 2},
               {"tables/levels/area0.json: levelData[1].subLevelData:", "holds 2 sub-level rows"}},
        Breach{"four sub-levels",
               kArea0,
               [](Json& j) { j["levelData"][0]["subLevelData"].push_back(SubRow(j, 0, 0)); },
               {3, 2},
               {"tables/levels/area0.json: levelData[0].subLevelData:", "holds 4"}},
        Breach{
            "four dishes",
            kArea0,
            [](Json& j) {
              // Repeating one valid dish keeps the ids correct, so the length of the list is the
              // only fault.
              SubRow(j, 2, 1)["currentCustomers"][3]["recipeList"] = {"WAFFLE", "WAFFLE", "WAFFLE", "WAFFLE"};
            },
            {3, 2},
            {"levelData[2].subLevelData[1].currentCustomers[3].recipeList:", "holds 4 dishes"}},
        Breach{
            "no dish",
            kArea0,
            [](Json& j) { SubRow(j, 0, 0)["currentVipCustomers"] = Json::parse(R"([{"recipeList": []}])"); },
            {3, 2},
            {"levelData[0].subLevelData[0].currentVipCustomers[0].recipeList:", "holds 0 dishes"}},
        Breach{"two combo values",
               kArea0,
               [](Json& j) {
                 // Both values are valid numbers, so it is their count that gets the row refused.
                 SubRow(j, 1, 0)["ComboValues"] = {5, 10};
               },
               {3, 2},
               {"levelData[1].subLevelData[0].ComboValues:", "holds 2 values"}},
        Breach{"no slot",
               kArea0,
               [](Json& j) { SubRow(j, 0, 2)["CustomerMaxSlotOpen"] = 0; },
               {3, 2},
               {"levelData[0].subLevelData[2].CustomerMaxSlotOpen:", "is 0"}},
        Breach{"five slots",
               kArea0,
               [](Json& j) { SubRow(j, 0, 2)["CustomerMaxSlotOpen"] = 5; },
               {3, 2},
               {"levelData[0].subLevelData[2].CustomerMaxSlotOpen:", "is 5"}},
        Breach{"target kind",
               kArea0,
               [](Json& j) { SubRow(j, 0, 1)["LevelTargetType"] = -1; },
               {3, 2},
               {"levelData[0].subLevelData[1].LevelTargetType:", "not a target type"}},
        Breach{"unknown dish",
               kArea0,
               [](Json& j) { SubRow(j, 0, 0)["currentCustomers"][0]["recipeList"] = {"WAFFLE_WITH_JAM"}; },
               {3, 2},
               {"levelData[0].subLevelData[0].currentCustomers[0].recipeList[0]:", "no recipe id is named"}},
        Breach{"dish without row",
               kArea0,
               [](Json& j) { SubRow(j, 1, 1)["currentCustomers"][0]["recipeList"] = {"C8_Eclair"}; },
               {3, 2},
               {"levelData[1].subLevelData[1].currentCustomers[0].recipeList[0]:", "C8_Eclair has no row"}},
        Breach{"misspelt member",
               kArea0,
               [](Json& j) { SubRow(j, 2, 0)["IsKeyAvailible"] = true; },
               {3, 2},
               {"levelData[2].subLevelData[0].IsKeyAvailible:", "unknown member"}},
        Breach{
            "too few levels",
            "",
            nullptr,
            {5, 2},
            {"tables/levels/area0.json: levelData:", "holds 3 levels", "configured with 5 levels in area 0"}},
        Breach{"area not in the table",
               "",
               nullptr,
               {3, 2, 20},
               {"tables/levels/area2.json: levelData:", "holds 0 levels"}},
        Breach{"stove rows short",
               kUpgrades,
               [](Json& j) { j["chipFryerData"].erase(5); },
               {3, 2},
               {"tables/upgrades.json: chipFryerData:", "holds 5 rows", "POTATO_CHIP_FRYER"}},
        Breach{"maximum above the rows",
               kUpgrades,
               [](Json& j) { j["Oven_MAX_UPGRADE"] = 6; },
               {3, 2},
               {"tables/upgrades.json: OvenMachineData:", "every upgrade level 0 to 6"}},
        Breach{"plain rows missing",
               kUpgrades,
               [](Json& j) { j.erase("DonutFryerData"); },
               {3, 2},
               {"tables/upgrades.json: DonutFryerData:", "holds 0 rows"}},
        Breach{"stove row shape",
               kUpgrades,
               [](Json& j) { j["chipFryerData"][0]["Quantity"] = 2; },
               {3, 2},
               {"tables/upgrades.json: chipFryerData[0].Quantity:", "unknown member"}},
        Breach{"negative maximum",
               kUpgrades,
               [](Json& j) { j["Potato_MAX_UPGRADE"] = -1; },
               {3, 2},
               {"tables/upgrades.json: Potato_MAX_UPGRADE:", "negative"}},
        Breach{"recommending a tray",
               kUpgrades,
               [](Json& j) { j["RecommendedList"][0]["MachinePriorityList"][0]["MachineId"] = "DUSTBIN"; },
               {3, 2},
               {"RecommendedList[0].MachinePriorityList[0].MachineId:", "DUSTBIN has no upgrades"}},
        Breach{"recommending a level beyond the maximum",
               kUpgrades,
               [](Json& j) { j["RecommendedList"][0]["DishPriorityList"][1]["UpgradeId"] = 3; },
               {3, 2},
               {"RecommendedList[0].DishPriorityList[1].UpgradeId:", "Honey can be bought up to level 2"}},
        Breach{"recipe prices short",
               kRecipes,
               [](Json& j) { j["receipedata"][4]["receipePrice"].erase(2); },
               {3, 2},
               {"tables/recipes.json: receipedata[4].receipePrice:", "holds 2 entries", "main food Waffle"}},
        Breach{"waiting times short",
               kRecipes,
               [](Json& j) { j["receipedata"][1]["receipeWaitingTimeData"].erase(2); },
               {3, 2},
               {"receipedata[1].receipeWaitingTimeData:", "holds 2 levels; area 0 has 3"}},
        Breach{
            "waiting time per sub-level",
            kRecipes,
            [](Json& j) { j["receipedata"][8]["receipeWaitingTimeData"][1]["receipeWaitingTime"].erase(0); },
            {3, 2},
            {"receipedata[8].receipeWaitingTimeData[1].receipeWaitingTime:", "one per sub-level"}},
        Breach{"recipe twice",
               kRecipes,
               [](Json& j) { j["receipedata"][3]["receipeId"] = "POTATO_CHIPS"; },
               {3, 2},
               {"receipedata[3].receipeId:", "POTATO_CHIPS has a row already"}},
        Breach{"recipe id out of range",
               kRecipes,
               [](Json& j) { j["receipedata"][0]["receipeId"] = 142; },
               {3, 2},
               {"receipedata[0].receipeId:", "142 is not a recipe id"}},
        Breach{"food prices short",
               "tables/ingredients.json",
               [](Json& j) { j["ingdata"][5]["UpgradePrice"] = {0}; },
               {3, 2},
               {"tables/ingredients.json: ingdata[5].UpgradePrice:", "Honey has upgrade levels 0 to 2"}},
        Breach{"walk speeds",
               "tables/levels.json",
               [](Json& j) { j["CustomerWalkSpeed"] = {1.0}; },
               {3, 2},
               {"tables/levels.json: CustomerWalkSpeed:", "one per customer look"}},
        Breach{"wrong kind of value",
               kArea0,
               [](Json& j) { SubRow(j, 0, 0)["DontBurn"] = "yes"; },
               {3, 2},
               {"levelData[0].subLevelData[0].DontBurn:", "expected true or false"}}),
    [](const ::testing::TestParamInfo<Breach>& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "two
      // sub-levels" becomes "two_sub_levels". Names must also stay distinct after this change, or
      // the suite fails to register.
      std::string n = info.param.name;
      // Takes each character by reference, so the name is changed in place. The cast matters
      // because isalnum is undefined for negative values, which a plain char can hold.
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// An empty list of counts configures no areas, so the missing file is the only thing left to
// complain about.
TEST(DesignTableLoader, MissingFileIsNamed) {
  ContentCopy copy;
  copy.Remove("tables/upgrades.json");
  dw::Content content(copy.root());
  EXPECT_NE(LoadError(content, {}).find("tables/upgrades.json: file not found"), std::string::npos);
}

TEST(DesignTableLoader, AreaFilesAreNumberedWithoutGaps) {
  ContentCopy copy;
  // Leaves area0.json and area3.json. The loader must report the gap at area 1 instead of stopping
  // quietly after area 0, which would drop a whole area from the game.
  std::filesystem::rename(copy.root() / "tables/levels/area1.json", copy.root() / "tables/levels/area3.json");
  dw::Content content(copy.root());
  std::string message = LoadError(content, {});
  EXPECT_NE(message.find("tables/levels/area1.json"), std::string::npos) << message;
  EXPECT_NE(message.find("without gaps"), std::string::npos) << message;

  // The gap from the first half is still there, but the message must now name the file that has no
  // area number. A file with a mistyped name would otherwise be left out unnoticed.
  copy.Write("tables/levels/cafe.json", "{}");
  dw::Content again(copy.root());
  message = LoadError(again, {});
  EXPECT_NE(message.find("tables/levels/cafe.json"), std::string::npos) << message;
}

TEST(DesignTableLoader, BrokenJsonIsNamed) {
  ContentCopy copy;
  // The array is never closed, so this fails in the parser, before any rule about levels can be
  // applied.
  copy.Write("tables/levels/area1.json", "{\"levelData\": [");
  dw::Content content(copy.root());
  EXPECT_NE(LoadError(content, {}).find("tables/levels/area1.json: not valid JSON"), std::string::npos);
}

// The running game refuses bad content once, loudly, and keeps empty tables
// that answer every look-up with its "no row" value.
class RefusedContent : public TablesFixture {
 protected:
  // Replaces the base SetUp instead of calling it, because the engine must start on the edited
  // copy. The edit has to come before StartEngine.
  void SetUp() override {
    copy_.Edit("tables/levels/area0.json", [](Json& j) { SubRow(j, 1, 1)["ComboValues"] = {1}; });
    StartEngine(copy_.root());
  }
  // A member and not a local, so the copied files outlive SetUp and are there for the whole test
  // body.
  ContentCopy copy_;
};

TEST_F(RefusedContent, LogsTheFaultAndKeepsCreationValues) {
  // One faulty row in area 0 empties everything, including area 1 and the recipes, so the game
  // never runs on a half-loaded set.
  EXPECT_TRUE(levels().areaData.empty());
  EXPECT_TRUE(recipes().receipedata.empty());
  EXPECT_TRUE(DesignTables::CurrentRefused());
  EXPECT_EQ(log().Count(
                "Design tables refused: tables/levels/area0.json: levelData[1].subLevelData[1].ComboValues"),
            1u)
      << log().Dump();
  // The content asks for 12.5 and 4.0, so 10.0 and 3.0 prove that nothing from the refused files
  // was taken over.
  EXPECT_FLOAT_EQ(levels().ChefWalkSpeed, 10.0f);
  EXPECT_FLOAT_EQ(levels().CustomerSpawnDelayForExtraCustomer, 3.0f);
  EXPECT_EQ(upgrades().GetMachineMaxUpgradeLevel(MACHINE_IDS::COCONUT_MACHINE), 5);
  // The list is empty but the pointer is still valid, so callers may dereference it without
  // content.
  EXPECT_EQ(upgrades().GetUpgradeList(MACHINE_IDS::COCONUT_MACHINE)->size(), 0u);
  // These two take no position and read the current level. With no rows they answer 0 and NONE.
  EXPECT_EQ(levels().MaxLevelTarget(), 0);
  EXPECT_EQ(levels().LevelTargetType(), LEVEL_TARGET_TYPE::NONE);
}

}  // namespace

namespace {

// Every design table the game ships loads and keeps the rules.
TEST(ShippedDesignTables, Load) {
  // Reads the content built for the game instead of the small test content, so a mistake in a
  // shipped table fails here before the game meets it.
  dw::Content content(dw::BuiltContentDir());
  // With no counts given, the tables are held to their own rules and not compared with a
  // configuration.
  EXPECT_NO_THROW(DesignTables::Load(content, {}));
}

}  // namespace
