/*
 * Runs the level start of the area loaders and checks which single parts and trays they place and
 * what those parts are told. A test usually builds a loader from placement rows, names the kinds
 * and ingredients of the level with CurrentRow, calls StartLevel, then reads the journal of set-up
 * calls, the parts in the scene and the log. Rows and levels must be in place before StartLevel,
 * since the journal entries show what the parts held during that call. The journal is static and
 * the game object is shared, so the table-driven test clears and restores both between its rows.
 */
#include <gtest/gtest.h>

#include "LoadingFixture.hpp"
#include "data/DesignCatalog.hpp"

namespace loadingtest {
namespace {

using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class SinglePartTest : public LoadingFixture {};

// Every single part and tray of the area tables: which kind or ingredient
// places it, its unit, the class its template carries, the kind it is told
// and whether it is told its ingredient.
struct PartCase {
  // Counts from zero while the loader classes count from one: area 0 belongs to MachineDeseigner1,
  // area 1 to MachineDeseigner2.
  int area;
  K kind;  // NONE: placed by the ingredient
  // None for a part placed by its kind. Each row fills exactly one of kind and ingredient, and the
  // test relies on that when it builds the level's lists and picks the source of the level.
  I ingredient;
  // Key into the placement rows. It is a different enum from the kind and the names can differ:
  // kind Custard_Bowl is placed as unit Custard_Bowl_Machine.
  A unit;
  // Compared as text with the class name in the journal, so the spelling has to match the class
  // exactly, odd spellings such as "Ingrdient" included.
  const char* className;
  // For machines this equals the kind column. Trays have no kind in the level row, yet they are
  // told one of their own: Honey leads to HONEY_INGREDIENT_MACHINE.
  K type;
  // Decides whether one or two journal calls are expected. It is false for the machines and, among
  // the trays, for Potato, R3_Raw_Samosa and R3_Raw_Wada.
  bool setsIngredient;
};

// Grouped by area, 0 to 7. A row belongs here only if its kind or ingredient yields one machine
// part from a single placement row, because the test insists on exactly one part in the scene.
// Kinds spread over several units, such as the taco stoves, would not fit the one-unit form.
const PartCase kParts[] = {
    {0, K::COCONUT_MACHINE, I::None, A::COCONUT_MACHINE, "CoconutMachine", K::COCONUT_MACHINE, false},
    {0, K::NONE, I::Potato, A::POTATO_INGREDIENT_MACHINE, "PotatoChipFryerIngrdientScript",
     K::POTATO_INGREDIENT_MACHINE, false},
    {0, K::NONE, I::Red_Sauce, A::REDSAUCE_INGREDIENT_MACHINE, "PotatoChipFryerToppingIngredientScript",
     K::REDSAUCE_INGREDIENT_MACHINE, true},
    {0, K::NONE, I::Green_Chatani, A::GREEN_CHATINI_INGREDIENT_MACHINE,
     "PotatoChipFryerToppingIngredientScript", K::GREEN_CHATINI_INGREDIENT_MACHINE, true},
    {0, K::NONE, I::Honey, A::HONEY_INGREDIENT_MACHINE, "WaffleToppingIngredientScript",
     K::HONEY_INGREDIENT_MACHINE, true},
    {0, K::NONE, I::Berries, A::BERRIES_INGREDIENT_MACHINE, "WaffleToppingIngredientScript",
     K::BERRIES_INGREDIENT_MACHINE, true},
    {1, K::Hot_chocolate_maker, I::None, A::Hot_chocolate_maker, "ChocoJuicerMachine", K::Hot_chocolate_maker,
     false},
    {1, K::Doughnut_maker, I::None, A::Doughnut_maker, "DoughnutMakerMachine", K::Doughnut_maker, false},
    {1, K::NONE, I::Veg_pizza, A::Veg_pizza_INGREDIENT_MACHINE, "OvenIngrdientScript",
     K::Veg_pizza_INGREDIENT_MACHINE, true},
    {1, K::NONE, I::Garlic_bread, A::Garlic_Bread_INGREDIENT_MACHINE, "OvenToppingIngredientScript",
     K::Garlic_Bread_INGREDIENT_MACHINE, true},
    {1, K::NONE, I::Salad, A::Salad_INGREDIENT_MACHINE, "OvenToppingIngredientScript",
     K::Salad_INGREDIENT_MACHINE, true},
    {1, K::NONE, I::Chicken_pizza, A::Chicken_pizza_INGREDIENT_MACHINE, "OvenIngrdientScript",
     K::Chicken_pizza_INGREDIENT_MACHINE, true},
    {1, K::NONE, I::Vanilla, A::Vanilla_INGREDIENT_MACHINE, "IceCreamIngrdientScript",
     K::Vanilla_INGREDIENT_MACHINE, true},
    {1, K::NONE, I::Pista, A::Pista_INGREDIENT_MACHINE, "IceCreamIngrdientScript",
     K::Pista_INGREDIENT_MACHINE, true},
    {1, K::NONE, I::BlackCurrent, A::BlackCurrent_INGREDIENT_MACHINE, "IceCreamIngrdientScript",
     K::BlackCurrent_INGREDIENT_MACHINE, true},
    {2, K::Soda_Freezer, I::None, A::Soda_Freezer, "SodaFreezerMachine", K::Soda_Freezer, false},
    {2, K::Custard_Bowl, I::None, A::Custard_Bowl_Machine, "CustardMakerMachine", K::Custard_Bowl, false},
    {2, K::Ham_Maker, I::None, A::Ham_Maker, "HamMaker", K::Ham_Maker, false},
    {2, K::NONE, I::Fish, A::Fish_INGREDIENT_MACHINE, "GrillIngrdientScript", K::Fish_INGREDIENT_MACHINE,
     true},
    {2, K::NONE, I::Lobster, A::Lobster_INGREDIENT_MACHINE, "GrillIngrdientScript",
     K::Lobster_INGREDIENT_MACHINE, true},
    {2, K::NONE, I::Bread_Ham, A::Bread_INGREDIENT_MACHINE, "HamIngredientScript",
     K::Bread_INGREDIENT_MACHINE, true},
    {2, K::NONE, I::Cheese, A::Cheese_INGREDIENT_MACHINE, "HamToppingIngredientScript",
     K::Cheese_INGREDIENT_MACHINE, true},
    {2, K::NONE, I::Pineapple, A::Pineapple_INGREDIENT_MACHINE, "GrillToppingIngredientScript",
     K::Pineapple_INGREDIENT_MACHINE, true},
    {2, K::NONE, I::Onion, A::Onion_INGREDIENT_MACHINE, "GrillToppingIngredientScript",
     K::Onion_INGREDIENT_MACHINE, true},
    {2, K::NONE, I::GreenMayo, A::Green_Mayo_INGREDIENT_MACHINE, "GrillToppingIngredientScript",
     K::Green_Mayo_INGREDIENT_MACHINE, true},
    {2, K::NONE, I::WhiteMayo, A::White_Mayo_INGREDIENT_MACHINE, "GrillToppingIngredientScript",
     K::White_Mayo_INGREDIENT_MACHINE, true},
    {3, K::R3_JUICER, I::None, A::R3_JUICER, "R3_JuicerMachine", K::R3_JUICER, false},
    {3, K::R3_PAV_BHAJI_MACHINE, I::None, A::R3_PAV_BHAJI_MACHINE, "R3_PavBhajiScript",
     K::R3_PAV_BHAJI_MACHINE, false},
    {3, K::R3_IDLIMAKER, I::None, A::R3_IDLIMAKER, "R3_IdliMakerMachine", K::R3_IDLIMAKER, false},
    {3, K::NONE, I::R3_Raw_Samosa, A::R3_SAMOSA_INGREDIENT_MACHINE, "R3_DeepFryerRawIngrdientScript",
     K::R3_SAMOSA_INGREDIENT_MACHINE, false},
    {3, K::NONE, I::R3_Raw_Wada, A::R3_WADA_INGREDIENT_MACHINE, "R3_DeepFryerRawIngrdientScript",
     K::R3_WADA_INGREDIENT_MACHINE, false},
    {3, K::NONE, I::R3_Red_sauce, A::R3_RED_SAUCE_INGREDIENT_MACHINE, "R3_ToppingIngrdientScript",
     K::R3_RED_SAUCE_INGREDIENT_MACHINE, true},
    {3, K::NONE, I::R3_Pav, A::R3_PAV_INGREDIENT_MACHINE, "R3_ToppingIngrdientScript",
     K::R3_PAV_INGREDIENT_MACHINE, true},
    {3, K::NONE, I::R3_Onion, A::R3_ONION_INGREDIENT_MACHINE, "R3_ToppingIngrdientScript",
     K::R3_ONION_INGREDIENT_MACHINE, true},
    {3, K::NONE, I::R3_Green_Chatani, A::R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE,
     "R3_ToppingIngrdientScript", K::R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE, true},
    {3, K::NONE, I::R3_Sambhar, A::R3_SAMBHAR_INGREDIENT_MACHINE, "R3_ToppingIngrdientScript",
     K::R3_SAMBHAR_INGREDIENT_MACHINE, true},
    {4, K::C5_MELON_SODA_MACHINE, I::None, A::C5_MELON_SODA_MACHINE, "C5_MelonSodaMachine",
     K::C5_MELON_SODA_MACHINE, false},
    {4, K::C5_OVEN_MACHINE, I::None, A::C5_OVEN_MACHINE, "C5_CakeOvenMachine", K::C5_OVEN_MACHINE, false},
    {4, K::C5_SUSHI_MACHINE, I::None, A::C5_SUSHI_MACHINE, "C5_SushiMaker", K::C5_SUSHI_MACHINE, false},
    {4, K::C5_GRILE_MACHINE, I::None, A::C5_GRILE_MACHINE, "C5_GrileMakerScript", K::C5_GRILE_MACHINE, false},
    {4, K::C5_REFRIGERATOR, I::None, A::C5_REFRIGERATOR, "C5_Refrigerator", K::C5_REFRIGERATOR, false},
    {4, K::NONE, I::C5_TentsuyuSauce, A::C5_SAUCE_INGREDIENT_MACHINE, "C5_ToppingIngredientScript",
     K::C5_SAUCE_INGREDIENT_MACHINE, true},
    {4, K::NONE, I::C5_WhiteRadish, A::C5_WHITE_RADISH_INGREDIENT_MACHINE, "C5_ToppingIngredientScript",
     K::C5_WHITE_RADISH_INGREDIENT_MACHINE, true},
    {4, K::NONE, I::C5_Fish, A::C5_FISH_INGREDIENT_MACHINE, "C5_IngrdientScript",
     K::C5_FISH_INGREDIENT_MACHINE, true},
    {4, K::NONE, I::C5_RamenNoodles, A::C5_NOODLE_INGREDIENT_MACHINE, "C5_IngrdientScript",
     K::C5_NOODLE_INGREDIENT_MACHINE, true},
    {4, K::NONE, I::C5_ChineseCabbage, A::C5_CABBAGE_INGREDIENT_MACHINE, "C5_ToppingIngredientScript",
     K::C5_CABBAGE_INGREDIENT_MACHINE, true},
    {4, K::NONE, I::C5_BoiledEggs, A::C5_EGG_INGREDIENT_MACHINE, "C5_ToppingIngredientScript",
     K::C5_EGG_INGREDIENT_MACHINE, true},
    {4, K::NONE, I::C5_WhippedCream, A::C5_CREAM_INGREDIENT_MACHINE, "C5_ToppingIngredientScript",
     K::C5_CREAM_INGREDIENT_MACHINE, true},
    {4, K::NONE, I::C5_MintLeaves, A::C5_MINT_LEAVES_INGREDIENT_MACHINE, "C5_ToppingIngredientScript",
     K::C5_MINT_LEAVES_INGREDIENT_MACHINE, true},
    {5, K::C6_BEER_MACHINE, I::None, A::C6_BEER_MACHINE, "C6_BeerMachine", K::C6_BEER_MACHINE, false},
    {5, K::C6_BURGER_MACHINE, I::None, A::C6_BURGER_MACHINE, "C6_BurgerMachineScript", K::C6_BURGER_MACHINE,
     false},
    {5, K::C6_HOTDOG_MACHINE, I::None, A::C6_HOTDOG_MACHINE, "C6_HotDogMachineScript", K::C6_HOTDOG_MACHINE,
     false},
    {5, K::C6_FRIEDCHICKEN_MACHINE, I::None, A::C6_FRIEDCHICKEN_MACHINE, "C6_FriedChickenMachineScript",
     K::C6_FRIEDCHICKEN_MACHINE, false},
    {5, K::C6_PESTRY_MACHINE, I::None, A::C6_PESTRY_MACHINE, "C6_PestryMakerScript", K::C6_PESTRY_MACHINE,
     false},
    {5, K::C6_ICECREAM_MACHINE, I::None, A::C6_ICECREAM_MACHINE, "C6_IceCreamMakerScript",
     K::C6_ICECREAM_MACHINE, false},
    {5, K::NONE, I::C6_Fries, A::C6_FRIES_INGREDIENT_MACHINE, "C6_ToppingIngredientScript",
     K::C6_FRIES_INGREDIENT_MACHINE, true},
    {5, K::NONE, I::C6_Coke, A::C6_COKE_INGREDIENT_MACHINE, "C6_ToppingIngredientScript",
     K::C6_COKE_INGREDIENT_MACHINE, true},
    {6, K::C7_COCKTAIL_MACHINE, I::None, A::C7_COCKTAIL_MACHINE, "C7_JuiceMaker", K::C7_COCKTAIL_MACHINE,
     false},
    {6, K::NONE, I::C7_Taco, A::C7_TACO_INGREDIENT_MACHINE, "C7_TackoIngrdientScript",
     K::C7_TACO_INGREDIENT_MACHINE, true},
    {6, K::NONE, I::C7_Churos, A::C7_CHUROS_INGREDIENT_MACHINE, "C7_ChurosIngrdientScript",
     K::C7_CHUROS_INGREDIENT_MACHINE, true},
    {6, K::NONE, I::C7_Caramel, A::C7_CARAMEL_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
     K::C7_CARAMEL_INGREDIENT_MACHINE, true},
    {6, K::NONE, I::C7_Chocolate, A::C7_CHOCOLATE_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
     K::C7_CHOCOLATE_INGREDIENT_MACHINE, true},
    {6, K::NONE, I::C7_Nachos, A::C7_NACHOS_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
     K::C7_NACHOS_INGREDIENT_MACHINE, true},
    {6, K::NONE, I::C7_Salasa, A::C7_SALASA_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
     K::C7_SALASA_INGREDIENT_MACHINE, true},
    {6, K::NONE, I::C7_Mayo, A::C7_MAYO_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
     K::C7_MAYO_INGREDIENT_MACHINE, true},
    {6, K::NONE, I::C7_Quesadilla, A::C7_QUESSADILLA_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
     K::C7_QUESSADILLA_INGREDIENT_MACHINE, true},
    {6, K::NONE, I::C7_Cherry, A::C7_CHERRY_INGREDIENT_MACHINE, "C7_ToppingIngredientScript",
     K::C7_CHERRY_INGREDIENT_MACHINE, true},
    {7, K::C8_WINE_MAKER, I::None, A::C8_WINE_MAKER, "C8_WineMaker", K::C8_WINE_MAKER, false},
    {7, K::C8_Oven, I::None, A::C8_Oven, "C8_OvenMachine", K::C8_Oven, false},
    {7, K::C8_MACROONS_MACHINE, I::None, A::C8_MACROONS_MACHINE, "C8_MacroonMakerScript",
     K::C8_MACROONS_MACHINE, false},
    {7, K::C8_SWEET_DISH_MACHINE, I::None, A::C8_SWEET_DISH_MACHINE, "C8_SweetMakerScript",
     K::C8_SWEET_DISH_MACHINE, false},
    {7, K::NONE, I::C8_Potato, A::C8_POTATO_INGREDIENT_MACHINE, "C8_ToppingIngredientScript",
     K::C8_POTATO_INGREDIENT_MACHINE, true},
    {7, K::NONE, I::C8_Salad, A::C8_SALAD_INGREDIENT_MACHINE, "C8_ToppingIngredientScript",
     K::C8_SALAD_INGREDIENT_MACHINE, true},
    {7, K::NONE, I::C8_Rice, A::C8_RICE_INGREDIENT_MACHINE, "C8_ToppingIngredientScript",
     K::C8_RICE_INGREDIENT_MACHINE, true},
    {7, K::NONE, I::C8_Pasta, A::C8_PASTA_INGREDIENT_MACHINE, "C8_ToppingIngredientScript",
     K::C8_PASTA_INGREDIENT_MACHINE, true},
};

// Each table row gets a pass of its own: empty journal and log, a level naming one kind or one
// ingredient, a loader with one placement row, then StartLevel. Whatever the pass creates or
// changes is undone at its end, so that the next row starts from the same state.
TEST_F(SinglePartTest, EveryPartOfTheAreaTablesIsPlacedAndSetUp) {
  for (const PartCase& c : kParts) {
    SCOPED_TRACE(std::string("area ") + std::to_string(c.area) + " unit " + UnitName(c.unit));
    // Both are carried over from row to row. Without the clearing, one logged message would also
    // fail the empty-log check of the rows after it.
    SetUpJournal::ResetStatics();
    log().Clear();
    // The vector types are spelled out because a bare braced list cannot be an operand of the
    // conditional operator. The unused side becomes an empty list: the Honey row passes no kinds
    // and {I::Honey}.
    CurrentRow(c.area, c.kind == K::NONE ? std::vector<K>{} : std::vector<K>{c.kind},
               c.ingredient == I::None ? std::vector<I>{} : std::vector<I>{c.ingredient});
    // A level of its own where the tables have one, so the right source is seen.
    int level = 0;
    // A kind that the upgrade catalog lacks keeps level 0, and Init is then expected to report 0.
    // The second branch cannot take over for it, as its ingredient is None.
    if (c.kind != K::NONE && design_catalog::FindUpgradableMachine(c.kind)) {
      level = 2;
      game->SetMachineLevel(c.kind, level);
    } else if (c.ingredient != I::None &&
               UpgradeDeseigner::Instance()->GetIngredientMaxUpgradeLevel(c.ingredient) > 0) {
      // Level 1 is sure to lie within the table, because the highest level was just found to be
      // above 0. It also differs from the 2 used for machines, so a mix-up of the two sources
      // would show.
      level = 1;
      game->SetFoodLevel(c.ingredient, level);
    }
    // The odd position 1.5, -3.4 is what the checks below look for, in the part's place and in the
    // x of the chef's spot.
    MachineDeseignerBase* loader = AreaLoader(c.area, {Row(c.unit, c.className, 1.5f, -3.4f)});
    // Only the area 1 loader has this field; for the others the cast gives null and the step is
    // skipped. The Pista row needs it, since a pista tray without a container template is logged,
    // and that would fail the check for an empty log.
    if (auto* area1 = dynamic_cast<MachineDeseigner2*>(loader))
      area1->IceCreamContainerPrefeb = dw::Template{"IceCreamContainer"};
    MachineDeseigner::Instance()->StartLevel();

    const std::vector<SetUpCall> calls = CallsOf(c.unit);
    // An assertion, because entries 0 and 1 are indexed below. A failure here leaves the whole
    // test function, so the remaining table rows are not tried.
    ASSERT_EQ(calls.size(), c.setsIngredient ? 2u : 1u);
    const SetUpCall& init = calls[0];
    EXPECT_EQ(init.what, "Init");
    EXPECT_EQ(init.className, c.className);
    EXPECT_EQ(init.type, c.type);
    // The chef's spot takes its x from the row, but its y is -0.4 although the part itself stands
    // at -3.4. Parts placed at y -1.6 get the same -0.4, as the last test of this suite shows.
    EXPECT_EQ(init.stand, (dw::Vector3{1.5f, -0.4f, 0}));
    EXPECT_FALSE(init.locked);
    // Expects 2 for a machine in the upgrade catalog, 1 for an ingredient with upgrade levels and
    // 0 for the rest.
    EXPECT_EQ(init.level, level);
    EXPECT_EQ(init.part->transform().position(), (dw::Vector3{1.5f, -3.4f, 0}));
    if (c.setsIngredient) {
      EXPECT_EQ(calls[1].what, "IngredientId");
      EXPECT_EQ(calls[1].ingredient, c.ingredient);
      // One Init had already been recorded when the ingredient arrived, which fixes the order and
      // not just the presence of both calls.
      EXPECT_EQ(calls[1].initsBefore, 1);
    }
    // The placement list covers more than the sub-level: nothing else is placed.
    EXPECT_EQ(Parts().size(), 1u);
    // Loading a complete row must be silent; the dump shows the unexpected message if it is not.
    EXPECT_EQ(log().lines().size(), 0u) << log().Dump();

    // Parts, container and loader are removed one by one. A part left in the scene would be
    // counted by Parts() in the next pass and break the check for a single part. The part pointers
    // in the copied calls must not be used from here on.
    for (Machine* m : Parts()) engine().DestroyImmediate(&m->gameObject());
    if (dw::GameObject* container = Find("IceCreamContainer")) engine().DestroyImmediate(container);
    engine().DestroyImmediate(&loader->gameObject());
    // The levels live in the game object, which serves all passes, so a raised level is put back
    // to 0. The two conditions mirror the two branches that raised it.
    if (level > 0 && c.kind != K::NONE) game->SetMachineLevel(c.kind, 0);
    if (level > 0 && c.ingredient != I::None) game->SetFoodLevel(c.ingredient, 0);
  }
}

// The duplicate rows are interleaved, Honey at 2, coconut at -5, coconut at 5, Honey at 4, so a
// loader that took the last match would end at 4 and 5. Four rows must give two parts.
TEST_F(SinglePartTest, OnlyTheFirstMatchingRowIsUsed) {
  Loader<MachineDeseigner1>({Row(A::HONEY_INGREDIENT_MACHINE, "WaffleToppingIngredientScript", 2, -3.4f),
                             Row(A::COCONUT_MACHINE, "CoconutMachine", -5),
                             Row(A::COCONUT_MACHINE, "CoconutMachine", 5),
                             Row(A::HONEY_INGREDIENT_MACHINE, "WaffleToppingIngredientScript", 4, -3.4f)});
  CurrentRow(0, {K::COCONUT_MACHINE}, {I::Honey});
  MachineDeseigner::Instance()->StartLevel();
  ASSERT_EQ(Parts().size(), 2u);
  EXPECT_EQ(PartOf(A::COCONUT_MACHINE)->transform().position().x, -5);
  EXPECT_EQ(PartOf(A::HONEY_INGREDIENT_MACHINE)->transform().position().x, 2);
}

// Reads the order of set-up from the journal: whatever the Init entry already holds must have been
// set before Init ran.
TEST_F(SinglePartTest, KindAndUnitAndChefSpotAreSetBeforeInitAndTheIngredientAfter) {
  Loader<MachineDeseigner2>({Row(A::Salad_INGREDIENT_MACHINE, "OvenToppingIngredientScript", 3, -3.4f)});
  CurrentRow(1, {}, {I::Salad});
  // Raised after CurrentRow on purpose or not, the level still counts, since it only has to be set
  // before StartLevel: both calls below report level 1.
  game->SetFoodLevel(I::Salad, 1);
  MachineDeseigner::Instance()->StartLevel();
  const auto calls = CallsOf(A::Salad_INGREDIENT_MACHINE);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].what, "Init");
  EXPECT_EQ(calls[0].type, K::Salad_INGREDIENT_MACHINE);
  // Type, unit and chef's spot are filled in the Init entry itself, and initsBefore is 0, so no
  // earlier Init could have supplied them.
  EXPECT_EQ(calls[0].unit, A::Salad_INGREDIENT_MACHINE);
  EXPECT_EQ(calls[0].stand, (dw::Vector3{3, -0.4f, 0}));
  EXPECT_EQ(calls[0].initsBefore, 0);
  EXPECT_EQ(calls[1].what, "IngredientId");
  // The tray already holds its lock and level when it is told its ingredient.
  EXPECT_EQ(calls[1].initsBefore, 1);
  EXPECT_FALSE(calls[1].locked);
  EXPECT_EQ(calls[1].level, 1);
}

