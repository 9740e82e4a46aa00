/*
 * Checks that each food, machine and decorative id reads and writes its own stored field in the
 * record of its area, and nothing else. Tables pair ids with an area and a field name; a test
 * starts from a copy of the new game, selects the area, calls the game data and asks Changed()
 * which area fields now differ. Ids without a field and areas without a record go through the same
 * calls and must leave every such field alone. Further tests cover the level limits of the upgrade
 * table, restored purchases, unlock effects and which calls write the save file.
 */
#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "GameDataFixture.hpp"
#include "core/Constant.hpp"

namespace gdtest {
namespace {

// One id and the stored field it must reach, by the field's name in the save.
struct FieldRow {
  // Cast to the food or the machine enumeration by the test that reads the row; the number alone
  // doesn't tell which, as both enumerations start at 0.
  int id;
  // Index into the list of area records, 0 to 7, and also the area the test selects before it
  // calls with the id.
  int area;
  const char* field;
};

// The ids run from 0 to 86 without a gap, area by area, so a new food needs a row here and a new
// count in the test that walks the table.
const FieldRow kFoods[] = {
    {0, 0, "CoconutWaterUpgradeLevel"}, {1, 0, "PotatoUpgradeLevel"}, {2, 0, "RedSauceUpgradeLevel"},
    {3, 0, "GreenChatiniUpgradeLevel"}, {4, 0, "WaffleUpgradeLevel"}, {5, 0, "HoneyUpgradeLevel"},
    {6, 0, "BerriesUpgradeLevel"},
    {7, 1, "HotChocolateUpgradeLevel"}, {8, 1, "VegPizzaoUpgradeLevel"}, {9, 1, "GarlicBreadUpgradeLevel"},
    {10, 1, "SaladUpgradeLevel"}, {11, 1, "ChickenPizzaUpgradeLevel"}, {12, 1, "VanillaUpgradeLevel"},
    {13, 1, "PistaUpgradeLevel"}, {14, 1, "BlackCurrentUpgradeLevel"}, {15, 1, "DonutUpgradeLevel"},
    {16, 2, "SodaUpgradeLevel"}, {17, 2, "FishUpgradeLevel"}, {18, 2, "LobsterUpgradeLevel"},
    {19, 2, "BreadHamUpgradeLevel"}, {20, 2, "CheeseUpgradeLevel"}, {21, 2, "CustardUpgradeLevel"},
    {22, 2, "ClampSoupUpgradeLevel"}, {23, 2, "PineAppleUpgradeLevel"}, {24, 2, "OnionUpgradeLevel"},
    {25, 2, "GreenMayoUpgradeLevel"}, {26, 2, "WhiteMayoUpgradeLevel"},
    {27, 3, "R3_SamosaUpgradeLevel"}, {28, 3, "R3_WadaUpgradeLevel"}, {29, 3, "R3_RedSauceUpgradeLevel"},
    {30, 3, "R3_PavUpgradeLevel"}, {31, 3, "R3_OnionUpgradeLevel"}, {32, 3, "R3_GreenchatiniUpgradeLevel"},
    {33, 3, "R3_SambharUpgradeLevel"}, {34, 3, "R3_JuiceUpgradeLevel"}, {35, 3, "R3_BhajiUpgradeLevel"},
    {36, 4, "C5_MelonSodaUpgradeLevel"}, {37, 4, "C5_SpongecakeUpgradeLevel"}, {38, 4, "C5_SushiUpgradeLevel"},
    {39, 4, "C5_TentsuyuSauceUpgradeLevel"}, {40, 4, "C5_WhiteRadishUpgradeLevel"}, {41, 4, "C5_FishUpgradeLevel"},
    {42, 4, "C5_RamenNoodlesUpgradeLevel"}, {43, 4, "C5_ChineseCabbageUpgradeLevel"},
    {44, 4, "C5_BoiledEggsUpgradeLevel"}, {45, 4, "C5_YakitoriUpgradeLevel"}, {46, 4, "C5_CoffeeJellyUpgradeLevel"},
    {47, 4, "C5_WhippedCreamUpgradeLevel"}, {48, 4, "C5_MintLeavesUpgradeLevel"},
    {49, 5, "C6_BeerUpgradeLevel"}, {50, 5, "C6_BurgerUpgradeLevel"}, {51, 5, "C6_HotDogUpgradeLevel"},
    {52, 5, "C6_FriedChickenUpgradeLevel"}, {53, 5, "C6_FriesUpgradeLevel"}, {54, 5, "C6_CokeUpgradeLevel"},
    {55, 5, "C6_PestryMangoUpgradeLevel"}, {56, 5, "C6_PestryChocolateUpgradeLevel"},
    {57, 5, "C6_PestryStrawberryUpgradeLevel"}, {58, 5, "C6_IceCreamMangoUpgradeLevel"},
    {59, 5, "C6_IceCreamChocolateUpgradeLevel"}, {60, 5, "C6_IceCreamStrawberryUpgradeLevel"},
    {61, 6, "C7_TacoUpgradeLevel"}, {62, 6, "C7_VegUpgradeLevel"}, {63, 6, "C7_ChickenUpgradeLevel"},
    {64, 6, "C7_SaladUpgradeLevel"}, {65, 6, "C7_ChurosUpgradeLevel"}, {66, 6, "C7_CaramelUpgradeLevel"},
    {67, 6, "C7_ChocolateUpgradeLevel"}, {68, 6, "C7_NachosUpgradeLevel"}, {69, 6, "C7_SalasaUpgradeLevel"},
    {70, 6, "C7_MayoUpgradeLevel"}, {71, 6, "C7_QuesadillaUpgradeLevel"}, {72, 6, "C7_CocktailUpgradeLevel"},
    {73, 6, "C7_CherryUpgradeLevel"},
    {74, 7, "C8_SherryUpgradeLevel"}, {75, 7, "C8_DuckUpgradeLevel"}, {76, 7, "C8_PotatoUpgradeLevel"},
    {77, 7, "C8_SaladUpgradeLevel"}, {78, 7, "C8_RatatouilleUpgradeLevel"}, {79, 7, "C8_RiceUpgradeLevel"},
    {80, 7, "C8_PastaUpgradeLevel"}, {81, 7, "C8_BlueberryUpgradeLevel"}, {82, 7, "C8_StrawberryUpgradeLevel"},
    {83, 7, "C8_ChocolateUpgradeLevel"}, {84, 7, "C8_CremeBruleeUpgradeLevel"}, {85, 7, "C8_EclairUpgradeLevel"},
    {86, 7, "C8_CroissantUpgradeLevel"},
};

// The ids have gaps, and the machine test walks those gaps too, expecting no level there. No id
// appears both here and in kPurchasables: a machine kind has either a level or a purchase flag.
const FieldRow kMachines[] = {
    {0, 0, "CoconutMachineUpgradeLevel"}, {1, 0, "PotatoChipFryerUpgradeLevel"}, {2, 0, "WaffleMachineUpgradeLevel"},
    {13, 1, "HotChocolateMachineUpgradeLevel"}, {14, 1, "OvenMachineUpgradeLevel"}, {15, 1, "DonutFryerUpgradeLevel"},
    {25, 2, "SodaFreezerUpgradeLevel"}, {26, 2, "CustardBowlUpgradeLevel"}, {27, 2, "ClampSoupBowlUpgradeLevel"},
    {28, 2, "GrillMachineUpgradeLevel"}, {29, 2, "HamMakerUpgradeLevel"},
    {40, 3, "R3_JuiceMakerUpgradeLevel"}, {41, 3, "R3_DeefFryerUpgradeLevel"},
    {43, 3, "R3_SamosaAssemblerUpgradeLevel"}, {45, 3, "R3_WadaAssemblerUpgradeLevel"},
    {48, 3, "R3_PavBhajiMachineUpgradeLevel"}, {50, 3, "R3_IdliMakerUpgradeLevel"},
    {55, 4, "C5_MelonSodaMachineUpgradeLevel"}, {56, 4, "C5_OvenUpgradeLevel"}, {57, 4, "C5_SushiMachineUpgradeLevel"},
    {58, 4, "C5_FishFryerUpgradeLevel"}, {62, 4, "C5_GrileUpgradeLevel"}, {63, 4, "C5_NoodleFryerUpgradeLevel"},
    {67, 4, "C5_RefrigeratorUpgradeLevel"},
    {73, 5, "C6_BeerMachineUpgradeLevel"}, {74, 5, "C6_BurgerMachineUpgradeLevel"},
    {75, 5, "C6_HotDogMachineUpgradeLevel"}, {76, 5, "C6_FriedChickenMachineUpgradeLevel"},
    {85, 6, "C7_CocktailMachineUpgradeLevel"}, {88, 6, "C7_TacoMachineUpgradeLevel"},
    {91, 6, "C7_ChurosMachineUpgradeLevel"},
    {101, 7, "C8_WineMachineUpgradeLevel"}, {102, 7, "C8_DuckFryerMachineUpgradeLevel"},
    {105, 7, "C8_OvenMachineUpgradeLevel"},
};

// These fields are flags, not levels. Ids 11 and 12 of area 0, for example, lie between the
// upgradable 2 and 13 of the table above.
const FieldRow kPurchasables[] = {
    {11, 0, "SuperPotatoChipFryerPurchased"}, {12, 0, "C1ExtraStoragePurchased"},
    {23, 1, "SuperOvenPurchased"},            {24, 1, "C2ExtraStoragePurchased"},
    {38, 2, "SuperGrillPurchased"},           {39, 2, "C3ExtraStoragePurchased"},
    {53, 3, "SuperDeepFryerPurchased"},       {54, 3, "R3ExtraStoragePurchased"},
    {70, 4, "SuperFishFryerPurchased"},       {71, 4, "SuperNoodleFryerPurchased"},
    {72, 4, "C5ExtraStoragePurchased"},       {81, 5, "C6ExtraStoragePurchased"},
    {82, 5, "SuperBurgerPurchased"},          {83, 5, "SuperHotDogPurchased"},
    {84, 5, "SuperFriedChickenPurchased"},    {98, 6, "C7ExtraStoragePurchased"},
    {99, 6, "SuperTacoPurchased"},            {100, 6, "SuperChurosPurchased"},
    {110, 7, "C8ExtraStoragePurchased"},      {111, 7, "SuperDuckFryerPurchased"},
};

// The decorative's name part of its two fields ("Is" + name + "Purchased" for the named ones).
struct DecorRow {
  int id;
  int area;
  // Holds the whole field name, such as "IsBallPurchased" or "C1Dec8Purchased", ready to be
  // compared with a key of the record.
  std::string purchased;
  std::string popUp;
};

// Builds the rows by rule instead of listing 126 field names. The ids aren't in order of area: the
// first two areas have extra decoratives at 42 to 48, so the rows come out unsorted and the test
// collects the ids in a set to check that they are complete.
std::vector<DecorRow> Decoratives() {
  std::vector<DecorRow> rows;
  auto named = [&](int id, int area, const std::string& name) {
    rows.push_back({id, area, "Is" + name + "Purchased", "Is" + name + "UnlockPopUpShown"});
  };
  // These fields have no "Is" in front, so the prefix is the start of the field name as it stands.
  auto numbered = [&](int id, int area, const std::string& prefix) {
    rows.push_back({id, area, prefix + "Purchased", prefix + "UnlockPopUpShown"});
  };
  // The position in the array is the id, so the order of the names matters: "Ball" at 3 belongs to
  // id 3. The arrays of the next two areas work the same way from 7 and from 14.
  const char* area0[] = {"SurfBoard", "SandCastle", "MotorBoat", "Ball", "FishingRod", "Bush", "TableAndChair"};
  for (int i = 0; i < 7; ++i) named(i, 0, area0[i]);
  // Numbering goes on after the seven named ones: id 42 is "C1Dec8" and id 44 is "C1Dec10".
  for (int i = 0; i < 3; ++i) numbered(42 + i, 0, "C1Dec" + std::to_string(8 + i));
  const char* area1[] = {"Bench", "Lamp", "Nameboard", "StreetLamp", "C2TableChair", "Flag", "Baner"};
  for (int i = 0; i < 7; ++i) named(7 + i, 1, area1[i]);
  for (int i = 0; i < 4; ++i) numbered(45 + i, 1, "C2Dec" + std::to_string(8 + i));
  const char* area2[] = {"Umbrella", "SwimmingTube", "RecipeBoard", "Hammock", "Boat", "MoneyPlant", "ShipWheel"};
  for (int i = 0; i < 7; ++i) named(14 + i, 2, area2[i]);
  // First id and area of each block of seven. The step from 35 to 49 leaves out 42 to 48, which
  // the first two areas use. The name counts areas from 1, so {49, 6} starts with "C7Dec1" for id
  // 49 and ends with "C7Dec7" for id 55.
  const std::pair<int, int> numberedAreas[] = {{21, 3}, {28, 4}, {35, 5}, {49, 6}, {56, 7}};
  for (auto [first, area] : numberedAreas)
    for (int i = 0; i < 7; ++i) numbered(first + i, area, "C" + std::to_string(area + 1) + "Dec" + std::to_string(i + 1));
  return rows;
}

class UpgradesTest : public GameDataFixture {
 protected:
  void SetUp() override {
    GameDataFixture::SetUp();
    g = StartGame();
    // Taken before a test changes anything, as Changed() measures against this copy and NewGame()
    // puts it back.
    fresh = g->gameData;
    // Drops what starting the game may have written, so a test that compares the whole journal
    // sees the entries of its own calls.
    journal.clear();
  }

