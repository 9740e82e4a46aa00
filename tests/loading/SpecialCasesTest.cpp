/*
 * Covers the parts that do not follow the plain pattern of one kind or ingredient for one part:
 * units brought along by another one, scales set by the loader in place of the template's, and
 * foods that have no tray. Tests fill a loader with rows, name the level's kinds and ingredients,
 * run StartLevel and compare the journal with what the loader's own accessors return. Several list
 * their rows in another order than the expected one, so that the order is seen to come from the
 * loader. Loops over cases remove their loaders themselves, because the scene is shared.
 */
#include <gtest/gtest.h>

#include "LoadingFixture.hpp"

namespace loadingtest {
namespace {

using A = ALL_MACHINE_IDS;
using K = MACHINE_IDS;
using I = INGREDIENTS_IDS;
using V = dw::Vector3;

// Adds two helpers to the fixture: templates with a chosen scale, which tell a scale set by the
// loader from one that was left alone, and a count of ice-cream containers, which Parts() does not
// include.
class SpecialCasesTest : public LoadingFixture {
 protected:
  // A recording template of a class that stands at a scale of its own.
  std::string Scaled(const std::string& className, float scale) {
    // Recording is called first because its template is read on the next line. The new name leaves
    // out the scale, so a class can have one scaled template at a time; the tests here keep to a
    // single scale each, 0.7 or 0.5.
    const std::string name = Recording(className) + "_Scaled";
    dw::Json doc = *engine().content().ReadJson("templates/" + Recording(className) + ".json");
    // Only the scale differs from the recording template, so parts made from the result still
    // write to the journal.
    doc["scale"] = scale;
    WriteTemplate(name, doc);
    return name;
  }
  size_t Containers() {
    size_t n = 0;
    // The comparison adds 1 or 0 to the count. Only root objects of the active scene are looked
    // at, so a container hung under another object would not be counted.
    for (auto* o : engine().RootObjects(engine().activeScene().handle)) n += o->name() == "IceCreamContainer";
    return n;
  }
};

// ---- area 0: the waffle machine with its batter tray

TEST_F(SpecialCasesTest, TheWaffleMachineComesWithItsBatterTrayFirst) {
  // The two levels differ to show their sources: the tray reports the food level 1, the machine
  // the machine level 2.
  game->SetFoodLevel(I::Waffle, 1);
  game->SetMachineLevel(K::WAFFLE_FRYER, 2);
  // The machine's row stands before the tray's, yet the tray is expected first, so the order
  // cannot come from the rows.
  auto* loader =
      Loader<MachineDeseigner1>({Row(A::WAFFLE_FRYER, "WaffleMachineScript", 3),
                                 Row(A::WAFFLE_INGREDIENT_MACHINE, "WaffleIngrdientScript", 3, -3.4f)});
  CurrentRow(0, {K::WAFFLE_FRYER}, {I::Waffle});
  MachineDeseigner::Instance()->StartLevel();
  // Three calls in all: the tray's Init, the tray's ingredient, then the machine's Init. The
  // entries are indexed below, hence the assertion.
  ASSERT_EQ(SetUpJournal::calls.size(), 3u);
  const auto& batter = SetUpJournal::calls[0];
  EXPECT_EQ(batter.unit, A::WAFFLE_INGREDIENT_MACHINE);
  EXPECT_EQ(batter.type, K::WAFFLE_INGREDIENT_MACHINE);
  EXPECT_EQ(batter.level, 1);
  EXPECT_EQ(SetUpJournal::calls[1].what, "IngredientId");
  EXPECT_EQ(SetUpJournal::calls[1].ingredient, I::Waffle);
  const auto& machine = SetUpJournal::calls[2];
  EXPECT_EQ(machine.unit, A::WAFFLE_FRYER);
  EXPECT_EQ(machine.type, K::WAFFLE_FRYER);
  EXPECT_EQ(machine.level, 2);
  // The loader must hand out the very parts that were set up, not further copies of them.
  EXPECT_EQ(loader->WaffleBatter(), batter.part);
  EXPECT_EQ(loader->WaffleBatterMachine(), machine.part);
}

TEST_F(SpecialCasesTest, EitherHalfOfTheWafflePairLoadsWithoutTheOther) {
  auto* onlyMachine = Loader<MachineDeseigner1>({Row(A::WAFFLE_FRYER, "WaffleMachineScript", 3)});
  // The level names no ingredient, and still the tray is placed in the second half of the test: it
  // comes with the WAFFLE_FRYER kind and not with I::Waffle.
  CurrentRow(0, {K::WAFFLE_FRYER}, {});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(onlyMachine->WaffleBatter(), nullptr);
  EXPECT_NE(onlyMachine->WaffleBatterMachine(), nullptr);

  // Runs against the same level row with a new loader. The first one is not removed, so the
  // results are read from onlyTray and not from the scene.
  auto* onlyTray =
      Loader<MachineDeseigner1>({Row(A::WAFFLE_INGREDIENT_MACHINE, "WaffleIngrdientScript", 3, -3.4f)});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_NE(onlyTray->WaffleBatter(), nullptr);
  EXPECT_EQ(onlyTray->WaffleBatterMachine(), nullptr);
  // Covers both loads: a missing half of the pair is not logged.
  EXPECT_EQ(log().lines().size(), 0u) << log().Dump();
}

// ---- area 1: the ice-cream container

TEST_F(SpecialCasesTest, ThePistaTrayBringsTheIceCreamContainerAtItsOwnPlace) {
  auto* loader =
      Loader<MachineDeseigner2>({Row(A::Pista_INGREDIENT_MACHINE, "IceCreamIngrdientScript", 5, -3.4f),
                                 Row(A::Vanilla_INGREDIENT_MACHINE, "IceCreamIngrdientScript", 4, -3.4f)});
  // Has to be set before StartLevel, which creates the container while it places the pista tray.
  loader->IceCreamContainerPrefeb = dw::Template{"IceCreamContainer"};
  // Pista is named last although its row comes first. Trays follow the order of the ingredients,
  // so the last journal entry further down must be the pista tray's.
  CurrentRow(1, {}, {I::Vanilla, I::Pista});
  MachineDeseigner::Instance()->StartLevel();
  ASSERT_EQ(Containers(), 1u);
  dw::GameObject* container = Find("IceCreamContainer");
  // The expected place is read from the container's template, so moving it there does not break
  // the test. The pista row's own position, 5 and -3.4, must not be used for it.
  const auto& doc = *engine().content().ReadJson("templates/IceCreamContainer.json");
  EXPECT_EQ(container->transform().position(),
            (V{doc["position"][0].get<float>(), doc["position"][1].get<float>(), 0}));
  // After the pista tray has its ingredient.
  EXPECT_EQ(SetUpJournal::calls.back().what, "IngredientId");
  EXPECT_EQ(SetUpJournal::calls.back().ingredient, I::Pista);
  EXPECT_EQ(log().lines().size(), 0u) << log().Dump();
}

TEST_F(SpecialCasesTest, NoPistaTrayNoContainer) {
  // The container needs both the ingredient in the level and a row for the tray. Each case takes
  // one of them away: the first has the row without the ingredient, the second the ingredient
  // without the row.
  struct Case {
    const char* name;
    std::vector<I> ingredients;
    bool pistaRow;
  };
  const Case cases[] = {{"the other scoops only", {I::Vanilla, I::BlackCurrent}, true},
                        {"pista without its row", {I::Pista, I::Vanilla}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<MACHINE_DATA> rows = {
        Row(A::Vanilla_INGREDIENT_MACHINE, "IceCreamIngrdientScript", 4, -3.4f),
        Row(A::BlackCurrent_INGREDIENT_MACHINE, "IceCreamIngrdientScript", 6, -3.4f)};
    if (c.pistaRow) rows.push_back(Row(A::Pista_INGREDIENT_MACHINE, "IceCreamIngrdientScript", 5, -3.4f));
    auto* loader = Loader<MachineDeseigner2>(rows);
    // Set in both cases, so that a missing template cannot be the reason for the missing
    // container.
    loader->IceCreamContainerPrefeb = dw::Template{"IceCreamContainer"};
    CurrentRow(1, {}, c.ingredients);
    MachineDeseigner::Instance()->StartLevel();
    EXPECT_EQ(Containers(), 0u);
    // Trays left from the first case do no harm, as the count goes by the container's name.
    engine().DestroyImmediate(&loader->gameObject());
  }
}

// The loader's container template is left unset. The pista tray must still be placed, and one log
// message has to name the empty field.
TEST_F(SpecialCasesTest, AMissingContainerTemplateIsTold) {
  Loader<MachineDeseigner2>({Row(A::Pista_INGREDIENT_MACHINE, "IceCreamIngrdientScript", 5, -3.4f)});
  CurrentRow(1, {}, {I::Pista});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_NE(PartOf(A::Pista_INGREDIENT_MACHINE), nullptr);
  EXPECT_EQ(Containers(), 0u);
  EXPECT_EQ(log().Count("IceCreamContainerPrefeb"), 1u) << log().Dump();
}

// ---- area 3: the pre-assemblers of the raw trays

TEST_F(SpecialCasesTest, EachRawTrayBringsItsPreAssembler) {
  // Three levels tell the sources apart: the raw samosa tray takes the food level 1, while the
  // pre-assemblers take the machine levels of their own kinds, 2 for samosa and 1 for wada.
  CurrentRow(3, {}, {I::R3_Raw_Samosa, I::R3_Raw_Wada});
  game->SetFoodLevel(I::R3_Raw_Samosa, 1);
  game->SetMachineLevel(K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, 2);
  game->SetMachineLevel(K::R3_UNFRIED_WADA_INGREDIENT_MACHINE, 1);
  // The wada pre-assembler's row stands before its tray's, and the samosa pre-assembler has a
  // second row at x 4. Neither may matter: a tray comes before its pre-assembler, and the
  // duplicate is ignored.
  auto* loader = Loader<MachineDeseigner4>(
      {Row(A::R3_SAMOSA_INGREDIENT_MACHINE, "R3_DeepFryerRawIngrdientScript", -6, -3.4f),
       RowOf(A::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, Scaled("R3_DeepFryerUnfriedIngrdientScript", 0.7f),
             -4.5f, -3.4f),
       RowOf(A::R3_UNFRIED_WADA_INGREDIENT_MACHINE, Scaled("R3_DeepFryerUnfriedIngrdientScript", 0.7f), -3,
             -3.4f),
       Row(A::R3_WADA_INGREDIENT_MACHINE, "R3_DeepFryerRawIngrdientScript", -1.5f, -3.4f),
       Row(A::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, "R3_DeepFryerUnfriedIngrdientScript", 4, -3.4f)});
  MachineDeseigner::Instance()->StartLevel();

  // Pairs follow the order of the ingredients, samosa before wada, with the raw tray first in each
  // pair.
  EXPECT_EQ(InitOrder(),
            (std::vector<A>{A::R3_SAMOSA_INGREDIENT_MACHINE, A::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE,
                            A::R3_WADA_INGREDIENT_MACHINE, A::R3_UNFRIED_WADA_INGREDIENT_MACHINE}));
  // The raw trays are not told an ingredient.
  EXPECT_EQ(SetUpJournal::calls.size(), 4u);
  const auto samosaTray = CallsOf(A::R3_SAMOSA_INGREDIENT_MACHINE)[0];
  EXPECT_EQ(samosaTray.type, K::R3_SAMOSA_INGREDIENT_MACHINE);
  EXPECT_EQ(samosaTray.level, 1);
  const auto samosa = CallsOf(A::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE);
  ASSERT_EQ(samosa.size(), 1u);  // only the first row of the unit
  EXPECT_EQ(samosa[0].type, K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE);
  EXPECT_EQ(samosa[0].level, 2);
  EXPECT_EQ(samosa[0].scale, (V{0.7f, 0.7f, 0.7f}));  // the template's
  // An x of -4.5 belongs to the first samosa pre-assembler row; the duplicate would give 4.
  EXPECT_EQ(samosa[0].stand, (V{-4.5f, -0.4f, 0}));
  const auto wada = CallsOf(A::R3_UNFRIED_WADA_INGREDIENT_MACHINE)[0];
  EXPECT_EQ(wada.type, K::R3_UNFRIED_WADA_INGREDIENT_MACHINE);
  EXPECT_EQ(wada.level, 1);
  // Both pre-assemblers come from a template at scale 0.7, so the 1 seen here was set by the
  // loader, whereas the samosa one was left as it was.
  EXPECT_EQ(wada.scale, (V{1, 1, 1}));
  EXPECT_EQ(loader->SamosaAssembler(), samosa[0].part);
  EXPECT_EQ(loader->WadaAssembler(), wada.part);
  // The list behind the accessor holds one entry, so the duplicate row did not add a second.
  ASSERT_EQ(loader->samosaAssembler.size(), 1u);
}

// What brings the pre-assembler is the raw ingredient in the level, not the presence of its tray:
// here the tray has no row, and the pre-assembler is set up all the same.
TEST_F(SpecialCasesTest, APreAssemblerComesEvenWithoutItsRawTray) {
  auto* loader = Loader<MachineDeseigner4>(
      {Row(A::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, "R3_DeepFryerUnfriedIngrdientScript", -4.5f, -3.4f)});
  CurrentRow(3, {}, {I::R3_Raw_Samosa});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(InitOrder(), std::vector<A>{A::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE});
  EXPECT_NE(loader->SamosaAssembler(), nullptr);
}

// With nothing in the list the accessor returns null, so callers have to check it. The missing row
// is not logged either.
TEST_F(SpecialCasesTest, WithoutAPreAssemblerRowTheListStaysEmpty) {
  auto* loader = Loader<MachineDeseigner4>(
      {Row(A::R3_WADA_INGREDIENT_MACHINE, "R3_DeepFryerRawIngrdientScript", -1.5f, -3.4f)});
  CurrentRow(3, {}, {I::R3_Raw_Wada});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(InitOrder(), std::vector<A>{A::R3_WADA_INGREDIENT_MACHINE});
  EXPECT_TRUE(loader->wadaAssembler.empty());
  EXPECT_EQ(loader->WadaAssembler(), nullptr);
  EXPECT_EQ(log().lines().size(), 0u) << log().Dump();
}

// ---- area 6: the taco packer

TEST_F(SpecialCasesTest, TheTacoPackerComesBeforeTheTacoStovesAtTheirLevel) {
  // Sets the stove quantity to 1, which is why the first taco stove is expected open and the
  // second locked.
  UpgradeRows("C7_TacoMachineData", "StoveQuantity", {1});
  // These four foods have no trays, so the order checked below contains the packer and the stoves
  // alone.
  CurrentRow(6, {K::C7_TACO_MACHINE}, {I::C7_Veg, I::C7_Chicken, I::C7_Salad, I::C7_Coctail});
  game->SetMachineLevel(K::C7_TACO_MACHINE, 2);
  // The packer's row is the last one, yet it has to be set up first.
  auto* loader =
      Loader<MachineDeseigner7>({Row(A::C7_TACO_MACHINE1, "C7_TackoMakerScript", -3),
                                 Row(A::C7_TACO_MACHINE2, "C7_TackoMakerScript", -1.5f),
                                 Row(A::C7_TACO_CONTAINER_MACHINE, "C7_TackoPackerScript", -2.3f, -3.4f)});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(InitOrder(),
            (std::vector<A>{A::C7_TACO_CONTAINER_MACHINE, A::C7_TACO_MACHINE1, A::C7_TACO_MACHINE2}));
  const auto packer = CallsOf(A::C7_TACO_CONTAINER_MACHINE)[0];
  EXPECT_EQ(packer.type, K::C7_TACO_CONTAINER_MACHINE);
  // The level was raised for C7_TACO_MACHINE only, so the 2 shows that the packer borrows the
  // stoves' level and does not look up one of its own kind.
  EXPECT_EQ(packer.level, 2);
  EXPECT_FALSE(packer.locked);
  // The packer is kept out of the list of stoves: two stoves were placed, and neither entry may
  // point to it.
  ASSERT_EQ(loader->TacoMachines().size(), 2u);
  for (const auto& stove : loader->TacoMachines()) EXPECT_NE(stove.get(), packer.part);
  EXPECT_FALSE(CallsOf(A::C7_TACO_MACHINE1)[0].locked);
  EXPECT_TRUE(CallsOf(A::C7_TACO_MACHINE2)[0].locked);
}

// The packer has a row and its own kind is named in the level, and still it is not placed. It
// comes only along with C7_TACO_MACHINE.
TEST_F(SpecialCasesTest, NoTacoStoveKindNoPacker) {
  Loader<MachineDeseigner7>({Row(A::C7_TACO_CONTAINER_MACHINE, "C7_TackoPackerScript", -2.3f, -3.4f),
                             Row(A::C7_COCKTAIL_MACHINE, "C7_JuiceMaker", -6)});
  CurrentRow(6, {K::C7_COCKTAIL_MACHINE, K::C7_TACO_CONTAINER_MACHINE}, {});
  MachineDeseigner::Instance()->StartLevel();
  EXPECT_EQ(InitOrder(), std::vector<A>{A::C7_COCKTAIL_MACHINE});
}

// ---- scales

TEST_F(SpecialCasesTest, UnitsTakeTheirTablesScalesOrKeepTheTemplates) {
  // No scale expected from a table below is 0.5, so a part still at 0.5 was left alone by the
  // loader, and any other value was set by it.
  const float t = 0.5f;  // every template here stands at half scale
  const V keep{t, t, t};
  auto u = [](float s) { return V{s, s, s}; };
  // Units and scales belong together by index: the first scale is the one expected for the first
  // unit. Units are given with the class their template has to carry.
  struct Case {
    int area;
    std::vector<K> kinds;
    std::vector<I> ingredients;
    std::vector<std::pair<A, const char*>> units;
    std::vector<V> scales;  // at Init, in unit order
  };
  // Some rules apply to part of a family only: the first potato fryer is set to 0.9 while the
  // second keeps the template's 0.5, and of the deep fryer slots only 3 and 4 are changed. The
  // ovens are the one case with unequal axes, 0.85 in y and 1 in the others.
  const Case cases[] = {
      {0,
       {K::POTATO_CHIP_FRYER},
       {},
       {{A::POTATO_CHIP_FRYER_1, "ChipFryerScript"}, {A::POTATO_CHIP_FRYER_2, "ChipFryerScript"}},
       {u(0.9f), keep}},
      {0,
       {K::COCONUT_MACHINE, K::WAFFLE_FRYER},
       {I::Honey},
       {{A::COCONUT_MACHINE, "CoconutMachine"},
        {A::WAFFLE_INGREDIENT_MACHINE, "WaffleIngrdientScript"},
        {A::WAFFLE_FRYER, "WaffleMachineScript"},
        {A::HONEY_INGREDIENT_MACHINE, "WaffleToppingIngredientScript"}},
       {keep, keep, keep, keep}},
      {1,
       {K::Oven},
       {},
       {{A::Oven_1, "OvenScript"},
        {A::Oven_2, "OvenScript"},
        {A::Oven_3, "OvenScript"},
        {A::Oven_4, "OvenScript"}},
       {V{1, 0.85f, 1}, V{1, 0.85f, 1}, V{1, 0.85f, 1}, V{1, 0.85f, 1}}},
      {2,
       {K::Clamp_Soup_Bowl},
       {},
       {{A::Clamp_Soup_Bowl1, "ClampSoupBowl"},
        {A::Clamp_Soup_Bowl2, "ClampSoupBowl"},
        {A::Clamp_Soup_Bowl3, "ClampSoupBowl"}},
       {u(0.8f), u(0.9f), u(0.8f)}},
      {2,
       {K::Grill_Machine},
       {},
       {{A::Grill_Machine1, "GrillScript"},
        {A::Grill_Machine2, "GrillScript"},
        {A::Grill_Machine3, "GrillScript"},
        {A::Grill_Machine4, "GrillScript"}},
       {u(1.0f), u(0.95f), u(0.9f), u(0.85f)}},
      {3,
       {K::R3_DEEP_FRYER},
       {},
       {{A::R3_DEEP_FRYER_SLOT1, "R3_DeepFryerScript"},
        {A::R3_DEEP_FRYER_SLOT2, "R3_DeepFryerScript"},
        {A::R3_DEEP_FRYER_SLOT3, "R3_DeepFryerScript"},
        {A::R3_DEEP_FRYER_SLOT4, "R3_DeepFryerScript"}},
       {keep, keep, u(0.9f), u(0.9f)}},
      {3,
       {},
       {I::R3_Green_Chatani, I::R3_Sambhar},
       {{A::R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE, "R3_ToppingIngrdientScript"},
        {A::R3_SAMBHAR_INGREDIENT_MACHINE, "R3_ToppingIngrdientScript"}},
       {u(1.3f), keep}},
      {4,
       {K::C5_FISH_FRYER, K::C5_NOODLE_FRYER},
       {},
       {{A::C5_FISH_FRYER_SLOT1, "C5_FryerScript"},
        {A::C5_FISH_FRYER_SLOT2, "C5_FryerScript"},
        {A::C5_NOODLE_FRYER_SLOT1, "C5_FryerScript"},
        {A::C5_NOODLE_FRYER_SLOT2, "C5_FryerScript"}},
       {u(0.8f), u(0.8f), u(1.1f), u(1.1f)}},
      {6,
       {K::C7_TACO_MACHINE, K::C7_CHUROS_MACHINE},
       {},
       {{A::C7_TACO_CONTAINER_MACHINE, "C7_TackoPackerScript"},
        {A::C7_TACO_MACHINE1, "C7_TackoMakerScript"},
        {A::C7_TACO_MACHINE4, "C7_TackoMakerScript"},
        {A::C7_CHUROS_MACHINE1, "C7_ChurosMakerScript"},
        {A::C7_CHUROS_MACHINE2, "C7_ChurosMakerScript"}},
       {keep, u(1), u(1), u(1), u(0.92f)}},
      {7,
       {K::C8_DUCK_FRYER, K::C8_Oven},
       {},
       {{A::C8_DUCK_FRYER1, "C8_ChickenFryerScript"},
        {A::C8_DUCK_FRYER2, "C8_ChickenFryerScript"},
        {A::C8_DUCK_FRYER3, "C8_ChickenFryerScript"},
        {A::C8_Oven, "C8_OvenMachine"}},
       {u(0.97f), u(1.0f), u(0.93f), keep}},
  };
  // Matches the four oven units of the area 1 case.
  UpgradeRows("OvenMachineData", "StoveQuantity", {4});
  for (const Case& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area) + ", first unit " + UnitName(c.units[0].first));
    // The journal is static, and the first call of a unit is read below; it must stem from the
    // current case.
    SetUpJournal::ResetStatics();
    std::vector<MACHINE_DATA> rows;
    float x = -7;
    // Spreads the units along x: the step is added before the value is passed, so the first stands
    // at -5.5, the second at -4 and a fifth at 0.5.
    for (const auto& [unit, cls] : c.units) rows.push_back(RowOf(unit, Scaled(cls, t), x += 1.5f));
    MachineDeseignerBase* loader = AreaLoader(c.area, rows);
    CurrentRow(c.area, c.kinds, c.ingredients);
    MachineDeseigner::Instance()->StartLevel();
    for (size_t i = 0; i < c.units.size(); ++i) {
      SCOPED_TRACE(UnitName(c.units[i].first));
      const auto calls = CallsOf(c.units[i].first);
      ASSERT_FALSE(calls.empty());
      // This is the scale the part had when Init ran, so the loader has to set it before that
      // call, not after.
      EXPECT_EQ(calls[0].scale, c.scales[i]);
    }
    // Areas 0, 2 and 3 occur in two cases each, so the parts of one case are removed before the
    // next one loads.
    for (Machine* m : Parts()) engine().DestroyImmediate(&m->gameObject());
    engine().DestroyImmediate(&loader->gameObject());
  }
}

// The look-ups are static and need neither a loader nor a level. A unit outside their family gives
// a scale of 1 and no error: a taco stove asked of the churos table, or NONE asked of the duck
// fryer table.
TEST_F(SpecialCasesTest, ScaleLookUpsGiveOneForOtherUnits) {
  EXPECT_EQ(MachineDeseigner3::getGrilllocaleScale(A::Oven_1), (V{1, 1, 1}));
  EXPECT_EQ(MachineDeseigner3::getGrilllocaleScale(A::Grill_Machine3), (V{0.9f, 0.9f, 0.9f}));
  EXPECT_EQ(MachineDeseigner7::getChuroslocaleScale(A::C7_TACO_MACHINE2), (V{1, 1, 1}));
  EXPECT_EQ(MachineDeseigner7::getChuroslocaleScale(A::C7_CHUROS_MACHINE2), (V{0.92f, 0.92f, 0.92f}));
  EXPECT_EQ(MachineDeseigner8::getDuckFryerlocaleScale(A::NONE), (V{1, 1, 1}));
  EXPECT_EQ(MachineDeseigner8::getDuckFryerlocaleScale(A::C8_DUCK_FRYER3), (V{0.93f, 0.93f, 0.93f}));
}

// ---- area 5

TEST_F(SpecialCasesTest, FoodsThatComeFromTheirMachinesPlaceNoTray) {
  struct Case {
    int area;
    std::vector<I> foods;
  };
  // One case for each area from 0 to 7. The kinds stay out of the level, since naming them would
  // place the machines and hide whether a food had placed something.
  const Case cases[] = {{0, {I::Coconut, I::Waffle}},
                        {1, {I::Hot_chocolate, I::Doughnut}},
                        {2, {I::Soda, I::Custard, I::Clamp_soup}},
                        {3, {I::R3_Juice, I::R3_Bhaji}},
                        {4, {I::C5_Sushi, I::C5_MelonSoda, I::C5_Yakitori}},
                        {5, {I::C6_Burger, I::C6_Beer, I::C6_IceCream_M}},
                        {6, {I::C7_Veg, I::C7_Chicken, I::C7_Salad, I::C7_Coctail}},
                        {7, {I::C8_Duck, I::C8_Sherry}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area));
    // Every unit of the area's table has a row, so nothing is missing but the foods' own parts.
    std::vector<MACHINE_DATA> rows;
    // Covers the unit ids of all areas, not just this one's. Rows that the level does not ask for
    // are ignored, so the surplus does no harm.
    for (int id = 0; id < all_machine_ids::kUnitCount; ++id)
      rows.push_back(RowOf(static_cast<A>(id), "CoconutMachine"));
    MachineDeseignerBase* loader = AreaLoader(c.area, rows);
    CurrentRow(c.area, {}, c.foods);
    MachineDeseigner::Instance()->StartLevel();
    // A tray placed for one of them would be told: the rows carry none of the tray classes.
    EXPECT_TRUE(Parts().empty());
    // Needed beside the check for parts: a tray whose template carries the wrong class is dropped
    // and logged, so it would show up here and not in the scene.
    EXPECT_EQ(log().lines().size(), 0u) << log().Dump();
    engine().DestroyImmediate(&loader->gameObject());
  }
}

}  // namespace
}  // namespace loadingtest