// The level names five kinds and one ingredient, but only the coconut machine has a placement row.
// It stands third in the list, so the loader has to get past two missing units before it and carry
// on through the missing ones after it, without logging anything.
TEST_F(SinglePartTest, AUnitThePlacementListLacksIsLeftOutSilently) {
  Loader<MachineDeseigner1>({Row(A::COCONUT_MACHINE, "CoconutMachine")});
  CurrentRow(0, {K::POTATO_CHIP_FRYER, K::WAFFLE_FRYER, K::COCONUT_MACHINE, K::STORAGE, K::DUSTBIN},
             {I::Honey});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(InitOrder(), std::vector<A>{A::COCONUT_MACHINE});
  EXPECT_EQ(log().lines().size(), 0u) << log().Dump();
}

// Unlike a missing row, a row whose template carries the wrong class is reported. Only that part
// is dropped: the honey tray is still set up after it.
TEST_F(SinglePartTest, ATemplateWithoutTheNamedClassIsToldAndLeftOut) {
  // The coconut row copies a template that carries the wrong part; the rest still loads.
  Loader<MachineDeseigner1>({Row(A::COCONUT_MACHINE, "OvenScript", -5),
                             Row(A::HONEY_INGREDIENT_MACHINE, "WaffleToppingIngredientScript", 2, -3.4f)});
  CurrentRow(0, {K::COCONUT_MACHINE}, {I::Honey});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(InitOrder(), std::vector<A>{A::HONEY_INGREDIENT_MACHINE});
  // The rejected copy must not be found as a machine of this unit either.
  EXPECT_EQ(PartOf(A::COCONUT_MACHINE), nullptr);
  ASSERT_EQ(log().lines().size(), 1u) << log().Dump();
  // The wording of the message is left free; it only has to name the area, the unit, the template
  // that was copied, the class that was expected and the file with the placement rows. The "Rec_"
  // in the path comes from Row, which points at the recording version of a class.
  const std::string& told = log().lines()[0].text;
  for (const char* part : {"Kitchen of area 0", "COCONUT_MACHINE", "templates/Rec_OvenScript.json",
                           "CoconutMachine", "templates/MachineDeseigner1.json"})
    EXPECT_NE(told.find(part), std::string::npos) << part << " in: " << told;
}

