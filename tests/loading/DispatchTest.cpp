/*
 * Checks how a level's lists of machines and ingredients become parts in the scene. CurrentRow
 * writes the lists into the level design, a loader holds the placement rows of one area, and
 * MachineDeseigner walks the lists and hands each entry to the loader of the current area. The
 * placed parts note their Init calls in a journal, which InitOrder reads back, so the tests
 * compare order and repetition as well as presence. The last tests cover the dispatcher's own
 * table of upgradable kinds and foods.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LoadingFixture.hpp"

namespace loadingtest {
namespace {

using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

class DispatchTest : public LoadingFixture {
 protected:
  // Area 0's kitchen with one row of every unit the test lists.
  MachineDeseigner1* Area0() {
    // The rows stand in another order than the parts are expected in, so the order found must come
    // from the level's lists. The chip fryer has two rows, which one list entry places together.
    return Loader<MachineDeseigner1>(
        {Row(A::POTATO_INGREDIENT_MACHINE, "PotatoChipFryerIngrdientScript", -1, -3.4f),
         Row(A::COCONUT_MACHINE, "CoconutMachine", -5), Row(A::POTATO_CHIP_FRYER_1, "ChipFryerScript", -2),
         Row(A::POTATO_CHIP_FRYER_2, "ChipFryerScript", -0.5f),
         Row(A::HONEY_INGREDIENT_MACHINE, "WaffleToppingIngredientScript", 4, -3.4f),
         Row(A::REDSAUCE_INGREDIENT_MACHINE, "PotatoChipFryerToppingIngredientScript", -2.5f, -3.4f),
         Row(A::DUSTBIN, "Dustbin", -8, -3.2f), Row(A::STORAGE, "StorageHandler", 8)});
  }
};

TEST_F(DispatchTest, MachinesInListOrderWithTheDustbinInPlaceThenIngredients) {
  Area0();
  CurrentRow(0, {K::COCONUT_MACHINE, K::DUSTBIN, K::POTATO_CHIP_FRYER, K::STORAGE},
             {I::Red_Sauce, I::Honey, I::Potato});
  MachineDeseigner::Instance()->StartLevel();
  // All machines come before all ingredients, each group in the order of its list. The dustbin
  // keeps its place among the machines.
  const std::vector<A> expected = {A::COCONUT_MACHINE,
                                   A::DUSTBIN,
                                   A::POTATO_CHIP_FRYER_1,
                                   A::POTATO_CHIP_FRYER_2,
                                   A::STORAGE,
                                   A::REDSAUCE_INGREDIENT_MACHINE,
                                   A::HONEY_INGREDIENT_MACHINE,
                                   A::POTATO_INGREDIENT_MACHINE};
  EXPECT_EQ(InitOrder(), expected);
  EXPECT_EQ(PartOf(A::DUSTBIN)->MachineType(), K::DUSTBIN);
  EXPECT_EQ(PartOf(A::STORAGE)->MachineType(), K::STORAGE);
  for (A unit : {A::DUSTBIN, A::STORAGE}) {
    // Neither unit has an upgrade, so each is set up once, unlocked and at level 0.
    ASSERT_EQ(CallsOf(unit).size(), 1u);
    EXPECT_FALSE(CallsOf(unit)[0].locked);
    EXPECT_EQ(CallsOf(unit)[0].level, 0);
  }
  EXPECT_EQ(log().lines().size(), 0u) << log().Dump();
}

TEST_F(DispatchTest, KindsAndIngredientsTheAreaDoesNotHandleAreIgnored) {
  Area0();
  // Another area's kinds and foods, kinds only the dispatcher handles, the
  // extra storage, foods that come with their machines, and ids out of range.
  CurrentRow(0,
             {K::Oven, K::C1_EXTRA_STORAGE, K::COCONUT_MACHINE, K::POTATO_INGREDIENT_MACHINE,
              static_cast<K>(500), K::NONE},
             {I::Coconut, I::Waffle, I::Veg_pizza, I::Potato, static_cast<I>(-7)});
  MachineDeseigner::Instance()->StartLevel();
  // The ingredient machine stands here once because of the food Potato. The kind of the same name
  // adds nothing, or it would appear twice.
  EXPECT_EQ(InitOrder(), (std::vector<A>{A::COCONUT_MACHINE, A::POTATO_INGREDIENT_MACHINE}));
  EXPECT_EQ(log().lines().size(), 0u) << log().Dump();
}

TEST_F(DispatchTest, LoadMachinesOfTheDustbinKindPlacesNothing) {
  MachineDeseigner1* loader = Area0();
  CurrentRow(0, {}, {});
  // The loader leaves this kind out of loadMachines and places it through loadDustbin alone. A
  // caller that meets DUSTBIN in a list has to make that other call.
  loader->loadMachines(K::DUSTBIN);
  EXPECT_TRUE(Parts().empty());
  loader->loadDustbin();
  EXPECT_EQ(InitOrder(), std::vector<A>{A::DUSTBIN});
}

TEST_F(DispatchTest, EmptyListsGiveAnEmptyKitchen) {
  Area0();
  CurrentRow(0, {}, {});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_TRUE(Parts().empty());
  EXPECT_EQ(log().lines().size(), 0u) << log().Dump();
}

TEST_F(DispatchTest, NoDustbinUnlessListed) {
  Area0();
  CurrentRow(0, {K::COCONUT_MACHINE}, {});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(PartOf(A::DUSTBIN), nullptr);
  EXPECT_NE(PartOf(A::COCONUT_MACHINE), nullptr);
}

TEST_F(DispatchTest, ARepeatedEntryPlacesItsPartsAgain) {
  Area0();
  CurrentRow(0, {K::COCONUT_MACHINE, K::COCONUT_MACHINE}, {I::Honey, I::Honey});
  MachineDeseigner::Instance()->StartLevel();
  // Entries are not merged: two of the same kind give two parts at the same position.
  EXPECT_EQ(InitOrder(), (std::vector<A>{A::COCONUT_MACHINE, A::COCONUT_MACHINE, A::HONEY_INGREDIENT_MACHINE,
                                         A::HONEY_INGREDIENT_MACHINE}));
}

TEST_F(DispatchTest, TheLoaderOfTheCurrentAreaServes) {
  // Loaders of two areas stand in the scene; area 1's row goes to area 1's loader.
  Area0();
  // This loader has a coconut row too, yet only the chocolate maker is placed. A row is not
  // enough: the area must also handle the kind.
  Loader<MachineDeseigner2>(
      {Row(A::Hot_chocolate_maker, "ChocoJuicerMachine"), Row(A::COCONUT_MACHINE, "CoconutMachine")});
  CurrentRow(1, {K::COCONUT_MACHINE, K::Hot_chocolate_maker}, {});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(InitOrder(), std::vector<A>{A::Hot_chocolate_maker});
}

TEST_F(DispatchTest, TheLoaderCreatedLastIsTheInstance) {
  MachineDeseigner1* first = Area0();
  EXPECT_EQ(MachineDeseigner1::Instance(), first);
  MachineDeseigner1* second = Loader<MachineDeseigner1>({});
  EXPECT_EQ(MachineDeseigner1::Instance(), second);
  engine().DestroyImmediate(&second->gameObject());
  // The first loader still stands in the scene, but the instance does not fall back to it. Area 0
  // has no loader from here on.
  EXPECT_EQ(MachineDeseigner1::Instance(), nullptr);
  EXPECT_EQ(MachineDeseigner::LoaderOfArea(0), nullptr);
}

TEST_F(DispatchTest, AMissingLoaderIsToldOnceAndTheLevelGoesOn) {
  CurrentRow(3, {K::R3_JUICER, K::DUSTBIN, K::R3_DEEP_FRYER}, {I::R3_Pav, I::R3_Onion});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_TRUE(Parts().empty());
  // Five entries need the loader, but only one line is logged for the whole level start.
  ASSERT_EQ(log().lines().size(), 1u) << log().Dump();
  EXPECT_TRUE(log().Contains("Kitchen of area 3"));
  EXPECT_TRUE(log().Contains("MachineDeseigner4"));
  EXPECT_TRUE(log().Contains("templates/MachineDeseigner4.json"));
  // The next level start tells it again.
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(log().Count("Kitchen of area 3"), 2u);
}

TEST_F(DispatchTest, AnAreaOutsideTheEightPlacesNothing) {
  Area0();
  CurrentRow(0, {K::COCONUT_MACHINE}, {I::Honey});
  // Gives area 8 a valid row of its own, so that only the missing loader can stop the placing and
  // not missing level data.
  LevelDesigner::Instance()->areaData.resize(9);
  LevelDesigner::Instance()->areaData[8] = LevelDesigner::Instance()->areaData[0];
  LevelDesigner::Instance()->areaIndex = 8;
  MachineDeseigner::Instance()->initLevel(8, 0, 0);
  EXPECT_TRUE(Parts().empty());
  EXPECT_EQ(log().Count("Kitchen of area 8"), 1u) << log().Dump();
}

TEST_F(DispatchTest, StartLevelTakesTheSavedLevelAndSubLevel) {
  Area0();
  CurrentRow(0, {}, {});
  SUB_LEVEL_DATA row;
  row.currentMachines = {K::COCONUT_MACHINE};
  LEVEL_DATA level;
  level.subLevelData = {SUB_LEVEL_DATA{}, SUB_LEVEL_DATA{}, row};
  // Only level 1, sub-level 2 lists a machine. The other five rows are empty, so a wrong index
  // would place nothing.
  LevelDesigner::Instance()->areaData[0].levelData = {
      LEVEL_DATA{{SUB_LEVEL_DATA{}, SUB_LEVEL_DATA{}, SUB_LEVEL_DATA{}}}, level};
  LevelDesigner::Instance()->LevelIndex(1);
  LevelDesigner::Instance()->SubLevelIndex(2);
  ASSERT_EQ(LevelDesigner::Instance()->LevelIndex(), 1);
  ASSERT_EQ(LevelDesigner::Instance()->SubLevelIndex(), 2);
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(InitOrder(), std::vector<A>{A::COCONUT_MACHINE});
}

TEST_F(DispatchTest, AMissingSubLevelRowPlacesNothing) {
  Area0();
  CurrentRow(0, {K::COCONUT_MACHINE}, {});
  // CurrentRow fills level 0 only, so level 5 does not exist. The lookup must cope with that and
  // not read past the list.
  MachineDeseigner::Instance()->initLevel(0, 5, 1);
  EXPECT_TRUE(Parts().empty());
}

// ---- the upgradable kinds and foods of the areas

TEST_F(DispatchTest, TheDispatcherReadsTheAreasUpgradableKindsAndFoods) {
  // The first use of the instance creates the dispatcher, which reads its table then.
  const auto& areas = MachineDeseigner::Instance()->MES_AreaWiseData;
  ASSERT_EQ(areas.size(), 8u);
  const auto& area1 = areas[1];
  EXPECT_EQ(area1.machinesList, (std::vector<K>{K::Hot_chocolate_maker, K::Oven, K::Doughnut_maker}));
  EXPECT_NE(std::find(area1.ingList.begin(), area1.ingList.end(), I::Pista), area1.ingList.end());
  EXPECT_EQ(log().lines().size(), 0u) << log().Dump();
}

TEST_F(DispatchTest, AFaultyTableIsToldAndLeavesTheListsEmpty) {
  struct Case {
    const char* name;
    const char* text;
    const char* told;
  };
  const Case cases[] = {
      {"unknown kind",
       R"({"MES_AreaWiseData": [{"machinesList": ["COCONUT_MACHINE", "TOASTER"], "ingList": []}]})",
       "machinesList[1]: unknown id 'TOASTER'"},
      {"food out of range", R"({"MES_AreaWiseData": [{"machinesList": [], "ingList": [87]}]})", "ingList[0]"},
      {"too few areas", R"({"MES_AreaWiseData": [{"machinesList": [], "ingList": []}]})", "holds 1 areas"},
      {"no list", R"({"areas": []})", "expected a list \"MES_AreaWiseData\""},
      {"not JSON", "{", "machineDesigner.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.text;
    // These three faults lie in the shape of the whole document, and padding would repair or break
    // it. The other two cases need eight areas, or the wrong count would be a second fault.
    if (std::string(c.name) != "too few areas" && std::string(c.name) != "no list" &&
        std::string(c.name) != "not JSON") {
      // Pad to eight areas so that only the named fault is left.
      dw::Json doc = dw::Json::parse(text);
      while (doc["MES_AreaWiseData"].size() < 8)
        doc["MES_AreaWiseData"].push_back(
            {{"machinesList", dw::Json::array()}, {"ingList", dw::Json::array()}});
      text = doc.dump();
    }
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(Extra() / "tables" / "machineDesigner.json") << text;
    engine().content().ClearCache();
    // The dispatcher reads its table once, when it is created. The old one and its statics have to
    // go after the cache is cleared, so that the next Instance call builds a new one from the new
    // file. The log is emptied last and then holds only what that load reports.
    MachineDeseigner::ResetStatics();
    for (auto* d : engine().FindObjectsOfType<MachineDeseigner>(true))
      engine().DestroyImmediate(&d->gameObject());
    log().Clear();
    // One bad entry empties the whole result, the sound areas included, so callers must expect no
    // areas at all.
    EXPECT_TRUE(MachineDeseigner::Instance()->MES_AreaWiseData.empty());
    ASSERT_EQ(log().lines().size(), 1u) << log().Dump();
    EXPECT_TRUE(log().Contains(c.told)) << log().Dump();
    EXPECT_TRUE(log().Contains("tables/machineDesigner.json")) << log().Dump();
  }
}

}  // namespace
}  // namespace loadingtest