  // Every stored field of every area record that differs from the new game,
  // as "area:field" (the common part of a record is left out).
  std::set<std::string> Changed() const {
    std::set<std::string> out;
    for (size_t a = 0; a < g->gameData.areas.size(); ++a) {
      const dw::Json now = g->gameData.areas[a].getJsonObject();
      const dw::Json was = fresh.areas[a].getJsonObject();
      // The comparison goes by the keys of the current record and at() expects the same key in the
      // old one, so both records must have the same fields. With CoconutWaterUpgradeLevel raised
      // in area 0, the result is the one entry "0:CoconutWaterUpgradeLevel".
      for (auto it = now.begin(); it != now.end(); ++it)
        if (it.key() != "AreaLevelData" && was.at(it.key()) != it.value())
          out.insert(std::to_string(a) + ":" + it.key());
    }
    return out;
  }
  // Has to build the same text as Changed(), as the expected sets are compared with its result
  // string by string.
  static std::string At(int area, const std::string& field) { return std::to_string(area) + ":" + field; }
  // Puts back the record alone; the journal, the log and the static screen state keep their
  // values. CurrentArea is part of the record, so a test selects its area after this call.
  void NewGame() { g->gameData = fresh; }

  GameData* g = nullptr;
  GAME_DATA fresh;
};

// Takes each food through its own area, then through a different one.
TEST_F(UpgradesTest, EveryFoodReachesItsOwnField) {
  // Stops the test when a row is lost or added, since the loop alone would pass with a shorter
  // table.
  ASSERT_EQ(std::size(kFoods), 87u);
  for (const FieldRow& row : kFoods) {
    SCOPED_TRACE(row.field);
    const INGREDIENTS_IDS id = static_cast<INGREDIENTS_IDS>(row.id);
    NewGame();
    SetArea(row.area);
    g->upgradeIngredientUpgradeLevel(id);
    // The second call tells counting up from merely setting a 1. It also means that the test's
    // upgrade table has to allow level 2 for every food.
    g->upgradeIngredientUpgradeLevel(id);
    EXPECT_EQ(Changed(), std::set<std::string>{At(row.area, row.field)});
    // Changed() shows which field moved but not its value, so the stored level is read here by
    // name, apart from the getter that follows.
    EXPECT_EQ(g->gameData.areas[static_cast<size_t>(row.area)].getJsonObject()[row.field], 2);
    EXPECT_EQ(g->GetIngredientUpgradeLevel(id), 2);
    // The area argument reads that area's record whatever the current area.
    SetArea((row.area + 3) % 8);
    EXPECT_EQ(g->GetIngredientUpgradeLevel(id, row.area), 2);
    // Another area's record has no field for the food: nothing is read or changed.
    EXPECT_EQ(g->GetIngredientUpgradeLevel(id), 0);
    // The current area is still the foreign one, so this upgrade must find no field. The set below
    // is the same as before the call.
    g->upgradeIngredientUpgradeLevel(id);
    EXPECT_EQ(Changed(), std::set<std::string>{At(row.area, row.field)});
  }
}

TEST_F(UpgradesTest, EveryUpgradableMachineReachesItsOwnField) {
  ASSERT_EQ(std::size(kMachines), 34u);
  // Collects the ids of the table so that the second loop can skip them and try the rest.
  std::set<int> upgradable;
  for (const FieldRow& row : kMachines) {
    SCOPED_TRACE(row.field);
    upgradable.insert(row.id);
    const MACHINE_IDS id = static_cast<MACHINE_IDS>(row.id);
    NewGame();
    SetArea(row.area);
    g->UpgradeMachineUpgradeLevel(id);
    EXPECT_EQ(Changed(), std::set<std::string>{At(row.area, row.field)});
    EXPECT_EQ(g->GetMachineUpgradeLevel(id), 1);
    // Wraps around at the end: a machine of area 7 is looked up in area 0. The machine getter
    // takes no area argument, so selecting another area is the way to ask a foreign record.
    SetArea((row.area + 1) % 8);
    EXPECT_EQ(g->GetMachineUpgradeLevel(id), 0);
  }
  // Every other kind has no upgrade level, in any area.
  for (int id = -1; id <= 128; ++id) {
    if (upgradable.count(id)) continue;
    NewGame();
    // Goes through all eight areas before the check below, so a field touched in one of them stays
    // visible in Changed().
    for (int area = 0; area < 8; ++area) {
      SetArea(area);
      g->UpgradeMachineUpgradeLevel(static_cast<MACHINE_IDS>(id));
      EXPECT_EQ(g->GetMachineUpgradeLevel(static_cast<MACHINE_IDS>(id)), 0) << id;
    }
    EXPECT_TRUE(Changed().empty()) << id;
  }
}

TEST_F(UpgradesTest, EveryPurchasableMachineReachesItsOwnFlag) {
  ASSERT_EQ(std::size(kPurchasables), 20u);
  std::set<int> purchasable;
  for (const FieldRow& row : kPurchasables) {
    SCOPED_TRACE(row.field);
    purchasable.insert(row.id);
    const MACHINE_IDS id = static_cast<MACHINE_IDS>(row.id);
    NewGame();
    SetArea(row.area);
    // Shows that the flag starts out false, so the true after the purchase can come from nothing
    // but the call.
    EXPECT_FALSE(g->IsMachinePurChased(id));
    g->PurChaseMachine(id);
    EXPECT_TRUE(g->IsMachinePurChased(id));
    EXPECT_EQ(Changed(), std::set<std::string>{At(row.area, row.field)});
    SetArea((row.area + 1) % 8);
    EXPECT_FALSE(g->IsMachinePurChased(id));
  }
  // Upgradable machines such as 0 or 13 are among the ids tried here: buying one must set no flag
  // and must not raise its level either, as Changed() covers both kinds of field.
  for (int id = -1; id <= 128; ++id) {
    if (purchasable.count(id)) continue;
    NewGame();
    for (int area = 0; area < 8; ++area) {
      SetArea(area);
      g->PurChaseMachine(static_cast<MACHINE_IDS>(id));
      EXPECT_FALSE(g->IsMachinePurChased(static_cast<MACHINE_IDS>(id))) << id;
    }
    EXPECT_TRUE(Changed().empty()) << id;
  }
}

TEST_F(UpgradesTest, EveryDecorativeReachesItsOwnTwoFlags) {
  const std::vector<DecorRow> rows = Decoratives();
  ASSERT_EQ(rows.size(), 63u);
  std::set<int> ids;
  for (const DecorRow& row : rows) {
    SCOPED_TRACE(row.purchased);
    ids.insert(row.id);
    const DecorativeId id = static_cast<DecorativeId>(row.id);
    NewGame();
    SetArea(row.area);
    g->PurChaseDecorative(id);
    EXPECT_TRUE(g->IsDecorativePurChased(id));
    // Buying and showing the pop-up are separate flags, so the second has to stay false until its
    // own setter runs.
    EXPECT_FALSE(g->IsDecorativeUnlockPopUpShown(id));
    EXPECT_EQ(Changed(), std::set<std::string>{At(row.area, row.purchased)});
    g->SetDecorativeUnlockPopUpShown(id);
    EXPECT_TRUE(g->IsDecorativeUnlockPopUpShown(id));
    // The outer parentheses are needed: the preprocessor would take the comma between the two
    // braced entries as the start of another macro argument.
    EXPECT_EQ(Changed(), (std::set<std::string>{At(row.area, row.purchased), At(row.area, row.popUp)}));
    SetArea((row.area + 1) % 8);
    EXPECT_FALSE(g->IsDecorativePurChased(id));
    EXPECT_FALSE(g->IsDecorativeUnlockPopUpShown(id));
  }
  // 63 different ids with 0 as the lowest and 62 as the highest leave no room for a gap or a
  // duplicate.
  EXPECT_EQ(ids.size(), 63u);
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), 62);
}

