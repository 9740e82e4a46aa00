/*
 * Checks how the kitchen loaders set up kinds that stand as several units side by side, such as
 * four ovens: which units end up open, in what order and at which level. A test can write a
 * quantity into the upgrade rows, puts a loader with placement rows in the scene, names the kinds
 * of the current sub-level and then starts the level or calls a load method. The recording parts
 * write their Init calls to the shared journal, which the tests read back as a string such as
 * "ooox". Scene and journal outlive a loop pass, so loops that build several kitchens clear both
 * between passes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LoadingFixture.hpp"

namespace loadingtest {
namespace {

using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;
using Units = MachineList;

// Adds two helpers to the fixture: one turns the journal into a character per listed unit, the
// other empties the scene so that a test can build another kitchen.
class MultiUnitTest : public LoadingFixture {
 protected:
  // The locks the units got, in list order; 'o' open, 'x' locked, '-' no Init.
  std::string Locks(const Units& list) {
    std::string out;
    for (const auto& ref : list) {
      Machine* m = ref.get();
      char c = '-';
      // The search runs through the whole journal, so a later Init of the same part overwrites an
      // earlier one and a repeated Init stays invisible here. A test that cares about repeats has
      // to count InitOrder() as well.
      for (const SetUpCall& call : SetUpJournal::calls)
        if (call.part == m && call.what == "Init") c = call.locked ? 'x' : 'o';
      out += c;
    }
    return out;
  }
  void Clear() {
    // Parts and loaders both have to go. A part left behind would turn up in the next pass's
    // Parts(), and an old loader would stand in the scene beside the new one.
    for (Machine* m : Parts()) engine().DestroyImmediate(&m->gameObject());
    for (auto* l : engine().FindObjectsOfType<MachineDeseignerBase>(true))
      engine().DestroyImmediate(&l->gameObject());
    // The journal holds plain pointers to the parts just destroyed. Were it kept, a new part
    // created at a reused address could match an old call in Locks() and show a lock it never got.
    SetUpJournal::ResetStatics();
  }
};

// One kind that stands as several units, with what is needed to build its kitchen and predict its
// locks. The area, the units' order and the cast inside the list function must agree with each
// other, since nothing checks them at run time.
struct StoveCase {
  int area;
  K kind;
  const char* rows;    // the kind's row list in tables/upgrades.json
  const char* member;  // what opens units
  // This is the order of the placement rows, and also the order in which the loader's list is
  // expected to hold the units.
  std::vector<A> units;
  const char* className;
  int covers;
  // The lowest number of open units, whatever the quantity says. The expected count is the larger
  // of the two: with 2 here, quantities 0, 1 and 2 all give two open units.
  int alwaysOpen;
  // Fetches the loader's own list for this kind. It returns a reference into the loader, so the
  // result may only be used while that loader exists.
  std::function<const Units&(MachineDeseignerBase*)> list;
};

// The table is built on the first call and shared afterwards. An area occurs twice when it has two
// such kinds, as areas 2, 4 and 6 do, and each kind is then tested in a kitchen of its own.
const std::vector<StoveCase>& Stoves() {
  static const std::vector<StoveCase> k = {
      {0,
       K::POTATO_CHIP_FRYER,
       "chipFryerData",
       "StoveQuantity",
       {A::POTATO_CHIP_FRYER_1, A::POTATO_CHIP_FRYER_2},
       "ChipFryerScript",
       2,
       1,
       [](MachineDeseignerBase* l) -> const Units& {
         // The cast is unchecked and relies on the entry's area: area 0 goes with
         // MachineDeseigner1, area 1 with MachineDeseigner2 and so on, the class number being one
         // higher than the area.
         return static_cast<MachineDeseigner1*>(l)->ChipFryerMachines();
       }},
      {1,
       K::Oven,
       "OvenMachineData",
       "StoveQuantity",
       {A::Oven_1, A::Oven_2, A::Oven_3, A::Oven_4},
       "OvenScript",
       4,
       1,
       [](MachineDeseignerBase* l) -> const Units& {
         return static_cast<MachineDeseigner2*>(l)->OvenMachines();
       }},
      {2,
       K::Clamp_Soup_Bowl,
       "ClampSoupBowlData",
       "Quantity",
       {A::Clamp_Soup_Bowl1, A::Clamp_Soup_Bowl2, A::Clamp_Soup_Bowl3},
       "ClampSoupBowl",
       3,
       1,
       [](MachineDeseignerBase* l) -> const Units& {
         // This kind differs from its neighbours in two ways: its units open by the member
         // "Quantity" instead of "StoveQuantity", and its list is read straight from a data
         // member.
         return static_cast<MachineDeseigner3*>(l)->clamSoupBowls;
       }},
      {2,
       K::Grill_Machine,
       "GrillMachineData",
       "StoveQuantity",
       {A::Grill_Machine1, A::Grill_Machine2, A::Grill_Machine3, A::Grill_Machine4},
       "GrillScript",
       4,
       1,
       [](MachineDeseignerBase* l) -> const Units& {
         return static_cast<MachineDeseigner3*>(l)->GrilMachines();
       }},
      {3,
       K::R3_DEEP_FRYER,
       "R3_DeefFryerData",
       "StoveQuantity",
       {A::R3_DEEP_FRYER_SLOT1, A::R3_DEEP_FRYER_SLOT2, A::R3_DEEP_FRYER_SLOT3, A::R3_DEEP_FRYER_SLOT4},
       "R3_DeepFryerScript",
       4,
       2,
       [](MachineDeseignerBase* l) -> const Units& {
         // The one entry with a floor of two: a quantity of 0 gives "ooxx", and only 3 or more
         // opens further slots.
         return static_cast<MachineDeseigner4*>(l)->DeepFryerMachines();
       }},
      {4,
       K::C5_FISH_FRYER,
       "C5_FishFryerData",
       "StoveQuantity",
       {A::C5_FISH_FRYER_SLOT1, A::C5_FISH_FRYER_SLOT2, A::C5_FISH_FRYER_SLOT3},
       "C5_FryerScript",
       4,
       1,
       [](MachineDeseignerBase* l) -> const Units& {
         // Three units are placed while the quantities tried go up to 4, so the last pass expects
         // "ooo" and shows that a surplus opens nothing extra and does no harm.
         return static_cast<MachineDeseigner5*>(l)->FishFryerMachines();
       }},
      {4,
       K::C5_NOODLE_FRYER,
       "C5_NoodleFryerData",
       "StoveQuantity",
       {A::C5_NOODLE_FRYER_SLOT1, A::C5_NOODLE_FRYER_SLOT2, A::C5_NOODLE_FRYER_SLOT3},
       "C5_FryerScript",
       4,
       1,
       [](MachineDeseignerBase* l) -> const Units& {
         return static_cast<MachineDeseigner5*>(l)->NoodleFryerMachines();
       }},
      {6,
       K::C7_TACO_MACHINE,
       "C7_TacoMachineData",
       "StoveQuantity",
       {A::C7_TACO_MACHINE1, A::C7_TACO_MACHINE2, A::C7_TACO_MACHINE3, A::C7_TACO_MACHINE4},
       "C7_TackoMakerScript",
       4,
       1,
       [](MachineDeseignerBase* l) -> const Units& {
         return static_cast<MachineDeseigner7*>(l)->TacoMachines();
       }},
      {6,
       K::C7_CHUROS_MACHINE,
       "C7_ChurosMachineData",
       "StoveQuantity",
       {A::C7_CHUROS_MACHINE1, A::C7_CHUROS_MACHINE2},
       "C7_ChurosMakerScript",
       2,
       1,
       [](MachineDeseignerBase* l) -> const Units& {
         return static_cast<MachineDeseigner7*>(l)->ChurosMachines();
       }},
      {7,
       K::C8_DUCK_FRYER,
       "C8_DuckFryerMachineData",
       "StoveQuantity",
       {A::C8_DUCK_FRYER1, A::C8_DUCK_FRYER2, A::C8_DUCK_FRYER3},
       "C8_ChickenFryerScript",
       3,
       1,
       [](MachineDeseignerBase* l) -> const Units& {
         return static_cast<MachineDeseigner8*>(l)->duckFryerMachines;
       }},
  };
  return k;
}

// Runs each kind of the table through four quantities. For the chip fryer with its two units and a
// floor of one, 0 and 1 give "ox", while 2 and 4 give "oo".
TEST_F(MultiUnitTest, UnitsOpenByTheirKindsQuantityFromTheFirstPositionOn) {
  for (const StoveCase& c : Stoves()) {
    for (int q : {0, 1, 2, 4}) {
      SCOPED_TRACE(std::string(design_ids::Name(c.kind)) + " with " + c.member + " " + std::to_string(q));
      // A single value applies to every row of the list, so the quantity is the same at whatever
      // upgrade level the kind stands.
      UpgradeRows(c.rows, c.member, {q});
      CurrentRow(c.area, {c.kind}, {});
      game->SetMachineLevel(c.kind, 1);
      std::vector<MACHINE_DATA> rows;
      float x = -6;
      // x grows before it is used, so four units stand at -4.5, -3, -1.5 and 0. Distinct positions
      // let the chef check below tell one unit from another.
      for (A unit : c.units) rows.push_back(Row(unit, c.className, x += 1.5f));
      MachineDeseignerBase* loader = AreaLoader(c.area, rows);
      MachineDeseigner::Instance()->StartLevel();

      const Units& list = c.list(loader);
      // The size check has to be fatal, because the loop below indexes both lists by the same k.
      ASSERT_EQ(list.size(), c.units.size());
      std::string expected;
      for (size_t k = 0; k < c.units.size(); ++k)
        expected += static_cast<int>(k) < std::max(q, c.alwaysOpen) ? 'o' : 'x';
      EXPECT_EQ(Locks(list), expected);
      // Besides the lock, a unit must carry its own id, the kind it was loaded for, a chef
      // position at its own x and the level set above. The last value differs from the 0 of an
      // untouched save field.
      for (size_t k = 0; k < list.size(); ++k) {
        EXPECT_EQ(list[k]->MachineId(), c.units[k]);
        EXPECT_EQ(list[k]->MachineType(), c.kind);
        EXPECT_EQ(list[k]->ChefStandPosition().x, list[k]->transform().position().x);
        EXPECT_EQ(list[k]->UpgradeLevel(), 1);
      }
      // Quantities below the floor or above the number of units are ordinary input, so none of
      // them may log anything.
      EXPECT_EQ(log().lines().size(), 0u) << log().Dump();
      Clear();
    }
  }
}

// Three is not among the quantities of the table test. It leaves exactly one of four units closed,
// and that has to be the last one.
TEST_F(MultiUnitTest, FourOvensWithThreeOpened) {
  UpgradeRows("OvenMachineData", "StoveQuantity", {3});
  auto* loader =
      Loader<MachineDeseigner2>({Row(A::Oven_1, "OvenScript", -3), Row(A::Oven_2, "OvenScript", -1.5f),
                                 Row(A::Oven_3, "OvenScript", 0), Row(A::Oven_4, "OvenScript", 1.5f)});
  CurrentRow(1, {K::Oven}, {});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(Locks(loader->OvenMachines()), "ooox");
}

// Spells out the floor of two as a plain example, independent of the arithmetic in the table test:
// nothing bought still gives two open slots.
TEST_F(MultiUnitTest, TheDeepFryerKeepsTwoSlotsOpenWithNoneBought) {
  UpgradeRows("R3_DeefFryerData", "StoveQuantity", {0});
  auto* loader = Loader<MachineDeseigner4>({Row(A::R3_DEEP_FRYER_SLOT1, "R3_DeepFryerScript", -3),
                                            Row(A::R3_DEEP_FRYER_SLOT2, "R3_DeepFryerScript", -1.5f),
                                            Row(A::R3_DEEP_FRYER_SLOT3, "R3_DeepFryerScript", 0),
                                            Row(A::R3_DEEP_FRYER_SLOT4, "R3_DeepFryerScript", 1.5f)});
  CurrentRow(3, {K::R3_DEEP_FRYER}, {});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(Locks(loader->DeepFryerMachines()), "ooxx");
}

// Two kinds of one area are loaded together with different quantities, so a mix-up of their rows
// would show. Had the bowls followed the grill's 4, they would read "ooo" instead of "oox".
TEST_F(MultiUnitTest, ClamSoupBowlsOpenByQuantityNotByAStoveRow) {
  UpgradeRows("ClampSoupBowlData", "Quantity", {2});
  UpgradeRows("GrillMachineData", "StoveQuantity", {4});
  auto* loader = Loader<MachineDeseigner3>(
      {Row(A::Clamp_Soup_Bowl1, "ClampSoupBowl", -3), Row(A::Clamp_Soup_Bowl2, "ClampSoupBowl", -2),
       Row(A::Clamp_Soup_Bowl3, "ClampSoupBowl", -1), Row(A::Grill_Machine1, "GrillScript", 1),
       Row(A::Grill_Machine2, "GrillScript", 2.5f)});
  CurrentRow(2, {K::Clamp_Soup_Bowl, K::Grill_Machine}, {});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(Locks(loader->clamSoupBowls), "oox");
  // Only two grills have placement rows, so the quantity of 4 opens both and the list stays at
  // two.
  EXPECT_EQ(Locks(loader->GrilMachines()), "oo");
  for (const auto& grill : loader->GrilMachines()) EXPECT_EQ(grill->MachineType(), K::Grill_Machine);
}

// Opening follows the position in the placement list, not the number in the unit's id. Oven_3
// stands first here, so the single open place goes to it and Oven_1 stays locked.
TEST_F(MultiUnitTest, PlacementOrderDecidesTheFirstUnit) {
  UpgradeRows("OvenMachineData", "StoveQuantity", {1});
  auto* loader =
      Loader<MachineDeseigner2>({Row(A::Oven_3, "OvenScript", -3), Row(A::Oven_1, "OvenScript", -1.5f),
                                 Row(A::Oven_2, "OvenScript", 0), Row(A::Oven_4, "OvenScript", 1.5f)});
  CurrentRow(1, {K::Oven}, {});
  MachineDeseigner::Instance()->StartLevel();
  const Units& ovens = loader->OvenMachines();
  ASSERT_EQ(ovens.size(), 4u);
  EXPECT_EQ(ovens[0]->MachineId(), A::Oven_3);
  EXPECT_EQ(ovens[1]->MachineId(), A::Oven_1);
  EXPECT_EQ(Locks(ovens), "oxxx");
}

// With a quantity of 4 and three slots, a loader counting by positions must stop at the units it
// has.
TEST_F(MultiUnitTest, FryersThatCoverMorePositionsThanTheyHaveInitEveryUnitOnce) {
  UpgradeRows("C5_FishFryerData", "StoveQuantity", {4});
  auto* loader = Loader<MachineDeseigner5>({Row(A::C5_FISH_FRYER_SLOT1, "C5_FryerScript", -3),
                                            Row(A::C5_FISH_FRYER_SLOT2, "C5_FryerScript", -2),
                                            Row(A::C5_FISH_FRYER_SLOT3, "C5_FryerScript", -1)});
  CurrentRow(4, {K::C5_FISH_FRYER}, {});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(Locks(loader->FishFryerMachines()), "ooo");
  // Locks() shows only the last Init of a part, so the calls are counted too: three in total means
  // none was set up twice.
  EXPECT_EQ(InitOrder().size(), 3u);
}

// Fish and noodle fryers share a part class and their placement rows alternate, so only unit id
// and kind can keep them apart. Each list must keep its own row order and quantity, two for fish
// and one for noodles, whichever kind the sub-level names first.
TEST_F(MultiUnitTest, FishAndNoodleFryersFollowTheirOwnRowsInEitherOrder) {
  UpgradeRows("C5_FishFryerData", "StoveQuantity", {2});
  UpgradeRows("C5_NoodleFryerData", "StoveQuantity", {1});
  for (bool noodlesFirst : {false, true}) {
    SCOPED_TRACE(noodlesFirst ? "noodles first" : "fish first");
    auto* loader = Loader<MachineDeseigner5>({Row(A::C5_FISH_FRYER_SLOT1, "C5_FryerScript", -3),
                                              Row(A::C5_NOODLE_FRYER_SLOT1, "C5_FryerScript", 1),
                                              Row(A::C5_FISH_FRYER_SLOT2, "C5_FryerScript", -2),
                                              Row(A::C5_NOODLE_FRYER_SLOT2, "C5_FryerScript", 2),
                                              Row(A::C5_FISH_FRYER_SLOT3, "C5_FryerScript", -1),
                                              Row(A::C5_NOODLE_FRYER_SLOT3, "C5_FryerScript", 3)});
    CurrentRow(4,
               noodlesFirst ? std::vector<K>{K::C5_NOODLE_FRYER, K::C5_FISH_FRYER}
                            : std::vector<K>{K::C5_FISH_FRYER, K::C5_NOODLE_FRYER},
               {});
    MachineDeseigner::Instance()->StartLevel();
    EXPECT_EQ(Locks(loader->FishFryerMachines()), "oox");
    EXPECT_EQ(Locks(loader->NoodleFryerMachines()), "oxx");
    // The locks alone would not reveal a part filed under the other kind, hence the check of the
    // type on every unit of both lists.
    for (const auto& f : loader->NoodleFryerMachines()) EXPECT_EQ(f->MachineType(), K::C5_NOODLE_FRYER);
    for (const auto& f : loader->FishFryerMachines()) EXPECT_EQ(f->MachineType(), K::C5_FISH_FRYER);
    Clear();
  }
}

// The sub-level asks for ovens, but the placement list has none. That is accepted silently, and
// the other kind of the same sub-level is still set up.
TEST_F(MultiUnitTest, NoUnitRowsLeaveTheListEmptyWithoutAMessage) {
  auto* loader = Loader<MachineDeseigner2>({Row(A::Hot_chocolate_maker, "ChocoJuicerMachine")});
  CurrentRow(1, {K::Oven, K::Hot_chocolate_maker}, {});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_TRUE(loader->OvenMachines().empty());
  EXPECT_EQ(InitOrder(), std::vector<A>{A::Hot_chocolate_maker});
  EXPECT_EQ(log().lines().size(), 0u) << log().Dump();
}

// Three rows for a kind with two covered positions, the last repeating an id already used. All
// three parts are placed and listed, but only the first two receive Init, which gives "oo-".
TEST_F(MultiUnitTest, RowsPastTheCoveredPositionsArePlacedWithoutInit) {
  UpgradeRows("chipFryerData", "StoveQuantity", {2});
  auto* loader = Loader<MachineDeseigner1>({Row(A::POTATO_CHIP_FRYER_1, "ChipFryerScript", -3),
                                            Row(A::POTATO_CHIP_FRYER_2, "ChipFryerScript", -1.5f),
                                            Row(A::POTATO_CHIP_FRYER_2, "ChipFryerScript", 0)});
  CurrentRow(0, {K::POTATO_CHIP_FRYER}, {});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(Locks(loader->ChipFryerMachines()), "oo-");
  // Never set up, the extra unit keeps a new part's lock.
  EXPECT_TRUE(loader->ChipFryerMachines()[2]->IsLocked());
}

// Calls the load method directly, twice, without starting a level. The list must hold the two new
// parts rather than grow to four.
TEST_F(MultiUnitTest, LoadingAgainRefillsTheList) {
  auto* loader =
      Loader<MachineDeseigner2>({Row(A::Oven_1, "OvenScript", -3), Row(A::Oven_2, "OvenScript", -1.5f)});
  CurrentRow(1, {K::Oven}, {});
  loader->LoadOvenMachines();
  // The first part stays in the scene, so its address cannot be reused and comparing pointers
  // really tells old from new.
  const Machine* first = loader->OvenMachines()[0].get();
  loader->LoadOvenMachines();
  ASSERT_EQ(loader->OvenMachines().size(), 2u);
  EXPECT_NE(loader->OvenMachines()[0].get(), first);
  // The loaders never remove what they placed.
  EXPECT_EQ(Parts().size(), 4u);
}

// A saved level of 12 lies past the table. The units must still be placed, and Init must receive
// the highest level the table has.
TEST_F(MultiUnitTest, AStoveWithALevelPastTheTableKeepsItsUnitsAtTheHighestLevel) {
  auto* loader =
      Loader<MachineDeseigner2>({Row(A::Oven_1, "OvenScript", -3), Row(A::Oven_2, "OvenScript", -1.5f),
                                 Row(A::Doughnut_maker, "DoughnutMakerMachine", 3)});
  CurrentRow(1, {K::Oven, K::Doughnut_maker}, {});
  game->SetMachineLevel(K::Oven, 12);
  MachineDeseigner::Instance()->StartLevel();
  // The limit is read from the table, so the test holds when the shipped rows change in number.
  const int highest = UpgradeDeseigner::Instance()->GetMachineMaxUpgradeLevel(K::Oven);
  EXPECT_FALSE(loader->OvenMachines().empty());
  for (A unit : {A::Oven_1, A::Oven_2})
    for (const SetUpCall& call : CallsOf(unit)) EXPECT_EQ(call.level, highest);
  EXPECT_EQ(log().Count("no row for its upgrade level"), 0u) << log().Dump();
  // One message for the kind is expected, although two ovens are set up with the reduced level.
  EXPECT_EQ(log().Count("Upgrade level 12 of machine Oven is past the upgrade table's highest level"), 1u)
      << log().Dump();
}

// Oven_1 gets a template carrying a grill part, so it cannot join the oven list. It must not use
// up a position either: with a quantity of 1, Oven_2 moves to the front and is open, where
// counting Oven_1 would have left it locked.
TEST_F(MultiUnitTest, AUnitWhoseTemplateLacksTheClassIsLeftOutOfTheList) {
  UpgradeRows("OvenMachineData", "StoveQuantity", {1});
  auto* loader =
      Loader<MachineDeseigner2>({Row(A::Oven_1, "GrillScript", -3), Row(A::Oven_2, "OvenScript", -1.5f)});
  CurrentRow(1, {K::Oven}, {});
  MachineDeseigner::Instance()->StartLevel();
  ASSERT_EQ(loader->OvenMachines().size(), 1u);
  EXPECT_EQ(loader->OvenMachines()[0]->MachineId(), A::Oven_2);
  EXPECT_EQ(Locks(loader->OvenMachines()), "o");
  EXPECT_EQ(log().Count("Oven_1 is left out"), 1u) << log().Dump();
}

}  // namespace
}  // namespace loadingtest