TEST_F(SinglePartTest, AClassDerivedFromTheNamedOneServes) {
  // Every recording stand-in derives from the class it stands for; the base
  // class itself serves too.
  Loader<MachineDeseigner1>({RowOf(A::COCONUT_MACHINE, "CoconutMachine")});
  // RowOf takes the template name as it is, so this copies the plain CoconutMachine and not its
  // recording version.
  CurrentRow(0, {K::COCONUT_MACHINE}, {});
  MachineDeseigner::Instance()->StartLevel();
  ASSERT_NE(PartOf(A::COCONUT_MACHINE), nullptr);
  EXPECT_EQ(PartOf(A::COCONUT_MACHINE)->className(), "CoconutMachine");
  EXPECT_FALSE(PartOf(A::COCONUT_MACHINE)->IsLocked());
}

// A stored level above the table is brought down to the highest one, and the fact is logged. The
// waffle machine stands behind the coconut machine in the list to show that loading goes on.
TEST_F(SinglePartTest, AKindWithALevelPastTheTableIsPlacedAtTheHighestLevel) {
  Loader<MachineDeseigner1>(
      {Row(A::COCONUT_MACHINE, "CoconutMachine"), Row(A::WAFFLE_FRYER, "WaffleMachineScript", 3)});
  game->SetMachineLevel(K::COCONUT_MACHINE, 40);  // a tampered save, or a table shortened since
  CurrentRow(0, {K::COCONUT_MACHINE, K::WAFFLE_FRYER}, {});
  MachineDeseigner::Instance()->StartLevel();
  // Read from the table at run time, so the test holds when levels are added, as long as the
  // highest stays below 40.
  const int highest = UpgradeDeseigner::Instance()->GetMachineMaxUpgradeLevel(K::COCONUT_MACHINE);
  EXPECT_EQ(InitOrder(), (std::vector<A>{A::COCONUT_MACHINE, A::WAFFLE_FRYER}));
  ASSERT_EQ(CallsOf(A::COCONUT_MACHINE).size(), 1u);
  EXPECT_EQ(CallsOf(A::COCONUT_MACHINE)[0].level, highest);
  // The level has to be capped before the upgrade row is looked up; otherwise the look-up would
  // fail with this message.
  EXPECT_EQ(log().Count("no row for its upgrade level"), 0u) << log().Dump();
  // The message must give both numbers, the stored 40 and the level used instead, and appear just
  // once.
  EXPECT_EQ(log().Count("Upgrade level 40 of machine COCONUT_MACHINE is past the upgrade table's highest level " +
                        std::to_string(highest)),
            1u)
      << log().Dump();
}