TEST_F(UpgradesTest, AnUpgradeStopsAtTheTablesHighestLevel) {
  UpgradeDeseigner& table = *Singleton<UpgradeDeseigner>::Instance();
  const INGREDIENTS_IDS coconut = INGREDIENTS_IDS::Coconut;
  const MACHINE_IDS fryer = MACHINE_IDS::POTATO_CHIP_FRYER;
  // The counts of calls below are chosen for these two limits, so a table with other limits stops
  // the test here instead of failing later with confusing numbers.
  ASSERT_EQ(table.GetIngredientMaxUpgradeLevel(coconut), 2);
  ASSERT_EQ(table.GetMachineMaxUpgradeLevel(fryer), 5);
  // Two calls more than the limit: the level goes 1, 2 and then stays at 2.
  for (int i = 0; i < 4; ++i) g->upgradeIngredientUpgradeLevel(coconut);
  EXPECT_EQ(g->GetIngredientUpgradeLevel(coconut), 2);
  EXPECT_TRUE(g->IsIngredientMaxUpgraded(coconut));
  // Four of five levels, so one step is left and the machine must not count as fully upgraded yet.
  // The next four calls add that step and three without effect.
  for (int i = 0; i < 4; ++i) g->UpgradeMachineUpgradeLevel(fryer);
  EXPECT_FALSE(g->IsMachineMaxUpgraded(fryer));
  for (int i = 0; i < 4; ++i) g->UpgradeMachineUpgradeLevel(fryer);
  EXPECT_EQ(g->GetMachineUpgradeLevel(fryer), 5);
  EXPECT_TRUE(g->IsMachineMaxUpgraded(fryer));
  EXPECT_EQ(Changed(), (std::set<std::string>{At(0, "CoconutWaterUpgradeLevel"), At(0, "PotatoChipFryerUpgradeLevel")}));
}

TEST_F(UpgradesTest, ALevelPastTheTableIsUsedAsTheHighestAndKeptInTheSave) {
  // A reference into the stored record, so the levels below are set directly and pass by the limit
  // that the upgrade calls keep.
  BROTHMERE1_DATA& area0 = *g->gameData.areas[0].As<BROTHMERE1_DATA>();
  area0.CoconutMachineUpgradeLevel = 9;  // the test table's highest is below
  area0.CoconutWaterUpgradeLevel = 6;
  const int machineMax = Singleton<UpgradeDeseigner>::Instance()->GetMachineMaxUpgradeLevel(MACHINE_IDS::COCONUT_MACHINE);
  ASSERT_LT(machineMax, 9);
  EXPECT_EQ(g->GetMachineUpgradeLevel(MACHINE_IDS::COCONUT_MACHINE), machineMax);
  EXPECT_EQ(g->GetIngredientUpgradeLevel(INGREDIENTS_IDS::Coconut, 0), 2);
  EXPECT_TRUE(g->IsMachineMaxUpgraded(MACHINE_IDS::COCONUT_MACHINE));
  EXPECT_TRUE(g->IsIngredientMaxUpgraded(INGREDIENTS_IDS::Coconut));
  // An upgrade from above the limit must neither raise the stored level nor pull it down to the
  // limit; the saved 9 and 6 at the end show both.
  g->UpgradeMachineUpgradeLevel(MACHINE_IDS::COCONUT_MACHINE);
  g->upgradeIngredientUpgradeLevel(INGREDIENTS_IDS::Coconut);
  EXPECT_EQ(g->GetMachineUpgradeLevel(MACHINE_IDS::COCONUT_MACHINE), machineMax);
  // The level is read more than once in this test, yet one message is expected, so repeated reads
  // don't fill the log.
  EXPECT_EQ(log().Count("Upgrade level 9 of machine COCONUT_MACHINE is past the upgrade table's highest level"), 1u)
      << log().Dump();
  EXPECT_EQ(log().Count("Upgrade level 6 of food Coconut is past the upgrade table's highest level 2"), 1u);
  // The stored values stay for a longer table.
  const dw::Json saved = g->gameData.getJsonObject()["areas"][0];
  EXPECT_EQ(saved["CoconutMachineUpgradeLevel"], 9);
  EXPECT_EQ(saved["CoconutWaterUpgradeLevel"], 6);
}