// Calls the look-up directly, without StartLevel, to show what it does alone: it creates the part,
// gives it its unit and chef's spot and stops there. The kind stays NONE, so setting it and
// running Init are up to the caller.
TEST_F(SinglePartTest, GetMachineDataObjectPlacesTheFirstRowWithoutSettingItUp) {
  MachineDeseigner1* loader = Loader<MachineDeseigner1>(
      {Row(A::COCONUT_MACHINE, "CoconutMachine", -5), Row(A::COCONUT_MACHINE, "CoconutMachine", 5)});
  // A unit without a row yields null, which a caller has to check before it uses the result.
  EXPECT_EQ(loader->getMachineDataObject(A::WAFFLE_FRYER), nullptr);
  Machine* part = loader->getMachineDataObject(A::COCONUT_MACHINE);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->MachineId(), A::COCONUT_MACHINE);
  EXPECT_EQ(part->ChefStandPosition(), (dw::Vector3{-5, -0.4f, 0}));
  // Row was given only x here, so the part lands at Row's default y of -1.6. The x of -5 shows
  // that the first of the two rows was taken.
  EXPECT_EQ(part->transform().position(), (dw::Vector3{-5, -1.6f, 0}));
  EXPECT_EQ(part->transform().localScale(), (dw::Vector3{1, 1, 1}));
  EXPECT_EQ(part->MachineType(), K::NONE);
  EXPECT_TRUE(SetUpJournal::calls.empty());
}

}  // namespace
}  // namespace loadingtest