TEST_F(UpgradesTest, IdsWithoutAFieldCountAsFullyUpgraded) {
  EXPECT_TRUE(g->IsIngredientMaxUpgraded(INGREDIENTS_IDS::None));
  // 87 is one past the last food id of kFoods.
  EXPECT_TRUE(g->IsIngredientMaxUpgraded(static_cast<INGREDIENTS_IDS>(87)));
  EXPECT_TRUE(g->IsMachineMaxUpgraded(MACHINE_IDS::DUSTBIN));
  // The machine is asked for while area 5 is current, so its missing level isn't due to a wrong
  // area.
  SetArea(5);
  EXPECT_TRUE(g->IsMachineMaxUpgraded(MACHINE_IDS::C6_PESTRY_MACHINE));
  // Level 0 and "fully upgraded" hold together for such an id: there is nothing stored and nothing
  // left to raise.
  EXPECT_EQ(g->GetMachineUpgradeLevel(MACHINE_IDS::C6_PESTRY_MACHINE), 0);
  EXPECT_EQ(g->GetIngredientUpgradeLevel(INGREDIENTS_IDS::None, 0), 0);
}

TEST_F(UpgradesTest, TheTwoEnumerationsOverlapWithoutMixing) {
  SetArea(1);
  // 15 is a row in both kFoods and kMachines, each time in area 1, so a mix-up of the two would
  // hit a field that exists and would show in the set.
  g->upgradeIngredientUpgradeLevel(static_cast<INGREDIENTS_IDS>(15));
  EXPECT_EQ(Changed(), std::set<std::string>{At(1, "DonutUpgradeLevel")});
  g->UpgradeMachineUpgradeLevel(static_cast<MACHINE_IDS>(15));
  EXPECT_EQ(Changed(), (std::set<std::string>{At(1, "DonutUpgradeLevel"), At(1, "DonutFryerUpgradeLevel")}));
}

TEST_F(UpgradesTest, ARestoreGrantsOnlyTheMachinesOfTheFirstFiveAreas) {
  // The ids of kPurchasables with areas 0 to 4. The other nine rows, such as 81 of area 5, must
  // stay unowned after the same call.
  const std::set<int> restorable = {11, 12, 23, 24, 38, 39, 53, 54, 70, 71, 72};
  for (const FieldRow& row : kPurchasables) {
    SCOPED_TRACE(row.field);
    NewGame();
    SetArea(row.area);
    g->RestorePurchase(static_cast<MACHINE_IDS>(row.id));
    EXPECT_EQ(g->IsMachinePurChased(static_cast<MACHINE_IDS>(row.id)), restorable.count(row.id) == 1);
  }
}

TEST_F(UpgradesTest, ARestorePlaysTheEffectOfTheMachineTheUpgradesScreenShows) {
  Double<UpgradeScreen>("Upgrades");
  const MACHINE_IDS shelf = static_cast<MACHINE_IDS>(12);
  Constant::CurrentState(Constant::UPGRADE_SCREEN);
  // Selects a different machine than the one restored. The purchase itself goes through; what must
  // be missing is the effect.
  Constant::CurrentSelectedMachine[0] = static_cast<MACHINE_IDS>(11);
  g->RestorePurchase(shelf);
  EXPECT_TRUE(g->IsMachinePurChased(shelf));
  EXPECT_TRUE(journal.empty()) << "another machine is shown";

  NewGame();
  // Static state that NewGame() doesn't reset, so this selection also holds for the third case
  // below.
  Constant::CurrentSelectedMachine[0] = shelf;
  Constant::CurrentState(Constant::MAP_SCREEN);
  g->RestorePurchase(shelf);
  EXPECT_TRUE(journal.empty()) << "the upgrades screen is not open";

  NewGame();
  Constant::CurrentState(Constant::INGAME_UPGRADE_SCREEN);
  g->RestorePurchase(shelf);
  EXPECT_EQ(journal, Journal{"UpgradeEffect"});
  // The journal isn't cleared in between, so a second effect would appear as a second entry.
  g->RestorePurchase(shelf);
  EXPECT_EQ(journal, Journal{"UpgradeEffect"}) << "already owned";
}

TEST_F(UpgradesTest, BuyingADecorativeReportsItEvenWithoutAFlag) {
  g->PurChaseDecorative(DecorativeId::Ball);
  // The report is made for an id without a field too, while the changed fields at the end name the
  // ball alone.
  g->PurChaseDecorative(DecorativeId::None);
  EXPECT_EQ(journal, (Journal{"DecorationUsed " + StringConstant::Ball, "DecorationUsed " +
                                                                            StringConstant::getDecorativeTittle(DecorativeId::None)}));
  EXPECT_EQ(Changed(), std::set<std::string>{At(0, "IsBallPurchased")});
}

TEST_F(UpgradesTest, OnlyTheUnlockPopUpSaves) {
  // The file may exist from starting the game. With it gone, its return proves that a call has
  // saved.
  std::filesystem::remove(SavePath());
  g->PurChaseDecorative(DecorativeId::C1_DEC8);
  g->PurChaseMachine(static_cast<MACHINE_IDS>(11));
  g->upgradeIngredientUpgradeLevel(static_cast<INGREDIENTS_IDS>(0));
  g->setAreaUnlockEffectShown(3);
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  g->SetDecorativeUnlockPopUpShown(DecorativeId::C1_DEC8);
  ASSERT_TRUE(std::filesystem::exists(SavePath()));
  EXPECT_TRUE(ReadSave(SavePath())["areas"][0]["C1Dec8UnlockPopUpShown"].get<bool>());
  // Removed once more, otherwise the file of the previous save would satisfy the check after the
  // next call.
  std::filesystem::remove(SavePath());
  g->SetDecorativeUnlockPopUpShown(DecorativeId::None);
  EXPECT_TRUE(std::filesystem::exists(SavePath())) << "saves for every id";
}

TEST_F(UpgradesTest, AreaUnlockEffectsOfAnyArea) {
  // The current area stays 0 throughout, so the argument alone has to pick the record.
  SetArea(0);
  for (int area = 0; area < 8; ++area) {
    EXPECT_FALSE(g->IsAreaUnlockEffectShown(area));
    g->setAreaUnlockEffectShown(area);
    EXPECT_TRUE(g->IsAreaUnlockEffectShown(area));
    EXPECT_TRUE(Changed().count(At(area, "IsAreaUnlockEffectPlayed")));
  }
  EXPECT_EQ(Changed().size(), 8u);
  // One past either end of the eight records: the setter ignores the index and the getter answers
  // false, and the number of changed fields stays at 8.
  g->setAreaUnlockEffectShown(8);
  g->setAreaUnlockEffectShown(-1);
  EXPECT_FALSE(g->IsAreaUnlockEffectShown(8));
  EXPECT_FALSE(g->IsAreaUnlockEffectShown(-1));
  EXPECT_EQ(Changed().size(), 8u);
}

TEST_F(UpgradesTest, PatienceAndTipBelongToTheCurrentArea) {
  SetArea(4);
  g->CustomerPatience(3);
  g->ExtraTip(-2);  // stored as given; the decoratives test their caps
  // Read straight from the record, as Changed() leaves out the common part where these two values
  // are kept.
  EXPECT_EQ(g->gameData.areas[4]->CustomerPatience, 3);
  EXPECT_EQ(g->gameData.areas[4]->ExtraTip, -2);
  SetArea(0);
  EXPECT_EQ(g->CustomerPatience(), 0);
  EXPECT_EQ(g->ExtraTip(), 0);
}

TEST_F(UpgradesTest, ACurrentAreaWithoutARecordReadsAsNothing) {
  // Index 9 lies beyond the eight records. Getters must answer 0 and setters must do nothing,
  // rather than reach past the list or fall back to another area.
  SetArea(9);
  EXPECT_EQ(g->GetIngredientUpgradeLevel(static_cast<INGREDIENTS_IDS>(0)), 0);
  g->upgradeIngredientUpgradeLevel(static_cast<INGREDIENTS_IDS>(0));
  g->PurChaseDecorative(DecorativeId::SurfBoard);
  g->CustomerPatience(4);
  // Needed besides the check below, because Changed() wouldn't notice a patience value written to
  // one of the records.
  EXPECT_EQ(g->CustomerPatience(), 0);
  EXPECT_TRUE(Changed().empty());
}

}  // namespace
}  // namespace gdtest
